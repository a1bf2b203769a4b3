// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "dialogservice.h"
#include "libraryfile.h"
#include "librarylock.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace zol {
class HostContainer;
class PropertyStore;
} // namespace zol

// "zoltool lib": lists, shows and edits configuration library files with the
// operations of the Library page. Messages go to stderr, questions are
// answered by flags (--create), and any failure gives a non-zero exit.
class LibraryCommand
{
public:
    using Output = std::function<void(const QString &line)>;

    LibraryCommand(Output out, Output err);
    ~LibraryCommand();

    static QString usage();
    // Runs a subcommand; returns the exit code.
    int run(const QStringList &arguments);

private:
    struct Arguments
    {
        QStringList positional;
        QString store;
        QString description;
        QString notes;
        bool hasDescription = false;
        bool create = false;
        std::chrono::milliseconds wait = zerezivu::LibraryLock::DefaultWait;
    };

    // The library at path, waiting for a lock as --wait says.
    static zerezivu::LibraryFile libraryAt(const QString &path, const Arguments &arguments);

    int list(const Arguments &arguments);
    int show(const Arguments &arguments);
    int add(const Arguments &arguments);
    int replace(const Arguments &arguments);
    int remove(const Arguments &arguments);
    int import(const Arguments &arguments);
    int exportEntry(const Arguments &arguments);

    // Captures the configuration of a control restored from the store into
    // the working record, with the description and notes; false after an
    // error message.
    bool capture(const Arguments &arguments, zerezivu::LibraryFile &library);
    // The message of the report, if it has one, on stderr.
    void tell(const zerezivu::LibraryReport &report);
    // The exit code of an operation, after the report's message, with a
    // line on stderr for the outcomes that have no message.
    int finish(const zerezivu::LibraryReport &report, const QString &path, qsizetype index = -1);
    int badInput(const QString &message);
    int badIndex(const QString &text);

    Output m_out;
    Output m_err;
    class Dialogs;
    std::unique_ptr<Dialogs> m_dialogs;
    std::optional<zol::ScopedDialogService> m_installed;
    // Declared last: controls end while the dialog service is installed.
    std::unique_ptr<zol::HostContainer> m_container;
};
