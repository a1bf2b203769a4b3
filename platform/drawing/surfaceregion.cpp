// SPDX-License-Identifier: LGPL-2.1-or-later
#include "surfaceregion.h"

#include "drawingsurface.h"

#include <QList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace zol {

namespace {

// Widths and heights reach 2^32 - 1, so squares of them need more than 64 bits.
__extension__ typedef unsigned __int128 Wide;

// Corners far beyond any image are held to a range in which QRect's own
// arithmetic (a width is right - left + 1) cannot overflow; over an image
// the region stays the same.
constexpr std::int64_t coordinateLimit = 1 << 29;

QRect heldRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    const auto held
        = [](std::int64_t value) { return int(std::clamp(value, -coordinateLimit, coordinateLimit)); };
    return QRect(QPoint(held(left), held(top)), QPoint(held(right), held(bottom)));
}

// Pixel edges of a rectangle given by two corners in any order.
struct Edges
{
    std::int64_t left;
    std::int64_t top;
    std::int64_t right;
    std::int64_t bottom;

    std::int64_t width() const { return right - left; }
    std::int64_t height() const { return bottom - top; }
    bool isEmpty() const { return right == left || bottom == top; }
    QRect rect() const { return heldRect(left, top, right - 1, bottom - 1); }
};

Edges normalized(int left, int top, int right, int bottom)
{
    return Edges { std::min(left, right), std::min(top, bottom), std::max(left, right),
        std::max(top, bottom) };
}

std::uint64_t squareRoot(std::uint64_t value)
{
    auto root = std::uint64_t(std::sqrt(double(value)));
    while (Wide(root) * root > value)
        --root;
    while (Wide(root + 1) * (root + 1) <= value)
        ++root;
    return root;
}

// How many pixels an ellipse of width w and height h (both above 0) leaves
// out at each end of one row; dy is the distance of the row's centre from
// the ellipse's centre, in half pixels. A pixel belongs to the ellipse when
// its centre lies inside or on it. Whole-number arithmetic and a result that
// depends on |dy| only make the shape mirror exactly about both axes.
// Returns -1 for a row that the ellipse does not reach.
std::int64_t ellipseInset(std::int64_t w, std::int64_t h, std::int64_t dy)
{
    // In half pixels the semi-axes are w and h, and a pixel centre dx half
    // pixels from the centre lies inside when dx^2 h^2 + dy^2 w^2 <= w^2 h^2.
    const Wide hh = Wide(h) * Wide(h);
    const Wide distance = Wide(std::uint64_t(dy < 0 ? -dy : dy));
    const Wide reach = Wide(w) * Wide(w) * (hh - distance * distance) / hh;
    const auto limit = std::int64_t(squareRoot(std::uint64_t(reach)));
    // Pixel centres of an even width lie an odd number of half pixels from
    // the centre, those of an odd width an even number.
    const std::int64_t parity = (w + 1) % 2;
    const std::int64_t farthest = limit % 2 == parity ? limit : limit - 1;
    if (farthest < 0)
        return -1;
    return (w - 1 - farthest) / 2;
}

// The rectangle with each corner cut by a quarter of a cornerWidth x
// cornerHeight ellipse, the four quarters placed symmetrically about the
// rectangle's centre. The whole ellipse is the case of corners as large as
// the rectangle.
QRegion roundedRegion(const Edges &edges, std::int64_t cw, std::int64_t ch)
{
    const auto [left, top, right, bottom] = edges;
    // Centres of the upper and lower corner ellipses, in half pixels.
    const std::int64_t upperCentre = 2 * top + ch;
    const std::int64_t lowerCentre = 2 * bottom - ch;
    // Rows outside any image are never painted; they are left out, so that
    // a huge cell costs no more than the image it is cut to.
    const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
    const std::int64_t endRow = std::min<std::int64_t>(bottom, DrawingSurface::MaxImageSide);

    QList<QRect> bands;
    std::int64_t bandInset = -1;
    for (std::int64_t y = firstRow; y < endRow; ++y) {
        const std::int64_t centre = 2 * y + 1;
        std::int64_t inset = 0;
        if (centre < upperCentre || centre > lowerCentre) {
            const std::int64_t dy = centre < upperCentre ? centre - upperCentre : centre - lowerCentre;
            inset = ellipseInset(cw, ch, dy);
            // Where the corner ellipse misses the row, the straight edge
            // between the two corners still covers it.
            if (inset < 0)
                inset = cw / 2;
        }
        if (right - left - 2 * inset <= 0) {
            bandInset = -1;
            continue;
        }
        if (inset == bandInset) {
            bands.last().setBottom(int(y));
            continue;
        }
        bands.append(heldRect(left + inset, y, right - 1 - inset, y));
        bandInset = inset;
    }
    QRegion region;
    region.setRects(bands.constData(), int(bands.size()));
    return region;
}

// The rectangle with rounded corners; corners under two pixels are square.
QRegion cutRounded(const Edges &edges, std::int64_t cornerWidth, std::int64_t cornerHeight)
{
    if (edges.isEmpty())
        return QRegion();
    // The corner ellipse cannot be larger than the rectangle itself.
    const std::int64_t cw = std::clamp<std::int64_t>(cornerWidth, 0, edges.width());
    const std::int64_t ch = std::clamp<std::int64_t>(cornerHeight, 0, edges.height());
    if (cw < 2 || ch < 2)
        return QRegion(edges.rect());
    return roundedRegion(edges, cw, ch);
}

} // namespace

SurfaceRegion SurfaceRegion::rectangle(int left, int top, int right, int bottom)
{
    const Edges edges = normalized(left, top, right, bottom);
    const Shape shape { left, top, right, bottom, 0, 0 };
    if (edges.isEmpty())
        return SurfaceRegion(QRegion(), shape);
    return SurfaceRegion(QRegion(edges.rect()), shape);
}

SurfaceRegion SurfaceRegion::ellipse(int left, int top, int right, int bottom)
{
    const Edges edges = normalized(left, top, right, bottom);
    const Shape shape { left, top, right, bottom, int(std::min<std::int64_t>(edges.width(), INT_MAX)),
        int(std::min<std::int64_t>(edges.height(), INT_MAX)) };
    if (edges.isEmpty())
        return SurfaceRegion(QRegion(), shape);
    return SurfaceRegion(roundedRegion(edges, edges.width(), edges.height()), shape);
}

SurfaceRegion SurfaceRegion::roundedRectangle(
    int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    const Edges edges = normalized(left, top, right, bottom);
    const Shape shape { left, top, right, bottom, cornerWidth, cornerHeight };
    return SurfaceRegion(cutRounded(edges, cornerWidth, cornerHeight), shape);
}

QRegion SurfaceRegion::deviceRegion(qreal ratio) const
{
    if (ratio == 1.0 || m_deleted)
        return m_region;
    // Edges and corners scaled as the painter scales a rectangle, then cut
    // as at a ratio of 1.
    const auto scaled = [ratio](int value) {
        return int(std::clamp<double>(std::round(value * ratio), -coordinateLimit, coordinateLimit));
    };
    const Edges edges = normalized(
        scaled(m_shape.left), scaled(m_shape.top), scaled(m_shape.right), scaled(m_shape.bottom));
    return cutRounded(edges, scaled(m_shape.cornerWidth), scaled(m_shape.cornerHeight));
}

void SurfaceRegion::release()
{
    m_region = QRegion();
    m_deleted = true;
}

} // namespace zol
