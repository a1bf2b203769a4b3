// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace zerezivu {

// A library file opened and held under an advisory lock, so that programs
// that read and rewrite, or append to, one library take their turns: a
// rewrite never goes over an entry another program has just added.
//
// The lock is a lock on the file's bytes (fcntl, on the open file
// description where the system has it), held on the library itself: nothing
// is created beside it, so a library in a folder the user may not write is
// locked as well as any, and the file stays as other programs expect it. The
// system drops the lock when its holder ends, so a program killed while
// holding it never leaves it behind. A rewrite renames a new file over the
// one locked; a waiter that then gets the lock of the old file sees that the
// path names another file now, and locks that one instead.
class LibraryLock
{
public:
    enum class Mode {
        // For reading: several readers at once, none while a writer holds it.
        Shared,
        // For writing: one holder alone. The file must be writable, by its
        // permission bits too.
        Exclusive,
    };
    enum class Outcome {
        Locked,
        // The path names no file.
        Missing,
        // Another holder kept the lock for the whole wait.
        Busy,
        // The file could not be opened or locked; error() tells why.
        Failed,
    };

    // How long a program waits for another holder by default: long enough
    // for another program's import of a large library.
    static constexpr std::chrono::milliseconds DefaultWait { 60000 };

    LibraryLock() = default;
    ~LibraryLock();
    LibraryLock(const LibraryLock &) = delete;
    LibraryLock &operator=(const LibraryLock &) = delete;

    // Opens path (its links followed) and locks it, trying again until wait
    // has passed.
    Outcome acquire(const std::string &path, Mode mode, std::chrono::milliseconds wait);
    // Closes the file, which drops the lock.
    void release();

    // The locked file, positioned at its start; the lock's own, closed by
    // release().
    std::FILE *stream() const { return m_stream; }
    // The errno of a Failed acquire, or RegularFile::NotRegular.
    int error() const { return m_error; }

private:
    Outcome fail(int error);

    std::FILE *m_stream = nullptr;
    int m_error = 0;
};

} // namespace zerezivu
