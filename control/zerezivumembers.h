// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "dispatch.h"
#include "oletypes.h"

#include <QList>

#include <optional>
#include <span>

namespace zerezivu {

class ZerEzivu;

// What follows a property's change while AutoRedraw is on.
enum class After { Nothing, Redraw, Resize };

// Value limits and defaults of a numeric, boolean or colour property. A
// plain property, one whose setter only checks the range, stores and then
// redraws or resizes, also names its field and that step; first placement,
// get, put and its setter all work from this row.
struct PropertyLimits
{
    // Range the setter accepts, both ends included; unbounded when min > max.
    qint64 minimum;
    qint64 maximum;
    // Value after first placement and default of the stored set.
    qint64 firstPlacement;
    qint64 storedDefault;
    // The field of a plain property, one of the two; both null otherwise.
    qint32 ZerEzivu::*intField = nullptr;
    zol::OleColor ZerEzivu::*colorField = nullptr;
    After after = After::Nothing;
    // The property's identifier, taken from its member row.
    zol::DispId id = 0;

    bool isPlain() const { return intField || colorField; }

    bool accepts(qint64 value) const { return minimum > maximum || (value >= minimum && value <= maximum); }
};

// One row per member of _ZerEzivu, in the order of their slots: how the
// dispatch interface describes it and, for a numeric, boolean or colour
// property, its limits. Every list below is made from these rows.
struct MemberRow
{
    zol::MemberDescription description;
    std::optional<PropertyLimits> limits;
};
std::span<const MemberRow> memberRows();

// The members of _ZerEzivu in the order of their slots, with their
// identifiers and declared types.
const QList<zol::MemberDescription> &memberTable();
// The events of __ZerEzivu.
const QList<zol::EventDescription> &eventTable();

// One row for each numeric, boolean or colour property.
std::span<const PropertyLimits> propertyTable();
const PropertyLimits &limitsOf(zol::DispId id);

} // namespace zerezivu
