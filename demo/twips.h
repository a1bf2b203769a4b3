#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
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

// The client size of a window with a fixed single border and a caption whose
// outer size is given in twips; border and caption take 6 x 32 pixels at 96 dpi.
inline QSize fixedWindowClientSize(const QWidget *window, QSize outerTwips)
{
    return twipsToPixels(window, outerTwips) - QSize(6, 32);
}

// Places the window in the middle of the primary screen's free area.
inline void centreOnPrimaryScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect placed(QPoint(), window->frameSize());
        placed.moveCenter(screen->availableGeometry().center());
        window->move(placed.topLeft());
    }
}

} // namespace spinview
