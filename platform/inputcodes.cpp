/*
 * Translates Qt keyboard and mouse values into the 16-bit codes that controls receive, and pointer
 * codes back into Qt cursor shapes. Letters and digits pass through unchanged, and function keys
 * fall in a computed range. Other keys come from a fixed table, and unknown keys give 0.
 * Characters outside ASCII are encoded in the system code page. Only the standard pointer codes
 * have a Qt shape.
 */
#include "inputcodes.h"

#include "codepage.h"

#include <array>
#include <utility>

namespace zol {

namespace {

// Searched in order and the first match wins. Tab and Backtab share a code, and so do Return and
// Enter, so this mapping cannot be reversed.
constexpr std::array<std::pair<int, qint16>, 38> specialKeys { {
    { Qt::Key_Backspace, 8 },  { Qt::Key_Tab, 9 },        { Qt::Key_Backtab, 9 },    { Qt::Key_Clear, 12 },
    { Qt::Key_Return, 13 },    { Qt::Key_Enter, 13 },     { Qt::Key_Shift, 16 },     { Qt::Key_Control, 17 },
    { Qt::Key_Alt, 18 },       { Qt::Key_Pause, 19 },     { Qt::Key_CapsLock, 20 },  { Qt::Key_Escape, 27 },
    { Qt::Key_Space, 32 },     { Qt::Key_PageUp, 33 },    { Qt::Key_PageDown, 34 },  { Qt::Key_End, 35 },
    { Qt::Key_Home, 36 },      { Qt::Key_Left, 37 },      { Qt::Key_Up, 38 },        { Qt::Key_Right, 39 },
    { Qt::Key_Down, 40 },      { Qt::Key_Select, 41 },    { Qt::Key_Print, 42 },     { Qt::Key_Execute, 43 },
    { Qt::Key_SysReq, 44 },    { Qt::Key_Insert, 45 },    { Qt::Key_Delete, 46 },    { Qt::Key_Help, 47 },
    { Qt::Key_Meta, 91 },      { Qt::Key_Menu, 93 },      { Qt::Key_NumLock, 144 },  { Qt::Key_ScrollLock, 145 },
    { Qt::Key_Semicolon, 186 }, { Qt::Key_Equal, 187 },   { Qt::Key_Comma, 188 },    { Qt::Key_Minus, 189 },
    { Qt::Key_Period, 190 },   { Qt::Key_Slash, 191 },
} };

constexpr qint16 virtualKeyF1 = 112;
constexpr int functionKeyCount = 24;

// Indexed directly by pointer code, so each entry must sit at the position of the code noted
// beside it.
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

qint16 virtualKeyCode(int qtKey)
{
    // Qt's values for A to Z and 0 to 9 are their ASCII codes, so they are returned as they are.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qint16(qtKey);
    // Key_F1 through Key_F24 map to 112 through 135; for example, Key_F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + functionKeyCount)
        return qint16(virtualKeyF1 + (qtKey - Qt::Key_F1));
    for (const auto &[key, code] : specialKeys) {
        if (key == qtKey)
            return code;
    }
    // Keys found in no range and not in the table give 0.
    return 0;
}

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
    // Any other value, including 0 or several bits at once, falls back to the left button.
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
    // Characters from 0x80 upward go through the code page. A character it cannot hold already
    // comes back as a single '?'.
    const QByteArray bytes = CodePage::fromUnicode(QString(character));
    if (bytes.size() == 1)
        return qint16(quint8(bytes[0]));
    // A two-byte character is packed lead byte high; for example, bytes 0xB0 0xA1 give 0xB0A1,
    // which is negative as a qint16.
    if (bytes.size() == 2)
        return qint16((quint8(bytes[0]) << 8) | quint8(bytes[1]));
    // Any other length, such as none or more than two bytes, gives '?'.
    return qint16('?');
}

bool isKnownMousePointer(qint16 code)
{
    // Custom counts as known here, but cursorShape maps only the standard range.
    return (code >= MousePointerCode::Default && code <= MousePointerCode::LastStandard)
        || code == MousePointerCode::Custom;
}

std::optional<Qt::CursorShape> cursorShape(qint16 code)
{
    // This range check is what keeps the direct array index below within bounds.
    if (code < MousePointerCode::Default || code > MousePointerCode::LastStandard)
        return std::nullopt;
    return standardCursors[std::size_t(code)];
}

} // namespace zol
