// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

#include <QByteArray>
#include <QString>

namespace zol {

// The system's multi-byte code page, in which library files and typed
// characters are encoded. CP936 (GBK) unless ZOL_CODEPAGE names another
// encoding that iconv knows.
class ZOLPLATFORM_EXPORT CodePage
{
public:
    static constexpr const char *DefaultName = "CP936";

    static QByteArray name();
    // Characters the code page cannot hold become '?', as the system
    // conversion does; *lossless tells whether that happened.
    static QByteArray fromUnicode(const QString &text, bool *lossless = nullptr);
    // Bytes that are not valid in the code page become U+FFFD.
    static QString toUnicode(const QByteArray &bytes);
};

} // namespace zol
