// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivuhostedcontrol.h"

#include "displayednumber.h"
#include "zerezivu.h"
#include "zerezivumembers.h"

struct ZerEzivuHostedControl::Private
{
    // The control lives and dies with this wrapper.
    zerezivu::ZerEzivu control;
};

ZerEzivuHostedControl::ZerEzivuHostedControl(zol::ControlSite *site)
    : d(std::make_unique<Private>())
{
    // The site is set before initNew(), and sizeChanged() follows so the new control lays itself
    // out.
    d->control.setSite(site);
    d->control.initNew();
    d->control.sizeChanged();
}

ZerEzivuHostedControl::~ZerEzivuHostedControl()
{
    // The handler is cleared first, so nothing the control does while ending calls back into its
    // owner.
    d->control.setRollEndHandler({});
    d->control.endOfLife();
}

zol::ControlObject *ZerEzivuHostedControl::object() const { return &d->control; }

// Scans the property table for dispId; an unknown id, or a row whose minimum exceeds its maximum,
// gives no range.
std::optional<std::pair<qint64, qint64>> ZerEzivuHostedControl::acceptedRange(qint32 dispId)
{
    for (const zerezivu::PropertyLimits &limits : zerezivu::propertyTable()) {
        if (limits.id != dispId)
            continue;
        if (limits.minimum > limits.maximum)
            return std::nullopt;
        return std::pair(limits.minimum, limits.maximum);
    }
    return std::nullopt;
}

bool ZerEzivuHostedControl::isRolling() const { return d->control.rollState().rolling; }

QString ZerEzivuHostedControl::displayedText() const { return zerezivu::displayedNumber(d->control); }

void ZerEzivuHostedControl::redraw() { d->control.redraw(); }

void ZerEzivuHostedControl::setRollEndHandler(std::function<void()> handler)
{
    d->control.setRollEndHandler(std::move(handler));
}

zol::Timer *ZerEzivuHostedControl::rollTimer() const { return d->control.timer(); }
