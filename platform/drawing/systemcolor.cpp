// SPDX-License-Identifier: LGPL-2.1-or-later
#include "systemcolor.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <optional>

namespace zol {

namespace {

struct SystemColorRole
{
    quint8 index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The classic system colour list, as far as Qt has a role for it.
constexpr std::array systemColorRoles {
    SystemColorRole { 0, QPalette::Active, QPalette::Mid }, // scroll bar
    SystemColorRole { 1, QPalette::Active, QPalette::Dark }, // desktop
    SystemColorRole { 2, QPalette::Active, QPalette::Highlight }, // active caption
    SystemColorRole { 3, QPalette::Inactive, QPalette::Highlight }, // inactive caption
    SystemColorRole { 4, QPalette::Active, QPalette::Window }, // menu
    SystemColorRole { 5, QPalette::Active, QPalette::Base }, // window
    SystemColorRole { 6, QPalette::Active, QPalette::Shadow }, // window frame
    SystemColorRole { 7, QPalette::Active, QPalette::WindowText }, // menu text
    SystemColorRole { 8, QPalette::Active, QPalette::Text }, // window text
    SystemColorRole { 9, QPalette::Active, QPalette::HighlightedText }, // caption text
    SystemColorRole { 10, QPalette::Active, QPalette::Mid }, // active border
    SystemColorRole { 11, QPalette::Inactive, QPalette::Mid }, // inactive border
    SystemColorRole { 12, QPalette::Active, QPalette::Dark }, // application workspace
    SystemColorRole { 13, QPalette::Active, QPalette::Highlight }, // highlight
    SystemColorRole { 14, QPalette::Active, QPalette::HighlightedText }, // highlight text
    SystemColorRole { 15, QPalette::Active, QPalette::Button }, // button face
    SystemColorRole { 16, QPalette::Active, QPalette::Dark }, // button shadow
    SystemColorRole { 17, QPalette::Disabled, QPalette::Text }, // grey text
    SystemColorRole { 18, QPalette::Active, QPalette::ButtonText }, // button text
    SystemColorRole { 19, QPalette::Inactive, QPalette::HighlightedText }, // inactive caption text
    SystemColorRole { 20, QPalette::Active, QPalette::Light }, // button highlight
    SystemColorRole { 21, QPalette::Active, QPalette::Shadow }, // 3D dark shadow
    SystemColorRole { 22, QPalette::Active, QPalette::Midlight }, // 3D light
    SystemColorRole { 23, QPalette::Active, QPalette::ToolTipText }, // tool tip text
    SystemColorRole { 24, QPalette::Active, QPalette::ToolTipBase }, // tool tip background
};

std::optional<SystemColorRole> roleOf(quint8 index)
{
    for (const SystemColorRole &entry : systemColorRoles) {
        if (entry.index == index)
            return entry;
    }
    return std::nullopt;
}

QColor plainColor(OleColor color)
{
    return QColor(int(color & 0xff), int((color >> 8) & 0xff), int((color >> 16) & 0xff));
}

} // namespace

QColor resolveColor(OleColor color)
{
    if (!isSystemColor(color))
        return plainColor(color);
    return resolveColor(color, QGuiApplication::palette());
}

QColor resolveColor(OleColor color, const QPalette &palette)
{
    if (!isSystemColor(color))
        return plainColor(color);
    const auto entry = roleOf(quint8(color & 0xff));
    if (!entry)
        return QColor(Qt::black);
    QColor resolved = palette.color(entry->group, entry->role);
    resolved.setAlpha(255);
    return resolved;
}

OleColor fromQColor(const QColor &color) { return rgbColor(color.red(), color.green(), color.blue()); }

} // namespace zol
