#include "zerezivutaskmenu.h"

#include "dialogservice.h"
#include "propertydialog.h"
#include "propertypage.h"
#include "propertysnapshot.h"
#include "zerezivuwidget.h"
#include "zerezivuwidgetcontrol.h"

#include <QAction>
#include <QDesignerFormWindowCursorInterface>
#include <QDesignerFormWindowInterface>
#include <QPixmap>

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
        m_widget->objectName(), m_widget->window(), &ZerEzivuWidgetControl::createPage);
    if (!m_widget)
        return;
    const PropertySnapshot after = PropertySnapshot::take(m_widget, QWidget::staticMetaObject);
    QStringList changed = after.changedSince(before);
    QDesignerFormWindowInterface *form = QDesignerFormWindowInterface::findFormWindow(m_widget);
    if (changed.isEmpty() || !form)
        return;
    // The pages wrote to the control directly. Put the old values back and
    // let the cursor set the new ones, so that the form records the edit
    // (and marks itself modified) and one undo takes it all back.
    before.restore(m_widget);
    // A form file keeps a picture as the path of a file or resource, and the
    // pages load pictures without one: such a picture would show now and be
    // gone from the saved form. It stays undone, and the user is told where
    // to choose it instead. A picture that went empty did so as a side
    // effect (a new back colour drops the back picture), which the writes
    // below repeat.
    QStringList pictures;
    for (const QString &name : std::as_const(changed)) {
        if (after.isPicture(name) && !after.value(name).value<QPixmap>().isNull())
            pictures.append(name);
    }
    changed.removeIf([&after](const QString &name) { return after.isPicture(name); });
    if (!changed.isEmpty()) {
        form->beginCommand(QStringLiteral("编辑属性页"));
        for (const QString &name : std::as_const(changed))
            form->cursor()->setWidgetProperty(m_widget, name, after.value(name));
        form->endCommand();
    }
    if (!pictures.isEmpty()) {
        zol::MessageRequest request;
        request.title = QStringLiteral("ZerEzivu");
        request.icon = zol::MessageIcon::Information;
        request.text = QStringLiteral("表单文件只保存图片的路径。请在 Qt Designer 的属性编辑器中选择图片："
                                      "%1。")
                           .arg(pictures.join(QStringLiteral("、")));
        (void)zol::DialogService::instance().message(request);
    }
}
