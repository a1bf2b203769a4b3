// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zerezivu_core_export.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace zol {
class ControlObject;
class ControlSite;
class Timer;
} // namespace zol

// The odometer control on a site that its host brings (the Qt Quick item),
// made from the control code linked into this library, which needs no Qt
// Widgets: the control loads its dialogs only when it first shows one. The host drives the control through
// its dispatch interface and input notifications (object()); the rest gives what that interface does not
// tell. Not installed: in-tree hosts only.
class ZEREZIVU_CORE_EXPORT HostedOdometer
{
public:
    // Creates the control on the site and places it for the first time
    // (defaults, ambient font), then lays it out as a container's first size
    // notification does. The site must outlive this object.
    explicit HostedOdometer(zol::ControlSite *site);
    // Ends the control's life: it releases its pictures and closes the About
    // dialog if it is open.
    ~HostedOdometer();
    HostedOdometer(const HostedOdometer &) = delete;
    HostedOdometer &operator=(const HostedOdometer &) = delete;

    zol::ControlObject *object() const;

    // The range a numeric property's setter accepts, both ends included;
    // nothing for a property that takes any value.
    static std::optional<std::pair<qint64, qint64>> acceptedRange(qint32 dispId);

    // Whether a roll runs, and the number the wheels show now with its
    // decimal point ("12.3").
    bool isRolling() const;
    QString displayedText() const;
    // Repaints the control as it stands, without a change of size.
    void redraw();
    // Called when a roll comes to rest after its last tick, or at once when
    // the timer cannot tick.
    void setRollEndHandler(std::function<void()> handler);
    // The roll timer, for hosts and tests that deliver ticks themselves.
    zol::Timer *rollTimer() const;

private:
    struct Private;
    std::unique_ptr<Private> const d;
};
