// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QString>

namespace zerezivu {

// What a library-file operation asks its user: the Library page asks with a
// message box, a command line answers from its options.
class LibraryQuestions
{
public:
    virtual ~LibraryQuestions() = default;

    // The library at libraryPath does not exist: may it be created?
    virtual bool createLibrary(const QString &libraryPath) = 0;

protected:
    LibraryQuestions() = default;
    LibraryQuestions(const LibraryQuestions &) = default;
    LibraryQuestions &operator=(const LibraryQuestions &) = default;
};

} // namespace zerezivu
