// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

#include <QBasicTimer>
#include <QObject>
#include <QRect>

#include <functional>

namespace zol {

// Paces the flushes of a drawing surface to the screen: every change is
// shown, but at most once a display frame, after the end of the frame it
// came in, with the other changes of that frame. In the application's
// thread the flush goes out when the thread is next about to sleep after
// the end of the frame, and a frame after the change at the latest;
// elsewhere at the end of the frame. So no change is late by more than one
// frame, and the many controls of one window, whose frames end together,
// reach the screen in one flush of the window.
class ZOLPLATFORM_EXPORT ScreenFlush : public QObject
{
    Q_OBJECT
public:
    // Sixty flushes a second, until told the display's rate.
    static constexpr qint64 DefaultFrameNanoseconds = 1'000'000'000 / 60;

    using Flush = std::function<void(const QRect &changed)>;
    // Monotonic time in nanoseconds.
    using Clock = std::function<qint64()>;
    // Draws the next frame of a motion; runs just before the flush.
    using FrameHandler = std::function<void()>;

    explicit ScreenFlush(Flush flush, QObject *parent = nullptr);
    ~ScreenFlush() override;

    // Something in `rect` changed and should reach the screen.
    void changed(const QRect &rect);
    // A motion wants its next frame: the frame handler runs at the end of
    // the current frame, as a flush would go out, and what it draws goes out
    // with that flush. One request, one frame; nothing runs without one.
    void requestFrame();
    void setFrameHandler(FrameHandler handler) { m_frameHandler = std::move(handler); }

    // The display's refresh rate, which frames follow; rates of no use (0,
    // negative, absurd) keep sixty a second.
    void setRefreshRate(qreal hertz);
    qint64 frameNanoseconds() const { return m_frame; }
    // The time on the pacer's clock.
    qint64 now() const;

    // For tests: a clock of their own, and the pending flush left to them
    // (flushIfDue) instead of a timer.
    void setClock(Clock clock);
    void setManual(bool manual);
    bool isPending() const { return !m_pending.isEmpty(); }
    bool isFrameRequested() const { return m_frameRequested; }
    // Runs the requested frame and flushes what is pending if its frame is
    // over; returns whether it did. Frames end at whole multiples of the
    // frame duration on the clock.
    bool flushIfDue();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    friend class FramePacer;

    // Has the thread woken at the end of the current frame, if not yet.
    void arm();
    void flushNow();
    // The wake-up at the end of a frame, on the application's shared timer
    // or on this pacer's own.
    void flushOnPacer();
    // Has the pending flush go out once it is due, on a timer.
    void waitForDue(qint64 time);
    // No longer waits on the application's timer, if it did.
    void leaveSharedTimer();
    bool isDue() const { return m_armed && now() >= m_due; }

    Flush m_flush;
    FrameHandler m_frameHandler;
    Clock m_clock;
    // Only outside the application's thread, where its shared timer
    // cannot serve; single-shot. A bare timer id: every site has a pacer.
    QBasicTimer m_timer;
    bool m_onSharedTimer = false;
    QRect m_pending;
    qint64 m_frame = DefaultFrameNanoseconds;
    qint64 m_due = 0;
    // When the shared timer wakes the thread for the pending flush: a frame
    // after its first change, never before the boundary.
    qint64 m_latest = 0;
    bool m_manual = false;
    // A wake-up at the end of the frame is on its way.
    bool m_armed = false;
    bool m_frameRequested = false;
    // The frame handler runs: what it draws goes out with this flush.
    bool m_inFrame = false;
};

} // namespace zol
