// SPDX-License-Identifier: LGPL-2.1-or-later
#include "drawingsurface.h"

#include "rectmath.h"
#include "systemcolor.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace zol {

namespace {

// QPainter scales a paint device up to its ratio, never down.
constexpr qreal MinimumDevicePixelRatio = 1.0;

bool isWholeRatio(qreal ratio) { return ratio == std::floor(ratio); }

std::atomic<qint64> imagePixels { DrawingSurface::MaxImagePixels };

int deviceLength(int logical, qreal ratio)
{
    // Rounded up so the image covers the whole client area at any ratio.
    const double length = std::ceil(double(logical) * ratio);
    return int(std::min(length, double(std::numeric_limits<int>::max())));
}

} // namespace

DrawingSurface::DrawingSurface()
    : m_caches(
        SurfaceCaches::forThisThread(GlyphCacheCapacityKiB, PolygonCacheCapacity, PictureCacheCapacityKiB))
{
    m_font.setStyleStrategy(QFont::NoAntialias);
    m_fontKey = m_font.key();
    forgetMeasures();
}

DrawingSurface::~DrawingSurface() { closePainter(); }

DrawingSurface::Batch::Batch(DrawingSurface &surface)
    : m_surface(surface)
{
    ++m_surface.m_batchDepth;
}

DrawingSurface::Batch::~Batch()
{
    if (--m_surface.m_batchDepth == 0)
        m_surface.closePainter();
}

qint64 DrawingSurface::imagePixelLimit() { return imagePixels.load(); }

void DrawingSurface::setImagePixelLimit(qint64 pixels)
{
    imagePixels.store(std::clamp<qint64>(pixels, MaxImageSide, MaxImagePixels));
}

QSize DrawingSurface::cappedImageSize(QSize clientSize)
{
    int width = std::clamp(clientSize.width(), 0, MaxImageSide);
    int height = std::clamp(clientSize.height(), 0, MaxImageSide);
    // Keep the full height where possible (a row of wheels is wide and low)
    // and cut the width; height is at least 1 here and at most MaxImageSide,
    // so the width stays at least the pixel limit / MaxImageSide, 1 or more.
    const qint64 limit = imagePixelLimit();
    if (qint64(width) * height > limit)
        width = int(limit / height);
    return QSize(width, height);
}

void DrawingSurface::setClientSize(QSize size)
{
    size = size.expandedTo(QSize(0, 0));
    if (size != m_clientSize)
        contentChanged();
    m_clientSize = size;
    resizeImage();
}

void DrawingSurface::setDevicePixelRatio(qreal ratio)
{
    ratio = std::max(ratio, MinimumDevicePixelRatio);
    if (ratio == m_devicePixelRatio)
        return;
    m_devicePixelRatio = ratio;
    contentChanged();
    resizeImage();
}

QSize DrawingSurface::imageClientSize() const
{
    if (m_devicePixelRatio == 1.0)
        return m_image.size();
    // The last logical pixel may be only partly held at a fractional ratio.
    const QSize held(int(std::ceil(m_image.width() / m_devicePixelRatio)),
        int(std::ceil(m_image.height() / m_devicePixelRatio)));
    return held.boundedTo(m_clientSize);
}

void DrawingSurface::resizeImage()
{
    closePainter();
    const QSize deviceSize(deviceLength(m_clientSize.width(), m_devicePixelRatio),
        deviceLength(m_clientSize.height(), m_devicePixelRatio));
    const QSize imageSize = cappedImageSize(deviceSize);
    if (imageSize == m_image.size() && m_image.devicePixelRatio() == m_devicePixelRatio)
        return;
    contentChanged();
    // Kept pieces belong to the image they were taken from.
    m_tiles.clear();
    m_pieces.clear();
    m_base = QImage();
    QImage image(imageSize, QImage::Format_RGB32);
    if (image.isNull()) {
        m_image = QImage();
        return;
    }
    image.setDevicePixelRatio(m_devicePixelRatio);
    image.fill(resolve(m_backColor));
    if (!m_image.isNull()) {
        QPainter painter(&image);
        painter.drawImage(0, 0, m_image);
    }
    m_image = std::move(image);
}

