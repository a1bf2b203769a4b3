// SPDX-License-Identifier: LGPL-2.1-or-later
#include "qtdialogservice.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

namespace zol {

namespace {

// MessageIcon::None and any value outside the enum fall through to no icon.
QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Ok and any value outside the enum give a single OK button.
QMessageBox::StandardButtons qtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// A dialog with an owner blocks that window (and the windows it belongs to);
// one without blocks the whole program.
void makeModal(QDialog &dialog)
{
    dialog.setWindowModality(dialog.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
}

} // namespace

// Each step falls back to the next: the focus widget's window, the active window, then the topmost
// modal widget, which may itself be nullptr.
QWidget *dialogOwner()
{
    // Programs without widgets (the tools, some tests) have no windows.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    if (QWidget *focus = QApplication::focusWidget())
        return focus->window();
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return QApplication::activeModalWidget();
}

MessageResult QtDialogService::message(const MessageRequest &request)
{
    // The owner is looked up as the box opens, so the box sits over the window in use at that
    // moment.
    QMessageBox box(
        qtIcon(request.icon), request.title, request.text, qtButtons(request.buttons), dialogOwner());
    makeModal(box);
    // Any code other than Cancel, Yes or No, including Ok, reads as MessageResult::Ok.
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return MessageResult::Cancel;
    case QMessageBox::Yes:
        return MessageResult::Yes;
    case QMessageBox::No:
        return MessageResult::No;
    default:
        return MessageResult::Ok;
    }
}

std::optional<QString> QtDialogService::fileName(const FileDialogRequest &request)
{
    QFileDialog dialog(dialogOwner(), request.title, request.directory);
    makeModal(dialog);
    const bool save = request.mode == FileDialogRequest::Mode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // With fileMustExist false even an open dialog accepts a name that does not exist yet.
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt has an option that turns confirmation off, so the request's flag is inverted.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.filters.isEmpty()) {
        dialog.setNameFilters(request.filters);
        // An out-of-range selectedFilter falls back to the first filter: index 3 with two filters
        // selects filters[0].
        dialog.selectNameFilter(request.filters.value(request.selectedFilter, request.filters.first()));
    }
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // A cancelled dialog, or an accepted one without a file, gives nullopt; only the first
    // selected file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QColor> QtDialogService::color(const ColorRequest &request)
{
    // Custom colours go into QColorDialog's shared slots before it opens; request colours beyond
    // customCount are dropped and slots past the request keep their earlier colours.
    for (int i = 0; i < request.customColors.size() && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, request.customColors[i]);
    QColorDialog dialog(request.initial, dialogOwner());
    dialog.setWindowTitle(request.title);
    makeModal(dialog);
    // An invalid selected colour counts the same as Cancel.
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return std::nullopt;
    return dialog.selectedColor();
}

std::optional<FontDescription> QtDialogService::font(const FontRequest &request)
{
    QFontDialog dialog(Font(request.initial).toQFont(), dialogOwner());
    dialog.setWindowTitle(request.title);
    makeModal(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fontDescriptionOf(dialog.selectedFont(), request.initial);
}

int QtDialogService::execModal(QDialog &dialog)
{
    // Unlike the standard dialogs, forms are always application modal, whatever their parent.
    dialog.setWindowModality(Qt::ApplicationModal);
    return dialog.exec();
}

} // namespace zol

// The library's Qt dialog service, for the platform library, which loads
// this library when a program with widgets first asks for a dialog.
extern "C" ZOLHOST_EXPORT zol::DialogService *zolhost_standardDialogService()
{
    // One service, made on the first call and returned to every later one.
    static zol::QtDialogService service;
    return &service;
}
