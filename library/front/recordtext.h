// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QString>

#include <string>

namespace zerezivu {

// The texts of a configuration record are bytes in the system's multi-byte
// code page (zol::CodePage: CP936 unless ZOL_CODEPAGE names another).
class RecordText
{
public:
    // Characters the code page cannot hold become '?', as the system
    // conversion does.
    static std::string encode(const QString &text);
    // Notes as this system writes them: every line break, whether CR LF or
    // a CR or LF alone (text boxes and command lines give LF), becomes
    // CR LF, the line break that library files of other installations hold.
    static std::string encodeNotes(const QString &text);
    // Bytes that are not valid in the code page become U+FFFD.
    static QString decode(const std::string &bytes);
};

} // namespace zerezivu
