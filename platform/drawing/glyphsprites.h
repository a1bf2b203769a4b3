// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QByteArray>
#include <QCache>
#include <QChar>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPoint>
#include <QString>

namespace zol {

// Characters in one colour, font and ratio, each drawn once into an image
// of its own and then copied wherever it is drawn. Text is drawn without
// antialiasing, so its pixels are either the colour or untouched and the
// copy leaves exactly the pixels drawing would. Counted in KiB of image;
// the least recently used sprites go beyond the capacity.
class GlyphSprites
{
public:
    struct Sprite
    {
        QImage image; // null when the glyph must be drawn as text
        QPoint origin; // where the cell's top-left corner lies in the sprite
    };

    explicit GlyphSprites(qsizetype capacityKiB);

    // The character's sprite, drawn on first use with `font`, which
    // `fontKey` and `metrics` belong to; null if it could not be kept.
    const Sprite *sprite(QChar character, const QColor &colour, const QFont &font, const QString &fontKey,
        const QFontMetricsF &metrics, qreal ratio);

    qsizetype count() const { return m_sprites.count(); }
    qsizetype totalCost() const { return m_sprites.totalCost(); }

private:
    QCache<QByteArray, Sprite> m_sprites;
    // A larger sprite is not worth keeping: such a glyph is drawn as text.
    qsizetype m_maxSpriteKiB;
};

} // namespace zol
