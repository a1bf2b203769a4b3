// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace zol::test {

// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString &path);
// Replaces the file's content; whether every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes);

// Files that are not regular files, which the programs must neither read
// nor write, made where a test asks; a link leads to one of them beside it.
enum class NonRegularFile { Fifo, Device, LinkToFifo, LinkToDevice, Folder };
// Makes one at path; empty, or why it could not be made. A device node (a
// copy of /dev/null's) can only be made by root.
QString makeNonRegularFile(NonRegularFile kind, const QString &path);
// What path leads to, its links followed: "regular file", "FIFO",
// "character device", "folder", "other" or "missing".
QString fileKind(const QString &path);

// Points the component registry and the library folder at a temporary
// folder for the life of the object, so no test touches the user's files.
class IsolatedEnvironment
{
public:
    IsolatedEnvironment();
    ~IsolatedEnvironment();

    QString path() const { return m_dir.path(); }
    QString registryPath() const;
    // Registers the control library that this build made; false on failure.
    bool registerControlLibrary(QString *error = nullptr) const;
    static QString controlLibraryPath();
    // The platform library beside the control library: a library without
    // entry points.
    static QString platformLibraryPath();

private:
    QTemporaryDir m_dir;
    QByteArray m_oldRegistry;
    QByteArray m_oldLibraryDir;
};

} // namespace zol::test
