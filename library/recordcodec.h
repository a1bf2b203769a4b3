// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "configrecord.h"
#include "libraryformat.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zerezivu {

// Turns a ConfigRecord into the bytes of a library file and back.
class RecordCodec
{
public:
    // Length of the record in a file: the fixed-size fields, the four counts
    // and the text bytes.
    static std::size_t encodedSize(const ConfigRecord &record);
    // The first text, in file order, whose bytes do not fit its 16-bit count.
    static std::optional<LibraryFormat::TextField> oversizedText(const ConfigRecord &record);
    // Appends the record's bytes. A record with an oversized text is refused:
    // false, and nothing is appended.
    static bool encode(const ConfigRecord &record, std::string &bytes);
    // Decodes exactly one record. Flags other than 0 read as -1. Nothing when
    // the bytes end inside the record or go on after it.
    static std::optional<ConfigRecord> decode(std::string_view bytes);
};

} // namespace zerezivu
