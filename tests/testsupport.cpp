// SPDX-License-Identifier: LGPL-2.1-or-later
#include "testsupport.h"

#include "componentloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zol::test {

// A missing file, an unreadable file and an empty file all give empty bytes, so callers cannot
// tell them apart.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Truncate drops the old content first. The result is true only when the file opens and write
    // reports exactly bytes.size(). Empty bytes leave an empty file and give true.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

namespace {

// /dev/null's device numbers, harmless to write to.
constexpr unsigned nullMajor = 1;
constexpr unsigned nullMinor = 3;
// Read and write for everyone, less whatever the process umask removes.
constexpr mode_t nodeMode = 0666;

// Reads errno, so it must be called straight after the failing system call, before anything else
// can change it.
QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

} // namespace

QString makeNonRegularFile(NonRegularFile kind, const QString &path)
{
    QString made = path;
    // For the link kinds the real node goes beside the path and the path becomes the link. For
    // example, "/t/out" gets the node "/t/out.node" and the link "/t/out".
    if (kind == NonRegularFile::LinkToFifo || kind == NonRegularFile::LinkToDevice)
        made = path + QStringLiteral(".node");
    const QByteArray local = QFile::encodeName(made);
    switch (kind) {
    case NonRegularFile::Fifo:
    case NonRegularFile::LinkToFifo:
        if (::mkfifo(local.constData(), nodeMode) != 0)
            return QStringLiteral("mkfifo %1: %2").arg(made, systemError());
        break;
    case NonRegularFile::Device:
    case NonRegularFile::LinkToDevice:
        if (::mknod(local.constData(), S_IFCHR | nodeMode, makedev(nullMajor, nullMinor)) != 0)
            return QStringLiteral("mknod %1 (a device node needs root): %2").arg(made, systemError());
        break;
    case NonRegularFile::Folder:
        if (::mkdir(local.constData(), S_IRWXU) != 0)
            return QStringLiteral("mkdir %1: %2").arg(made, systemError());
        break;
    }
    // The link is made only after its node exists. If the link fails, the node stays behind.
    if (made != path && ::symlink(local.constData(), QFile::encodeName(path).constData()) != 0)
        return QStringLiteral("symlink %1: %2").arg(path, systemError());
    return {};
}

QString fileKind(const QString &path)
{
    struct stat info
    {
    };
    // stat follows links, so a link to a FIFO reports "FIFO". A dangling link, or any other stat
    // failure, reports "missing".
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("missing");
    if (S_ISREG(info.st_mode))
        return QStringLiteral("regular file");
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("FIFO");
    if (S_ISCHR(info.st_mode))
        return QStringLiteral("character device");
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("folder");
    return QStringLiteral("other");
}

// The old values are read before the constructor body overwrites them, so the destructor can put
// them back.
IsolatedEnvironment::IsolatedEnvironment()
    : m_oldRegistry(qgetenv("ZOL_REGISTRY"))
    , m_oldLibraryDir(qgetenv("ZOL_LIBRARY_DIR"))
{
    // m_dir is declared first and is already built here, so its path is valid. The registry file
    // is only named, not created.
    qputenv("ZOL_REGISTRY", registryPath().toLocal8Bit());
    qputenv("ZOL_LIBRARY_DIR", m_dir.path().toLocal8Bit());
}

IsolatedEnvironment::~IsolatedEnvironment()
{
    qputenv("ZOL_REGISTRY", m_oldRegistry);
    qputenv("ZOL_LIBRARY_DIR", m_oldLibraryDir);
}

QString IsolatedEnvironment::registryPath() const { return m_dir.filePath(QStringLiteral("components.ini")); }

// Empty when the variable is unset.
QString IsolatedEnvironment::controlLibraryPath() { return qEnvironmentVariable("ZOL_TEST_CONTROL_LIBRARY"); }

QString IsolatedEnvironment::platformLibraryPath()
{
    // Same folder, other file name. For example, "/b/lib/libx.so" gives
    // "/b/lib/libzolplatform.so".
    return QFileInfo(controlLibraryPath()).dir().filePath(QStringLiteral("libzolplatform.so"));
}

bool IsolatedEnvironment::registerControlLibrary(QString *error) const
{
    // The error text is written only when the caller passed somewhere to put it. The return value
    // alone reports the outcome.
    const Status status = ComponentLoader::registerLibrary(controlLibraryPath());
    if (!status && error)
        *error = status.error().toString();
    return status.ok();
}

} // namespace zol::test
