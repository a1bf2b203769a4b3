// SPDX-License-Identifier: LGPL-2.1-or-later
#include "skippederror.h"

// The category's default threshold is info, so the debug messages below are off until a logging
// rule enables them.
Q_LOGGING_CATEGORY(lcSkippedErrors, "zerezivu.skipped", QtInfoMsg)

namespace zol {

void skipError(const Status &status, const char *what)
{
    if (!status)
        qCDebug(lcSkippedErrors).noquote() << what << QStringLiteral("failed:") << status.error().toString();
}

void skipFailures(const QStringList &names, const char *what)
{
    if (!names.isEmpty())
        qCDebug(lcSkippedErrors).noquote()
            << what << QStringLiteral("failed for") << names.join(QStringLiteral(", "));
}

} // namespace zol
