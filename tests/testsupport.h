#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace zol::test {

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

private:
    QTemporaryDir m_dir;
    QByteArray m_oldRegistry;
    QByteArray m_oldLibraryDir;
};

} // namespace zol::test
