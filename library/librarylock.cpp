// SPDX-License-Identifier: LGPL-2.1-or-later
#include "librarylock.h"

#include "regularfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zerezivu {

namespace {

using Clock = std::chrono::steady_clock;

// How often a waiter tries the lock again: short beside a human's patience,
// long beside one system call.
constexpr std::chrono::milliseconds pollInterval { 10 };
constexpr std::size_t streamBufferSize = 64 * 1024;

// Locks on the open file description are not dropped when the process
// closes another descriptor of the same file, and exclude each other within
// one process too; classic locks serve where the system has no others.
#ifdef F_OFD_SETLK
constexpr int setLockCommand = F_OFD_SETLK;
#else
constexpr int setLockCommand = F_SETLK;
#endif

// Tries the lock once: 0 when taken, EAGAIN while another holds it, or the
// errno of a failure.
int tryLock(int fd, LibraryLock::Mode mode)
{
    struct flock lock
    {
    };
    lock.l_type = mode == LibraryLock::Mode::Exclusive ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // to the end, however the file grows
    lock.l_pid = 0;
    for (;;) {
        if (::fcntl(fd, setLockCommand, &lock) == 0)
            return 0;
        if (errno == EINTR)
            continue;
        return errno == EACCES ? EAGAIN : errno;
    }
}

} // namespace

LibraryLock::~LibraryLock() { release(); }

void LibraryLock::release()
{
    if (m_stream) {
        std::fclose(m_stream);
        m_stream = nullptr;
    }
}

LibraryLock::Outcome LibraryLock::fail(int error)
{
    release();
    m_error = error;
    return Outcome::Failed;
}

LibraryLock::Outcome LibraryLock::acquire(const std::string &path, Mode mode, std::chrono::milliseconds wait)
{
    release();
    m_error = 0;
    const Clock::time_point deadline = Clock::now() + wait;
    const bool forWriting = mode == Mode::Exclusive;
    for (;;) {
        int error = 0;
        const int fd = RegularFile::open(path, forWriting, error);
        if (fd < 0)
            return error == ENOENT ? Outcome::Missing : fail(error);
        m_stream = ::fdopen(fd, forWriting ? "r+b" : "rb");
        if (!m_stream) {
            const int opened = errno;
            ::close(fd);
            return fail(opened);
        }
        std::setvbuf(m_stream, nullptr, _IOFBF, streamBufferSize);
        struct stat locked
        {
        };
        if (::fstat(fd, &locked) != 0)
            return fail(errno);
        if (forWriting && !RegularFile::modeGrantsWrite(locked.st_mode, locked.st_uid, locked.st_gid))
            return fail(EACCES);

        int result = tryLock(fd, mode);
        while (result == EAGAIN) {
            const Clock::time_point now = Clock::now();
            if (now >= deadline) {
                release();
                return Outcome::Busy;
            }
            std::this_thread::sleep_for(std::min<Clock::duration>(pollInterval, deadline - now));
            result = tryLock(fd, mode);
        }
        if (result != 0)
            return fail(result);

        // The lock holds the file that was opened; a rewrite that renamed
        // its new file over it meanwhile left the path naming another one.
        struct stat named
        {
        };
        if (::stat(path.c_str(), &named) == 0 && named.st_dev == locked.st_dev
            && named.st_ino == locked.st_ino)
            return Outcome::Locked;
        release();
        if (Clock::now() >= deadline)
            return Outcome::Busy;
    }
}

} // namespace zerezivu
