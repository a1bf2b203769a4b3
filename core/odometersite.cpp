// SPDX-License-Identifier: LGPL-2.1-or-later
#include "odometersite.h"

#include "inputcodes.h"
#include "timer.h"
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

// Window handles of widget sites are even; these are odd, so that the two
// never meet in one process.
constexpr qint32 FirstItemHandle = 0x00010001;
constexpr qint32 HandleStride = 2;
constexpr double FallbackDpi = 96.0;

qint32 nextItemHandle()
{
    static std::atomic<qint32> counter { FirstItemHandle };
    return counter.fetch_add(HandleStride);
}

double logicalDpi(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return FallbackDpi;
    return horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
}

} // namespace

OdometerSite::OdometerSite(QObject *parent)
    : QObject(parent)
    , m_state(zol::fontDescriptionOf(QGuiApplication::font()), nextItemHandle())
    // Until the item finds where it stands, the application's font is the
    // one text elsewhere in the scene starts from.
    , m_ambientFont(zol::Font::create(zol::fontDescriptionOf(QGuiApplication::font())))
{
    setObjectName(QStringLiteral("site"));
    m_surface.setTwipsPerPixel(zol::twipsPerPixel(logicalDpi(true)), zol::twipsPerPixel(logicalDpi(false)));
    m_surface.setShowHandler([this] { Q_EMIT shown(); });
    m_surface.setFont(m_state.font()->toQFont());
    connect(m_state.font().get(), &zol::Font::changed, this,
        [this] { m_surface.setFont(m_state.font()->toQFont()); });
    m_surface.setClientSize(QSize(0, 0));
}

OdometerSite::~OdometerSite() = default;

bool OdometerSite::setActualSize(QSize size)
{
    size = size.expandedTo(QSize(0, 0));
    if (m_surface.clientPixelSize() == size)
        return false;
    m_surface.setClientSize(size);
    // Everything is painted anew at the new size.
    m_shownImage = QImage();
    return true;
}

bool OdometerSite::setDevicePixelRatio(qreal ratio)
{
    const qreal before = m_surface.devicePixelRatio();
    m_surface.setDevicePixelRatio(ratio);
    if (m_surface.devicePixelRatio() == before)
        return false;
    m_shownImage = QImage();
    return true;
}

QRect OdometerSite::takeChangedArea()
{
    // The surface knows where its drawing went since the last showing; only
    // there can a pixel differ from the copy.
    const QRect drawn = m_surface.takeChangedRect();
    const QImage &image = m_surface.image();
    if (m_shownImage.size() != image.size() || m_shownImage.format() != image.format()
        || image.depth() != int(sizeof(quint32) * 8)) {
        // A copy of its own, so that the surface's next painting does not
        // have to copy the image away from it first.
        m_shownImage = image.copy();
        return QRect(QPoint(0, 0), m_surface.clientPixelSize());
    }
    // The image is in device pixels; the item repaints logical ones.
    const qreal ratio = image.devicePixelRatio();
    const QRect area
        = QRectF(drawn.x() * ratio, drawn.y() * ratio, drawn.width() * ratio, drawn.height() * ratio)
              .toAlignedRect()
        & image.rect();
    if (area.isEmpty())
        return {};
    const size_t spanBytes = size_t(area.width()) * sizeof(quint32);
    int top = area.bottom() + 1;
    int bottom = -1;
    int left = area.right() + 1;
    int right = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *now = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        auto *before = reinterpret_cast<quint32 *>(m_shownImage.scanLine(y));
        if (std::memcmp(now + area.left(), before + area.left(), spanBytes) == 0)
            continue;
        top = std::min(top, y);
        bottom = y;
        int first = area.left();
        while (first < left && now[first] == before[first])
            ++first;
        int last = area.right();
        while (last > right && last > first && now[last] == before[last])
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        std::memcpy(before + area.left(), now + area.left(), spanBytes);
    }
    if (bottom < 0)
        return {};
    return QRectF(left / ratio, top / ratio, (right - left + 1) / ratio, (bottom - top + 1) / ratio)
        .toAlignedRect();
}

zol::Status OdometerSite::setControlFont(const zol::FontPtr &font) { return m_state.setFont(font); }

zol::Status OdometerSite::setControlEnabled(bool enabled)
{
    if (m_state.setEnabled(enabled))
        Q_EMIT enabledChanged(enabled);
    return {};
}

zol::Status OdometerSite::setMousePointer(qint16 code)
{
    if (zol::Status status = m_state.setMousePointer(code); !status)
        return status;
    Q_EMIT cursorChanged();
    return {};
}

zol::Status OdometerSite::setMouseIcon(const zol::PicturePtr &icon)
{
    m_state.setMouseIcon(icon);
    Q_EMIT cursorChanged();
    return {};
}

void OdometerSite::setWidthTwips(qint32 twips)
{
    const int pixels = int(zol::twipsToPixels(std::max(twips, 0), m_surface.twipsPerPixelX()));
    m_requested.setWidth(pixels);
    Q_EMIT sizeRequested();
}

void OdometerSite::setHeightTwips(qint32 twips)
{
    const int pixels = int(zol::twipsToPixels(std::max(twips, 0), m_surface.twipsPerPixelY()));
    m_requested.setHeight(pixels);
    Q_EMIT sizeRequested();
}

bool OdometerSite::propertyChanged(const QString &name)
{
    Q_EMIT changeReported(name);
    return true;
}

bool OdometerSite::raiseEvent(zol::DispId eventId, zol::ArgumentList &arguments)
{
    Q_EMIT eventRaised(eventId, arguments);
    return true;
}

zol::Timer *OdometerSite::createTimer(const QString &name) { return m_state.createTimer(name, this); }
