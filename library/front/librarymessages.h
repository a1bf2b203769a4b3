// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "libraryreport.h"

#include <QString>

namespace zerezivu {

// The words users read about the library-file operations: the Library page
// shows them in message boxes, zoltool prints them.
class LibraryMessages
{
public:
    // The title of every message of a report (shown with the error icon).
    static QString errorTitle();
    // The message of report; empty when it has nothing to tell.
    static QString text(const LibraryReport &report);
    // The question whether to create the missing library, and its title.
    static QString createQuestion(const QString &libraryPath);
    static QString createTitle();
};

} // namespace zerezivu
