// SPDX-License-Identifier: LGPL-2.1-or-later
#include "hostedcontrol.h"

#include "controlobject.h"
#include "timer.h"
#include "widgetsite.h"

namespace zol {

class HostedControl::GuardedDispatch final : public Dispatch
{
public:
    explicit GuardedDispatch(HostedControl &hosted)
        : m_hosted(hosted)
    { }

    QList<MemberDescription> members() const override
    {
        return m_hosted.m_control ? m_hosted.m_control->members() : QList<MemberDescription>();
    }

    Result<Variant> invoke(DispId id, InvokeKind kind, const ArgumentList &arguments) override
    {
        if (!m_hosted.isAlive() || !m_hosted.m_site)
            return DispError { ErrorCode::General, QStringLiteral("The control has ended") };
        // The scope may end the control as it closes, which deletes this
        // object: the result is made before that, nothing is touched after.
        const WidgetSite::CallScope scope(*m_hosted.m_site);
        return m_hosted.m_control->invoke(id, kind, arguments);
    }

private:
    HostedControl &m_hosted;
};

HostedControl::HostedControl(
    const QString &name, const QUuid &classId, std::unique_ptr<ControlObject> control, WidgetSite *site)
    : m_name(name)
    , m_classId(classId)
    , m_control(std::move(control))
    , m_site(site)
    , m_dispatch(std::make_unique<GuardedDispatch>(*this))
{ }

HostedControl::~HostedControl() { end(); }

Dispatch *HostedControl::dispatch() const { return isAlive() ? m_dispatch.get() : nullptr; }

int HostedControl::deliverTimerTicks()
{
    if (!m_site || !isAlive())
        return 0;
    const WidgetSite::CallScope scope(*m_site);
    int delivered = 0;
    // A copy, should a tick add or end a timer; const, so it is not copied again.
    const QList<Timer *> timers = m_site->timers();
    for (Timer *timer : timers) {
        if (timer->deliverTick())
            ++delivered;
    }
    return delivered;
}

void HostedControl::end()
{
    m_ending = true;
    if (m_control) {
        m_control->endOfLife();
        if (m_site)
            m_site->setControl(nullptr);
        m_control.reset();
    }
    delete m_site;
    m_site = nullptr;
}

} // namespace zol