QColor DrawingSurface::resolve(OleColor color) const
{
    return m_palette ? resolveColor(color, *m_palette) : resolveColor(color);
}

void DrawingSurface::resolveRgb(std::span<const OleColor> colors, std::span<QRgb> rgb) const
{
    const std::size_t count = std::min(colors.size(), rgb.size());
    const auto asked = colors.first(count);
    // Plain colours need no palette; system colours go through the palette
    // in use now, which its key tells apart from any earlier one.
    std::optional<QPalette> palette;
    if (std::any_of(asked.begin(), asked.end(), isSystemColor))
        palette = m_palette ? *m_palette : QGuiApplication::palette();
    const qint64 paletteKey = palette ? palette->cacheKey() : 0;
    ResolvedColours &last = m_lastResolved;
    if (count == last.count && paletteKey == last.paletteKey
        && std::equal(asked.begin(), asked.end(), last.colors.begin())) {
        std::copy_n(last.rgb.begin(), count, rgb.begin());
        return;
    }
    for (std::size_t i = 0; i < count; ++i)
        rgb[i] = isSystemColor(asked[i]) ? resolveColor(asked[i], *palette).rgb() : plainRgb(asked[i]);
    if (count > ResolvedColours::Capacity) {
        last.count = 0;
        return;
    }
    std::copy_n(asked.begin(), count, last.colors.begin());
    std::copy_n(rgb.begin(), count, last.rgb.begin());
    last.count = count;
    last.paletteKey = paletteKey;
}

QImage DrawingSurface::imageAt(qreal ratio, const std::function<void()> &repaint)
{
    // The image is handed out or copied: no painter may write into it then.
    closePainter();
    ratio = std::max(ratio, MinimumDevicePixelRatio);
    if (ratio == m_devicePixelRatio || !repaint)
        return m_image;
    const QImage image = m_image;
    const qreal savedRatio = m_devicePixelRatio;
    const OleColor foreColor = m_foreColor;
    const OleColor fillColor = m_fillColor;
    const QRegion clip = m_clip;
    const SurfaceRegion clipShape = m_clipShape;
    const bool hasClip = m_hasClip;
    const bool showSuppressed = std::exchange(m_showSuppressed, true);
    const QRect changed = m_changed;
    setDevicePixelRatio(ratio);
    repaint();
    closePainter();
    QImage result = std::exchange(m_image, image);
    m_devicePixelRatio = savedRatio;
    m_foreColor = foreColor;
    m_fillColor = fillColor;
    m_clip = clip;
    m_clipShape = clipShape;
    m_hasClip = hasClip;
    ++m_clipSerial;
    m_showSuppressed = showSuppressed;
    m_changed = changed;
    m_changedRects.assign(1, changed);
    m_changedRectsOverflow = false;
    // The image is back, but whoever drew during `repaint` drew elsewhere.
    contentChanged();
    m_tiles.clear();
    m_pieces.clear();
    m_base = QImage();
    return result;
}

void DrawingSurface::setTwipsPerPixel(double x, double y)
{
    m_twipsPerPixelX = x;
    m_twipsPerPixelY = y;
    contentChanged();
}

void DrawingSurface::setFont(const QFont &font)
{
    m_font = font;
    m_font.setStyleStrategy(QFont::NoAntialias);
    ++m_fontSerial;
    contentChanged();
    m_fontKey = m_font.key();
    forgetMeasures();
}

FontMeasures &DrawingSurface::measures() const
{
    if (!m_measures)
        m_measures = m_caches->measures(m_font, m_fontKey);
    return *m_measures;
}

const QFontMetricsF &DrawingSurface::fontMetrics() const { return measures().metrics(); }

double DrawingSurface::lineHeight() const { return measures().lineHeight(); }

double DrawingSurface::advance(QChar character) const { return measures().advance(character); }

