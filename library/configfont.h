// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <cstdint>
#include <string>

namespace zerezivu {

// The attributes of the control's Font as a configuration record keeps them.
// Flags are 16-bit booleans (-1 true, 0 false); the name is text in the code
// page of library files, kept as its bytes.
struct ConfigFont
{
    std::int16_t bold = 0;
    std::int16_t italic = 0;
    std::string name;
    // Whole points.
    std::int16_t size = 0;
    std::int16_t strikethrough = 0;
    std::int16_t underline = 0;
    std::int16_t weight = 0;

    bool operator==(const ConfigFont &other) const = default;
};

} // namespace zerezivu
