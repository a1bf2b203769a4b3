// SPDX-License-Identifier: LGPL-2.1-or-later
#include "timer.h"

#include <QMetaMethod>
#include <QPointer>
#include <QTimerEvent>

namespace zol {

Timer::Timer(const QString &name, QObject *parent)
    : QObject(parent)
{
    setObjectName(name);
}

bool Timer::setInterval(int milliseconds)
{
    if (milliseconds < 0 || milliseconds > MaxInterval)
        return false;
    m_interval = milliseconds;
    updateRunning();
    return true;
}

void Timer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    updateRunning();
}

void Timer::setManualTicks(bool manual)
{
    m_manual = manual;
    updateRunning();
}

bool Timer::deliverTick()
{
    if (!isTicking())
        return false;
    tick();
    return true;
}

void Timer::updateRunning()
{
    if (isTicking() && !m_manual) {
        if (!m_timer.isActive() || m_runningInterval != m_interval) {
            m_runningInterval = m_interval;
            m_timer.start(m_interval, Qt::PreciseTimer, this);
        }
    } else {
        m_timer.stop();
    }
}

void Timer::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&Timer::ticked)
        || signal == QMetaMethod::fromSignal(&Timer::tickHandled))
        m_tickListened = true;
}

void Timer::disconnectNotify(const QMetaMethod &)
{
    // Told after a connection went (an invalid method for several at once),
    // under the lock that asking what is left would take again: the next
    // tick asks.
    m_tickListenersKnown = false;
}

void Timer::recountTickListeners()
{
    if (m_tickListenersKnown)
        return;
    m_tickListened = isSignalConnected(QMetaMethod::fromSignal(&Timer::ticked))
        || isSignalConnected(QMetaMethod::fromSignal(&Timer::tickHandled));
    m_tickListenersKnown = true;
}

void Timer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timer.timerId())
        tick();
    else
        QObject::timerEvent(event);
}

void Timer::tick()
{
    if (!isTicking())
        return;
    recountTickListeners();
    if (m_tickListened)
        Q_EMIT ticked();
    if (!m_handler)
        return;
    // The handler may end the control and, with it, the timer.
    const QPointer<Timer> alive(this);
    if (m_runner)
        m_runner(m_handler);
    else
        m_handler();
    if (alive && m_tickEnd) {
        // A copy: the handler may end the timer.
        const std::function<void()> tickEnd = m_tickEnd;
        tickEnd();
    }
    if (!alive)
        return;
    recountTickListeners();
    if (m_tickListened)
        Q_EMIT tickHandled();
}

} // namespace zol
