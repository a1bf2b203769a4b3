// SPDX-License-Identifier: LGPL-2.1-or-later
#include "wheellookkeeper.h"

#include "zerezivuwidget.h"

#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowCursorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerFormWindowManagerInterface>
#include <QDesignerIntegrationInterface>
#include <QDesignerPropertyEditorInterface>
#include <QDesignerPropertySheetExtension>
#include <QExtensionManager>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QUndoStack>

namespace {

const QString WheelLibrary = QStringLiteral("wheelLibrary");
const QString WheelColor = QStringLiteral("wheelColor");
const QString WheelPicture = QStringLiteral("wheelPicture");

QDesignerPropertySheetExtension *sheetOf(QDesignerFormWindowInterface *form, QObject *object)
{
    return qt_extension<QDesignerPropertySheetExtension *>(form->core()->extensionManager(), object);
}

bool formSets(QDesignerPropertySheetExtension *sheet, const QString &name)
{
    const int index = sheet->indexOf(name);
    // isChanged marks a value the form holds instead of the property's default, which is what a
    // saved form would name.
    return index >= 0 && sheet->isChanged(index);
}

// Gives the object the form's value again, through the sheet, which turns
// a picture's path into the pixmap.
void applyFormValue(QDesignerPropertySheetExtension *sheet, const QString &name)
{
    // Callers only reach this after formSets succeeded, so index is valid.
    const int index = sheet->indexOf(name);
    sheet->setProperty(index, sheet->property(index));
}

QList<ZerEzivuWidget *> odometersOf(QDesignerFormWindowInterface *form)
{
    QWidget *container = form->mainContainer();
    if (!container)
        return {};
    // findChildren is recursive but leaves out the container itself, which can be an odometer too.
    QList<ZerEzivuWidget *> odometers = container->findChildren<ZerEzivuWidget *>();
    if (auto *self = qobject_cast<ZerEzivuWidget *>(container))
        odometers.prepend(self);
    return odometers;
}

} // namespace

WheelLookKeeper::WheelLookKeeper(QDesignerFormEditorInterface *core, QObject *parent)
    : QObject(parent)
    , m_core(core)
{
    QDesignerFormWindowManagerInterface *manager = core->formWindowManager();
    if (!manager)
        return;
    // Forms opened later arrive through the signal; those already open are watched by the loop
    // below.
    connect(
        manager, &QDesignerFormWindowManagerInterface::formWindowAdded, this, &WheelLookKeeper::watchForm);
    for (int i = 0; i < manager->formWindowCount(); ++i)
        watchForm(manager->formWindow(i));
}

void WheelLookKeeper::connectIntegration()
{
    // Designer makes its integration after loading the plugins; by the time
    // a form comes, it is there.
    QDesignerIntegrationInterface *integration = m_core->integration();
    // Each new form calls this, so the check keeps it to one connection per integration object.
    if (!integration || integration == m_integration)
        return;
    m_integration = integration;
    connect(integration, &QDesignerIntegrationInterface::propertyChanged, this,
        [this](QDesignerFormWindowInterface *form, const QString &name, const QVariant &) {
            propertyEdited(form, name);
        });
}

void WheelLookKeeper::watchForm(QDesignerFormWindowInterface *form)
{
    if (!form)
        return;
    connectIntegration();
    // The form can close before its undo stack signals; the QPointer turns that call into nothing.
    connect(form->commandHistory(), &QUndoStack::indexChanged, this, [this, form = QPointer(form)] {
        if (form)
            formChanged(form);
    });
}

void WheelLookKeeper::propertyEdited(QDesignerFormWindowInterface *form, const QString &name)
{
    // The fold below sets the property again through the cursor, which emits propertyChanged;
    // m_folding stops that from folding a second time.
    if (!form || name != WheelLibrary || m_folding)
        return;
    QDesignerFormWindowCursorInterface *cursor = form->cursor();
    QList<ZerEzivuWidget *> stale;
    for (int i = 0; i < cursor->selectedWidgetCount(); ++i) {
        auto *odometer = qobject_cast<ZerEzivuWidget *>(cursor->selectedWidget(i));
        // Only selected odometers now on a preset whose form still names a wheel picture need
        // their picture dropped.
        if (odometer && odometer->wheelLibrary() != ZerEzivuWidget::CustomWheels
            && formSets(sheetOf(form, odometer), WheelPicture))
            stale.append(odometer);
    }
    QUndoStack *history = form->commandHistory();
    // The editor's change is the newest command; anything else there means
    // it was not recorded, and nothing is folded.
    if (stale.isEmpty() || !history->canUndo() || !history->undoText().contains(name))
        return;
    const QScopedValueRollback<bool> folding(m_folding, true);
    // Done again as one command that also drops the picture the preset
    // replaces, so that a single undo brings both back.
    const int index = sheetOf(form, stale.first())->indexOf(WheelLibrary);
    const QVariant preset = sheetOf(form, stale.first())->property(index);
    const QString text = history->undoText();
    // Undoing the editor's command and redoing it inside begin/endCommand leaves one macro holding
    // the picture resets and the preset.
    history->undo();
    form->beginCommand(text);
    for (ZerEzivuWidget *odometer : std::as_const(stale))
        cursor->resetWidgetProperty(odometer, WheelPicture);
    cursor->setProperty(name, preset);
    form->endCommand();
    if (QDesignerPropertyEditorInterface *editor = m_core->propertyEditor()) {
        // Setting the same object again makes the editor reload it and show the reset picture.
        if (stale.contains(editor->object()))
            editor->setObject(editor->object());
    }
}

void WheelLookKeeper::formChanged(QDesignerFormWindowInterface *form)
{
    for (ZerEzivuWidget *odometer : odometersOf(form)) {
        const int preset = odometer->wheelLibrary();
        const auto seen = m_presets.constFind(odometer);
        // An odometer seen for the first time records its preset but never counts as leaving one,
        // so opening a form changes nothing.
        const bool wasPreset = seen != m_presets.constEnd() && *seen != ZerEzivuWidget::CustomWheels;
        if (seen == m_presets.constEnd())
            connect(odometer, &QObject::destroyed, this, [this, odometer] { m_presets.remove(odometer); });
        m_presets.insert(odometer, preset);
        // Example: last seen on BlueWheels, now CustomWheels, so the form's wheels are shown
        // again; CustomWheels to CustomWheels does nothing.
        if (wasPreset && preset == ZerEzivuWidget::CustomWheels)
            showFormsWheels(form, odometer);
    }
}

void WheelLookKeeper::showFormsWheels(QDesignerFormWindowInterface *form, ZerEzivuWidget *odometer)
{
    QDesignerPropertySheetExtension *sheet = sheetOf(form, odometer);
    if (!sheet)
        return;
    // In the order uic's code sets them: a colour drops any picture, a
    // picture comes after it.
    const bool colorSet = formSets(sheet, WheelColor);
    const bool pictureSet = formSets(sheet, WheelPicture);
    if (colorSet)
        applyFormValue(sheet, WheelColor);
    if (pictureSet)
        applyFormValue(sheet, WheelPicture);
    else if (!colorSet)
        odometer->setWheelPicture(QPixmap());
    if (QDesignerPropertyEditorInterface *editor = m_core->propertyEditor()) {
        if (editor->object() == odometer)
            editor->setObject(odometer);
    }
}
