// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QDesignerTaskMenuExtension>
#include <QPointer>

class PropertySnapshot;
class QAction;
class QDesignerFormWindowInterface;
class ZerEzivuWidget;

// The task menu of a ZerEzivuWidget. "编辑属性页..." runs the control's own
// property dialog: what OK or Apply leave goes to the form as one undoable
// command, and Cancel puts back what the pages changed since the dialog
// opened or since its last Apply. "关于控件..." shows the control's About box.
class ZerEzivuTaskMenu : public QObject, public QDesignerTaskMenuExtension
{
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)

public:
    ZerEzivuTaskMenu(ZerEzivuWidget *widget, QObject *parent);

    QAction *preferredEditAction() const override;
    QList<QAction *> taskActions() const override;

private:
    void editPropertyPages();
    // The widget's properties that the dialog may change.
    PropertySnapshot snapshot() const;
    // Hands the dialog's changes to the form as one undoable command.
    void writeToForm(QDesignerFormWindowInterface *form, const PropertySnapshot &before,
        const PropertySnapshot &after, const QStringList &changed);

    QPointer<ZerEzivuWidget> m_widget;
    QAction *m_editAction;
    QAction *m_aboutAction;
};
