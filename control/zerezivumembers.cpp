// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivumembers.h"

#include "odometerenums.h"
#include "systemcolor.h"
#include "zerezivu.h"
#include "zerezivuids.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zerezivu {

using zol::MemberKind;
using zol::MemberType;

namespace {

// Because any is 1 and none is 0, a row written as { any, none, ... } has a minimum above its
// maximum, so accepts returns true for every value.
constexpr qint64 any = 1; // with minimum > maximum: no range
constexpr qint64 none = 0;
// Boolean rows hold the OLE true and false numbers, so initNew turns a first-placement value into
// an OleBool with a plain cast.
constexpr qint64 trueValue = zol::OleTrue;
constexpr qint64 falseValue = zol::OleFalse;
// System colour constants go in as plain numbers, like every other colour default.
constexpr qint64 buttonFace = zol::SystemColor::ButtonFace;
constexpr qint64 buttonShadow = zol::SystemColor::ButtonShadow;
// The line-style rows use these two numbers as their minimum and maximum, and sunken is also the
// starting value of both.
constexpr qint64 raised = toNumber(LineStyle::Raised);
constexpr qint64 sunken = toNumber(LineStyle::Sunken);

// A method has no limits, so it appears in memberTable but never in propertyTable.
MemberRow method(const char *name, zol::DispId id)
{
    return { { name, id, MemberKind::Method, MemberType::None }, std::nullopt };
}

// Pictures and the font are put by reference and have no limits.
MemberRow object(const char *name, zol::DispId id, MemberType type)
{
    // Without limits, these rows are absent from propertyTable, and limitsOf must not be asked for
    // them.
    return { { name, id, MemberKind::Property, type, true }, std::nullopt };
}

// The limits do not carry the id when they are written; it is copied in here, so the id is given
// only once per row.
MemberRow property(
    const char *name, zol::DispId id, MemberType type, PropertyLimits limits, zol::MemberFlags flags = {})
{
    // The copied id is what limitsOf matches on.
    limits.id = id;
    return { { name, id, MemberKind::Property, type, false, flags }, limits };
}

} // namespace

// The array order is the slot order that memberTable hands out, so moving a row moves its slot.
// Each limits row reads as minimum, maximum, first placement, stored default, and for plain
// properties also the field and the step. For example, DigitNum accepts 1 to 100, starts at 10 and
// resizes after a change. A row with no field, such as WheelColor, is set by its own code in
// initNew and readProperties.
std::span<const MemberRow> memberRows()
{
    // Setter ranges, first-placement values and stored defaults; the plain
    // properties add their field and the step after a change.
    static const std::array rows {
        method("ShowAbout", DispIds::ShowAbout),
        method("Reset", DispIds::Reset),
        method("Refresh", DispIds::Refresh),
        property("AutoRedraw", DispIds::AutoRedraw, MemberType::Bool, { any, none, trueValue, trueValue }),
        property("Enabled", DispIds::Enabled, MemberType::Bool, { any, none, trueValue, trueValue }),
        object("MouseIcon", DispIds::MouseIcon, MemberType::Picture),
        property("MousePointer", DispIds::MousePointer, MemberType::MousePointer, { -32768, 32767, 0, 0 }),
        property("BorderWidth", DispIds::BorderWidth, MemberType::Int32,
            { 0, 1000, 1, 1, &ZerEzivu::m_borderWidth, nullptr, After::Resize }),
        property("BorderColor", DispIds::BorderColor, MemberType::Color,
            { any, none, buttonFace, buttonFace, nullptr, &ZerEzivu::m_borderColor, After::Redraw }),
        property("InLineStyle", DispIds::InLineStyle, MemberType::Int32,
            { raised, sunken, sunken, sunken, &ZerEzivu::m_inLineStyle, nullptr, After::Redraw }),
        property("OutLineStyle", DispIds::OutLineStyle, MemberType::Int32,
            { raised, sunken, sunken, sunken, &ZerEzivu::m_outLineStyle, nullptr, After::Redraw }),
        property("InLineWidth", DispIds::InLineWidth, MemberType::Int32,
            { 0, 1000, 1, 1, &ZerEzivu::m_inLineWidth, nullptr, After::Resize }),
        property("OutLineWidth", DispIds::OutLineWidth, MemberType::Int32,
            { 0, 1000, 1, 1, &ZerEzivu::m_outLineWidth, nullptr, After::Resize }),
        property("BorderLight", DispIds::BorderLight, MemberType::Color,
            { any, none, 0x00FFFFFF, 0x00FFFFFF, nullptr, &ZerEzivu::m_borderLight, After::Redraw }),
        property("BorderShadow", DispIds::BorderShadow, MemberType::Color,
            { any, none, buttonShadow, buttonShadow, nullptr, &ZerEzivu::m_borderShadow, After::Redraw }),
        property("DigitNum", DispIds::DigitNum, MemberType::Int32,
            { 1, 100, 10, 10, &ZerEzivu::m_digitNum, nullptr, After::Resize }),
        property("DigitColor", DispIds::DigitColor, MemberType::Color,
            { any, none, 0x0000FFFF, 0x0000FFFF, nullptr, &ZerEzivu::m_digitColor, After::Redraw }),
        property("WheelColor", DispIds::WheelColor, MemberType::Color, { any, none, 0x00FF0000, 0x00FF0000 }),
        object("WheelPicture", DispIds::WheelPicture, MemberType::Picture),
        property("WheelLibrary", DispIds::WheelLibrary, MemberType::Int32,
            { toNumber(WheelLibrary::Custom), toNumber(WheelLibrary::Yellow), toNumber(WheelLibrary::Custom),
                toNumber(WheelLibrary::Custom) }),
        property("DigitHeight", DispIds::DigitHeight, MemberType::Int32,
            { 1, 1000, 40, 40, &ZerEzivu::m_digitHeight, nullptr, After::Resize }),
        property("Decimals", DispIds::Decimals, MemberType::Int32,
            { 0, 100, 1, 1, &ZerEzivu::m_decimals, nullptr, After::Resize }),
        property("Value", DispIds::Value, MemberType::Double, { any, none, 0, 0 },
            zol::MemberFlag::Bindable | zol::MemberFlag::DefaultBind),
        property("DigitSeparation", DispIds::DigitSeparation, MemberType::Int32,
            { 0, 100, 1, 1, &ZerEzivu::m_digitSeparation, nullptr, After::Resize }),
        object("Font", DispIds::Font, MemberType::Font),
        property("DigitWidth", DispIds::DigitWidth, MemberType::Int32,
            { 1, 1000, 20, 20, &ZerEzivu::m_digitWidth, nullptr, After::Resize }),
        property("DigitShape", DispIds::DigitShape, MemberType::Int32,
            { toNumber(DigitShape::Rectangle), toNumber(DigitShape::RoundedRectangle),
                toNumber(DigitShape::Rectangle), toNumber(DigitShape::Rectangle), &ZerEzivu::m_digitShape,
                nullptr, After::Redraw }),
        property("DecayStep", DispIds::DecayStep, MemberType::Int32,
            { 2, 100, 10, 10, &ZerEzivu::m_decayStep, nullptr, After::Nothing }),
        property("WheelStep", DispIds::WheelStep, MemberType::Int32,
            { 2, 100, 5, 5, &ZerEzivu::m_wheelStep, nullptr, After::Nothing }),
        property(
            "DecayEnabled", DispIds::DecayEnabled, MemberType::Bool, { any, none, falseValue, falseValue }),
        // The timer starts at 200 ms; a stored set without the key restores 100.
        property("DecayRate", DispIds::DecayRate, MemberType::Int32, { 0, 65535, 200, 100 }),
        property("DigitStyle", DispIds::DigitStyle, MemberType::Int32,
            { toNumber(DigitStyle::Plain), toNumber(DigitStyle::Sunken), toNumber(DigitStyle::Plain),
                toNumber(DigitStyle::Plain), &ZerEzivu::m_digitStyle, nullptr, After::Redraw }),
        object("BackPicture", DispIds::BackPicture, MemberType::Picture),
        property("BackColor", DispIds::BackColor, MemberType::Color, { any, none, 0, 0 }),
        property(
            "ResetEnabled", DispIds::ResetEnabled, MemberType::Bool, { any, none, falseValue, falseValue }),
        object("ResetPicture", DispIds::ResetPicture, MemberType::Picture),
        property("ResetColor", DispIds::ResetColor, MemberType::Color, { any, none, 0x000000FF, 0x000000FF }),
        MemberRow {
            { "hWnd", DispIds::hWnd, MemberKind::ReadOnlyProperty, MemberType::Int32 }, std::nullopt },
    };
    // The array is a function-local static that lives until the program ends, so the returned span
    // stays valid.
    return rows;
}

