#include "geometry.h"

#include "rounding.h"

#include <algorithm>
#include <limits>

namespace zerezivu {

int clampToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Geometry::Geometry(const Metrics &metrics)
    : m_metrics(metrics)
{ }

qint64 Geometry::half(double value) { return qint64(zol::roundHalfEven(value / 2.0)); }

qint64 Geometry::frame() const
{
    return qint64(m_metrics.outLineWidth) + m_metrics.borderWidth + m_metrics.inLineWidth;
}

qint64 Geometry::resetAllowance() const
{
    return m_metrics.resetEnabled ? qint64(m_metrics.digitHeight) + m_metrics.separation : 0;
}

qint64 Geometry::width() const
{
    const qint64 n = m_metrics.digitNum;
    return 2 * frame() + resetAllowance() + n * m_metrics.digitWidth + (n + 1) * m_metrics.separation;
}

qint64 Geometry::height() const
{
    return 2 * frame() + m_metrics.digitHeight + 2 * qint64(m_metrics.separation);
}

qint64 Geometry::cellLeft(qint64 index) const
{
    return frame() + resetAllowance() + m_metrics.separation
        + index * (qint64(m_metrics.digitWidth) + m_metrics.separation);
}

qint64 Geometry::cellTop() const { return frame() + m_metrics.separation; }

QRect Geometry::cellRect(qint64 index) const
{
    const qint64 left = cellLeft(index);
    const qint64 top = cellTop();
    return QRect(QPoint(clampToInt(left), clampToInt(top)),
        QPoint(clampToInt(left + m_metrics.digitWidth - 1), clampToInt(top + m_metrics.digitHeight - 1)));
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
    return x >= corner && x <= far && y >= corner && y <= far;
}

QPoint Geometry::numeralOrigin(qint64 index, double textWidth, double textHeight) const
{
    const qint64 x = cellLeft(index) + half(m_metrics.digitWidth) - half(textWidth);
    const qint64 y = cellTop() + half(m_metrics.digitHeight) - half(textHeight);
    return QPoint(clampToInt(x), clampToInt(y));
}

bool Geometry::isDecimalCell(qint64 index, qint64 digitNum, qint64 decimals)
{
    return index > digitNum - decimals - 1;
}

} // namespace zerezivu
