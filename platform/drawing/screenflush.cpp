// SPDX-License-Identifier: LGPL-2.1-or-later
#include "screenflush.h"

#include "framepacer.h"
#include "rectmath.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimerEvent>

#include <algorithm>
#include <utility>

namespace zol {

namespace {

constexpr qint64 NanosecondsPerMillisecond = 1'000'000;
constexpr qint64 NanosecondsPerSecond = 1'000'000'000;
// Rates a display may have; outside them the reading is taken for a fault.
constexpr qreal LowestRefreshRate = 1;
constexpr qreal HighestRefreshRate = 1000;

} // namespace

ScreenFlush::ScreenFlush(Flush flush, QObject *parent)
    : QObject(parent)
    , m_flush(std::move(flush))
{ }

void ScreenFlush::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_timer.stop();
    flushOnPacer();
}

ScreenFlush::~ScreenFlush() { leaveSharedTimer(); }

void ScreenFlush::leaveSharedTimer()
{
    if (!std::exchange(m_onSharedTimer, false))
        return;
    if (FramePacer *pacer = FramePacer::existing())
        pacer->cancel(this);
}

void ScreenFlush::setClock(Clock clock) { m_clock = std::move(clock); }

void ScreenFlush::setManual(bool manual)
{
    m_manual = manual;
    if (!manual) {
        // What was left to the caller goes out on a timer again.
        if (m_armed && !m_onSharedTimer && !m_timer.isActive())
            waitForDue(now());
        return;
    }
    m_timer.stop();
    leaveSharedTimer();
}

qint64 ScreenFlush::now() const
{
    if (m_clock)
        return m_clock();
    static QElapsedTimer elapsed;
    if (!elapsed.isValid())
        elapsed.start();
    return elapsed.nsecsElapsed();
}

void ScreenFlush::setRefreshRate(qreal hertz)
{
    if (!(hertz >= LowestRefreshRate && hertz <= HighestRefreshRate))
        hertz = qreal(NanosecondsPerSecond) / qreal(DefaultFrameNanoseconds);
    m_frame = std::max<qint64>(1, qRound64(qreal(NanosecondsPerSecond) / hertz));
}

void ScreenFlush::changed(const QRect &rect)
{
    if (rect.isEmpty())
        return;
    m_pending = rectUnion(m_pending, rect);
    arm();
}

void ScreenFlush::requestFrame()
{
    m_frameRequested = true;
    arm();
}

void ScreenFlush::arm()
{
    // Going out now, with what the frame draws.
    if (m_inFrame)
        return;
    if (m_armed) {
        // A motion's frame asked for while a flush waits: it is not left to
        // ride on other wake-ups, which would make it late by up to a frame.
        if (m_frameRequested && m_latest > m_due) {
            m_latest = m_due;
            if (!m_manual) {
                leaveSharedTimer();
                waitForDue(now());
            }
        }
        return;
    }
    m_armed = true;
    // Every pacer flushes on the same frame boundaries, so the sites of one
    // window reach the screen together, in one flush of the window. A flush
    // may wait for another wake-up until a frame after its change; a
    // motion's frame wakes the thread at the boundary itself, so that the
    // motion keeps in step with the frames.
    const qint64 time = now();
    m_due = (time / m_frame + 1) * m_frame;
    m_latest = m_frameRequested ? m_due : time + m_frame;
    if (!m_manual)
        waitForDue(time);
}

void ScreenFlush::flushOnPacer()
{
    m_onSharedTimer = false;
    if (!m_armed || m_manual)
        return;
    if (isDue()) {
        flushNow();
        return;
    }
    // Woken before the boundary: waits on for it.
    waitForDue(now());
}

void ScreenFlush::waitForDue(qint64 time)
{
    // Rounded up, so that a timer never fires before the boundary.
    const auto waitUntil = [time](qint64 moment) {
        return int(
            std::max<qint64>(0, (moment - time + NanosecondsPerMillisecond - 1) / NanosecondsPerMillisecond));
    };
    if (FramePacer *pacer = FramePacer::forThisThread()) {
        m_onSharedTimer = true;
        pacer->schedule(this, waitUntil(m_latest));
    } else {
        m_timer.start(waitUntil(m_due), Qt::PreciseTimer, this);
    }
}

bool ScreenFlush::flushIfDue()
{
    if (!isDue())
        return false;
    flushNow();
    return true;
}

void ScreenFlush::flushNow()
{
    m_timer.stop();
    leaveSharedTimer();
    m_armed = false;
    if (std::exchange(m_frameRequested, false) && m_frameHandler) {
        // The handler may end the window this flush serves, and this with it.
        const QPointer<ScreenFlush> alive(this);
        m_inFrame = true;
        m_frameHandler();
        if (!alive)
            return;
        m_inFrame = false;
    }
    const QRect rect = std::exchange(m_pending, QRect());
    // The frame handler asked for the next frame: it falls at the end of
    // the frame that begins now.
    if (m_frameRequested)
        arm();
    if (!rect.isEmpty() && m_flush)
        m_flush(rect);
}

} // namespace zol
