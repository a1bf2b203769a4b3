// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "configfont.h"

#include <cstdint>
#include <string>

namespace zerezivu {

// One saved configuration of the odometer control: each field holds the value
// of the control property of the same name. Flags are 16-bit booleans (-1
// true, 0 false), colours 32-bit colour values; the texts are kept as the
// bytes of the library file's code page, so that a record copied between
// files keeps them exactly. All zero and empty when made.
struct ConfigRecord
{
    std::int16_t autoRedraw = 0;
    std::uint32_t backColor = 0;
    std::int16_t enabled = 0;
    std::int16_t mousePointer = 0;
    std::int32_t borderWidth = 0;
    std::uint32_t borderColor = 0;
    std::uint32_t borderLight = 0;
    std::uint32_t borderShadow = 0;
    std::int32_t inLineStyle = 0;
    std::int32_t outLineStyle = 0;
    std::int32_t outLineWidth = 0;
    std::int32_t inLineWidth = 0;
    std::int32_t decimals = 0;
    std::int16_t decayEnabled = 0;
    std::int32_t decayRate = 0;
    std::int32_t decayStep = 0;
    std::uint32_t digitColor = 0;
    std::int32_t digitHeight = 0;
    std::int32_t digitNum = 0;
    std::int32_t digitWidth = 0;
    std::int32_t digitSeparation = 0;
    std::int32_t digitShape = 0;
    std::int32_t digitStyle = 0;
    ConfigFont font;
    double value = 0.0;
    std::int32_t wheelLibrary = 0;
    std::uint32_t wheelColor = 0;
    std::int32_t wheelStep = 0;
    std::uint32_t resetColor = 0;
    std::int16_t resetEnabled = 0;
    std::string notes;
    std::string description;
    std::string reserved;

    bool operator==(const ConfigRecord &other) const = default;
};

} // namespace zerezivu
