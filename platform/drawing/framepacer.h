// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace zol {

class ScreenFlush;

// Wakes the pending flushes of every site of the application's thread.
// They all fall due on the same frame boundaries. Whenever the thread is
// about to sleep, those whose boundary has passed go out together, so they
// ride on wake-ups the program has anyway; one shared timer wakes the thread
// for them only when nothing else has by a frame after the change.
class ZOLPLATFORM_EXPORT FramePacer : public QObject
{
    Q_OBJECT
public:
    // The pacer of the application's thread, made on first use and ended
    // with the application; null in any other thread, or without one.
    static FramePacer *forThisThread();
    // The same, if it has been made and still exists; never makes one.
    static FramePacer *existing();

    // Has `flush` flush what it holds once its frame is over, at the first
    // moment the thread is about to sleep, and wakes the thread for it
    // `wait` milliseconds from now if nothing else has.
    void schedule(ScreenFlush *flush, int wait);
    void cancel(ScreenFlush *flush);
    // The wake-up, delivered now: each waiting flush goes out if its frame
    // is over and waits on otherwise. Tests deliver it by hand.
    void fire();
    // Milliseconds until the next wake-up; -1 when none is due.
    int nextWakeUp() const { return m_timer.isActive() ? m_timer.remainingTime() : -1; }

private:
    explicit FramePacer(QObject *parent);
    // Before the thread sleeps: the flushes that are due go out.
    void flushDue();

    QTimer m_timer;
    QList<QPointer<ScreenFlush>> m_waiting;
};

} // namespace zol
