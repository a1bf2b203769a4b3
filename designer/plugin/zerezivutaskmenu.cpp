// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivutaskmenu.h"

#include "designeraccess.h"
#include "dialogservice.h"
#include "propertydialog.h"
#include "propertypage.h"
#include "propertysnapshot.h"
#include "restorepropertiescommand.h"
#include "zerezivuwidget.h"
#include "zerezivuwidgetplugin.h"

#include <QAction>
#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowCursorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerPropertySheetExtension>
#include <QDialog>
#include <QExtensionManager>
#include <QUndoStack>

namespace {

// The font page changes QWidget's font, the control's Font.
const QList<QByteArray> DialogsWidgetProperties { QByteArrayLiteral("font") };

bool formNamesPicture(QDesignerFormWindowInterface *form, QWidget *widget, const QString &name)
{
    auto *sheet = qt_extension<QDesignerPropertySheetExtension *>(form->core()->extensionManager(), widget);
    if (!sheet)
        return false;
    const int index = sheet->indexOf(name);
    return index >= 0 && sheet->isChanged(index);
}

bool overriddenByPreset(const ZerEzivuWidget *widget, const QString &name)
{
    return name == QLatin1String("wheelPicture") && widget->wheelLibrary() != ZerEzivuWidget::CustomWheels;
}

} // namespace

ZerEzivuTaskMenu::ZerEzivuTaskMenu(ZerEzivuWidget *widget, QObject *parent)
    : QObject(parent)
    , m_widget(widget)
    , m_editAction(new QAction(this))
    , m_aboutAction(new QAction(this))
{
    installDesignerTexts();
    m_editAction->setText(tr("编辑属性页..."));
    m_aboutAction->setText(tr("关于控件..."));
    m_editAction->setObjectName(QStringLiteral("actionEditPropertyPages"));
    m_editAction->setToolTip(tr("在控件的属性页中编辑它的属性"));
    m_aboutAction->setObjectName(QStringLiteral("actionAbout"));
    m_aboutAction->setToolTip(tr("显示控件的关于对话框"));
    connect(m_editAction, &QAction::triggered, this, &ZerEzivuTaskMenu::editPropertyPages);
    connect(m_aboutAction, &QAction::triggered, this, [this] {
        if (m_widget)
            m_widget->showAbout();
    });
}

QAction *ZerEzivuTaskMenu::preferredEditAction() const { return m_editAction; }

QList<QAction *> ZerEzivuTaskMenu::taskActions() const { return { m_editAction, m_aboutAction }; }

PropertySnapshot ZerEzivuTaskMenu::snapshot() const
{
    return PropertySnapshot::take(m_widget, QWidget::staticMetaObject, DialogsWidgetProperties);
}

void ZerEzivuTaskMenu::editPropertyPages()
{
    if (!m_widget)
        return;
    const PropertySnapshot before = snapshot();
    // The pages write every edit to the control at once; Cancel goes back
    // to this, the widget as the dialog found it or as the last Apply left it.
    PropertySnapshot applied = before;
    int result = QDialog::Rejected;
    {
        // The pages are made from the control code the widget links, so the
        // dialog needs nothing registered.
        zol::PropertyDialog dialog({ DesignerAccess::control(m_widget) }, DesignerAccess::classId(),
            m_widget->objectName(), m_widget->window(), &DesignerAccess::createPage);
        connect(&dialog, &zol::PropertyDialog::applied, this, [this, &applied] {
            if (m_widget)
                applied = snapshot();
        });
        result = zol::DialogService::instance().execModal(dialog);
    }
    if (!m_widget)
        return;
    if (result != QDialog::Accepted) {
        // Nothing of it reaches the form or the undo stack.
        applied.restore(m_widget, snapshot().changedSince(applied));
    }
    const PropertySnapshot after = snapshot();
    const QStringList changed = after.changedSince(before);
    QDesignerFormWindowInterface *form = QDesignerFormWindowInterface::findFormWindow(m_widget);
    if (changed.isEmpty() || !form)
        return;
    writeToForm(form, before, after, changed);
}

void ZerEzivuTaskMenu::writeToForm(QDesignerFormWindowInterface *form, const PropertySnapshot &before,
    const PropertySnapshot &after, const QStringList &changed)
{
    // The pages wrote to the control directly. Put the old values back and
    // let the cursor set the new ones, so that the form records the edit
    // (and marks itself modified) and one undo takes it all back.
    before.restore(m_widget, changed);
    bool commandOpen = false;
    const auto openCommand = [&] {
        if (commandOpen)
            return;
        // The name of the edit on the form's undo stack ("Undo 编辑属性页").
        form->beginCommand(tr("编辑属性页"));
        form->commandHistory()->push(new RestorePropertiesCommand(m_widget, before, changed));
        commandOpen = true;
    };

    // Pictures are left out: a form file keeps a picture as the path of a
    // file or resource, which the pages do not give. Setting the other
    // properties brings back any picture that follows from them, such as a
    // wheel preset's.
    for (const QString &name : changed) {
        if (after.isPicture(name) || !after.isDesignable(name))
            continue;
        openCommand();
        form->cursor()->setWidgetProperty(m_widget, name, after.value(name));
    }

    // What the form now shows against what the dialog left.
    const PropertySnapshot replayed = snapshot();
    QStringList cleared;
    QStringList notKept;
    for (const QString &name : after.names()) {
        if (!after.isPicture(name))
            continue;
        if (!after.isSameAs(replayed, name)) {
            // A picture loaded in the dialog cannot be named in the form; a
            // picture the dialog removed is removed from the form too.
            (after.isEmptyPicture(name) ? cleared : notKept).append(name);
        } else if (formNamesPicture(form, m_widget, name)
            && (replayed.isEmptyPicture(name) || overriddenByPreset(m_widget, name))) {
            // A side effect (a new back colour) dropped a picture the form
            // still names, or a wheel preset now brings its own; without
            // this the saved form would hold a picture the widget does not
            // show.
            cleared.append(name);
        }
    }
    for (const QString &name : std::as_const(cleared)) {
        openCommand();
        form->cursor()->resetWidgetProperty(m_widget, name);
    }
    if (commandOpen)
        form->endCommand();

    if (!notKept.isEmpty()) {
        zol::MessageRequest request;
        request.title = QStringLiteral("ZerEzivu");
        request.icon = zol::MessageIcon::Information;
        request.text = tr("表单文件只保存图片的路径，对话框中载入的图片没有保留。"
                          "请在 Qt Designer 的属性编辑器中选择图片：%1。")
                           .arg(notKept.join(tr("、")));
        (void)zol::DialogService::instance().message(request);
    }
}
