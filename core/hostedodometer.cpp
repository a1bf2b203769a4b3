// SPDX-License-Identifier: LGPL-2.1-or-later
#include "hostedodometer.h"

#include "displayednumber.h"
#include "zerezivu.h"
#include "zerezivumembers.h"

struct HostedOdometer::Private
{
    zerezivu::ZerEzivu control;
};

HostedOdometer::HostedOdometer(zol::ControlSite *site)
    : d(std::make_unique<Private>())
{
    // The site comes first: resize and redraw return without drawing when the control has no site.
    d->control.setSite(site);
    d->control.initNew();
    d->control.sizeChanged();
}

HostedOdometer::~HostedOdometer()
{
    // Cleared before endOfLife, so a roll ending during teardown calls nothing of the host.
    d->control.setRollEndHandler({});
    d->control.endOfLife();
}

zol::ControlObject *HostedOdometer::object() const { return &d->control; }

std::optional<std::pair<qint64, qint64>> HostedOdometer::acceptedRange(qint32 dispId)
{
    for (const zerezivu::PropertyLimits &limits : zerezivu::propertyTable()) {
        if (limits.id != dispId)
            continue;
        // A row whose minimum exceeds its maximum takes any value, just like an id missing from
        // the table.
        if (limits.minimum > limits.maximum)
            return std::nullopt;
        return std::pair(limits.minimum, limits.maximum);
    }
    return std::nullopt;
}

bool HostedOdometer::isRolling() const { return d->control.rollState().rolling; }

QString HostedOdometer::displayedText() const { return zerezivu::displayedNumber(d->control); }

void HostedOdometer::redraw() { d->control.redraw(); }

void HostedOdometer::setRollEndHandler(std::function<void()> handler)
{
    d->control.setRollEndHandler(std::move(handler));
}

zol::Timer *HostedOdometer::rollTimer() const { return d->control.timer(); }
