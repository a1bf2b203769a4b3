#pragma once

#include <QDesignerTaskMenuExtension>
#include <QPointer>

class QAction;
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

    QPointer<ZerEzivuWidget> m_widget;
    QAction *m_editAction;
};
