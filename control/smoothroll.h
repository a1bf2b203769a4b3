// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QtGlobal>

namespace zerezivu {

// A roll that moves with time instead of ticks. The position, in whole units
// of the last shown digit (fractions are wheels part of the way round), runs
// on a cubic curve from where the roll starts, at the speed it has there, to
// the target, where it comes to rest. From rest that is an ease in and out;
// a new target turns the motion from the position and speed of that moment,
// so the position never jumps and a reversal slows down before it turns.
// Times are nanoseconds on any monotonic clock.
class SmoothRoll
{
public:
    // Starts at rest at `from`.
    void start(double from, double to, qint64 now, qint64 duration);
    // Heads for `to` from where the motion stands at `now` and at its speed,
    // arriving `duration` from now; sooner when keeping the speed for that
    // long would carry it past the target.
    void retarget(double to, qint64 now, qint64 duration);

    double position(qint64 now) const;
    // Units per second.
    double speed(qint64 now) const;
    bool isOver(qint64 now) const { return now >= end(); }
    qint64 end() const { return m_start + m_duration; }
    double target() const { return m_to; }

private:
    // Where the curve is at `now`, as a share of the duration, 0 to 1.
    double progress(qint64 now) const;

    double m_from = 0;
    double m_to = 0;
    // The speed at the start times the duration: the curve's start tangent.
    double m_tangent = 0;
    qint64 m_start = 0;
    qint64 m_duration = 0;
};

} // namespace zerezivu
