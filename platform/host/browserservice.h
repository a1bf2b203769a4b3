// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolhost_export.h"

#include <QUrl>

namespace zol {

// Starts the system's web browser with an address, without waiting for it.
// Tests install a recording service instead.
class ZOLHOST_EXPORT BrowserService
{
public:
    virtual ~BrowserService();

    static BrowserService &instance();
    // Installs a service (not owned); nullptr restores the system browser.
    static void install(BrowserService *service);

    // Whether the browser could be started; callers may ignore a failure.
    virtual bool open(const QUrl &address) = 0;
};

} // namespace zol
