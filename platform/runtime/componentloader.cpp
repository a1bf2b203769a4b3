// SPDX-License-Identifier: LGPL-2.1-or-later
#include "componentloader.h"

#include "classfactory.h"
#include "componentregistry.h"
#include "componentserver.h"
#include "controlobject.h"

#include <QFileInfo>
#include <QHash>
#include <QLibrary>

namespace zol {

namespace {

// Loaded component libraries by path, for the life of the process unless
// freeUnusedLibraries() releases them. The handles go at exit; deleting a
// QLibrary leaves its library loaded, so objects still alive then keep their code.
class LoadedLibraries : public QHash<QString, QLibrary *>
{
public:
    ~LoadedLibraries() { qDeleteAll(*this); }
};

QHash<QString, QLibrary *> &loadedLibraries()
{
    static LoadedLibraries libraries;
    return libraries;
}

Result<QLibrary *> loadLibrary(const QString &path)
{
    // Keys are absolute paths, so one file reached through different relative paths shares an
    // entry. Symbolic links are not resolved.
    const QString canonical = QFileInfo(path).absoluteFilePath();
    // A library already in the table is returned without checking the file again.
    if (QLibrary *library = loadedLibraries().value(canonical))
        return library;
    if (!QFileInfo::exists(canonical))
        return DispError { ErrorCode::FileNotFound,
            QStringLiteral("component library %1 is missing").arg(canonical) };
    auto *library = new QLibrary(canonical);
    // A failed load is not stored, so a later call tries again.
    if (!library->load()) {
        const QString reason = library->errorString();
        delete library;
        return DispError { ErrorCode::FileNotFound,
            QStringLiteral("cannot load component library %1: %2").arg(canonical, reason) };
    }
    loadedLibraries().insert(canonical, library);
    return library;
}

template<typename Function>
Result<Function> entryPoint(QLibrary &library, const char *symbol)
{
    // resolve gives null for a missing symbol. The cast relies on the exported function having
    // exactly the signature Function.
    auto function = reinterpret_cast<Function>(library.resolve(symbol));
    if (!function)
        return DispError { ErrorCode::General,
            QStringLiteral("%1 is not a component library: it has no entry point %2")
                .arg(library.fileName(), QLatin1String(symbol)) };
    return function;
}

// Takes the low 32 bits as eight lower-case hex digits; for example, -1 becomes 0xffffffff and 5
// becomes 0x00000005.
QString hresultText(long code) { return QStringLiteral("0x%1").arg(quint32(code), 8, 16, QLatin1Char('0')); }

// Shared by registerLibrary and unregisterLibrary. It loads the library and keeps it in the table,
// resolves the named no-argument entry point and calls it. Any code other than HResult::Ok becomes
// an error that names the registry file.
Status callRegistration(const QString &libraryPath, const char *symbol)
{
    const Result<QLibrary *> library = loadLibrary(libraryPath);
    if (!library)
        return library.error();
    using Function = long (*)();
    const Result<Function> function = entryPoint<Function>(*library.value(), symbol);
    if (!function)
        return function.error();
    const long code = function.value()();
    if (code != HResult::Ok)
        return DispError { ErrorCode::General,
            QStringLiteral("%1 of %2 failed (%3); registry %4")
                .arg(QLatin1String(symbol), libraryPath, hresultText(code), ComponentRegistry::path()) };
    return {};
}

} // namespace

// Runs the registry look-up, library load, entry-point resolve and factory request in that order.
// Each failure returns at once with its own error, and a library loaded by an earlier step stays
// loaded.
Result<ClassFactory *> ComponentLoader::classFactory(const QUuid &classId)
{
    const auto registered = ComponentRegistry::findClass(classId);
    if (!registered)
        return DispError { ErrorCode::ComponentNotRegistered,
            QStringLiteral("class %1 is not registered in %2")
                .arg(ComponentRegistry::idText(classId), ComponentRegistry::path()) };
    const Result<QLibrary *> library = loadLibrary(registered->libraryPath);
    if (!library)
        return library.error();
    const Result<DllGetClassObjectFunction> getClassObject
        = entryPoint<DllGetClassObjectFunction>(*library.value(), GetClassObjectSymbol);
    if (!getClassObject)
        return getClassObject.error();
    void *factory = nullptr;
    // The entry point receives the class identifier as braced, upper-case Latin-1 text, the same
    // form the registry stores.
    const QByteArray idText = ComponentRegistry::idText(classId).toLatin1();
    const long code = getClassObject.value()(idText.constData(), &factory);
    // A success code that comes with a null pointer is also treated as failure.
    if (code != HResult::Ok || !factory)
        return DispError { ErrorCode::ComponentNotRegistered,
            QStringLiteral("component library %1 does not provide class %2 (%3)")
                .arg(registered->libraryPath, ComponentRegistry::idText(classId), hresultText(code)) };
    // The pointer is taken as a ClassFactory that the library keeps owning, so callers do not
    // delete it.
    return static_cast<ClassFactory *>(factory);
}

Result<std::unique_ptr<ControlObject>> ComponentLoader::createControl(const QUuid &classId)
{
    const Result<ClassFactory *> factory = classFactory(classId);
    if (!factory)
        return factory.error();
    // A factory that does not override createControl returns null here.
    std::unique_ptr<ControlObject> control = factory.value()->createControl();
    if (!control)
        return DispError { ErrorCode::ComponentNotRegistered,
            QStringLiteral("class %1 is not a control").arg(ComponentRegistry::idText(classId)) };
    return control;
}

Status ComponentLoader::registerLibrary(const QString &libraryPath)
{
    return callRegistration(libraryPath, RegisterServerSymbol);
}

Status ComponentLoader::unregisterLibrary(const QString &libraryPath)
{
    return callRegistration(libraryPath, UnregisterServerSymbol);
}

int ComponentLoader::freeUnusedLibraries()
{
    int freed = 0;
    auto &libraries = loadedLibraries();
    // erase returns the following iterator, so the loop advances by hand only on the branch that
    // keeps the entry.
    for (auto it = libraries.begin(); it != libraries.end();) {
        auto canUnload = reinterpret_cast<DllCanUnloadNowFunction>(it.value()->resolve(CanUnloadNowSymbol));
        // A library that exports no DllCanUnloadNow is never unloaded here.
        if (canUnload && canUnload() == HResult::Ok) {
            // unload() must come before delete, because deleting a QLibrary alone leaves the
            // library loaded.
            it.value()->unload();
            delete it.value();
            it = libraries.erase(it);
            ++freed;
        } else {
            ++it;
        }
    }
    return freed;
}

} // namespace zol
