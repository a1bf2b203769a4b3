// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QUuid>

#include <array>

namespace zerezivu {

// One of the control's property pages: its class and its name in the
// control's page list. The pages themselves are widgets, made by the
// library that links them (see ControlDialogs).
struct PageEntry
{
    QUuid classId;
    const char *name;
};

inline constexpr std::size_t PageCount = 4;

// The control's pages in its order.
const std::array<PageEntry, PageCount> &propertyPages();

} // namespace zerezivu
