#pragma once

#include <QtGlobal>

namespace zerezivu {

// Where a roll stands: the numbers are whole units of the last shown digit
// (12.34 with two decimals is 1234).
struct RollState
{
    double current = 0;
    double target = 0;
    double step = 1;
    bool down = false;
    bool rolling = false;
    // Pixels by which the turning wheels have moved within the current unit
    // step, 0 to the digit height; kept between ticks and between rolls.
    qint32 wheelOffset = 0;

    // Whether `next` lies beyond `current` in the roll's direction. A step
    // lost to rounding (whole units beyond 2^53) or counted the wrong way (a
    // stored negative DecayStep) does not, and such a roll would never end.
    bool advances(double next) const { return down ? next < current : next > current; }
};

} // namespace zerezivu
