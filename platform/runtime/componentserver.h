// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "dispatch.h"
#include "zolplatform_export.h"

#include <QList>
#include <QString>
#include <QUuid>

namespace zol {

// Status codes of the component server entry points.
namespace HResult {
inline constexpr long Ok = 0;
inline constexpr long False = 1;
inline constexpr long Fail = long(0x80004005L);
inline constexpr long InvalidArgument = long(0x80070057L);
inline constexpr long ClassNotAvailable = long(0x80040111L);
inline constexpr long RegistrationFailed = long(0x80040201L);
} // namespace HResult

// Entry points that every component library exports with C linkage.
extern "C" {
using DllRegisterServerFunction = long (*)();
using DllUnregisterServerFunction = long (*)();
// Hands out the library's zol::ClassFactory for a class identifier given as
// text ("{xxxxxxxx-...}").
using DllGetClassObjectFunction = long (*)(const char *classId, void **factory);
// Ok when the library may be unloaded, False while it is in use.
using DllCanUnloadNowFunction = long (*)();
}

inline constexpr const char *RegisterServerSymbol = "DllRegisterServer";
inline constexpr const char *UnregisterServerSymbol = "DllUnregisterServer";
inline constexpr const char *GetClassObjectSymbol = "DllGetClassObject";
inline constexpr const char *CanUnloadNowSymbol = "DllCanUnloadNow";

struct InterfaceDescription
{
    QUuid id;
    QString name;
    // The members of a dispatch interface; the registration keeps the flags
    // of those that carry any.
    QList<MemberDescription> members;
};

struct TypeLibraryDescription
{
    QUuid id;
    QString name;
    int majorVersion = 1;
    int minorVersion = 0;
    QString helpString;
    QString helpFile;
    QList<InterfaceDescription> interfaces;
};

struct ClassDescription
{
    QUuid id;
    QString name;
    QString progId;
    bool isControl = false;
    QUuid dispatchInterface;
    QUuid eventInterface;
};

// Everything a component library registers about itself.
struct ServerDescription
{
    TypeLibraryDescription typeLibrary;
    QList<ClassDescription> classes;
    QString version;
};

// The standard component-server support behind the entry points.
class ZOLPLATFORM_EXPORT ComponentServer
{
public:
    // Path of the shared library that contains the given address.
    static QString libraryPathOf(const void *address);

    static long registerServer(const ServerDescription &server, const QString &libraryPath);
    static long unregisterServer(const ServerDescription &server);
};

} // namespace zol
