// SPDX-License-Identifier: LGPL-2.1-or-later
#include "odometerproperties.h"

#include "zerezivuids.h"

#include <array>

namespace OdometerProperties {

namespace {

using namespace zerezivu;

// One row per property the faces show, in the order of the control's members; all() hands out this
// order for announcing changes, and find searches it. The array's length comes from its rows, so
// adding a row changes nothing else. Only the four picture rows carry a second name, the one the
// Qt Quick item loads a URL under.
constexpr std::array Rows {
    Property { "autoRedraw", nullptr, DispIds::AutoRedraw, Kind::Bool },
    Property { "mouseIcon", "mouseIconSource", DispIds::MouseIcon, Kind::Picture },
    Property { "mousePointer", nullptr, DispIds::MousePointer, Kind::Enumeration },
    Property { "borderWidth", nullptr, DispIds::BorderWidth, Kind::Int },
    Property { "borderColor", nullptr, DispIds::BorderColor, Kind::Color },
    Property { "inLineStyle", nullptr, DispIds::InLineStyle, Kind::Enumeration },
    Property { "outLineStyle", nullptr, DispIds::OutLineStyle, Kind::Enumeration },
    Property { "inLineWidth", nullptr, DispIds::InLineWidth, Kind::Int },
    Property { "outLineWidth", nullptr, DispIds::OutLineWidth, Kind::Int },
    Property { "borderLight", nullptr, DispIds::BorderLight, Kind::Color },
    Property { "borderShadow", nullptr, DispIds::BorderShadow, Kind::Color },
    Property { "digitNum", nullptr, DispIds::DigitNum, Kind::Int },
    Property { "digitColor", nullptr, DispIds::DigitColor, Kind::Color },
    Property { "wheelLibrary", nullptr, DispIds::WheelLibrary, Kind::Enumeration },
    Property { "wheelColor", nullptr, DispIds::WheelColor, Kind::Color },
    Property { "wheelPicture", "wheelSource", DispIds::WheelPicture, Kind::Picture },
    Property { "digitHeight", nullptr, DispIds::DigitHeight, Kind::Int },
    Property { "decimals", nullptr, DispIds::Decimals, Kind::Int },
    Property { "value", nullptr, DispIds::Value, Kind::Number },
    Property { "digitSeparation", nullptr, DispIds::DigitSeparation, Kind::Int },
    Property { "font", nullptr, DispIds::Font, Kind::Font },
    Property { "digitWidth", nullptr, DispIds::DigitWidth, Kind::Int },
    Property { "digitShape", nullptr, DispIds::DigitShape, Kind::Enumeration },
    Property { "decayStep", nullptr, DispIds::DecayStep, Kind::Int },
    Property { "wheelStep", nullptr, DispIds::WheelStep, Kind::Int },
    Property { "decayEnabled", nullptr, DispIds::DecayEnabled, Kind::Bool },
    Property { "decayRate", nullptr, DispIds::DecayRate, Kind::Int },
    Property { "digitStyle", nullptr, DispIds::DigitStyle, Kind::Enumeration },
    Property { "backColor", nullptr, DispIds::BackColor, Kind::Color },
    Property { "backPicture", "backSource", DispIds::BackPicture, Kind::Picture },
    Property { "resetEnabled", nullptr, DispIds::ResetEnabled, Kind::Bool },
    Property { "resetPicture", "resetSource", DispIds::ResetPicture, Kind::Picture },
    Property { "resetColor", nullptr, DispIds::ResetColor, Kind::Color },
};

} // namespace

// The span views the static table itself, so it stays valid for the whole run of the program and
// nothing is copied.
std::span<const Property> all() { return Rows; }

// A linear scan over the 33 rows, returning a pointer into the static table.
const Property *find(qint32 dispId)
{
    for (const Property &row : Rows) {
        // If two rows shared an identifier, only the earlier one would ever be found.
        if (row.dispId == dispId)
            return &row;
    }
    // An identifier that no row carries, a property the faces do not show, gives nullptr, so
    // callers must check before using the row.
    return nullptr;
}

} // namespace OdometerProperties
