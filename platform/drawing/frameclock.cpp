// SPDX-License-Identifier: LGPL-2.1-or-later
#include "frameclock.h"

#include <QElapsedTimer>

#include <utility>

namespace zol {

FrameClock::FrameClock(QObject *parent)
    : QObject(parent)
{ }

qint64 FrameClock::now() const
{
    if (m_manual)
        return m_manualTime;
    static QElapsedTimer elapsed;
    if (!elapsed.isValid())
        elapsed.start();
    return elapsed.nsecsElapsed();
}

void FrameClock::requestFrame()
{
    m_requested = true;
    if (!m_manual && m_requester)
        m_requester();
}

bool FrameClock::deliverFrame()
{
    if (!std::exchange(m_requested, false))
        return false;
    if (m_handler)
        m_handler();
    return true;
}

void FrameClock::setManual(bool manual)
{
    if (manual == m_manual)
        return;
    // The test's time starts where the real one stands, so that a motion
    // under way carries on.
    if (manual)
        m_manualTime = now();
    m_manual = manual;
}

} // namespace zol
