// SPDX-License-Identifier: LGPL-2.1-or-later
#include "dialogservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtDebug>

#include <dlfcn.h>

namespace zol {

namespace {

DialogService *&installedService()
{
    static DialogService *service = nullptr;
    return service;
}

// The entry point through which the widget host library hands out its Qt
// dialog service.
using StandardServiceFunction = DialogService *(*)();
constexpr char StandardServiceSymbol[] = "zolhost_standardDialogService";

// The widget host library, beside this library: the one that a program with
// widgets has loaded already, and that a program without them loads only
// when it first shows a dialog.
QString hostLibraryPath()
{
    Dl_info info {};
    if (dladdr(reinterpret_cast<const void *>(&installedService), &info) != 0 && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname))
            .absoluteDir()
            .filePath(QStringLiteral(ZOL_HOST_LIBRARY));
    return QStringLiteral(ZOL_HOST_LIBRARY);
}

// Stands in while no dialog can be shown: a program without a QApplication
// has no widgets. Says so, and answers as a user who closes the dialog.
class UnavailableDialogService final : public DialogService
{
public:
    MessageResult message(const MessageRequest &request) override
    {
        refuse(request.title, request.text);
        switch (request.buttons) {
        case MessageButtons::Ok:
            return MessageResult::Ok;
        case MessageButtons::YesNo:
            return MessageResult::No;
        case MessageButtons::OkCancel:
        case MessageButtons::YesNoCancel:
            break;
        }
        return MessageResult::Cancel;
    }
    std::optional<QString> fileName(const FileDialogRequest &request) override
    {
        refuse(request.title, {});
        return std::nullopt;
    }
    std::optional<QColor> color(const ColorRequest &request) override
    {
        refuse(request.title, {});
        return std::nullopt;
    }
    std::optional<FontDescription> font(const FontRequest &request) override
    {
        refuse(request.title, {});
        return std::nullopt;
    }
    int execModal(QDialog &) override
    {
        refuse({}, {});
        return ModalRejected;
    }

private:
    static void refuse(const QString &title, const QString &text)
    {
        qWarning().noquote() << QStringLiteral("No dialog can be shown without a QApplication:") << title
                             << text;
    }
};

} // namespace

bool dialogsAvailable()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && application->inherits("QApplication");
}

DialogService::~DialogService() = default;

DialogService &DialogService::instance()
{
    if (DialogService *service = installedService())
        return *service;
    if (dialogsAvailable()) {
        // Loaded once, never unloaded: the service lives as long as the program.
        static DialogService *const standard = [] {
            QLibrary library(hostLibraryPath());
            const auto entry
                = reinterpret_cast<StandardServiceFunction>(library.resolve(StandardServiceSymbol));
            if (!entry) {
                qWarning().noquote() << QStringLiteral("The dialogs are not available:")
                                     << library.errorString();
                return static_cast<DialogService *>(nullptr);
            }
            return entry();
        }();
        if (standard)
            return *standard;
    }
    static UnavailableDialogService unavailable;
    return unavailable;
}

void DialogService::install(DialogService *service) { installedService() = service; }

MessageResult DialogService::error(const QString &text, const QString &title)
{
    return message({ text, title, MessageIcon::Error, MessageButtons::Ok });
}

MessageResult DialogService::question(const QString &text, const QString &title)
{
    return message({ text, title, MessageIcon::Question, MessageButtons::YesNo });
}

ScopedDialogService::ScopedDialogService(DialogService &service) { DialogService::install(&service); }

ScopedDialogService::~ScopedDialogService() { DialogService::install(nullptr); }

} // namespace zol
