// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QFont>
#include <QRect>

class ZerEzivuWidget;

namespace zol {
class ScreenFlush;
}

// Reaches into a widget for tests: timers ticked by hand and the layout of
// the control. Built for the tests only, neither shipped nor installed.
class ZerEzivuWidgetTestHook
{
public:
    static void setManualTicks(ZerEzivuWidget *widget, bool manual);
    // Delivers one tick of the roll timer; false when it would not tick.
    static bool deliverTick(ZerEzivuWidget *widget);
    static bool isRolling(const ZerEzivuWidget *widget);
    // What paces the widget's flushes and smooth motion's frames; tests
    // give it their clock.
    static zol::ScreenFlush &screenFlush(ZerEzivuWidget *widget);
    // Where the wheels were last drawn, in units of the last digit.
    static double wheelPosition(const ZerEzivuWidget *widget);
    // The reset square in the widget's pixels.
    static QRect resetSquare(const ZerEzivuWidget *widget);
    // The control's Font, and setting it on the control as the property
    // pages do.
    static QFont controlFont(const ZerEzivuWidget *widget);
    static void setControlFont(ZerEzivuWidget *widget, const QFont &font);
};
