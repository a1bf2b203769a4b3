// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "result.h"
#include "zolplatform_export.h"

#include <QLoggingCategory>
#include <QStringList>

// Errors that the code goes on without by design: a repaint that could not
// draw part of the picture, a stored value that a property bag refused, a
// font that a site could not take. They are logged at debug level, which is
// off unless turned on, for example with
//   QT_LOGGING_RULES="zerezivu.skipped.debug=true"
ZOLPLATFORM_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcSkippedErrors)

    namespace zol
{

    // Logs a failed status as skipped, with what was being done.
    ZOLPLATFORM_EXPORT void skipError(const Status &status, const char *what);

    // Logs the names of settings that failed while the rest went on.
    ZOLPLATFORM_EXPORT void skipFailures(const QStringList &names, const char *what);

    template<typename T>
    void skipError(const Result<T> &result, const char *what)
    {
        if (!result)
            skipError(Status(result.error()), what);
    }

} // namespace zol
