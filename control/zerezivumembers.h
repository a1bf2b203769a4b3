#pragma once

#include "dispatch.h"
#include "oletypes.h"

#include <QList>

#include <optional>

namespace zerezivu {

// The members of _ZerEzivu in the order of their slots, with their
// identifiers and declared types.
const QList<zol::MemberDescription> &memberTable();
// The events of __ZerEzivu.
const QList<zol::EventDescription> &eventTable();

// Value limits and defaults of a numeric, boolean or colour property.
struct PropertyLimits
{
    zol::DispId id;
    // Range the setter accepts, both ends included; unbounded when min > max.
    qint64 minimum;
    qint64 maximum;
    // Value after first placement and default of the stored set.
    qint64 firstPlacement;
    qint64 storedDefault;

    bool accepts(qint64 value) const { return minimum > maximum || (value >= minimum && value <= maximum); }
};

const PropertyLimits &limitsOf(zol::DispId id);

} // namespace zerezivu
