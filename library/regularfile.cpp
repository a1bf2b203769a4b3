// SPDX-License-Identifier: LGPL-2.1-or-later
#include "regularfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zerezivu {

namespace {

// A folder is told as the system tells it; the rest have no errno of their
// own.
int notRegularError(mode_t mode) { return S_ISDIR(mode) ? EISDIR : RegularFile::NotRegular; }

} // namespace

int RegularFile::open(const std::string &path, bool forWriting, int &error)
{
    // O_NONBLOCK: opening a FIFO that no one writes would otherwise wait
    // for a writer.
    const int access = forWriting ? O_RDWR : O_RDONLY;
    const int fd = ::open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0) {
        error = errno;
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        error = notRegularError(info.st_mode);
        ::close(fd);
        return -1;
    }
    // A regular file never blocks; the flag is cleared so that the stream
    // over it behaves as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error = errno;
        ::close(fd);
        return -1;
    }
    error = 0;
    return fd;
}

int RegularFile::checkTarget(const std::string &path)
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0)
        return 0;
    return S_ISREG(info.st_mode) ? 0 : notRegularError(info.st_mode);
}

bool RegularFile::modeGrantsWrite(unsigned mode, unsigned owner, unsigned group)
{
    const uid_t user = ::geteuid();
    if (user == 0)
        return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    if (user == owner)
        return (mode & S_IWUSR) != 0;
    bool inGroup = ::getegid() == group;
    if (!inGroup) {
        const int count = ::getgroups(0, nullptr);
        std::vector<gid_t> groups(std::size_t(count > 0 ? count : 0));
        const int got = count > 0 ? ::getgroups(count, groups.data()) : 0;
        for (int i = 0; i < got && !inGroup; ++i)
            inGroup = groups[std::size_t(i)] == group;
    }
    return (mode & (inGroup ? S_IWGRP : S_IWOTH)) != 0;
}

} // namespace zerezivu
