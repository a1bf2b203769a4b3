// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "oletypes.h"
#include "zolplatform_export.h"

#include <QColor>
#include <QPalette>

namespace zol {

// Flag that marks a colour value as a system colour index.
inline constexpr OleColor SystemColorFlag = 0x80000000u;

// System colour indexes that the control and its pages use by name.
namespace SystemColor {
inline constexpr OleColor Menu = SystemColorFlag | 4u;
inline constexpr OleColor ButtonFace = SystemColorFlag | 15u;
inline constexpr OleColor ButtonShadow = SystemColorFlag | 16u;
} // namespace SystemColor

inline constexpr bool isSystemColor(OleColor color) { return (color & SystemColorFlag) != 0; }

// Plain colour value from red, green and blue.
inline constexpr OleColor rgbColor(int red, int green, int blue)
{
    return static_cast<OleColor>((red & 0xff) | ((green & 0xff) << 8) | ((blue & 0xff) << 16));
}

// The opaque pixel of a plain (not system) colour value.
inline constexpr QRgb plainRgb(OleColor color)
{
    return qRgb(int(color & 0xff), int((color >> 8) & 0xff), int((color >> 16) & 0xff));
}

// The Qt colour that a colour value paints with. System colours resolve
// through the application palette; unknown indexes resolve to black.
ZOLPLATFORM_EXPORT QColor resolveColor(OleColor color);
// The same through the given palette, a widget's own.
ZOLPLATFORM_EXPORT QColor resolveColor(OleColor color, const QPalette &palette);

// The plain colour value of a Qt colour (alpha dropped).
ZOLPLATFORM_EXPORT OleColor fromQColor(const QColor &color);

} // namespace zol
