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
};

} // namespace zerezivu
