// SPDX-License-Identifier: LGPL-2.1-or-later
#include "paintersite.h"

#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

constexpr double FallbackDpi = 96.0;

// Logical DPI of the primary screen along X when horizontal is true, otherwise along Y. Returns
// FallbackDpi for either axis when there is no primary screen.
double logicalDpi(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return FallbackDpi;
    return horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
}

} // namespace

PainterSite::PainterSite()
    : m_state(zol::fontDescriptionOf(QGuiApplication::font()), 0)
{
    // The twips scale is set first because setWidthTwips and setHeightTwips convert through it.
    // The connection makes the surface draw with the new font each time the font object held at
    // this point signals changed.
    m_surface.setTwipsPerPixel(zol::twipsPerPixel(logicalDpi(true)), zol::twipsPerPixel(logicalDpi(false)));
    m_surface.setFont(m_state.font()->toQFont());
    connect(m_state.font().get(), &zol::Font::changed, this,
        [this] { m_surface.setFont(m_state.font()->toQFont()); });
    m_surface.setClientSize(QSize(0, 0));
}

PainterSite::~PainterSite() = default;

bool PainterSite::setDevicePixelRatio(qreal ratio)
{
    // Compares the ratio before and after the set rather than the argument. If the surface already
    // had the ratio, or ends up with the same one, this reports false.
    const qreal before = m_surface.devicePixelRatio();
    m_surface.setDevicePixelRatio(ratio);
    return m_surface.devicePixelRatio() != before;
}

zol::Status PainterSite::setControlEnabled(bool enabled)
{
    m_state.setEnabled(enabled);
    return {};
}

zol::Status PainterSite::setMouseIcon(const zol::PicturePtr &icon)
{
    m_state.setMouseIcon(icon);
    return {};
}

// The control's size is granted at once, as a container that follows it.
void PainterSite::setWidthTwips(qint32 twips)
{
    // A negative width is clamped to 0 before conversion. Only the width changes; the height is
    // kept from the current client size.
    const int pixels = int(zol::twipsToPixels(std::max(twips, 0), m_surface.twipsPerPixelX()));
    m_surface.setClientSize(QSize(pixels, m_surface.clientPixelSize().height()));
}

void PainterSite::setHeightTwips(qint32 twips)
{
    const int pixels = int(zol::twipsToPixels(std::max(twips, 0), m_surface.twipsPerPixelY()));
    m_surface.setClientSize(QSize(m_surface.clientPixelSize().width(), pixels));
}

zol::FontPtr PainterSite::ambientFont() const
{
    return zol::Font::create(zol::fontDescriptionOf(QGuiApplication::font()));
}
