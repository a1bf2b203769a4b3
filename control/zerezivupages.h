// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QString>
#include <QUuid>

#include <array>
#include <memory>

class QWidget;

namespace zol {
class PropertyPage;
}

namespace zerezivu {

// One of the control's property pages: its class, its name in the control's
// page list, and how to make it.
struct PageEntry
{
    QUuid classId;
    const char *name;
    std::unique_ptr<zol::PropertyPage> (*make)(QWidget *parent);
};

inline constexpr std::size_t PageCount = 4;

// The control's pages in its order. The component server hands them out by
// class; a program that links the control makes them by name.
const std::array<PageEntry, PageCount> &propertyPages();

// The named page, or nullptr when the control has no page of that name.
std::unique_ptr<zol::PropertyPage> createPropertyPage(const QString &name, QWidget *parent = nullptr);

} // namespace zerezivu
