// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "twips.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

namespace spinview {

// The client size of a window with a fixed single border and a caption whose
// outer size is given in twips; border and caption take 6 x 32 pixels at 96 dpi.
inline QSize fixedWindowClientSize(const QWidget *window, QSize outerTwips)
{
    return zol::twipsToPixels(window, outerTwips) - QSize(6, 32);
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
