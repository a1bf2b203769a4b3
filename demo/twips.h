#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

#include <cmath>

namespace spinview {

// Window layouts are given in twips (1/1440 inch); the widget's logical
// resolution turns them into pixels, per axis.
inline int twipsToPixelsX(const QWidget *widget, int twips)
{
    return int(std::lround(twips * widget->logicalDpiX() / 1440.0));
}

inline int twipsToPixelsY(const QWidget *widget, int twips)
{
    return int(std::lround(twips * widget->logicalDpiY() / 1440.0));
}

inline QSize twipsToPixels(const QWidget *widget, QSize twips)
{
    return QSize(twipsToPixelsX(widget, twips.width()), twipsToPixelsY(widget, twips.height()));
}

inline QRect twipsToPixels(const QWidget *widget, const QRect &twips)
{
    return QRect(twipsToPixelsX(widget, twips.x()), twipsToPixelsY(widget, twips.y()),
        twipsToPixelsX(widget, twips.width()), twipsToPixelsY(widget, twips.height()));
}

} // namespace spinview
