// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localfile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zol {

QString notRegularFileReason() { return QStringLiteral("not a regular file"); }

// Opens path to read without waiting on a FIFO or a device, which are
// refused: only a regular file is read. The reason when it cannot be.
std::optional<QString> openRegularFile(QFile &file, const QString &path)
{
    // Qt's resources are compiled in: never a FIFO or a device.
    if (path.startsWith(QLatin1Char(':')) || path.startsWith(QLatin1String("qrc:"))) {
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly))
            return file.errorString();
        return std::nullopt;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return reason;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return notRegularFileReason();
    }
    // A regular file never blocks; the stream reads it as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return reason;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return std::nullopt;
}

// Whether path, its links followed, exists as something other than a
// regular file: a device, a FIFO or a folder is never replaced by a file.
bool existsNotRegular(const QString &path)
{
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode);
}

} // namespace zol
