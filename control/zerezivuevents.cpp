// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivu.h"

#include "controldialogs.h"
#include "controlsite.h"
#include "zerezivuids.h"

namespace zerezivu {

using zol::Variant;

// ---------------------------------------------------------------------------
// Methods and events

void ZerEzivu::reset() { (void)resetAndRaise(); }

// Zeroes the value and stops any roll before redrawing, so a Reset handler already sees the
// control at zero. The result is raise's answer, which mouseDown uses to decide whether the press
// goes on.
bool ZerEzivu::resetAndRaise()
{
    m_value = 0;
    stopRoll();
    redraw();
    zol::ArgumentList none;
    return raise(EventIds::Reset, none);
}

// Unlike reset, this leaves the value and the roll alone and raises no event; it only repaints the
// whole face and reports a change with an empty name.
void ZerEzivu::refresh()
{
    // A host asks for this when it doubts what the window shows.
    redraw(OdometerPainter::Repaint::Whole);
    reportChange(QString());
}

zol::Status ZerEzivu::showAbout()
{
    // Getting the dialogs can fail; then its error goes back to the caller and nothing is shown.
    const zol::Result<const ControlDialogs *> dialogs = controlDialogs();
    if (!dialogs)
        return dialogs.error();
    dialogs.value()->showAbout();
    return {};
}

bool ZerEzivu::raise(zol::DispId eventId, zol::ArgumentList &arguments)
{
    // With no site there is nobody to tell, so the event counts as raised and callers go on.
    // Otherwise the site's answer decides, and on a false answer every caller leaves its arguments
    // untouched.
    return !m_site || m_site->raiseEvent(eventId, arguments);
}

void ZerEzivu::click()
{
    zol::ArgumentList none;
    (void)raise(EventIds::Click, none);
}

void ZerEzivu::doubleClick()
{
    zol::ArgumentList none;
    (void)raise(EventIds::DblClick, none);
}

void ZerEzivu::keyDown(qint16 &keyCode, qint16 &shift)
{
    // The arguments follow the KeyCode, Shift order that eventTable declares. A handler may change
    // them in place, and they are copied back only when the raise succeeds. Any argument that no
    // longer converts to a 16-bit integer keeps the caller's value.
    zol::ArgumentList arguments { Variant::fromInt16(keyCode), Variant::fromInt16(shift) };
    if (!raise(EventIds::KeyDown, arguments))
        return;
    keyCode = arguments.value(0).toInt16().valueOr(keyCode);
    shift = arguments.value(1).toInt16().valueOr(shift);
}

void ZerEzivu::keyPress(qint16 &keyAscii)
{
    // KeyPress carries only KeyAscii, handled the same way: copied back on success, and kept when
    // it fails to convert.
    zol::ArgumentList arguments { Variant::fromInt16(keyAscii) };
    if (!raise(EventIds::KeyPress, arguments))
        return;
    keyAscii = arguments.value(0).toInt16().valueOr(keyAscii);
}

void ZerEzivu::keyUp(qint16 &keyCode, qint16 &shift)
{
    zol::ArgumentList arguments { Variant::fromInt16(keyCode), Variant::fromInt16(shift) };
    if (!raise(EventIds::KeyUp, arguments))
        return;
    keyCode = arguments.value(0).toInt16().valueOr(keyCode);
    shift = arguments.value(1).toInt16().valueOr(shift);
}

void ZerEzivu::raiseMouse(zol::DispId eventId, qint16 &button, qint16 &shift, float &x, float &y)
{
    // The order is Button, Shift, X, Y, matching the names eventTable gives all three mouse
    // events. Each value that fails to convert on the way back keeps what the caller passed.
    zol::ArgumentList arguments { Variant::fromInt16(button), Variant::fromInt16(shift),
        Variant::fromFloat(x), Variant::fromFloat(y) };
    if (!raise(eventId, arguments))
        return;
    button = arguments.value(0).toInt16().valueOr(button);
    shift = arguments.value(1).toInt16().valueOr(shift);
    x = arguments.value(2).toFloat().valueOr(x);
    y = arguments.value(3).toFloat().valueOr(y);
}

// The reset square is tested only while reset is enabled. Because the condition short-circuits, a
// press elsewhere never resets anything.
void ZerEzivu::mouseDown(qint16 &button, qint16 &shift, float &x, float &y)
{
    // A Reset handler that ended the control ends the press: no MouseDown.
    if (resetEnabled() && geometry().hitsResetSquare(x, y) && !resetAndRaise())
        return;
    raiseMouse(EventIds::MouseDown, button, shift, x, y);
}

void ZerEzivu::mouseMove(qint16 &button, qint16 &shift, float &x, float &y)
{
    // Moves and releases skip the reset-square test, so only a press can reset the control.
    raiseMouse(EventIds::MouseMove, button, shift, x, y);
}

void ZerEzivu::mouseUp(qint16 &button, qint16 &shift, float &x, float &y)
{
    raiseMouse(EventIds::MouseUp, button, shift, x, y);
}

} // namespace zerezivu
