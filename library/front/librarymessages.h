// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "libraryreport.h"

#include <QCoreApplication>
#include <QString>

namespace zerezivu {

// The words users read about the library-file operations: the Library page
// shows them in message boxes, zoltool prints them.
class LibraryMessages
{
    Q_DECLARE_TR_FUNCTIONS(LibraryMessages)

public:
    // The title of every message of a report (shown with the error icon).
    static QString errorTitle();
    // The message of report; empty when it has nothing to tell.
    static QString text(const LibraryReport &report);
    // The question whether to create the missing library, and its title.
    static QString createQuestion(const QString &libraryPath);
    static QString createTitle();
    // The refusal of an entry without a description.
    static QString emptyDescription();

private:
    // The English texts, installed before the first message is worded.
    static void installTexts();
};

} // namespace zerezivu
