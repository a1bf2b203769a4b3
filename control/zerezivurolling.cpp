// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivu.h"

#include "controlsite.h"
#include "digittext.h"
#include "drawingsurface.h"
#include "odometerpainter.h"
#include "skippederror.h"
#include "timer.h"
#include "twips.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zerezivu {

namespace {

qint32 toTwips(qint64 pixels, double twipsPerPixel, bool *ok)
{
    const double twips = zol::pixelsToTwips(double(pixels), twipsPerPixel);
    *ok = pixels >= 0 && twips <= double(std::numeric_limits<qint32>::max());
    return *ok ? qint32(twips) : 0;
}

constexpr qint64 NanosecondsPerMillisecond = 1'000'000;
// A motion longer than a day is a setting no one waits for: capped, so that
// its nanoseconds stay countable.
constexpr qint64 LongestMotion = 24LL * 3600 * 1000 * NanosecondsPerMillisecond;

} // namespace

// ---------------------------------------------------------------------------
// Layout, painting and rolling

Metrics ZerEzivu::metrics() const
{
    return Metrics { m_digitNum, m_digitWidth, m_digitHeight, m_digitSeparation, m_outLineWidth,
        m_borderWidth, m_inLineWidth, resetEnabled() };
}

OdometerLook ZerEzivu::look() const
{
    OdometerLook look;
    look.decimals = m_decimals;
    look.digitShape = DigitShape(m_digitShape);
    look.digitStyle = DigitStyle(m_digitStyle);
    look.outLineStyle = LineStyle(m_outLineStyle);
    look.inLineStyle = LineStyle(m_inLineStyle);
    look.digitColor = m_digitColor;
    look.wheelColor = m_wheelColor;
    look.borderColor = m_borderColor;
    look.borderLight = m_borderLight;
    look.borderShadow = m_borderShadow;
    look.resetColor = m_resetColor;
    look.backPicture = m_backPicture;
    look.wheelPicture = m_wheelPicture;
    look.resetPicture = m_resetPicture;
    return look;
}

OdometerPainter ZerEzivu::painter() const
{
    Q_ASSERT(m_site);
    return OdometerPainter(metrics(), look(), m_site->surface(), &m_paintRecord);
}

void ZerEzivu::resize()
{
    if (m_digitNum == 0 || !m_site)
        return;
    const Geometry layout = geometry();
    const zol::DrawingSurface &surface = m_site->surface();
    // Width first, then height; the site reports a change at once, so this
    // may run again nested inside either step. A size that cannot be set is
    // skipped like any failing step.
    bool ok = false;
    const qint32 widthTwips = toTwips(layout.width(), surface.twipsPerPixelX(), &ok);
    if (ok)
        m_site->setWidthTwips(widthTwips);
    const qint32 heightTwips = toTwips(layout.height(), surface.twipsPerPixelY(), &ok);
    if (ok)
        m_site->setHeightTwips(heightTwips);
    redraw();
}

void ZerEzivu::redraw(OdometerPainter::Repaint repaint)
{
    if (!m_site)
        return;
    painter().redraw(m_value, repaint);
}

bool ZerEzivu::startRoll(double newValue, double oldValue)
{
    if (!m_roll.start(newValue, oldValue, m_decimals, m_decayStep))
        return false;
    if (m_smoothMotion) {
        moveSmoothly(m_roll.current, false);
        return true;
    }
    if (m_timer)
        m_timer->setEnabled(true);
    if (m_timer && !m_timer->isTicking())
        finishRollAtOnce();
    return true;
}

bool ZerEzivu::retargetRoll(double newValue)
{
    if (m_smoothMotion) {
        // The step and the duration count from where the wheels stand now.
        const double at = m_motion.position(motionNow());
        const double shown = std::exchange(m_roll.current, at);
        if (!m_roll.retarget(newValue, m_decimals, m_decayStep)) {
            m_roll.current = shown;
            return false;
        }
        moveSmoothly(at, true);
        return true;
    }
    if (!m_roll.retarget(newValue, m_decimals, m_decayStep))
        return false;
    if (m_timer && !m_timer->isTicking())
        finishRollAtOnce();
    return true;
}

void ZerEzivu::showValueAtOnce()
{
    if (m_site)
        zol::skipError(painter().drawValueDigits(m_value), "painting the value");
}

void ZerEzivu::finishRollAtOnce()
{
    // A timer that never ticks (interval 0) would leave the roll hanging and
    // drop every later value: the wheels jump to the target instead.
    stopRoll();
    m_roll.endOnTarget();
    if (!m_site)
        return;
    zol::skipError(painter().drawValueDigits(m_value), "painting the end of a roll");
    if (m_rollEnded)
        m_rollEnded();
}

void ZerEzivu::setMotionDriver(std::function<qint64()> clock, std::function<void()> requestFrame)
{
    m_clock = std::move(clock);
    m_requestFrame = std::move(requestFrame);
}

