// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QByteArray>
#include <QCache>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

#include <memory>
#include <span>

class QPainter;

namespace zol {

// Polygons' pixels kept as rectangles of one colour each: the frame's
// polygons come back at every repaint with the same vertices and colours.
// Counted in rectangles; the least recently used polygons go beyond the
// capacity.
class PolygonRasters
{
public:
    // A polygon's pixels as rectangles of one colour each, relative to the
    // top-left of its bounding box.
    struct Raster
    {
        struct Run
        {
            QRect rectangle;
            QRgb colour;
            // The same colour, made once rather than at every fill.
            QColor fill;
        };
        QPoint topLeft;
        QList<Run> runs;
    };

    explicit PolygonRasters(qsizetype capacity);

    // A polygon's key: its vertices, its bounding box and its colours.
    static QByteArray key(std::span<const QPoint> vertices, const QRect &bounds, QRgb edge, QRgb fill);
    // The raster kept under `key`, or null.
    const Raster *find(const QByteArray &key);
    // Keeps a raster, unless it alone costs more than the whole cache.
    void keep(const QByteArray &key, std::unique_ptr<Raster> raster);

    // The runs of a polygon drawn into `shape`, an image of its bounding
    // box placed at `topLeft`; null if the shape is null or has partly
    // covered pixels.
    static std::unique_ptr<Raster> rasterise(const QImage &shape, QPoint topLeft);
    // Fills the runs through a painter, which brings its clip and ratio.
    static void paint(const Raster &raster, QPainter &painter);
    // Writes the runs straight into an RGB32 image at a whole ratio, as
    // the painter's fill would with no clip, without a call per run.
    static void fill(const Raster &raster, QImage &image, int ratio);

    qsizetype count() const { return m_rasters.count(); }
    qsizetype totalCost() const { return m_rasters.totalCost(); }

private:
    QCache<QByteArray, Raster> m_rasters;
};

} // namespace zol