const QList<zol::MemberDescription> &memberTable()
{
    // The list is built once, on the first call, from memberRows, so it cannot drift from the
    // rows. C++ runs that initialisation only once, even when several threads call at the same
    // time.
    static const QList<zol::MemberDescription> members = [] {
        QList<zol::MemberDescription> list;
        for (const MemberRow &row : memberRows())
            list.append(row.description);
        return list;
    }();
    return members;
}

const QList<zol::EventDescription> &eventTable()
{
    // Argument names are listed in the order the event methods put values into their argument
    // lists. An empty list means the event carries no arguments.
    static const QList<zol::EventDescription> events {
        { "Reset", EventIds::Reset, {} },
        { "Click", EventIds::Click, {} },
        { "DblClick", EventIds::DblClick, {} },
        { "KeyDown", EventIds::KeyDown, { "KeyCode", "Shift" } },
        { "KeyPress", EventIds::KeyPress, { "KeyAscii" } },
        { "KeyUp", EventIds::KeyUp, { "KeyCode", "Shift" } },
        { "MouseDown", EventIds::MouseDown, { "Button", "Shift", "X", "Y" } },
        { "MouseMove", EventIds::MouseMove, { "Button", "Shift", "X", "Y" } },
        { "MouseUp", EventIds::MouseUp, { "Button", "Shift", "X", "Y" } },
    };
    return events;
}

std::span<const PropertyLimits> propertyTable()
{
    // Only rows that have limits are copied, so methods, pictures, the font and hWnd are left out.
    // The vector is static, so the span returned below stays valid.
    static const std::vector<PropertyLimits> limits = [] {
        std::vector<PropertyLimits> list;
        for (const MemberRow &row : memberRows()) {
            if (row.limits)
                list.push_back(*row.limits);
        }
        return list;
    }();
    return limits;
}

// A linear search over propertyTable in which the first matching id wins.
const PropertyLimits &limitsOf(zol::DispId id)
{
    const std::span<const PropertyLimits> limits = propertyTable();
    const auto it
        = std::find_if(limits.begin(), limits.end(), [id](const PropertyLimits &l) { return l.id == id; });
    // Callers must pass an identifier whose row has limits; this assert checks that in debug
    // builds.
    Q_ASSERT(it != limits.end());
    return *it;
}

} // namespace zerezivu
