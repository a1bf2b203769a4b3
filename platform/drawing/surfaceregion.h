// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

#include <QRegion>

namespace zol {

// A clip region object of the drawing surface. Selecting it as the clip gives
// the surface its own copy, so a region may be deleted right after.
class ZOLPLATFORM_EXPORT SurfaceRegion
{
public:
    SurfaceRegion() = default;

    // Pixels left <= x < right, top <= y < bottom.
    static SurfaceRegion rectangle(int left, int top, int right, int bottom);
    // The ellipse inscribed in the rectangle.
    static SurfaceRegion ellipse(int left, int top, int right, int bottom);
    // The rectangle with corners rounded by an ellipse of the given size.
    static SurfaceRegion roundedRectangle(
        int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);

    bool isNull() const { return m_deleted; }
    // The pixels of the shape at a ratio of 1, in logical pixels.
    const QRegion &region() const { return m_region; }
    // The same shape cut from a surface of the given device pixel ratio, in
    // device pixels: a curved edge is as fine as the device, not made of
    // whole logical pixels. At a ratio of 1 it is region().
    QRegion deviceRegion(qreal ratio) const;
    // Frees the region; using it afterwards is an error of the caller.
    void release();

private:
    // The shape as made: its edges and the size of its corner ellipses (0
    // for square corners).
    struct Shape
    {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        int cornerWidth = 0;
        int cornerHeight = 0;
    };

    SurfaceRegion(QRegion region, const Shape &shape)
        : m_region(std::move(region))
        , m_shape(shape)
        , m_deleted(false)
    { }

    QRegion m_region;
    Shape m_shape;
    bool m_deleted = true;
};

} // namespace zol