void DrawingSurface::forgetMeasures()
{
    m_measures.reset();
    m_measuredText.reset();
}

QPainter &DrawingSurface::batchPainter()
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, false);
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        // A fresh painter has no clip and the default font.
        m_painterClipSerial = m_clipSerial - 1;
        m_painterFontSerial = m_fontSerial - 1;
    }
    if (m_painterClipSerial != m_clipSerial) {
        if (m_hasClip)
            applyClip(*m_painter);
        else
            m_painter->setClipping(false);
        m_painterClipSerial = m_clipSerial;
    }
    return *m_painter;
}

void DrawingSurface::closePainter() { m_painter.reset(); }

void DrawingSurface::contentChanged()
{
    static std::atomic<quint64> lastSerial { 0 };
    m_contentSerial = lastSerial.fetch_add(1, std::memory_order_relaxed) + 1;
}

template<typename Paint>
void DrawingSurface::paint(Paint &&painting)
{
    contentChanged();
    if (m_image.isNull())
        return;
    if (m_batchDepth > 0) {
        painting(batchPainter());
        return;
    }
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (m_hasClip)
        applyClip(painter);
    painting(painter);
}

void DrawingSurface::applyClip(QPainter &painter) const
{
    if (m_devicePixelRatio == 1.0) {
        painter.setClipRegion(m_clip);
        return;
    }
    // The painter works in logical pixels, and a region there is made of
    // whole logical pixels: the shape cut at device resolution goes in as a
    // path whose edges lie on device pixel boundaries.
    QPainterPath path;
    for (const QRect &rect : m_clipShape.deviceRegion(m_devicePixelRatio)) {
        path.addRect(QRectF(rect.x() / m_devicePixelRatio, rect.y() / m_devicePixelRatio,
            rect.width() / m_devicePixelRatio, rect.height() / m_devicePixelRatio));
    }
    painter.setClipPath(path);
}

void DrawingSurface::markChanged(const QRect &rect)
{
    if (m_image.isNull())
        return;
    QRect touched = rect & QRect(QPoint(0, 0), imageClientSize());
    if (m_hasClip)
        touched &= m_clip.boundingRect();
    touch(touched);
}

void DrawingSurface::touch(const QRect &rect, bool byPiece)
{
    if (rect.isEmpty())
        return;
    noteChange(rect, byPiece);
    if (m_pieces.empty())
        return;
    const QRect device = deviceRect(rect);
    std::erase_if(m_pieces, [&device](const Piece &piece) { return rectsOverlap(piece.target, device); });
}

void DrawingSurface::noteChange(const QRect &rect, bool byPiece)
{
    if (!byPiece)
        m_base = QImage();
    m_changed = rectUnion(m_changed, rect);
    // Each rectangle costs every later union: beyond a few the bounds do.
    constexpr std::size_t MaxChangedRects = 32;
    if (!m_changedRectsOverflow && m_changedRectsKept) {
        if (m_changedRects.size() < MaxChangedRects) {
            m_changedRects.push_back(rect);
        } else {
            m_changedRectsOverflow = true;
            m_changedRects.clear();
        }
    }
}

QRegion DrawingSurface::takeChangedRegion()
{
    QRegion region;
    if (m_changedRectsOverflow || !m_changedRectsKept) {
        region = m_changed;
    } else {
        for (const QRect &rect : m_changedRects)
            region += rect;
    }
    m_changedRects.clear();
    m_changedRectsOverflow = false;
    m_changed = QRect();
    return region;
}

QRect DrawingSurface::deviceRect(const QRect &logical) const
{
    if (isWholeRatio(m_devicePixelRatio)) {
        const auto ratio = int(m_devicePixelRatio);
        return QRect(
            logical.x() * ratio, logical.y() * ratio, logical.width() * ratio, logical.height() * ratio);
    }
    const qreal ratio = m_devicePixelRatio;
    return QRectF(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio, logical.height() * ratio)
        .toAlignedRect();
}

