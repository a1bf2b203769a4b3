// SPDX-License-Identifier: LGPL-2.1-or-later
#include "framepacer.h"

#include "screenflush.h"

#include <QCoreApplication>
#include <QThread>

#include <utility>

namespace zol {

FramePacer::FramePacer(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FramePacer::fire);
}

FramePacer *FramePacer::forThisThread()
{
    static QPointer<FramePacer> pacer;
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || application->thread() != QThread::currentThread())
        return nullptr;
    if (!pacer)
        pacer = new FramePacer(application);
    return pacer;
}

void FramePacer::schedule(ScreenFlush *flush, int wait)
{
    m_waiting.append(flush);
    // Every wait ends on a frame boundary: an earlier one is the boundary
    // the timer already waits for, a later one is waited for after it.
    if (!m_timer.isActive() || m_timer.remainingTime() > wait)
        m_timer.start(wait);
}

void FramePacer::cancel(ScreenFlush *flush)
{
    m_waiting.removeAll(flush);
    if (m_waiting.isEmpty())
        m_timer.stop();
}

void FramePacer::fire()
{
    // A flush may come in or go while others are flushed; those taken here
    // are held by guarded pointers.
    m_timer.stop();
    const QList<QPointer<ScreenFlush>> waiting = std::exchange(m_waiting, {});
    for (const QPointer<ScreenFlush> &flush : waiting) {
        if (flush)
            flush->flushOnPacer();
    }
}

} // namespace zol
