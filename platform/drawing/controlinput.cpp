// SPDX-License-Identifier: LGPL-2.1-or-later
#include "controlinput.h"

#include "controlobject.h"
#include "inputcodes.h"

#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace zol {

ControlInput::ControlInput(LiveControl liveControl)
    : m_liveControl(std::move(liveControl))
{ }

// Converts the buttons, the modifiers and the position into the control's types, then calls the
// given member notification on the live control; an ended control gets nothing.
void ControlInput::forwardMouse(
    const QSinglePointEvent &event, Qt::MouseButtons buttons, MouseNotification notification)
{
    ControlObject *control = m_liveControl();
    if (!control)
        return;
    // The control gets its own copies: a handler may change them.
    qint16 button = mouseButtons(buttons);
    qint16 shift = shiftState(event.modifiers());
    float x = float(event.position().x());
    float y = float(event.position().y());
    (control->*notification)(button, shift, x, y);
}

void ControlInput::mousePress(const QMouseEvent &event)
{
    m_pressInside = true;
    // Press and release pass event.button(), the one button that changed, while moves pass
    // event.buttons(), every button held.
    forwardMouse(event, event.button(), &ControlObject::mouseDown);
}

void ControlInput::mouseRelease(const QMouseEvent &event, bool inside)
{
    // Computed before MouseUp, with m_pressInside reset at once, so Click needs a press since the
    // last release and a release inside; a release with no press before it raises none.
    const bool clicked = m_pressInside && inside;
    m_pressInside = false;
    forwardMouse(event, event.button(), &ControlObject::mouseUp);
    // A MouseUp handler that ended the control ends the input here.
    if (ControlObject *control = m_liveControl(); control && clicked)
        control->click();
}

void ControlInput::mouseMove(const QMouseEvent &event)
{
    forwardMouse(event, event.buttons(), &ControlObject::mouseMove);
}

void ControlInput::hoverMove(const QHoverEvent &event)
{
    forwardMouse(event, Qt::NoButton, &ControlObject::mouseMove);
}

void ControlInput::mouseDoubleClick()
{
    if (ControlObject *control = m_liveControl())
        control->doubleClick();
}

void ControlInput::keyPress(const QKeyEvent &event)
{
    ControlObject *control = m_liveControl();
    if (!control)
        return;
    qint16 keyCode = virtualKeyCode(event);
    qint16 shift = shiftState(event.modifiers());
    // KeyDown goes once per event; the loop then asks for the control again before each KeyPress,
    // because this handler may have ended it.
    control->keyDown(keyCode, shift);
    // Each character that raisesKeyPress accepts raises its own KeyPress, so text with two such
    // characters gives two KeyPress calls.
    for (const QChar character : event.text()) {
        if (!raisesKeyPress(character))
            continue;
        // A handler that ended the control ends the input here.
        control = m_liveControl();
        if (!control)
            break;
        qint16 keyAscii = keyAsciiCode(character);
        control->keyPress(keyAscii);
    }
}

void ControlInput::keyRelease(const QKeyEvent &event)
{
    ControlObject *control = m_liveControl();
    // keyPress sends KeyDown for every auto-repeat, but only the final release raises KeyUp.
    if (!control || event.isAutoRepeat())
        return;
    qint16 keyCode = virtualKeyCode(event);
    qint16 shift = shiftState(event.modifiers());
    control->keyUp(keyCode, shift);
}

} // namespace zol