void DrawingSurface::clear()
{
    markChanged(QRect(QPoint(0, 0), imageClientSize()));
    paint([this](QPainter &painter) {
        painter.fillRect(QRect(QPoint(0, 0), imageClientSize()), resolve(m_backColor));
    });
}

void DrawingSurface::fillRectangle(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    // Only the part over the image shows: sides far beyond it are brought to
    // just outside it, where the edge stays out of sight and QRect's own
    // arithmetic cannot overflow.
    const QSize shown = imageClientSize();
    left = std::clamp(left, -1, shown.width() + 1);
    right = std::clamp(right, -1, shown.width() + 1);
    top = std::clamp(top, -1, shown.height() + 1);
    bottom = std::clamp(bottom, -1, shown.height() + 1);
    if (right <= left || bottom <= top)
        return;
    markChanged(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    paint([&](QPainter &painter) {
        // The edge is the whole area less its inside; filled rather than
        // stroked, because Qt's outline loses a corner pixel when the
        // rectangle reaches past the image.
        const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
        const QColor edge = resolve(m_foreColor);
        const QColor fill = resolve(m_fillColor);
        painter.fillRect(area, edge);
        // An edge in the fill colour needs no second fill.
        const QRect inside = area.adjusted(1, 1, -1, -1);
        if (inside.isValid() && fill != edge)
            painter.fillRect(inside, fill);
    });
}

void DrawingSurface::drawPolygon(QPainter &painter, std::span<const QPoint> vertices) const
{
    QPen pen(resolve(m_foreColor), 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(resolve(m_fillColor));
    painter.drawPolygon(vertices.data(), int(vertices.size()), Qt::OddEvenFill);
    // Qt's outline can leave out the pixel of a vertex where an edge ends.
    painter.drawPoints(vertices.data(), int(vertices.size()));
}

std::optional<QRect> DrawingSurface::polygonBounds(std::span<const QPoint> vertices) const
{
    qint64 minX = std::numeric_limits<qint64>::max();
    qint64 minY = minX;
    qint64 maxX = std::numeric_limits<qint64>::min();
    qint64 maxY = maxX;
    for (const QPoint &vertex : vertices) {
        minX = std::min<qint64>(minX, vertex.x());
        minY = std::min<qint64>(minY, vertex.y());
        maxX = std::max<qint64>(maxX, vertex.x());
        maxY = std::max<qint64>(maxY, vertex.y());
    }
    // One pixel of margin on each side holds whatever the outline's pen
    // reaches past the vertices.
    const QSize area = imageClientSize();
    const int left = int(std::clamp<qint64>(minX - 1, 0, area.width()));
    const int top = int(std::clamp<qint64>(minY - 1, 0, area.height()));
    const int right = int(std::clamp<qint64>(maxX + 2, 0, area.width()));
    const int bottom = int(std::clamp<qint64>(maxY + 2, 0, area.height()));
    if (right <= left || bottom <= top)
        return std::nullopt;
    return QRect(left, top, right - left, bottom - top);
}

QImage DrawingSurface::polygonShape(std::span<const QPoint> vertices, const QRect &bounds) const
{
    QImage shape(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    if (shape.isNull())
        return shape;
    shape.fill(Qt::transparent);
    QPainter shapePainter(&shape);
    shapePainter.setRenderHint(QPainter::Antialiasing, false);
    shapePainter.translate(-bounds.left(), -bounds.top());
    drawPolygon(shapePainter, vertices);
    return shape;
}

void DrawingSurface::fillPolygon(std::span<const QPoint> vertices)
{
    if (vertices.empty())
        return;
    if (const std::optional<QRect> bounds = polygonBounds(vertices))
        markChanged(*bounds);
    paint([&](QPainter &painter) {
        const std::optional<QRect> bounds = polygonBounds(vertices);
        if (!bounds)
            return;
        // The frame's polygons come back at every repaint with the same
        // vertices and colours: their pixels are kept as rectangles.
        const QColor edge = resolve(m_foreColor);
        const QColor fill = resolve(m_fillColor);
        if (qint64(bounds->width()) * bounds->height() <= MaxCachedPolygonPixels) {
            const QByteArray key = PolygonRasters::key(vertices, *bounds, edge.rgba(), fill.rgba());
            const PolygonRasters::Raster *raster = m_caches->polygons.find(key);
            std::unique_ptr<PolygonRasters::Raster> made;
            if (!raster) {
                made = PolygonRasters::rasterise(polygonShape(vertices, *bounds), bounds->topLeft());
                raster = made.get();
            }
            if (raster) {
                // Written past the painter only where that cannot detach
                // the image from under it.
                if (!m_hasClip && isWholeRatio(m_devicePixelRatio) && m_image.isDetached()
                    && m_image.format() == QImage::Format_RGB32) {
                    PolygonRasters::fill(*raster, m_image, int(m_devicePixelRatio));
                } else {
                    PolygonRasters::paint(*raster, painter);
                }
                if (made)
                    m_caches->polygons.keep(key, std::move(made));
                return;
            }
        }
        if (m_devicePixelRatio == 1.0) {
            drawPolygon(painter, vertices);
            return;
        }
        // Rasterised at device resolution the outline would be one device
        // pixel wide and the slanted edges would cover other pixels than at
        // a ratio of 1. The shape is painted at logical resolution and
        // stretched instead, so each logical pixel it covers becomes a whole
        // block of device pixels and a frame line keeps its logical width.
        const QImage shape = polygonShape(vertices, *bounds);
        if (!shape.isNull())
            painter.drawImage(bounds->topLeft(), shape);
    });
}

Status DrawingSurface::selectClip(const SurfaceRegion *region)
{
    if (!region) {
        if (m_hasClip) {
            m_hasClip = false;
            m_clip = QRegion();
            m_clipShape = SurfaceRegion();
            ++m_clipSerial;
        }
        return {};
    }
    if (region->isNull())
        return DispError { ErrorCode::General, QStringLiteral("invalid region") };
    m_clip = region->region();
    m_clipShape = *region;
    m_hasClip = true;
    ++m_clipSerial;
    return {};
}

Status DrawingSurface::paintPicture(const Picture &picture, int x, int y, int width, int height)
{
    if (picture.isEmpty())
        return DispError::invalidPicture();
    if (width <= 0 || height <= 0)
        return {};
    // In floating point: a place near the end of the pixel range plus a
    // size may pass it.
    const QRectF target(x, y, width, height);
    // Cut in floating point first: a rectangle far past the image has no
    // integer corners.
    markChanged((target & QRectF(QPointF(0, 0), QSizeF(imageClientSize()))).toAlignedRect());
    paint([&](QPainter &painter) {
        const QImage &source = picture.image();
        // An opaque picture stretched at a whole ratio is kept as it was
        // drawn there, for the next time it is painted at the same place.
        if (source.hasAlphaChannel() || !isWholeRatio(m_devicePixelRatio)) {
            painter.drawImage(target, source);
            return;
        }
        const qint64 ratio = qint64(m_devicePixelRatio);
        const qint64 deviceLeft = qint64(x) * ratio;
        const qint64 deviceTop = qint64(y) * ratio;
        const qint64 deviceWidth = qint64(width) * ratio;
        const qint64 deviceHeight = qint64(height) * ratio;
        const bool inside = deviceLeft >= 0 && deviceTop >= 0 && deviceLeft + deviceWidth <= m_image.width()
            && deviceTop + deviceHeight <= m_image.height();
        if (!inside || !m_caches->pictures.worthKeeping(deviceWidth, deviceHeight)) {
            painter.drawImage(target, source);
            return;
        }
        const QRegion *clip = m_hasClip ? &m_clip : nullptr;
        const QByteArray key
            = StretchedPictures::key(source.cacheKey(), QRect(x, y, width, height), m_devicePixelRatio);
        if (const QImage *kept = m_caches->pictures.find(key, clip)) {
            painter.drawImage(QPoint(x, y), *kept);
            return;
        }
        painter.drawImage(target, source);
        // Read back from the image: an open painter has drawn it there.
        QImage pixels = m_image.copy(int(deviceLeft), int(deviceTop), int(deviceWidth), int(deviceHeight));
        pixels.setDevicePixelRatio(m_devicePixelRatio);
        m_caches->pictures.keep(key, clip, std::move(pixels));
    });
    return {};
}

double DrawingSurface::textWidth(const QString &text) const
{
    // The painter measures one text again and again ("0" for the cells).
    if (!m_measuredText || text != *m_measuredText) {
        m_measuredWidth = fontMetrics().horizontalAdvance(text);
        m_measuredText = text;
    }
    return m_measuredWidth;
}

double DrawingSurface::textHeight(const QString &text) const
{
    Q_UNUSED(text)
    return lineHeight();
}

void DrawingSurface::textOut(int x, int y, QChar character)
{
    {
        // The character's cell with a line's height around it, where
        // overhangs, underline and strikeout may reach.
        const QSize shown = imageClientSize();
        const auto margin = qint64(std::ceil(lineHeight()));
        const auto width = qint64(std::ceil(advance(character)));
        const auto held
            = [](qint64 value, int limit) { return int(std::clamp<qint64>(value, -1, limit + 1)); };
        const int left = held(qint64(x) - margin, shown.width());
        const int top = held(qint64(y) - margin, shown.height());
        const int right = held(qint64(x) + width + margin, shown.width());
        const int bottom = held(qint64(y) + 2 * margin, shown.height());
        if (right > left && bottom > top)
            markChanged(QRect(left, top, right - left, bottom - top));
    }
    paint([&](QPainter &painter) {
        const QColor colour = resolve(m_foreColor);
        // Sprites need whole device pixels for every logical one.
        if (isWholeRatio(m_devicePixelRatio)) {
            if (const GlyphSprites::Sprite *sprite = m_caches->glyphs.sprite(
                    character, colour, m_font, m_fontKey, fontMetrics(), m_devicePixelRatio);
                sprite && !sprite->image.isNull()) {
                const QSize logical = sprite->image.deviceIndependentSize().toSize();
                const qint64 left = qint64(x) - sprite->origin.x();
                const qint64 top = qint64(y) - sprite->origin.y();
                const QSize shown = imageClientSize();
                if (left < shown.width() && top < shown.height() && left + logical.width() > 0
                    && top + logical.height() > 0)
                    painter.drawImage(QPoint(int(left), int(top)), sprite->image);
                return;
            }
        }
        if (!m_painter || m_painterFontSerial != m_fontSerial) {
            painter.setFont(m_font);
            if (m_painter)
                m_painterFontSerial = m_fontSerial;
        }
        painter.setPen(colour);
        const double ascent = fontMetrics().ascent();
        painter.drawText(QPointF(x, y + ascent), QString(character));
    });
}

DrawingSurface::CacheUse DrawingSurface::cacheUse() const
{
    return CacheUse { m_caches->glyphs.count(), m_caches->glyphs.totalCost(), m_caches->polygons.count(),
        m_caches->polygons.totalCost(), m_caches->pictures.count(), m_caches->pictures.totalCost(),
        m_tiles.count(), m_tiles.totalCost() };
}

void DrawingSurface::keepTile(quint64 key, const QRect &rect)
{
    const QRect logical = rect & QRect(QPoint(0, 0), imageClientSize());
    if (m_image.isNull() || logical.isEmpty())
        return;
    // A read: an open painter has drawn everything into the image already.
    m_tiles.keep(key, m_image, m_devicePixelRatio, logical);
}

bool DrawingSurface::restoreTile(quint64 key)
{
    const SurfaceTiles::Tile *tile = m_tiles.find(key, m_image);
    if (!tile)
        return false;
    // Written straight into the image; an open painter stays where the
    // image cannot be detached from under it.
    if (!m_image.isDetached())
        closePainter();
    contentChanged();
    SurfaceTiles::write(*tile, m_image);
    // The piece is changed whole, whatever clip is selected.
    touch(tile->logicalRect & QRect(QPoint(0, 0), imageClientSize()));
    return true;
}

bool DrawingSurface::putImage(const QImage &pixels)
{
    if (m_image.isNull() || pixels.size() != m_image.size() || pixels.format() != m_image.format()
        || pixels.devicePixelRatio() != m_devicePixelRatio || pixels.bytesPerLine() != m_image.bytesPerLine())
        return false;
    // Written straight into the image; an open painter stays where the
    // image cannot be detached from under it.
    if (!m_image.isDetached())
        closePainter();
    contentChanged();
    std::memcpy(m_image.bits(), pixels.constBits(), std::size_t(pixels.sizeInBytes()));
    touch(QRect(QPoint(0, 0), imageClientSize()));
    m_pieces.clear();
    // Shares the pixels with whoever made them; no copy.
    m_base = pixels;
    return true;
}

bool DrawingSurface::putPixels(
    const QImage &source, int sourceTop, const QRect &cell, const QRegion &mask, bool note)
{
    if (m_image.isNull() || !isWholeRatio(m_devicePixelRatio) || source.format() != m_image.format())
        return false;
    // Whole logical pixels inside the image: the device rectangle cannot overflow.
    if (!cell.isValid() || !rectWithin(cell, QRect(QPoint(0, 0), imageClientSize())))
        return false;
    const QRect device = deviceRect(cell);
    if (!rectWithin(device, QRect(QPoint(0, 0), m_image.size())) || sourceTop < 0
        || source.width() < device.width() || qint64(sourceTop) + device.height() > source.height())
        return false;
    const QRect cellPixels(QPoint(0, 0), device.size());
    // Only a copy that covers the cell whole leaves nothing of what was
    // under it.
    const bool whole = mask.rectCount() == 1 && rectWithin(cellPixels, mask.boundingRect());
    // The piece in the cell's place, if any: pieces never overlap, so no
    // other one lies under the cell then.
    qsizetype same = -1;
    if (note && whole) {
        for (qsizetype i = 0; i < qsizetype(m_pieces.size()); ++i) {
            const Piece &piece = m_pieces[std::size_t(i)];
            if (piece.target != device)
                continue;
            // The same rows where a piece already shows them: nothing changes.
            if (piece.sourceTop == sourceTop && piece.source.cacheKey() == source.cacheKey())
                return true;
            same = i;
            break;
        }
    }
    if (!m_image.isDetached())
        closePainter();
    contentChanged();
    uchar *const bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    const uchar *const from = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    constexpr auto pixelBytes = qsizetype(sizeof(QRgb));
    for (const QRect &part : mask) {
        const QRect piece = rectIntersection(part, cellPixels);
        if (piece.isEmpty())
            continue;
        const auto rowBytes = std::size_t(piece.width()) * sizeof(QRgb);
        uchar *target = bits + qsizetype(device.top() + piece.top()) * stride
            + qsizetype(device.left() + piece.left()) * pixelBytes;
        const uchar *read
            = from + qsizetype(sourceTop + piece.top()) * sourceStride + qsizetype(piece.left()) * pixelBytes;
        for (int y = piece.top(); y <= piece.bottom(); ++y, target += stride, read += sourceStride)
            std::memcpy(target, read, rowBytes);
    }
    if (same >= 0) {
        // A piece that takes the place of one keeps its place in the list,
        // so that a scene showing the list in order finds each cell where
        // it was.
        noteChange(cell, true);
        Piece &piece = m_pieces[std::size_t(same)];
        piece.source = source;
        piece.sourceTop = sourceTop;
        return true;
    }
    touch(cell, note && whole);
    if (note && whole)
        m_pieces.push_back(Piece { device, source, sourceTop });
    return true;
}

void DrawingSurface::show()
{
    closePainter();
    if (m_showHandler && !m_showSuppressed)
        m_showHandler();
}

} // namespace zol
