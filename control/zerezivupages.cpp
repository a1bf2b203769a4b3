// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivupages.h"

#include "zerezivuids.h"

namespace zerezivu {

const std::array<PageEntry, PageCount> &propertyPages()
{
    // The entries follow the order of the control's page list, and each class identifier is one of
    // the four fixed in zerezivuids.h.
    static const std::array<PageEntry, PageCount> pages { {
        { AboutPageClassId, "pageZOL" },
        { LibraryPageClassId, "pageLibrary" },
        { GeneralPageClassId, "pageDigit" },
        { BackgroundPageClassId, "pageBackGround" },
    } };
    return pages;
}

} // namespace zerezivu
