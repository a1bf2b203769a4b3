// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

namespace zol {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// This is the rounding of automation conversions and of every float that
// becomes a pixel, a quantity or a font size.
ZOLPLATFORM_EXPORT double roundHalfEven(double value);

// Nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3); used by
// number formatting with a pattern.
ZOLPLATFORM_EXPORT double roundHalfAwayFromZero(double value);

} // namespace zol
