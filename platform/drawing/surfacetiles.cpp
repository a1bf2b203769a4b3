// SPDX-License-Identifier: LGPL-2.1-or-later
#include "surfacetiles.h"

#include "cachekey.h"

#include <QRectF>

#include <cstring>
#include <memory>

namespace zol {

namespace {

// A piece may take this share of the cache at the most.
constexpr qsizetype MaxTileShare = 16;

} // namespace

// Each piece may cost at most a sixteenth of the capacity: a 4096 KiB cache keeps pieces of up to
// 256 KiB.
SurfaceTiles::SurfaceTiles(qsizetype capacityKiB)
    : m_tiles(capacityKiB)
    , m_maxTileKiB(capacityKiB / MaxTileShare)
{ }

void SurfaceTiles::keep(quint64 key, const QImage &image, qreal ratio, const QRect &logical)
{
    // The logical rectangle is scaled and widened to whole device pixels, then cut to the image.
    // At ratio 1.5, logical (1, 1, 3 x 3) becomes (1.5, 1.5, 4.5 x 4.5) and then (1, 1, 5 x 5),
    // which takes in the half-covered pixels.
    const QRect device
        = QRectF(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio, logical.height() * ratio)
              .toAlignedRect()
        & image.rect();
    // The added 1 makes a piece of under one KiB still cost something against the capacity.
    const qsizetype cost = 1 + qsizetype(device.width()) * device.height() * BytesPerPixel / BytesPerKiB;
    if (device.isEmpty() || cost > m_maxTileKiB)
        return;
    auto tile = std::make_unique<Tile>(Tile { image.copy(device), device, logical });
    // A copy that fails comes back null and is not kept; the unique_ptr then frees the piece.
    if (!tile->pixels.isNull())
        m_tiles.insert(key, tile.release(), cost);
}

const SurfaceTiles::Tile *SurfaceTiles::find(quint64 key, const QImage &image)
{
    const Tile *tile = m_tiles.object(key);
    // The image may have shrunk or changed format since the piece was kept. Such a piece is
    // refused, so that write() can copy its rows byte for byte without checks.
    if (!tile || image.isNull() || !image.rect().contains(tile->deviceRect)
        || tile->pixels.format() != image.format())
        return nullptr;
    return tile;
}

void SurfaceTiles::write(const Tile &tile, QImage &image)
{
    const QRect &device = tile.deviceRect;
    // Rows are copied as 4-byte pixels, so the piece must come from find() on this same image,
    // which has checked its place and format.
    const qsizetype rowBytes = qsizetype(device.width()) * qsizetype(sizeof(QRgb));
    const qsizetype stride = image.bytesPerLine();
    uchar *target = image.bits() + qsizetype(device.top()) * stride
        + qsizetype(device.left()) * qsizetype(sizeof(QRgb));
    // Each row is copied on its own, because the piece's rows and the image's rows can be of
    // different lengths in memory.
    for (int y = 0; y < device.height(); ++y, target += stride)
        std::memcpy(target, tile.pixels.constScanLine(y), std::size_t(rowBytes));
}

} // namespace zol
