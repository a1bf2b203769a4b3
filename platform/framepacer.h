// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace zol {

class ScreenFlush;

// One timer for the pending flushes of every site of the application's
// thread. They all fall due on the same frame boundaries, so one wake-up at
// a boundary serves them all, where each site would otherwise start and stop
// a timer of its own in every frame it changes.
class ZOLPLATFORM_EXPORT FramePacer : public QObject
{
    Q_OBJECT
public:
    // The pacer of the application's thread, made on first use and ended
    // with the application; null in any other thread, or without one.
    static FramePacer *forThisThread();

    // Has `flush` flush what it holds once its frame is over, `wait`
    // milliseconds from now at the latest.
    void schedule(ScreenFlush *flush, int wait);
    void cancel(ScreenFlush *flush);
    // The wake-up, delivered now: each waiting flush goes out if its frame
    // is over and waits on otherwise. Tests deliver it by hand.
    void fire();

private:
    explicit FramePacer(QObject *parent);

    QTimer m_timer;
    QList<QPointer<ScreenFlush>> m_waiting;
};

} // namespace zol
