// SPDX-License-Identifier: LGPL-2.1-or-later
#include "framepacer.h"

#include "screenflush.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <utility>

namespace zol {

// The single-shot timer is only a fallback: the aboutToBlock connection flushes due entries
// whenever the thread is about to sleep, and the timer wakes it only if nothing else has.
FramePacer::FramePacer(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FramePacer::fire);
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &FramePacer::flushDue);
}

namespace {

// The guarded pointer turns null once the pacer is deleted along with the application, so the next
// forThisThread call makes a fresh one.
QPointer<FramePacer> &applicationPacer()
{
    static QPointer<FramePacer> pacer;
    return pacer;
}

bool inApplicationThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && application->thread() == QThread::currentThread();
}

} // namespace

// The pacer's parent is the application object, so its lifetime follows the application's.
FramePacer *FramePacer::forThisThread()
{
    if (!inApplicationThread())
        return nullptr;
    QPointer<FramePacer> &pacer = applicationPacer();
    if (!pacer)
        pacer = new FramePacer(QCoreApplication::instance());
    return pacer;
}

FramePacer *FramePacer::existing() { return inApplicationThread() ? applicationPacer().data() : nullptr; }

// The timer moves only to an earlier wake-up. With 12 ms left, a wait of 5 restarts it at 5, while
// a wait of 20 keeps 12.
void FramePacer::schedule(ScreenFlush *flush, int wait)
{
    m_waiting.append(flush);
    // A later wake-up is left to whoever is still waiting when the timer
    // fires.
    if (!m_timer.isActive() || m_timer.remainingTime() > wait)
        m_timer.start(wait);
}

void FramePacer::flushDue()
{
    if (m_waiting.isEmpty())
        return;
    QList<QPointer<ScreenFlush>> due;
    // Null entries, for flushes already deleted, are dropped along with the due ones. The due ones
    // are only collected here, so flushOnPacer can schedule or cancel without breaking this
    // iteration.
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (*it && !(*it)->isDue()) {
            ++it;
            continue;
        }
        if (*it)
            due.append(*it);
        it = m_waiting.erase(it);
    }
    if (m_waiting.isEmpty())
        m_timer.stop();
    for (const QPointer<ScreenFlush> &flush : std::as_const(due)) {
        if (flush)
            flush->flushOnPacer();
    }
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
    // Taking the whole list first means a flush scheduled from inside flushOnPacer joins a new
    // list and restarts the timer, rather than running in this loop.
    const QList<QPointer<ScreenFlush>> waiting = std::exchange(m_waiting, {});
    for (const QPointer<ScreenFlush> &flush : waiting) {
        if (flush)
            flush->flushOnPacer();
    }
}

} // namespace zol
