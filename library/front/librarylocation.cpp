// SPDX-License-Identifier: LGPL-2.1-or-later
#include "librarylocation.h"

#include "componentserver.h"
#include "libraryformat.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zerezivu {

namespace {

const char libraryDirVariable[] = "ZOL_LIBRARY_DIR";

// The size is passed explicitly because a string_view need not end in a null character.
QString fromView(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

} // namespace

QString LibraryLocation::folder() { return folderFor(controlLibraryFolder()); }

// The choice is made in a fixed order. A non-empty ZOL_LIBRARY_DIR wins even if that folder does
// not exist. Next comes an existing, writable control folder, and last the user's data folder.
QString LibraryLocation::folderFor(const QString &controlLibraryFolder)
{
    const QString configured = qEnvironmentVariable(libraryDirVariable);
    if (!configured.isEmpty())
        return configured;
    const QFileInfo control(controlLibraryFolder);
    if (!controlLibraryFolder.isEmpty() && control.isDir() && control.isWritable())
        return control.absoluteFilePath();
    const QString user = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                             .filePath(QStringLiteral("zol"));
    QDir().mkpath(user);
    return user;
}

QString LibraryLocation::controlLibraryFolder()
{
    // The address of this static local lies inside the binary that holds this code, so the path
    // looked up is that binary's. An empty path gives an empty folder, which folderFor then passes
    // over.
    static const char anchor = 0;
    const QString binary = zol::ComponentServer::libraryPathOf(&anchor);
    if (binary.isEmpty())
        return {};
    return QFileInfo(binary).absolutePath();
}

QString LibraryLocation::libraryPath()
{
    // Joins the chosen folder with the library file name that LibraryFormat defines.
    return QDir(folder()).filePath(fromView(LibraryFormat::LibraryFileName));
}

} // namespace zerezivu
