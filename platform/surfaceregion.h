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
    const QRegion &region() const { return m_region; }
    // Frees the region; using it afterwards is an error of the caller.
    void release();

private:
    explicit SurfaceRegion(QRegion region)
        : m_region(std::move(region))
        , m_deleted(false)
    { }

    QRegion m_region;
    bool m_deleted = true;
};

} // namespace zol
