// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QRect>

#include <algorithm>

namespace zol {

// QRect's union, intersection and containment, inline: QRect's own are
// calls into the library, and every roll tick asks each of them a few
// times. All take valid rectangles.

// Whether `inner` lies inside `outer`.
inline bool rectWithin(const QRect &inner, const QRect &outer)
{
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top()
        && inner.bottom() <= outer.bottom();
}

// Whether the two share a pixel.
inline bool rectsOverlap(const QRect &a, const QRect &b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The pixels both hold; an empty rectangle where they share none.
inline QRect rectIntersection(const QRect &a, const QRect &b)
{
    if (!rectsOverlap(a, b))
        return {};
    return QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
        QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
}

// The bounds of both; a null `a` (nothing yet) gives `b`.
inline QRect rectUnion(const QRect &a, const QRect &b)
{
    if (a.isNull())
        return b;
    return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
        QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

} // namespace zol
