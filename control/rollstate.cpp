// SPDX-License-Identifier: LGPL-2.1-or-later
#include "rollstate.h"

#include "digittext.h"
#include "rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zerezivu {

namespace {

RollFrame restingFrame()
{
    RollFrame frame;
    frame.finished = true;
    return frame;
}

} // namespace

bool RollState::start(double newValue, double oldValue, qint32 decimals, qint32 decayStep)
{
    const double newUnits = DigitText::format(newValue, decimals).toDouble();
    const double oldUnits = DigitText::format(oldValue, decimals).toDouble();
    // Units beyond a double (1e308 with one decimal, any value but 0 with
    // 400 decimals) cannot be counted towards.
    if (!std::isfinite(newUnits) || !std::isfinite(oldUnits) || !std::isfinite(newUnits - oldUnits))
        return false;
    // The same value keeps the last direction.
    if (newValue > oldValue)
        down = false;
    else if (newValue < oldValue)
        down = true;
    target = newUnits;
    current = oldUnits;
    spreadOver(decayStep);
    rolling = true;
    return true;
}

bool RollState::retarget(double newValue, qint32 decimals, qint32 decayStep)
{
    const double newUnits = DigitText::format(newValue, decimals).toDouble();
    if (!std::isfinite(newUnits) || !std::isfinite(newUnits - current))
        return false;
    const bool wasDown = down;
    if (newUnits > current)
        down = false;
    else if (newUnits < current)
        down = true;
    if (down != wasDown)
        wheelOffset = 0;
    target = newUnits;
    spreadOver(decayStep);
    rolling = true;
    return true;
}

void RollState::spreadOver(qint32 decayStep)
{
    // A step of 0 parts (only from a stored set) fails and keeps the last step.
    if (decayStep == 0)
        return;
    const double quotient = std::fabs(target - current) / decayStep;
    step = DigitText::format(quotient, 0).toDouble();
    if (step == 0)
        step = 1;
}

qint64 RollState::ticksToTarget(qint32 digitHeight, qint32 wheelStep) const
{
    const double units = std::ceil(std::fabs(target - current));
    if (!(units > 0))
        return 0;
    if (step != 1) {
        const double steps = std::ceil(units / std::fabs(step));
        return steps < double(std::numeric_limits<qint32>::max()) ? qint64(steps) : 0;
    }
    if (wheelStep <= 0)
        return 0;
    // Each tick turns the wheels by the rounded share, at least a pixel.
    const qint64 share = std::max<qint64>(1, std::llround(double(digitHeight) / double(wheelStep)));
    const qint64 ticksPerUnit = std::max<qint64>(1, (qint64(digitHeight) + share - 1) / share);
    return units < double(std::numeric_limits<qint32>::max()) ? qint64(units) * ticksPerUnit : 0;
}

RollFrame RollState::tick(qint32 digitHeight, qint32 wheelStep)
{
    return step == 1 ? turnFine(digitHeight, wheelStep) : stepCoarse();
}

double RollState::nextUnit() const
{
    return down ? std::max(current - step, target) : std::min(current + step, target);
}

RollFrame RollState::endedOnTarget()
{
    endOnTarget();
    RollFrame frame;
    frame.paint = RollFrame::Paint::Target;
    frame.current = current;
    frame.next = current;
    frame.offset = wheelOffset;
    frame.up = !down;
    frame.finished = true;
    return frame;
}

RollFrame RollState::stepCoarse()
{
    if (current == target) {
        rolling = false;
        return restingFrame();
    }
    const double next = nextUnit();
    if (!advances(next))
        return endedOnTarget();
    current = next;
    RollFrame frame;
    frame.paint = RollFrame::Paint::Digits;
    frame.current = current;
    frame.next = current;
    frame.offset = wheelOffset;
    frame.up = !down;
    return frame;
}

RollFrame RollState::turnFine(qint32 digitHeight, qint32 wheelStep)
{
    // A turn spread over no drawing steps, or a negative number of them
    // (only from a stored set), cannot be drawn.
    if (wheelStep <= 0)
        return endedOnTarget();
    const double advanced = double(digitHeight) / double(wheelStep) + double(wheelOffset);
    qint64 offset = qint64(zol::roundHalfEven(advanced));
    // An advance that rounds to nothing would never finish the turn: move
    // at least one pixel.
    if (offset <= wheelOffset)
        offset = qint64(wheelOffset) + 1;
    if (offset > digitHeight)
        offset = digitHeight;
    wheelOffset = qint32(offset);

    if (down ? current <= target : current >= target) {
        rolling = false;
        return restingFrame();
    }
    const double next = nextUnit();
    if (!advances(next))
        return endedOnTarget();
    RollFrame frame;
    frame.paint = RollFrame::Paint::Wheels;
    frame.current = current;
    frame.next = next;
    frame.offset = wheelOffset;
    frame.up = !down;
    return frame;
}

void RollState::wheelsPainted(qint32 digitHeight)
{
    if (wheelOffset != digitHeight)
        return;
    current += down ? -step : step;
    wheelOffset = 0;
}

void RollState::endOnTarget()
{
    current = target;
    rolling = false;
}

} // namespace zerezivu
