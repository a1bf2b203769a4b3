// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "dispatch.h"
#include "zolhost_export.h"

#include <QString>
#include <QUuid>

#include <memory>

namespace zol {

class ControlObject;
class HostContainer;
class WidgetSite;

// One control placed in a host container: its name, class, site and the
// control object itself. The container owns it until its end is asked for;
// an end asked for from inside a callback keeps it alive until the
// outermost call returns.
class ZOLHOST_EXPORT HostedControl
{
public:
    HostedControl(
        const QString &name, const QUuid &classId, std::unique_ptr<ControlObject> control, WidgetSite *site);
    ~HostedControl();

    QString name() const { return m_name; }
    QUuid classId() const { return m_classId; }
    // Null once the control's end is asked for.
    ControlObject *control() const { return isAlive() ? m_control.get() : nullptr; }
    // The dispatch interface as hosts call it: the control and its site stay
    // alive until each call returns, also when a handler ends the control
    // meanwhile. Null once the control's end is asked for.
    Dispatch *dispatch() const;
    WidgetSite *site() const { return m_site; }
    bool isAlive() const { return m_control != nullptr && !m_ending; }

    // Delivers one tick to each of the site's timers that is ticking;
    // returns how many ticks reached a control.
    int deliverTimerTicks();

private:
    friend class HostContainer;
    class GuardedDispatch;

    // End of life, release of the control, then deletion of the site.
    void end();

    QString m_name;
    QUuid m_classId;
    std::unique_ptr<ControlObject> m_control;
    WidgetSite *m_site;
    std::unique_ptr<GuardedDispatch> const m_dispatch;
    bool m_ending = false;
};

} // namespace zol
