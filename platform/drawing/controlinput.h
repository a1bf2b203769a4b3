// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

#include <QtCore/qnamespace.h>

#include <functional>

class QHoverEvent;
class QKeyEvent;
class QMouseEvent;
class QSinglePointEvent;

namespace zol {

class ControlObject;

// Turns Qt's mouse and key events into a control's input notifications, as a
// site passes them on. A handler of any notification may end the control:
// the control is asked for again before each one, and once it is gone the
// rest of the input goes nowhere.
class ZOLPLATFORM_EXPORT ControlInput
{
public:
    // The control while it may still hear of input, else nullptr.
    using LiveControl = std::function<ControlObject *()>;

    explicit ControlInput(LiveControl liveControl);

    void mousePress(const QMouseEvent &event);
    // Click follows MouseUp when the button went down and up inside.
    void mouseRelease(const QMouseEvent &event, bool inside);
    void mouseMove(const QMouseEvent &event);
    // A pointer moving over the control with no button down.
    void hoverMove(const QHoverEvent &event);
    void mouseDoubleClick();
    // KeyDown, then KeyPress for each typed character of the event's text.
    void keyPress(const QKeyEvent &event);
    // KeyUp; an auto-repeated release raises nothing.
    void keyRelease(const QKeyEvent &event);

private:
    using MouseNotification = void (ControlObject::*)(qint16 &, qint16 &, float &, float &);
    void forwardMouse(
        const QSinglePointEvent &event, Qt::MouseButtons buttons, MouseNotification notification);

    LiveControl m_liveControl;
    bool m_pressInside = false;
};

} // namespace zol
