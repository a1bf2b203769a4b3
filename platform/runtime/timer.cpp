// SPDX-License-Identifier: LGPL-2.1-or-later
#include "timer.h"

#include <QPointer>

namespace zol {

Timer::Timer(const QString &name, QObject *parent)
    : QObject(parent)
{
    setObjectName(name);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::tick);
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
        if (!m_timer.isActive() || m_timer.interval() != m_interval)
            m_timer.start(m_interval);
    } else {
        m_timer.stop();
    }
}

void Timer::tick()
{
    if (!isTicking())
        return;
    Q_EMIT ticked();
    if (!m_handler)
        return;
    // The handler may end the control and, with it, the timer.
    const QPointer<Timer> alive(this);
    if (m_runner)
        m_runner(m_handler);
    else
        m_handler();
    if (alive)
        Q_EMIT tickHandled();
}

} // namespace zol
