// SPDX-License-Identifier: LGPL-2.1-or-later
#include "inputcodes.h"

#include "codepage.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <array>
#include <utility>

namespace zol {

namespace {

// Virtual-key codes of the US layout's punctuation keys.
namespace Oem {
constexpr qint16 Semicolon = 186;
constexpr qint16 Plus = 187;
constexpr qint16 Comma = 188;
constexpr qint16 Minus = 189;
constexpr qint16 Period = 190;
constexpr qint16 Slash = 191;
constexpr qint16 Tilde = 192;
constexpr qint16 OpenBracket = 219;
constexpr qint16 Backslash = 220;
constexpr qint16 CloseBracket = 221;
constexpr qint16 Quote = 222;
// The extra key beside the left Shift of ISO keyboards.
constexpr qint16 Iso102 = 226;
} // namespace Oem

constexpr qint16 virtualKeySpace = 32;
constexpr qint16 virtualKeyNumpad0 = 96;

// clang-format off
constexpr std::array<std::pair<int, qint16>, 32> specialKeys { {
    { Qt::Key_Backspace, 8 }, { Qt::Key_Tab, 9 }, { Qt::Key_Backtab, 9 }, { Qt::Key_Clear, 12 },
    { Qt::Key_Return, 13 }, { Qt::Key_Enter, 13 }, { Qt::Key_Shift, 16 }, { Qt::Key_Control, 17 },
    { Qt::Key_Alt, 18 }, { Qt::Key_Pause, 19 }, { Qt::Key_CapsLock, 20 }, { Qt::Key_Escape, 27 },
    { Qt::Key_Space, virtualKeySpace }, { Qt::Key_PageUp, 33 }, { Qt::Key_PageDown, 34 }, { Qt::Key_End, 35 },
    { Qt::Key_Home, 36 }, { Qt::Key_Left, 37 }, { Qt::Key_Up, 38 }, { Qt::Key_Right, 39 },
    { Qt::Key_Down, 40 }, { Qt::Key_Select, 41 }, { Qt::Key_Print, 42 }, { Qt::Key_Execute, 43 },
    { Qt::Key_SysReq, 44 }, { Qt::Key_Insert, 45 }, { Qt::Key_Delete, 46 }, { Qt::Key_Help, 47 },
    { Qt::Key_Meta, 91 }, { Qt::Key_Menu, 93 }, { Qt::Key_NumLock, 144 }, { Qt::Key_ScrollLock, 145 },
} };
// clang-format on

// The symbols of the US layout's printable keys, plain and shifted, as Qt
// names them: a shifted symbol gives the code of its key.
// clang-format off
constexpr std::array<std::pair<int, qint16>, 32> usSymbols { {
    { Qt::Key_Exclam, '1' }, { Qt::Key_At, '2' }, { Qt::Key_NumberSign, '3' }, { Qt::Key_Dollar, '4' },
    { Qt::Key_Percent, '5' }, { Qt::Key_AsciiCircum, '6' }, { Qt::Key_Ampersand, '7' },
    { Qt::Key_Asterisk, '8' }, { Qt::Key_ParenLeft, '9' }, { Qt::Key_ParenRight, '0' },
    { Qt::Key_Minus, Oem::Minus }, { Qt::Key_Underscore, Oem::Minus }, { Qt::Key_Equal, Oem::Plus },
    { Qt::Key_Plus, Oem::Plus }, { Qt::Key_BracketLeft, Oem::OpenBracket },
    { Qt::Key_BraceLeft, Oem::OpenBracket }, { Qt::Key_BracketRight, Oem::CloseBracket },
    { Qt::Key_BraceRight, Oem::CloseBracket }, { Qt::Key_Backslash, Oem::Backslash },
    { Qt::Key_Bar, Oem::Backslash }, { Qt::Key_Semicolon, Oem::Semicolon }, { Qt::Key_Colon, Oem::Semicolon },
    { Qt::Key_Apostrophe, Oem::Quote }, { Qt::Key_QuoteDbl, Oem::Quote }, { Qt::Key_QuoteLeft, Oem::Tilde },
    { Qt::Key_AsciiTilde, Oem::Tilde }, { Qt::Key_Comma, Oem::Comma }, { Qt::Key_Less, Oem::Comma },
    { Qt::Key_Period, Oem::Period }, { Qt::Key_Greater, Oem::Period }, { Qt::Key_Slash, Oem::Slash },
    { Qt::Key_Question, Oem::Slash },
} };
// clang-format on

// Keypad keys other than the digits, while they type (Num Lock on).
// clang-format off
constexpr std::array<std::pair<int, qint16>, 6> keypadSymbols { {
    { Qt::Key_Asterisk, 106 }, { Qt::Key_Plus, 107 }, { Qt::Key_Minus, 109 }, { Qt::Key_Period, 110 },
    { Qt::Key_Comma, 110 }, { Qt::Key_Slash, 111 },
} };
// clang-format on

// The printable keys of the main block by their Linux input code, which X
// and Wayland pass on as the keyboard's keycode less xkbKeycodeOffset. The
// place of a key decides its code, whatever layout is active.
constexpr quint32 xkbKeycodeOffset = 8;
// clang-format off
constexpr std::array<std::pair<quint32, qint16>, 49> usMainBlock { {
    { 2, '1' }, { 3, '2' }, { 4, '3' }, { 5, '4' }, { 6, '5' }, { 7, '6' }, { 8, '7' }, { 9, '8' },
    { 10, '9' }, { 11, '0' }, { 12, Oem::Minus }, { 13, Oem::Plus }, { 16, 'Q' }, { 17, 'W' }, { 18, 'E' },
    { 19, 'R' }, { 20, 'T' }, { 21, 'Y' }, { 22, 'U' }, { 23, 'I' }, { 24, 'O' }, { 25, 'P' },
    { 26, Oem::OpenBracket }, { 27, Oem::CloseBracket }, { 30, 'A' }, { 31, 'S' }, { 32, 'D' }, { 33, 'F' },
    { 34, 'G' }, { 35, 'H' }, { 36, 'J' }, { 37, 'K' }, { 38, 'L' }, { 39, Oem::Semicolon },
    { 40, Oem::Quote }, { 41, Oem::Tilde }, { 43, Oem::Backslash }, { 44, 'Z' }, { 45, 'X' }, { 46, 'C' },
    { 47, 'V' }, { 48, 'B' }, { 49, 'N' }, { 50, 'M' }, { 51, Oem::Comma }, { 52, Oem::Period },
    { 53, Oem::Slash }, { 57, virtualKeySpace }, { 86, Oem::Iso102 },
} };
// clang-format on

// The DEL character: X sends it as the text of the Delete key, which types nothing.
constexpr char16_t deleteCharacter = 0x7f;

template<typename Key, std::size_t Size>
std::optional<qint16> lookUp(const std::array<std::pair<Key, qint16>, Size> &table, Key key)
{
    for (const auto &[entry, code] : table) {
        if (entry == key)
            return code;
    }
    return std::nullopt;
}

// Whether the native scan codes of key events are X keyboard keycodes.
bool platformGivesXkbKeycodes()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

constexpr qint16 virtualKeyF1 = 112;
constexpr int functionKeyCount = 24;

constexpr std::array<Qt::CursorShape, MousePointerCode::LastStandard + 1> standardCursors {
    Qt::ArrowCursor, // 0 default
    Qt::ArrowCursor, // 1 arrow
    Qt::CrossCursor, // 2 cross
    Qt::IBeamCursor, // 3 I-beam
    Qt::ArrowCursor, // 4 icon
    Qt::SizeAllCursor, // 5 size
    Qt::SizeBDiagCursor, // 6 size NE SW
    Qt::SizeVerCursor, // 7 size N S
    Qt::SizeFDiagCursor, // 8 size NW SE
    Qt::SizeHorCursor, // 9 size W E
    Qt::UpArrowCursor, // 10 up arrow
    Qt::WaitCursor, // 11 hourglass
    Qt::ForbiddenCursor, // 12 no drop
    Qt::BusyCursor, // 13 arrow and hourglass
    Qt::WhatsThisCursor, // 14 arrow and question mark
    Qt::SizeAllCursor, // 15 size all
};

} // namespace

qint16 virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 xkbKeycode)
{
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return qint16(virtualKeyNumpad0 + (qtKey - Qt::Key_0));
        if (const auto code = lookUp(keypadSymbols, qtKey))
            return *code;
        // Without Num Lock the keypad moves the cursor: the keys' own codes.
    } else if (xkbKeycode > xkbKeycodeOffset) {
        if (const auto code = lookUp(usMainBlock, xkbKeycode - xkbKeycodeOffset))
            return *code;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qint16(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + functionKeyCount)
        return qint16(virtualKeyF1 + (qtKey - Qt::Key_F1));
    if (const auto code = lookUp(usSymbols, qtKey))
        return *code;
    return lookUp(specialKeys, qtKey).value_or(0);
}

