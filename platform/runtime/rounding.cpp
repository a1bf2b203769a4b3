// SPDX-License-Identifier: LGPL-2.1-or-later
#include "rounding.h"

#include <cmath>

namespace zol {

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double floorValue = std::floor(value);
    const double fraction = value - floorValue;
    if (fraction < 0.5)
        return floorValue;
    if (fraction > 0.5)
        return floorValue + 1.0;
    // An exact half goes to the even neighbour. For -2.5 the floor is -3 and fmod gives -1, so the
    // result is -2; for 2.5 the floor 2 is even and is kept.
    return std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1.0;
}

double roundHalfAwayFromZero(double value) { return std::round(value); }

} // namespace zol
