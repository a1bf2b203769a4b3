// SPDX-License-Identifier: LGPL-2.1-or-later
#include "controlobject.h"

namespace zol {

ControlObject::~ControlObject() = default;

// Gives the name of the first event in events() with that identifier, or an empty string when none
// matches.
QString ControlObject::eventName(DispId id) const
{
    for (const EventDescription &event : events()) {
        if (event.id == id)
            return QLatin1String(event.name);
    }
    return {};
}

} // namespace zol