qint16 virtualKeyCode(const QKeyEvent &event)
{
    const quint32 xkbKeycode = platformGivesXkbKeycodes() ? event.nativeScanCode() : 0;
    return virtualKeyCode(event.key(), event.modifiers(), xkbKeycode);
}

bool raisesKeyPress(QChar character) { return character.unicode() != deleteCharacter; }

qint16 shiftState(Qt::KeyboardModifiers modifiers)
{
    qint16 state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= ShiftState::Shift;
    if (modifiers & Qt::ControlModifier)
        state |= ShiftState::Ctrl;
    if (modifiers & Qt::AltModifier)
        state |= ShiftState::Alt;
    return state;
}

qint16 mouseButtons(Qt::MouseButtons buttons)
{
    qint16 state = 0;
    if (buttons & Qt::LeftButton)
        state |= MouseButton::Left;
    if (buttons & Qt::RightButton)
        state |= MouseButton::Right;
    if (buttons & Qt::MiddleButton)
        state |= MouseButton::Middle;
    return state;
}

Qt::MouseButton qtMouseButton(qint16 button)
{
    switch (button) {
    case MouseButton::Right:
        return Qt::RightButton;
    case MouseButton::Middle:
        return Qt::MiddleButton;
    default:
        return Qt::LeftButton;
    }
}

qint16 keyAsciiCode(QChar character)
{
    if (character.unicode() < 0x80)
        return qint16(character.unicode());
    const QByteArray bytes = CodePage::fromUnicode(QString(character));
    if (bytes.size() == 1)
        return qint16(quint8(bytes[0]));
    if (bytes.size() == 2)
        return qint16((quint8(bytes[0]) << 8) | quint8(bytes[1]));
    return qint16('?');
}

bool isKnownMousePointer(qint16 code)
{
    return (code >= MousePointerCode::Default && code <= MousePointerCode::LastStandard)
        || code == MousePointerCode::Custom;
}

std::optional<Qt::CursorShape> cursorShape(qint16 code)
{
    if (code < MousePointerCode::Default || code > MousePointerCode::LastStandard)
        return std::nullopt;
    return standardCursors[std::size_t(code)];
}

} // namespace zol
