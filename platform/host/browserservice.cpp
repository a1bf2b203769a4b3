// SPDX-License-Identifier: LGPL-2.1-or-later
#include "browserservice.h"

#include <QDesktopServices>

namespace zol {

namespace {

// Used while no service is installed; reports whether the desktop could open the address.
class SystemBrowser : public BrowserService
{
public:
    bool open(const QUrl &address) override { return QDesktopServices::openUrl(address); }
};

// The one slot that instance reads and install writes, created on first use as a function-local
// static.
BrowserService *&installedService()
{
    static BrowserService *service = nullptr;
    return service;
}

} // namespace

BrowserService::~BrowserService() = default;

BrowserService &BrowserService::instance()
{
    if (BrowserService *service = installedService())
        return *service;
    // Made on the first fallback and kept until the program ends.
    static SystemBrowser system;
    return system;
}

// The service is not owned and must outlive its installation.
void BrowserService::install(BrowserService *service) { installedService() = service; }

} // namespace zol