qint64 ZerEzivu::steppedDuration() const
{
    if (!m_timer || m_timer->interval() <= 0)
        return 0;
    const double nanoseconds = double(m_roll.ticksToTarget(m_digitHeight, m_wheelStep))
        * double(m_timer->interval()) * double(NanosecondsPerMillisecond);
    return qint64(std::min(nanoseconds, double(LongestMotion)));
}

void ZerEzivu::moveSmoothly(double from, bool turning)
{
    const qint64 duration = steppedDuration();
    if (duration <= 0) {
        finishRollAtOnce();
        return;
    }
    const qint64 now = motionNow();
    if (turning) {
        m_motion.retarget(m_roll.target, now, duration);
    } else {
        m_motion.start(from, m_roll.target, now, duration);
        m_drawnPosition = from;
    }
    if (m_requestFrame)
        m_requestFrame();
}

void ZerEzivu::setSmoothMotion(bool smooth)
{
    if (smooth == m_smoothMotion)
        return;
    // Where the wheels stand, as the motion that drew them last says.
    const double standing = wheelPosition();
    m_smoothMotion = smooth;
    if (!m_roll.rolling)
        return;
    if (smooth) {
        // On from there, at rest: the ticks had no speed to keep.
        if (m_timer)
            m_timer->setEnabled(false);
        m_roll.current = standing;
        moveSmoothly(standing, false);
        return;
    }
    // The ticks take over from the unit the wheels turn away from, with
    // the part of the turn already made.
    const double at = std::max(0.0, m_motion.position(motionNow()));
    m_roll.down = m_roll.target < at;
    const double from = m_roll.down ? std::ceil(at) : std::floor(at);
    m_roll.current = from;
    m_roll.wheelOffset = qint32(
        std::clamp<qint64>(std::llround(std::fabs(at - from) * double(m_digitHeight)), 0, m_digitHeight));
    if (!m_roll.retarget(m_value, m_decimals, m_decayStep) || !m_timer) {
        finishRollAtOnce();
        return;
    }
    m_timer->setEnabled(true);
    if (!m_timer->isTicking())
        finishRollAtOnce();
}

double ZerEzivu::wheelPosition() const
{
    if (!m_roll.rolling)
        return DigitText::format(m_value, m_decimals).toDouble();
    if (m_smoothMotion)
        return m_drawnPosition;
    const double turned = m_digitHeight > 0 ? double(m_roll.wheelOffset) / double(m_digitHeight) : 0;
    return m_roll.current + (m_roll.down ? -turned : turned);
}

void ZerEzivu::motionFrame()
{
    if (!m_smoothMotion || !m_roll.rolling || !m_site)
        return;
    const qint64 now = motionNow();
    if (m_motion.isOver(now)) {
        finishRollAtOnce();
        return;
    }
    const double at = std::max(0.0, m_motion.position(now));
    double whole = std::floor(at);
    qint64 offset = std::llround((at - whole) * double(m_digitHeight));
    if (offset >= m_digitHeight) {
        whole += 1;
        offset = 0;
    }
    m_drawnPosition = whole + (m_digitHeight > 0 ? double(offset) / double(m_digitHeight) : 0);
    // The number mostly in sight is the one the roll shows.
    m_roll.current = 2 * offset > m_digitHeight ? whole + 1 : whole;
    zol::skipError(painter().showWheelsAt(whole, qint32(offset)), "painting a frame of smooth motion");
    if (m_requestFrame)
        m_requestFrame();
}

void ZerEzivu::stopRoll()
{
    if (m_timer)
        m_timer->setEnabled(false);
    m_roll.rolling = false;
    // The rows a roll asked for again and again are of no use at rest.
    m_paintRecord.rollDigits.reset();
}

void ZerEzivu::timerTick()
{
    if (!m_site)
        return;
    const RollFrame frame = m_roll.tick(m_digitHeight, m_wheelStep);
    switch (frame.paint) {
    case RollFrame::Paint::Nothing:
        break;
    case RollFrame::Paint::Digits:
        zol::skipError(painter().showRollDigits(frame.current), "painting a coarse roll step");
        break;
    case RollFrame::Paint::Wheels:
        // A turn that could not be painted is turned again at the next tick.
        if (painter().showTurningWheels(frame.next, frame.current, frame.offset, frame.up))
            m_roll.wheelsPainted(m_digitHeight);
        break;
    case RollFrame::Paint::Target:
        zol::skipError(painter().drawValueDigits(m_value), "painting the end of a roll");
        break;
    }
    if (!m_roll.rolling) {
        stopRoll();
        if (m_rollEnded)
            m_rollEnded();
    }
}

void ZerEzivu::sizeChanged() { resize(); }

} // namespace zerezivu
