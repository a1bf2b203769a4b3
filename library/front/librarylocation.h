// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QString>

namespace zerezivu {

// Where the configuration library lives: the file Zerezivu.zol in the folder
// of the control library, or in the user's data folder when that folder
// cannot be written (a system-wide install), or in the folder that
// ZOL_LIBRARY_DIR names.
class LibraryLocation
{
public:
    // The library's folder for this process.
    static QString folder();
    // The same choice for a given control library folder: ZOL_LIBRARY_DIR
    // when set; otherwise controlLibraryFolder when it is a writable folder;
    // otherwise $XDG_DATA_HOME/zol, which is made when missing.
    static QString folderFor(const QString &controlLibraryFolder);
    // The folder of the binary that holds this code: the control library
    // when the Library page runs in it.
    static QString controlLibraryFolder();
    // The library file in folder().
    static QString libraryPath();
};

} // namespace zerezivu
