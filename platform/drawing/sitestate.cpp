// SPDX-License-Identifier: LGPL-2.1-or-later
#include "sitestate.h"

#include "disperror.h"
#include "inputcodes.h"
#include "timer.h"

#include <QPixmap>

namespace zol {

// The site makes a font object of its own, so the font it hands out stays the same object while
// setFont changes its description.
SiteState::SiteState(const FontDescription &font, qint32 windowHandle)
    : m_font(Font::create(font))
    , m_handle(windowHandle)
{ }

Status SiteState::setFont(const FontPtr &font)
{
    if (!font)
        return DispError::typeMismatch();
    // Only the description is copied, so whoever holds font() sees the new one, and the caller's
    // object is not shared.
    m_font->setDescription(font->description());
    return {};
}

bool SiteState::setEnabled(bool enabled)
{
    // Setting the value it already has reports no change.
    if (m_enabled == enabled)
        return false;
    m_enabled = enabled;
    return true;
}

Status SiteState::setMousePointer(qint16 code)
{
    // An unknown code leaves the pointer as it was.
    if (!isKnownMousePointer(code))
        return DispError::invalidPropertyValue();
    m_mousePointer = code;
    return {};
}

std::optional<QCursor> SiteState::cursor() const
{
    // A custom pointer shows only with a picture that paints something, converted from the icon at
    // each call.
    if (m_mousePointer == MousePointerCode::Custom) {
        if (hasPicture(m_mouseIcon))
            return QCursor(QPixmap::fromImage(m_mouseIcon->image()));
        return std::nullopt;
    }
    if (m_mousePointer == MousePointerCode::Default)
        return std::nullopt;
    // Known codes that have no cursor shape also leave the surroundings' cursor.
    if (const auto shape = cursorShape(m_mousePointer))
        return QCursor(*shape);
    return std::nullopt;
}

Timer *SiteState::createTimer(const QString &name, QObject *parent)
{
    auto *timer = new Timer(name, parent);
    // A new timer takes the current manual setting, so it ticks like those made before.
    timer->setManualTicks(m_manualTimers);
    m_timers.append(timer);
    return timer;
}

void SiteState::setManualTimers(bool manual)
{
    // The flag is kept so that timers created later follow it too.
    m_manualTimers = manual;
    for (Timer *timer : std::as_const(m_timers))
        timer->setManualTicks(manual);
}

} // namespace zol
