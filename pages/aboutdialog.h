// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QDialog>

namespace zerezivu {

// The About dialog frmAbout. One instance is shared by every control of the
// process; unloading it releases the instance, so the next showModal() builds
// a fresh one.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    // Unloads an open dialog, then shows a new one modally through the
    // dialog service; returns when the user has closed it.
    static void showModal();
    // Closes and releases the shared dialog when one is loaded.
    static void unload();
    static bool isLoaded();

private:
    AboutDialog();
};

} // namespace zerezivu
