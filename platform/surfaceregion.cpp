/*
 * Builds the drawing surface's clip regions from two corners given in either order, with the right
 * and bottom edges excluded. Ellipses and rounded rectangles come from Qt's elliptic regions.
 * release empties a region and marks it null, the same state a default-constructed region has.
 */
#include "surfaceregion.h"

#include <algorithm>

namespace zol {

namespace {

// Accepts the corners in either order. QRect's second point is inclusive, so one is taken off the
// larger coordinates: (10, 5, 2, 1) covers x 2..9 and y 1..4. Equal coordinates give an empty
// rectangle.
QRect normalized(int left, int top, int right, int bottom)
{
    return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                 QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
}

} // namespace

SurfaceRegion SurfaceRegion::rectangle(int left, int top, int right, int bottom)
{
    return SurfaceRegion(QRegion(normalized(left, top, right, bottom)));
}

SurfaceRegion SurfaceRegion::ellipse(int left, int top, int right, int bottom)
{
    const QRect rect = normalized(left, top, right, bottom);
    if (rect.isEmpty())
        return SurfaceRegion(QRegion());
    return SurfaceRegion(QRegion(rect, QRegion::Ellipse));
}

SurfaceRegion SurfaceRegion::roundedRectangle(int left, int top, int right, int bottom, int cornerWidth,
                                              int cornerHeight)
{
    const QRect rect = normalized(left, top, right, bottom);
    if (rect.isEmpty())
        return SurfaceRegion(QRegion());
    // The corner ellipse cannot be larger than the rectangle itself.
    const int cw = std::clamp(cornerWidth, 0, rect.width());
    const int ch = std::clamp(cornerHeight, 0, rect.height());
    // A corner below 2 pixels would give a radius of 0, so the plain rectangle is used instead.
    if (cw < 2 || ch < 2)
        return SurfaceRegion(QRegion(rect));
    // For a 20×10 rectangle with a 6×4 corner: rx 3 and ry 2. One band is narrowed by 3 at each
    // side, the other shortened by 2 at top and bottom, and the four 6×4 ellipses fill the corners
    // between them.
    const int rx = cw / 2;
    const int ry = ch / 2;
    // Two crossing bands plus the four corner ellipses.
    QRegion region(rect.adjusted(rx, 0, -rx, 0));
    region += QRegion(rect.adjusted(0, ry, 0, -ry));
    region += QRegion(QRect(rect.left(), rect.top(), cw, ch), QRegion::Ellipse);
    // right() is the last column, so the +1 puts the ellipse's right edge on it.
    region += QRegion(QRect(rect.right() - cw + 1, rect.top(), cw, ch), QRegion::Ellipse);
    region += QRegion(QRect(rect.left(), rect.bottom() - ch + 1, cw, ch), QRegion::Ellipse);
    region += QRegion(QRect(rect.right() - cw + 1, rect.bottom() - ch + 1, cw, ch), QRegion::Ellipse);
    return SurfaceRegion(region);
}

void SurfaceRegion::release()
{
    m_region = QRegion();
    m_deleted = true;
}

} // namespace zol
