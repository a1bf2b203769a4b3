// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <string>

namespace zerezivu {

// Opening the files that the library works on, which must be regular files.
// A FIFO or a device given as a file is refused at once: it is opened
// without blocking, so a FIFO with no writer cannot hold the program, and it
// is never read, written or replaced.
class RegularFile
{
public:
    // The error given for a path that names something other than a regular
    // file; errno values are all positive.
    static constexpr int NotRegular = -1;

    // Opens path (its links followed) read-only, or read-write with
    // forWriting, refusing what is not a regular file. The descriptor, or -1
    // with error set to errno, EISDIR for a folder or NotRegular.
    static int open(const std::string &path, bool forWriting, int &error);
    // 0 when path, its links followed, is missing or a regular file;
    // EISDIR for a folder, NotRegular for anything else.
    static int checkTarget(const std::string &path);
    // Whether the file's permission bits let this process write it. Root,
    // whom the bits do not stop, is held to them too: a file made read-only
    // is kept so for every user.
    static bool modeGrantsWrite(unsigned mode, unsigned owner, unsigned group);
};

} // namespace zerezivu
