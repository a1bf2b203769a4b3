// SPDX-License-Identifier: LGPL-2.1-or-later
#include "geometry.h"

#include "rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zerezivu {

int clampToInt(qint64 value)
{
    // Values past the int range stay at its ends: 3000000000 becomes 2147483647, never a wrapped
    // coordinate.
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

namespace {

// Products of two stored metrics fit in 64 bits, but sums of such products
// need not: figures beyond the range stay at its ends, where no size or
// place can be set anyway.
qint64 saturatedAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    // A sum overflows only when both operands share a sign, so b's sign tells which end it passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return sum;
}

qint64 saturatedSubtract(qint64 a, qint64 b)
{
    qint64 difference = 0;
    // Overflow here needs b's sign opposite to a's; a positive b means the true result is below
    // the minimum.
    if (__builtin_sub_overflow(a, b, &difference))
        return b > 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return difference;
}

qint64 saturatedMultiply(qint64 a, qint64 b)
{
    qint64 product = 0;
    // The saturated product keeps the sign it would have had: negative when exactly one factor is.
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return product;
}

} // namespace

Geometry::Geometry(const Metrics &metrics)
    : m_metrics(metrics)
{ }

qint64 Geometry::half(double value)
{
    // Text extents of absurd fonts may be past any pixel or not numbers at all.
    const double halved = zol::roundHalfEven(value / 2.0);
    // A NaN extent places text as if it had no size; infinities fall into the clamps below.
    if (std::isnan(halved))
        return 0;
    // double(max) rounds up to 2^63, so >= also catches values whose conversion to qint64 would
    // overflow.
    if (halved >= double(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    if (halved <= double(std::numeric_limits<qint64>::min()))
        return std::numeric_limits<qint64>::min();
    return qint64(halved);
}

qint64 Geometry::frame() const
{
    return qint64(m_metrics.outLineWidth) + m_metrics.borderWidth + m_metrics.inLineWidth;
}

qint64 Geometry::resetAllowance() const
{
    // The square's side is digitHeight, as in resetSquare, followed by one separation before the
    // first cell.
    return m_metrics.resetEnabled ? qint64(m_metrics.digitHeight) + m_metrics.separation : 0;
}

qint64 Geometry::width() const
{
    const qint64 n = m_metrics.digitNum;
    // Each product of two 32-bit values fits in 64 bits; only sums can overflow. With 6 cells 12
    // wide, separation 2, frame 4 and no reset: 72 + 14 + 8 = 94.
    const qint64 cells = saturatedAdd(n * m_metrics.digitWidth, (n + 1) * m_metrics.separation);
    return saturatedAdd(2 * frame() + resetAllowance(), cells);
}

qint64 Geometry::height() const
{
    return 2 * frame() + m_metrics.digitHeight + 2 * qint64(m_metrics.separation);
}

qint64 Geometry::cellLeft(qint64 index) const
{
    // With frame 4, no reset, separation 2 and width 12, cell 1 starts at 4 + 2 + 14 = 20.
    return saturatedAdd(frame() + resetAllowance() + m_metrics.separation,
        saturatedMultiply(index, qint64(m_metrics.digitWidth) + m_metrics.separation));
}

qint64 Geometry::cellTop() const { return frame() + m_metrics.separation; }

QRect Geometry::cellRect(qint64 index) const
{
    const qint64 left = cellLeft(index);
    const qint64 top = cellTop();
    // QRect's two-point form includes the bottom-right point, hence the minus one.
    return QRect(QPoint(clampToInt(left), clampToInt(top)),
        QPoint(clampToInt(saturatedAdd(left, qint64(m_metrics.digitWidth) - 1)),
            clampToInt(top + m_metrics.digitHeight - 1)));
}

QRect Geometry::resetSquare() const
{
    const qint64 corner = frame() + m_metrics.separation;
    return QRect(QPoint(clampToInt(corner), clampToInt(corner)),
        QPoint(
            clampToInt(corner + m_metrics.digitHeight - 1), clampToInt(corner + m_metrics.digitHeight - 1)));
}

bool Geometry::hitsResetSquare(double x, double y) const
{
    const double corner = double(frame() + m_metrics.separation);
    const double far = corner + m_metrics.digitHeight;
    // The far bound is corner + digitHeight itself, one pixel past resetSquare's last row and
    // column.
    return x >= corner && x <= far && y >= corner && y <= far;
}

QPoint Geometry::numeralOrigin(qint64 index, double textWidth, double textHeight) const
{
    // Centres the text: cell left 20, width 12, text 7 wide gives 20 + 6 - 4 = 22, as half(7)
    // rounds 3.5 to 4.
    const qint64 x
        = saturatedSubtract(saturatedAdd(cellLeft(index), half(m_metrics.digitWidth)), half(textWidth));
    const qint64 y = saturatedSubtract(cellTop() + half(m_metrics.digitHeight), half(textHeight));
    return QPoint(clampToInt(x), clampToInt(y));
}

Geometry::CellRange Geometry::visibleCells(qint64 imageWidth) const
{
    const qint64 count = m_metrics.digitNum;
    if (count <= 0)
        return {};
    const qint64 pitch = qint64(m_metrics.digitWidth) + m_metrics.separation;
    if (pitch <= 0)
        return { 0, std::min(count, imageWidth + 1) };
    const qint64 firstLeft = cellLeft(0);
    if (firstLeft >= imageWidth)
        return {};
    // How far the first cell's right edge lies left of the image.
    const qint64 shortfall = saturatedSubtract(0, saturatedAdd(firstLeft, m_metrics.digitWidth));
    // First left -30, width 12, pitch 14: the right edge lies at -18, and 18 / 14 + 1 = 2; cell 2
    // spans -2 to 10.
    const qint64 first = shortfall < 0 ? 0 : std::min(count, shortfall / pitch + 1);
    // Cells whose left edge lies before imageWidth: width 100, first left 6, pitch 14 gives 94 /
    // 14 + 1 = 7.
    const qint64 end = std::min(count, saturatedAdd(saturatedSubtract(imageWidth, firstLeft) / pitch, 1));
    return { first, std::max(first, end) };
}

bool Geometry::isDecimalCell(qint64 index, qint64 digitNum, qint64 decimals)
{
    // With 6 cells and 2 decimals, cells 4 and 5 qualify; with 0 decimals none does.
    return index > digitNum - decimals - 1;
}

} // namespace zerezivu
