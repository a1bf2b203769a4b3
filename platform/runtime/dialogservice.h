// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "font.h"
#include "zolplatform_export.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QDialog;

namespace zol {

enum class MessageIcon { None, Information, Question, Warning, Error };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

struct MessageRequest
{
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

struct FileDialogRequest
{
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QString directory;
    QString fileName;
    // Qt name filters ("Library files (*.zol)"); the first is selected unless told otherwise.
    QStringList filters;
    int selectedFilter = 0;
    bool fileMustExist = false;
    bool confirmOverwrite = false;
    QString defaultSuffix;
};

struct ColorRequest
{
    QString title;
    QColor initial;
    QList<QColor> customColors;
};

struct FontRequest
{
    QString title;
    FontDescription initial;
};

// Whether dialogs can be shown at all: only a program with a QApplication
// has widgets.
ZOLPLATFORM_EXPORT bool dialogsAvailable();

// The result of a modal form that was closed without being accepted
// (QDialog::Rejected).
inline constexpr int ModalRejected = 0;

// The process-wide service behind message boxes, the system dialogs and the
// system's modal forms. The application uses the Qt implementation; tests
// install a scripted one, so that no test enters a real modal loop.
class ZOLPLATFORM_EXPORT DialogService
{
public:
    virtual ~DialogService();

    // The installed service; unless another was installed, the Qt
    // implementation of the widget host library, which is loaded on first
    // use, or, in a program without a QApplication, one that shows nothing
    // and answers as a user who closes every dialog.
    static DialogService &instance();
    // Installs a service (not owned); nullptr restores the standard one.
    static void install(DialogService *service);

    virtual MessageResult message(const MessageRequest &request) = 0;
    // The chosen file, or nullopt when the user cancelled.
    virtual std::optional<QString> fileName(const FileDialogRequest &request) = 0;
    virtual std::optional<QColor> color(const ColorRequest &request) = 0;
    virtual std::optional<FontDescription> font(const FontRequest &request) = 0;
    // Runs a modal form and returns its result code.
    virtual int execModal(QDialog &dialog) = 0;

    // Shorthands for the message boxes of the system's texts.
    MessageResult error(const QString &text, const QString &title);
    MessageResult question(const QString &text, const QString &title);
};

// Makes a service the installed one for the lifetime of this object.
class ZOLPLATFORM_EXPORT ScopedDialogService
{
public:
    explicit ScopedDialogService(DialogService &service);
    ~ScopedDialogService();
    ScopedDialogService(const ScopedDialogService &) = delete;
    ScopedDialogService &operator=(const ScopedDialogService &) = delete;
};

} // namespace zol
