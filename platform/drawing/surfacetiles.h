// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QCache>
#include <QImage>
#include <QRect>

namespace zol {

// Pieces of a surface's image kept as they are, to be put back at the
// same place later by a copy instead of painting them again. Keys are the
// caller's. Counted in KiB of image; the least recently used pieces go
// beyond the capacity.
class SurfaceTiles
{
public:
    // A piece of the image, in device pixels, and the logical rectangle it
    // was taken for.
    struct Tile
    {
        QImage pixels;
        QRect deviceRect;
        QRect logicalRect;
    };

    explicit SurfaceTiles(qsizetype capacityKiB);

    // Keeps every device pixel of `image` that the logical rectangle
    // reaches at `ratio`, even in part, unless that is too large a piece.
    // `logical` is already cut to the image.
    void keep(quint64 key, const QImage &image, qreal ratio, const QRect &logical);
    // The piece kept under `key`, if it still fits into `image`.
    const Tile *find(quint64 key, const QImage &image);
    // Writes a piece's pixels back to its place in `image`.
    static void write(const Tile &tile, QImage &image);
    void clear() { m_tiles.clear(); }

    qsizetype count() const { return m_tiles.count(); }
    qsizetype totalCost() const { return m_tiles.totalCost(); }

private:
    QCache<quint64, Tile> m_tiles;
    // A larger piece is painted again.
    qsizetype m_maxTileKiB;
};

} // namespace zol
