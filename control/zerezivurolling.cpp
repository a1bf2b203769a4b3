// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivu.h"

#include "controlsite.h"
#include "drawingsurface.h"
#include "odometerpainter.h"
#include "skippederror.h"
#include "timer.h"
#include "twips.h"

#include <limits>

namespace zerezivu {

namespace {

qint32 toTwips(qint64 pixels, double twipsPerPixel, bool *ok)
{
    const double twips = zol::pixelsToTwips(double(pixels), twipsPerPixel);
    *ok = pixels >= 0 && twips <= double(std::numeric_limits<qint32>::max());
    return *ok ? qint32(twips) : 0;
}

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
    if (m_timer)
        m_timer->setEnabled(true);
    if (m_timer && !m_timer->isTicking())
        finishRollAtOnce();
    return true;
}

bool ZerEzivu::retargetRoll(double newValue)
{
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

void ZerEzivu::stopRoll()
{
    if (m_timer)
        m_timer->setEnabled(false);
    m_roll.rolling = false;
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
