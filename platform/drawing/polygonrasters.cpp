// SPDX-License-Identifier: LGPL-2.1-or-later
#include "polygonrasters.h"

#include "cachekey.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace zol {

// The capacity is the cache's largest total cost, counted as keep counts it: one per run plus one
// per raster.
PolygonRasters::PolygonRasters(qsizetype capacity)
    : m_rasters(capacity)
{ }

QByteArray PolygonRasters::key(std::span<const QPoint> vertices, const QRect &bounds, QRgb edge, QRgb fill)
{
    // Two coordinates a vertex, four for the box.
    constexpr qsizetype BoundsInts = 4;
    QByteArray key;
    // Room for two ints per vertex, four for the box and two colours: with 4-byte ints and
    // colours, a triangle's key takes (6 + 4) × 4 + 2 × 4 = 48 bytes.
    key.reserve(qsizetype(sizeof(int) * (2 * vertices.size() + BoundsInts) + 2 * sizeof(QRgb)));
    for (const QPoint &vertex : vertices) {
        appendRaw(key, vertex.x());
        appendRaw(key, vertex.y());
    }
    appendRaw(key, bounds.left());
    appendRaw(key, bounds.top());
    appendRaw(key, bounds.width());
    appendRaw(key, bounds.height());
    appendRaw(key, edge);
    appendRaw(key, fill);
    return key;
}

// The raster stays owned by the cache and becomes its most recently used; a later keep may evict
// it and leave the pointer dangling.
const PolygonRasters::Raster *PolygonRasters::find(const QByteArray &key) { return m_rasters.object(key); }

void PolygonRasters::keep(const QByteArray &key, std::unique_ptr<Raster> raster)
{
    // A rectangle a run, and one for the raster itself.
    const qsizetype cost = raster->runs.size() + 1;
    // A raster that is not inserted is freed when `raster` goes out of scope; one that is inserted
    // passes to the cache, which replaces any raster kept under the same key.
    if (cost <= m_rasters.maxCost())
        m_rasters.insert(key, raster.release(), cost);
}

std::unique_ptr<PolygonRasters::Raster> PolygonRasters::rasterise(const QImage &shape, QPoint topLeft)
{
    if (shape.isNull())
        return nullptr;
    auto raster = std::make_unique<Raster>();
    raster->topLeft = topLeft;
    // Runs of one colour along each row; a run that continues one of the
    // row above with the same ends and colour grows that one downwards.
    QList<qsizetype> above;
    QList<qsizetype> current;
    for (int y = 0; y < shape.height(); ++y) {
        // Each scan line is read as QRgb, so the shape must be an image of 32 bits a pixel.
        const auto *line = reinterpret_cast<const QRgb *>(shape.constScanLine(y));
        current.clear();
        int x = 0;
        while (x < shape.width()) {
            const QRgb colour = line[x];
            const int alpha = qAlpha(colour);
            // Fully transparent pixels are outside the polygon and make no run.
            if (alpha == 0) {
                ++x;
                continue;
            }
            // One partly covered pixel drops the whole raster, even after runs were built.
            if (alpha != 255)
                return nullptr; // not a plain shape: drawn directly
            const int start = x;
            // A run ends at the first pixel whose colour or alpha differs.
            while (x < shape.width() && line[x] == colour)
                ++x;
            const QRect row(start, y, x - start, 1);
            qsizetype joined = -1;
            // Only runs that reached the row just above are candidates. For example, red at x 2 to
            // 5 on rows 0 and 1 becomes one run (2, 0, 4 × 2).
            for (const qsizetype index : std::as_const(above)) {
                Raster::Run &run = raster->runs[index];
                if (run.colour == colour && run.rectangle.left() == row.left()
                    && run.rectangle.right() == row.right()) {
                    run.rectangle.setBottom(y);
                    joined = index;
                    break;
                }
            }
            if (joined < 0) {
                raster->runs.append({ row, colour, QColor::fromRgb(colour) });
                joined = raster->runs.size() - 1;
            }
            current.append(joined);
        }
        // This row's runs become the candidates for the next row; `current` is cleared at the top
        // of the loop.
        std::swap(above, current);
    }
    // A shape with no opaque pixels gives a raster with no runs, not null.
    return raster;
}

void PolygonRasters::paint(const Raster &raster, QPainter &painter)
{
    for (const Raster::Run &run : raster.runs)
        painter.fillRect(run.rectangle.translated(raster.topLeft), run.fill);
}

void PolygonRasters::fill(const Raster &raster, QImage &image, int ratio)
{
    // The runs are opaque: filling one writes its colour into every device
    // pixel it covers.
    const QRect area = image.rect();
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const Raster::Run &run : raster.runs) {
        const QRect logical = run.rectangle.translated(raster.topLeft);
        // A run at logical (3, 2) of 4 × 1 becomes device (6, 4) of 8 × 2 at ratio 2. Intersecting
        // it with the image clips it, and an empty intersection fills no rows.
        const QRect device = QRect(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
                                 logical.height() * ratio)
            & area;
        for (int y = device.top(); y <= device.bottom(); ++y) {
            // The stride covers any padding at the end of each line.
            auto *line = reinterpret_cast<QRgb *>(bits + qsizetype(y) * stride);
            std::fill(line + device.left(), line + device.right() + 1, run.colour);
        }
    }
}

} // namespace zol
