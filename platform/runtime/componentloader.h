// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "result.h"
#include "zolplatform_export.h"

#include <QString>
#include <QUuid>

#include <memory>

namespace zol {

class ClassFactory;
class ControlObject;

// Creates objects by class identifier: registry look-up, library load,
// DllGetClassObject, class factory, instance. Every failure comes back as a
// clear error naming what is missing. Libraries stay loaded while
// DllCanUnloadNow says no.
class ZOLPLATFORM_EXPORT ComponentLoader
{
public:
    static Result<ClassFactory *> classFactory(const QUuid &classId);
    static Result<std::unique_ptr<ControlObject>> createControl(const QUuid &classId);

    // Calls the entry points of a library file directly, as a registration tool does.
    static Status registerLibrary(const QString &libraryPath);
    static Status unregisterLibrary(const QString &libraryPath);

    // Unloads the loaded libraries whose DllCanUnloadNow agrees; returns how many.
    static int freeUnusedLibraries();
};

} // namespace zol
