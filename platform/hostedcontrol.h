#pragma once

#include "dispatch.h"
#include "zolplatform_export.h"

#include <QString>
#include <QUuid>

#include <memory>

namespace zol {

class ControlObject;
class HostContainer;
class Site;

// One control placed in a host container: its name, class, site and the
// control object itself. The container owns it.
class ZOLPLATFORM_EXPORT HostedControl
{
public:
    HostedControl(const QString &name, const QUuid &classId, std::unique_ptr<ControlObject> control, Site *site);
    ~HostedControl();

    QString name() const { return m_name; }
    QUuid classId() const { return m_classId; }
    // Null once the control has ended.
    ControlObject *control() const { return m_control.get(); }
    Dispatch *dispatch() const;
    Site *site() const { return m_site; }
    bool isAlive() const { return m_control != nullptr; }

    // Delivers one tick to each of the site's timers that is ticking;
    // returns how many ticks reached a control.
    int deliverTimerTicks();

private:
    friend class HostContainer;
    // End of life, release of the control, then deletion of the site.
    void end();

    QString m_name;
    QUuid m_classId;
    std::unique_ptr<ControlObject> m_control;
    Site *m_site;
};

} // namespace zol
