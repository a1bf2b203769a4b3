// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

#include <QObject>
#include <QRect>
#include <QTimer>

#include <functional>

namespace zol {

// Paces the flushes of a drawing surface to the screen: every change is
// shown, but at most once a display frame, and the changed rectangles
// between two flushes go out together. A change after a quiet frame goes
// out at once; one that comes sooner waits for the frame's end, so no
// change is late by more than one frame.
class ZOLPLATFORM_EXPORT ScreenFlush : public QObject
{
    Q_OBJECT
public:
    // Sixty flushes a second.
    static constexpr qint64 FrameNanoseconds = 1'000'000'000 / 60;

    using Flush = std::function<void(const QRect &changed)>;
    // Monotonic time in nanoseconds.
    using Clock = std::function<qint64()>;

    explicit ScreenFlush(Flush flush, QObject *parent = nullptr);

    // Something in `rect` changed and should reach the screen.
    void changed(const QRect &rect);

    // For tests: a clock of their own, and the pending flush left to them
    // (flushIfDue) instead of a timer.
    void setClock(Clock clock);
    void setManual(bool manual);
    bool isPending() const { return !m_pending.isEmpty(); }
    // Flushes what is pending if its frame is over; returns whether it did.
    bool flushIfDue();

private:
    qint64 now() const;
    void flushNow();

    Flush m_flush;
    Clock m_clock;
    QTimer m_timer;
    QRect m_pending;
    qint64 m_lastFlush = 0;
    bool m_flushedOnce = false;
    bool m_manual = false;
};

} // namespace zol
