// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QtGlobal>

namespace zerezivu {

// What one roll tick asks the painter to show.
struct RollFrame
{
    enum class Paint {
        // Nothing changed: the tick found the roll finished.
        Nothing,
        // A coarse step: the row of `current` whole units.
        Digits,
        // A fine step: the wheels turning from `current` to `next`, moved by
        // `offset` pixels, upwards when `up`.
        Wheels,
        // The roll ended on its target at once: the control's value, as a
        // static repaint shows it.
        Target,
    };

    Paint paint = Paint::Nothing;
    double current = 0;
    double next = 0;
    qint32 offset = 0;
    bool up = true;
    // The roll has come to rest with this tick.
    bool finished = false;
};

// Where a roll stands: the numbers are whole units of the last shown digit
// (12.34 with two decimals is 1234). The functions below are the roll's
// arithmetic; they paint nothing and say what to paint.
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

    // Starts a roll from the old value to the new one, shown with `decimals`
    // and spread over `decayStep` parts. False, changing nothing, when their
    // whole units are beyond what a roll can count.
    bool start(double newValue, double oldValue, qint32 decimals, qint32 decayStep);
    // Turns a running roll toward a new value from where the wheels stand, by
    // the rules a roll starting there would follow: its direction and its
    // step come from the rest of the way. A turn of the wheels under way in
    // the old direction goes back to the whole unit when the roll reverses.
    // False, changing nothing, when the new value's whole units are beyond
    // what a roll can count.
    bool retarget(double newValue, qint32 decimals, qint32 decayStep);
    // The ticks a roll as it stands takes to show its target: one per step
    // of whole units, or per share of the digit height the wheels turn by.
    // 0 when it stands on its target or cannot turn its wheels.
    qint64 ticksToTarget(qint32 digitHeight, qint32 wheelStep) const;
    // One tick: a roll by single units turns the wheels, a longer step jumps.
    RollFrame tick(qint32 digitHeight, qint32 wheelStep);
    // One coarse tick: the next step of whole units. A tick that cannot bring
    // the roll nearer the target ends it on the target.
    RollFrame stepCoarse();
    // One fine tick: the wheels turn by a share of the digit height. A turn
    // that cannot be drawn or counted ends the roll on the target.
    RollFrame turnFine(qint32 digitHeight, qint32 wheelStep);
    // After the wheels of a fine tick were painted: a wheel turned all the
    // way brings the roll to the next unit. A tick whose painting failed
    // leaves the unit to be turned again.
    void wheelsPainted(qint32 digitHeight);
    // Ends the roll on its target.
    void endOnTarget();

private:
    // Spreads the rest of the way over `decayStep` parts; 0 parts (only from
    // a stored set) keeps the last step.
    void spreadOver(qint32 decayStep);
    double nextUnit() const;
    RollFrame endedOnTarget();
};

} // namespace zerezivu
