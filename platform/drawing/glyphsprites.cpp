// SPDX-License-Identifier: LGPL-2.1-or-later
#include "glyphsprites.h"

#include "cachekey.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace zol {

namespace {

// Room around a glyph's measured box in its sprite, in logical pixels: a
// glyph rasterised without antialiasing may reach a pixel past its box.
constexpr int GlyphPadding = 3;
// A sprite may take this share of the cache at the most.
constexpr qsizetype MaxSpriteShare = 16;

// Whether every pixel is either fully transparent or fully opaque.
bool isBilevel(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha != 0 && alpha != 255)
                return false;
        }
    }
    return true;
}

} // namespace

GlyphSprites::GlyphSprites(qsizetype capacityKiB)
    : m_sprites(capacityKiB)
    , m_maxSpriteKiB(capacityKiB / MaxSpriteShare)
{ }

const GlyphSprites::Sprite *GlyphSprites::sprite(QChar character, const QColor &colour, const QFont &font,
    const QString &fontKey, const QFontMetricsF &metrics, qreal ratio)
{
    QByteArray key = fontKey.toUtf8();
    appendRaw(key, character.unicode());
    appendRaw(key, colour.rgba());
    appendRaw(key, ratio);
    if (const Sprite *sprite = m_sprites.object(key))
        return sprite;

    auto sprite = std::make_unique<Sprite>();
    const QRectF box = metrics.boundingRect(character);
    const double ascent = metrics.ascent();
    // The character is drawn as the surface draws text, its cell's top-left
    // at `origin`, so its baseline falls on the same fraction of a pixel.
    // The sprite holds the glyph's ink and its whole cell, where an
    // underline or a strikeout line runs.
    const double left = std::ceil(std::max(0.0, -box.left()));
    const double above = std::ceil(std::max(0.0, -(ascent + box.top())));
    const double right = std::max({ 0.0, box.right(), metrics.horizontalAdvance(character) });
    const double below = std::max({ 0.0, ascent + box.bottom(), metrics.height() });
    const double width = left + std::ceil(right) + 2 * GlyphPadding;
    const double height = above + std::ceil(below) + 2 * GlyphPadding;
    const double kib = width * height * ratio * ratio * BytesPerPixel / BytesPerKiB;
    if (std::isfinite(kib) && kib <= double(m_maxSpriteKiB)) {
        sprite->origin = QPoint(GlyphPadding + int(left), GlyphPadding + int(above));
        QImage image(QSize(int(width * ratio), int(height * ratio)), QImage::Format_ARGB32_Premultiplied);
        if (!image.isNull()) {
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setRenderHint(QPainter::TextAntialiasing, false);
                painter.setFont(font);
                painter.setPen(colour);
                painter.drawText(
                    QPointF(sprite->origin.x(), sprite->origin.y() + ascent), QString(character));
            }
            // Partly covered pixels would blend with what lies below: such
            // a glyph is drawn as text.
            if (isBilevel(image))
                sprite->image = std::move(image);
        }
    }
    const qsizetype cost = imageCostKiB(sprite->image);
    return m_sprites.insert(key, sprite.release(), cost) ? m_sprites.object(key) : nullptr;
}

} // namespace zol
