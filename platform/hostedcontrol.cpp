/*
 * Wraps one placed control with its name, class identifier and site. The destructor runs end(),
 * which tells the control its life is over, detaches it from the site, frees it and then deletes
 * the site.
 */
#include "hostedcontrol.h"

#include "controlobject.h"
#include "site.h"
#include "timer.h"

namespace zol {

HostedControl::HostedControl(const QString &name, const QUuid &classId, std::unique_ptr<ControlObject> control,
                             Site *site)
    : m_name(name)
    , m_classId(classId)
    , m_control(std::move(control))
    , m_site(site)
{
}

HostedControl::~HostedControl()
{
    end();
}

Dispatch *HostedControl::dispatch() const
{
    return m_control.get();
}

int HostedControl::deliverTimerTicks()
{
    if (!m_site || !m_control)
        return 0;
    int delivered = 0;
    // Counts only the timers whose deliverTick() returns true. With no site or no control nothing
    // is asked and the result is 0.
    for (Timer *timer : m_site->timers()) {
        if (timer->deliverTick())
            ++delivered;
    }
    return delivered;
}

void HostedControl::end()
{
    if (m_control) {
        m_control->endOfLife();
        if (m_site)
            m_site->setControl(nullptr);
        m_control.reset();
    }
    delete m_site;
    // The control is reset and the site cleared, so a second end() from the destructor finds
    // nothing left to free.
    m_site = nullptr;
}

} // namespace zol
