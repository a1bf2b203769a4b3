// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QtGlobal>

// The named values of the control's style properties. Stored sets and the
// dispatch interface carry them as plain 32-bit numbers, and a stored set
// may hold any number, so code converts with a cast and keeps a default
// branch for numbers without a name. The numbers never change: the widget
// offers the same ones to Designer.

namespace zerezivu {

// DigitShape: the outline every cell is clipped to.
enum class DigitShape : qint32 {
    Rectangle = 0,
    Ellipse = 1,
    RoundedRectangle = 2,
};

// OutLineStyle and InLineStyle: where the light and the shadow colour of a
// frame line go.
enum class LineStyle : qint32 {
    Raised = 1, // light on the top and left
    Sunken = 2, // light on the bottom and right
};

// DigitStyle: the relief of the numerals; the cells themselves are flat.
enum class DigitStyle : qint32 {
    Plain = 0,
    Raised = 1,
    Sunken = 2,
};

// WheelLibrary: the control's own wheel look or one of the built-in presets.
enum class WheelLibrary : qint32 {
    Custom = 0,
    Black = 1,
    Blue = 2,
    Red = 3,
    Yellow = 4,
};

// The plain number an enumerator is stored and dispatched as.
template<typename Enum>
constexpr qint32 toNumber(Enum value)
{
    return static_cast<qint32>(value);
}

} // namespace zerezivu
