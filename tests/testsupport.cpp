// SPDX-License-Identifier: LGPL-2.1-or-later
#include "testsupport.h"

#include "componentloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

namespace zol::test {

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
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

IsolatedEnvironment::IsolatedEnvironment()
    : m_oldRegistry(qgetenv("ZOL_REGISTRY"))
    , m_oldLibraryDir(qgetenv("ZOL_LIBRARY_DIR"))
{
    qputenv("ZOL_REGISTRY", registryPath().toLocal8Bit());
    qputenv("ZOL_LIBRARY_DIR", m_dir.path().toLocal8Bit());
}

IsolatedEnvironment::~IsolatedEnvironment()
{
    qputenv("ZOL_REGISTRY", m_oldRegistry);
    qputenv("ZOL_LIBRARY_DIR", m_oldLibraryDir);
}

QString IsolatedEnvironment::registryPath() const { return m_dir.filePath(QStringLiteral("components.ini")); }

QString IsolatedEnvironment::controlLibraryPath() { return qEnvironmentVariable("ZOL_TEST_CONTROL_LIBRARY"); }

QString IsolatedEnvironment::platformLibraryPath()
{
    return QFileInfo(controlLibraryPath()).dir().filePath(QStringLiteral("libzolplatform.so"));
}

bool IsolatedEnvironment::registerControlLibrary(QString *error) const
{
    const Status status = ComponentLoader::registerLibrary(controlLibraryPath());
    if (!status && error)
        *error = status.error().toString();
    return status.ok();
}

} // namespace zol::test
