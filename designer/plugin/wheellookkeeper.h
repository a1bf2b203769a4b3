// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QDesignerFormEditorInterface;
class QDesignerFormWindowInterface;
class QDesignerIntegrationInterface;
class ZerEzivuWidget;

// Keeps an odometer's canvas, Designer's property editor, the saved form
// and the code uic writes in agreement about the wheels. A wheel preset
// overrides wheelColor and wheelPicture, and going back to custom wheels
// keeps the preset's picture on the control, which a form file (holding
// pictures only by path) cannot say. So in a form:
// - choosing a preset in the property editor also resets a wheel picture
//   the form names, in the same undo step: the preset brings its own back;
// - whenever the wheels go back to custom (undo, or a choice in the editor)
//   the odometer shows what the form holds, as uic's code would: the form's
//   wheel colour, then its wheel picture, and no picture the form lacks.
class WheelLookKeeper : public QObject
{
    Q_OBJECT
public:
    explicit WheelLookKeeper(QDesignerFormEditorInterface *core, QObject *parent = nullptr);

private:
    void watchForm(QDesignerFormWindowInterface *form);
    void connectIntegration();
    // A property set in the property editor, once Designer recorded it.
    void propertyEdited(QDesignerFormWindowInterface *form, const QString &name);
    // After each change of the form's undo stack.
    void formChanged(QDesignerFormWindowInterface *form);
    void showFormsWheels(QDesignerFormWindowInterface *form, ZerEzivuWidget *widget);

    QDesignerFormEditorInterface *const m_core;
    QPointer<QDesignerIntegrationInterface> m_integration;
    // The wheel preset each odometer last had, to see it go back to custom.
    QHash<ZerEzivuWidget *, int> m_presets;
    bool m_folding = false;
};
