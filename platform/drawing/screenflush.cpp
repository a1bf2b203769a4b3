// SPDX-License-Identifier: LGPL-2.1-or-later
#include "screenflush.h"

#include "framepacer.h"

#include <QElapsedTimer>

#include <algorithm>
#include <utility>

namespace zol {

namespace {

constexpr qint64 NanosecondsPerMillisecond = 1'000'000;

} // namespace

ScreenFlush::ScreenFlush(Flush flush, QObject *parent)
    : QObject(parent)
    , m_flush(std::move(flush))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { flushOnPacer(); });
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
        if (isPending() && !m_onSharedTimer && !m_timer.isActive())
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

void ScreenFlush::changed(const QRect &rect)
{
    if (rect.isEmpty())
        return;
    const bool waiting = isPending();
    m_pending |= rect;
    if (waiting)
        return; // goes out with the flush already due
    // Every pacer flushes on the same frame boundaries, so the sites of one
    // window reach the screen together, in one flush of the window.
    const qint64 time = now();
    m_due = (time / FrameNanoseconds + 1) * FrameNanoseconds;
    m_latest = time + FrameNanoseconds;
    if (!m_manual)
        waitForDue(time);
}

void ScreenFlush::flushOnPacer()
{
    m_onSharedTimer = false;
    if (!isPending() || m_manual)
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
        m_timer.start(waitUntil(m_due));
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
    if (!isPending())
        return;
    const QRect rect = std::exchange(m_pending, QRect());
    if (m_flush)
        m_flush(rect);
}

} // namespace zol
