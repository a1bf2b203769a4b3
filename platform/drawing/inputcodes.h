// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

#include <QCursor>
#include <QtGlobal>

#include <optional>

class QKeyEvent;

namespace zol {

// Input codes of the classic automation platform.
namespace ShiftState {
inline constexpr qint16 Shift = 1;
inline constexpr qint16 Ctrl = 2;
inline constexpr qint16 Alt = 4;
} // namespace ShiftState

namespace MouseButton {
inline constexpr qint16 Left = 1;
inline constexpr qint16 Right = 2;
inline constexpr qint16 Middle = 4;
} // namespace MouseButton

namespace MousePointerCode {
inline constexpr qint16 Default = 0;
inline constexpr qint16 LastStandard = 15;
inline constexpr qint16 Custom = 99;
} // namespace MousePointerCode

// Virtual-key code of a key (F1 is 112, A is 65, [ is 219): the code of the
// key on a US keyboard, the same whatever Shift does; 0 for keys without one.
// It comes from xkbKeycode, the X keyboard keycode, where one is given and
// names a printable key, else from the Qt key, a shifted symbol giving the
// code of its key (Shift+1 types '!', whose key is 49). Keypad keys, with
// Qt::KeypadModifier, give the keypad's codes (digits 96 to 105).
ZOLPLATFORM_EXPORT qint16 virtualKeyCode(
    int qtKey, Qt::KeyboardModifiers modifiers = {}, quint32 xkbKeycode = 0);
// Of a key event: its native scan code counts on platforms whose scan codes
// are X keyboard keycodes (X11 and Wayland); Qt's offscreen events carry none.
ZOLPLATFORM_EXPORT qint16 virtualKeyCode(const QKeyEvent &event);
// Whether a character of a key event's text is typed, so raises KeyPress:
// not DEL, which X gives as the text of the Delete key.
ZOLPLATFORM_EXPORT bool raisesKeyPress(QChar character);
ZOLPLATFORM_EXPORT qint16 shiftState(Qt::KeyboardModifiers modifiers);
ZOLPLATFORM_EXPORT qint16 mouseButtons(Qt::MouseButtons buttons);
ZOLPLATFORM_EXPORT Qt::MouseButton qtMouseButton(qint16 button);

// The character code of a typed character in the code page: the byte for a
// single-byte character, lead byte and trail byte for a double-byte one.
ZOLPLATFORM_EXPORT qint16 keyAsciiCode(QChar character);

// Whether the site knows a mouse-pointer code.
ZOLPLATFORM_EXPORT bool isKnownMousePointer(qint16 code);
// Cursor shape of a standard code (0 to 15); nullopt for other codes.
ZOLPLATFORM_EXPORT std::optional<Qt::CursorShape> cursorShape(qint16 code);

} // namespace zol
