// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zerezivu_core_export.h"

#include <QtGlobal>

#include <span>

// The odometer's properties as both Qt faces show them, the widget and the
// Qt Quick item: each face declares one Q_PROPERTY per row, under the row's
// name (a picture on the item under its URL name), and the core announces a
// change of each through the face's change signal. A test holds both faces'
// meta-objects to this list.
namespace OdometerProperties {

// How a face shows the property's value.
enum class Kind {
    Bool,
    Int,
    // An int the face shows as one of its enumerations.
    Enumeration,
    // The control's colour value; a QColor on the faces.
    Color,
    // A picture: a QPixmap on the widget, a URL on the Qt Quick item.
    Picture,
    Number,
    Font,
};

struct Property
{
    // The property's name on the faces.
    const char *name;
    // The Qt Quick item's name for a picture, which it loads from a URL;
    // nullptr for the rest.
    const char *urlName;
    qint32 dispId;
    Kind kind;

    // The name the Qt Quick item gives it.
    const char *itemName() const { return urlName ? urlName : name; }
};

// In the order of the control's members: the order in which their changes
// are announced.
ZEREZIVU_CORE_EXPORT std::span<const Property> all();
// The row of a dispatch identifier; nullptr for one the faces do not show.
ZEREZIVU_CORE_EXPORT const Property *find(qint32 dispId);

} // namespace OdometerProperties
