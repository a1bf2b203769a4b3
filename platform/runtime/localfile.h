// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

#include <QString>

#include <optional>

class QFile;

namespace zol {

// Files the platform reads and writes by path (stores, forms, the registry,
// pictures the tools write) are regular files only: a FIFO would make a
// reader wait forever, and a device or a FIFO must never be replaced by a
// file.

// The reason given for a path that is no regular file.
ZOLPLATFORM_EXPORT QString notRegularFileReason();

// Opens path to read without waiting on a FIFO or a device, which are
// refused. Qt's resources (":/…", "qrc:") are opened as they are. The reason
// when the file cannot be opened.
ZOLPLATFORM_EXPORT std::optional<QString> openRegularFile(QFile &file, const QString &path);

// Whether path, its links followed, exists as something other than a
// regular file (a device, a FIFO, a folder).
ZOLPLATFORM_EXPORT bool existsNotRegular(const QString &path);

} // namespace zol
