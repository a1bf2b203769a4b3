#include "zerezivutaskmenu.h"

#include "propertydialog.h"
#include "propertysnapshot.h"
#include "zerezivuwidget.h"
#include "zerezivuwidgetcontrol.h"

#include <QAction>
#include <QDesignerFormWindowCursorInterface>
#include <QDesignerFormWindowInterface>

ZerEzivuTaskMenu::ZerEzivuTaskMenu(ZerEzivuWidget *widget, QObject *parent)
    : QObject(parent)
    , m_widget(widget)
    , m_editAction(new QAction(QStringLiteral("编辑属性页..."), this))
{
    connect(m_editAction, &QAction::triggered, this, &ZerEzivuTaskMenu::editPropertyPages);
}

QAction *ZerEzivuTaskMenu::preferredEditAction() const { return m_editAction; }

QList<QAction *> ZerEzivuTaskMenu::taskActions() const { return { m_editAction }; }

void ZerEzivuTaskMenu::editPropertyPages()
{
    if (!m_widget)
        return;
    const PropertySnapshot before = PropertySnapshot::take(m_widget, QWidget::staticMetaObject);
    zol::PropertyDialog::run({ ZerEzivuWidgetControl::control(m_widget) }, ZerEzivuWidgetControl::classId(),
        m_widget->objectName(), m_widget->window());
    if (!m_widget)
        return;
    const PropertySnapshot after = PropertySnapshot::take(m_widget, QWidget::staticMetaObject);
    const QStringList changed = after.changedSince(before);
    QDesignerFormWindowInterface *form = QDesignerFormWindowInterface::findFormWindow(m_widget);
    if (changed.isEmpty() || !form)
        return;
    // The pages wrote to the control directly. Put the old values back and
    // let the cursor set the new ones, so that the form records the edit
    // (and marks itself modified) and one undo takes it all back.
    before.restore(m_widget);
    form->beginCommand(QStringLiteral("编辑属性页"));
    for (const QString &name : changed)
        form->cursor()->setWidgetProperty(m_widget, name, after.value(name));
    form->endCommand();
}
