// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QDesignerTaskMenuExtension>
#include <QPointer>

class PropertySnapshot;
class QAction;
class QDesignerFormWindowInterface;
class ZerEzivuWidget;

// The "编辑属性页..." entry of a ZerEzivuWidget's task menu: runs the control's
// own property dialog and hands what it changed to the form as one undoable
// command.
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
    // Hands the dialog's changes to the form as one undoable command.
    void writeToForm(QDesignerFormWindowInterface *form, const PropertySnapshot &before,
        const PropertySnapshot &after, const QStringList &changed);

    QPointer<ZerEzivuWidget> m_widget;
    QAction *m_editAction;
};
