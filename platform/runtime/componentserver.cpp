// SPDX-License-Identifier: LGPL-2.1-or-later
#include "componentserver.h"

#include "componentregistry.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace zol {

// Asks dladdr which loaded shared object maps the address; when it finds none or no file name, the
// result is empty, which registerServer refuses.
QString ComponentServer::libraryPathOf(const void *address)
{
    Dl_info info {};
    if (dladdr(address, &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

long ComponentServer::registerServer(const ServerDescription &server, const QString &libraryPath)
{
    if (libraryPath.isEmpty())
        return HResult::RegistrationFailed;
    // The registry's yes or no becomes Ok or RegistrationFailed; no other code comes back.
    return ComponentRegistry::registerServer(server, libraryPath) ? HResult::Ok : HResult::RegistrationFailed;
}

long ComponentServer::unregisterServer(const ServerDescription &server)
{
    return ComponentRegistry::unregisterServer(server) ? HResult::Ok : HResult::RegistrationFailed;
}

} // namespace zol
