#include "zerezivumembers.h"

#include "odometerenums.h"
#include "systemcolor.h"
#include "zerezivu.h"
#include "zerezivuids.h"

#include <algorithm>
#include <array>

namespace zerezivu {

using zol::MemberKind;
using zol::MemberType;

const QList<zol::MemberDescription> &memberTable()
{
    static const QList<zol::MemberDescription> members {
        { "ShowAbout", DispIds::ShowAbout, MemberKind::Method, MemberType::None },
        { "Reset", DispIds::Reset, MemberKind::Method, MemberType::None },
        { "Refresh", DispIds::Refresh, MemberKind::Method, MemberType::None },
        { "AutoRedraw", DispIds::AutoRedraw, MemberKind::Property, MemberType::Bool },
        { "Enabled", DispIds::Enabled, MemberKind::Property, MemberType::Bool },
        { "MouseIcon", DispIds::MouseIcon, MemberKind::Property, MemberType::Picture, true },
        { "MousePointer", DispIds::MousePointer, MemberKind::Property, MemberType::MousePointer },
        { "BorderWidth", DispIds::BorderWidth, MemberKind::Property, MemberType::Int32 },
        { "BorderColor", DispIds::BorderColor, MemberKind::Property, MemberType::Color },
        { "InLineStyle", DispIds::InLineStyle, MemberKind::Property, MemberType::Int32 },
        { "OutLineStyle", DispIds::OutLineStyle, MemberKind::Property, MemberType::Int32 },
        { "InLineWidth", DispIds::InLineWidth, MemberKind::Property, MemberType::Int32 },
        { "OutLineWidth", DispIds::OutLineWidth, MemberKind::Property, MemberType::Int32 },
        { "BorderLight", DispIds::BorderLight, MemberKind::Property, MemberType::Color },
        { "BorderShadow", DispIds::BorderShadow, MemberKind::Property, MemberType::Color },
        { "DigitNum", DispIds::DigitNum, MemberKind::Property, MemberType::Int32 },
        { "DigitColor", DispIds::DigitColor, MemberKind::Property, MemberType::Color },
        { "WheelColor", DispIds::WheelColor, MemberKind::Property, MemberType::Color },
        { "WheelPicture", DispIds::WheelPicture, MemberKind::Property, MemberType::Picture, true },
        { "WheelLibrary", DispIds::WheelLibrary, MemberKind::Property, MemberType::Int32 },
        { "DigitHeight", DispIds::DigitHeight, MemberKind::Property, MemberType::Int32 },
        { "Decimals", DispIds::Decimals, MemberKind::Property, MemberType::Int32 },
        { "Value", DispIds::Value, MemberKind::Property, MemberType::Double, false,
            zol::MemberFlag::Bindable | zol::MemberFlag::DefaultBind },
        { "DigitSeparation", DispIds::DigitSeparation, MemberKind::Property, MemberType::Int32 },
        { "Font", DispIds::Font, MemberKind::Property, MemberType::Font, true },
        { "DigitWidth", DispIds::DigitWidth, MemberKind::Property, MemberType::Int32 },
        { "DigitShape", DispIds::DigitShape, MemberKind::Property, MemberType::Int32 },
        { "DecayStep", DispIds::DecayStep, MemberKind::Property, MemberType::Int32 },
        { "WheelStep", DispIds::WheelStep, MemberKind::Property, MemberType::Int32 },
        { "DecayEnabled", DispIds::DecayEnabled, MemberKind::Property, MemberType::Bool },
        { "DecayRate", DispIds::DecayRate, MemberKind::Property, MemberType::Int32 },
        { "DigitStyle", DispIds::DigitStyle, MemberKind::Property, MemberType::Int32 },
        { "BackPicture", DispIds::BackPicture, MemberKind::Property, MemberType::Picture, true },
        { "BackColor", DispIds::BackColor, MemberKind::Property, MemberType::Color },
        { "ResetEnabled", DispIds::ResetEnabled, MemberKind::Property, MemberType::Bool },
        { "ResetPicture", DispIds::ResetPicture, MemberKind::Property, MemberType::Picture, true },
        { "ResetColor", DispIds::ResetColor, MemberKind::Property, MemberType::Color },
        { "hWnd", DispIds::hWnd, MemberKind::ReadOnlyProperty, MemberType::Int32 },
    };
    return members;
}

const QList<zol::EventDescription> &eventTable()
{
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

namespace {

constexpr qint64 any = 1; // with minimum > maximum: no range
constexpr qint64 none = 0;
constexpr qint64 trueValue = zol::OleTrue;
constexpr qint64 falseValue = zol::OleFalse;
constexpr qint64 buttonFace = zol::SystemColor::ButtonFace;
constexpr qint64 buttonShadow = zol::SystemColor::ButtonShadow;
constexpr qint64 raised = toNumber(LineStyle::Raised);
constexpr qint64 sunken = toNumber(LineStyle::Sunken);

} // namespace

std::span<const PropertyLimits> propertyTable()
{
    // Setter ranges, first-placement values and stored defaults, one row per
    // property; the plain properties add their field and the step after a change.
    static constexpr std::array limits {
        PropertyLimits { DispIds::AutoRedraw, any, none, trueValue, trueValue },
        PropertyLimits { DispIds::Enabled, any, none, trueValue, trueValue },
        PropertyLimits { DispIds::MousePointer, -32768, 32767, 0, 0 },
        PropertyLimits {
            DispIds::BorderWidth, 0, 1000, 1, 1, &ZerEzivu::m_borderWidth, nullptr, After::Resize },
        PropertyLimits { DispIds::BorderColor, any, none, buttonFace, buttonFace, nullptr,
            &ZerEzivu::m_borderColor, After::Redraw },
        PropertyLimits { DispIds::InLineStyle, raised, sunken, sunken, sunken, &ZerEzivu::m_inLineStyle,
            nullptr, After::Redraw },
        PropertyLimits { DispIds::OutLineStyle, raised, sunken, sunken, sunken, &ZerEzivu::m_outLineStyle,
            nullptr, After::Redraw },
        PropertyLimits {
            DispIds::InLineWidth, 0, 1000, 1, 1, &ZerEzivu::m_inLineWidth, nullptr, After::Resize },
        PropertyLimits {
            DispIds::OutLineWidth, 0, 1000, 1, 1, &ZerEzivu::m_outLineWidth, nullptr, After::Resize },
        PropertyLimits { DispIds::BorderLight, any, none, 0x00FFFFFF, 0x00FFFFFF, nullptr,
            &ZerEzivu::m_borderLight, After::Redraw },
        PropertyLimits { DispIds::BorderShadow, any, none, buttonShadow, buttonShadow, nullptr,
            &ZerEzivu::m_borderShadow, After::Redraw },
        PropertyLimits { DispIds::DigitNum, 1, 100, 10, 10, &ZerEzivu::m_digitNum, nullptr, After::Resize },
        PropertyLimits { DispIds::DigitColor, any, none, 0x0000FFFF, 0x0000FFFF, nullptr,
            &ZerEzivu::m_digitColor, After::Redraw },
        PropertyLimits { DispIds::WheelColor, any, none, 0x00FF0000, 0x00FF0000 },
        PropertyLimits { DispIds::WheelLibrary, toNumber(WheelLibrary::Custom),
            toNumber(WheelLibrary::Yellow), toNumber(WheelLibrary::Custom), toNumber(WheelLibrary::Custom) },
        PropertyLimits {
            DispIds::DigitHeight, 1, 1000, 40, 40, &ZerEzivu::m_digitHeight, nullptr, After::Resize },
        PropertyLimits { DispIds::Decimals, 0, 100, 1, 1, &ZerEzivu::m_decimals, nullptr, After::Resize },
        PropertyLimits { DispIds::Value, any, none, 0, 0 },
        PropertyLimits {
            DispIds::DigitSeparation, 0, 100, 1, 1, &ZerEzivu::m_digitSeparation, nullptr, After::Resize },
        PropertyLimits {
            DispIds::DigitWidth, 1, 1000, 20, 20, &ZerEzivu::m_digitWidth, nullptr, After::Resize },
        PropertyLimits { DispIds::DigitShape, toNumber(DigitShape::Rectangle),
            toNumber(DigitShape::RoundedRectangle), toNumber(DigitShape::Rectangle),
            toNumber(DigitShape::Rectangle), &ZerEzivu::m_digitShape, nullptr, After::Redraw },
        PropertyLimits {
            DispIds::DecayStep, 2, 100, 10, 10, &ZerEzivu::m_decayStep, nullptr, After::Nothing },
        PropertyLimits { DispIds::WheelStep, 2, 100, 5, 5, &ZerEzivu::m_wheelStep, nullptr, After::Nothing },
        PropertyLimits { DispIds::DecayEnabled, any, none, falseValue, falseValue },
        // The timer starts at 200 ms; a stored set without the key restores 100.
        PropertyLimits { DispIds::DecayRate, 0, 65535, 200, 100 },
        PropertyLimits { DispIds::DigitStyle, toNumber(DigitStyle::Plain), toNumber(DigitStyle::Sunken),
            toNumber(DigitStyle::Plain), toNumber(DigitStyle::Plain), &ZerEzivu::m_digitStyle, nullptr,
            After::Redraw },
        PropertyLimits { DispIds::BackColor, any, none, 0, 0 },
        PropertyLimits { DispIds::ResetEnabled, any, none, falseValue, falseValue },
        PropertyLimits { DispIds::ResetColor, any, none, 0x000000FF, 0x000000FF },
    };
    return limits;
}

const PropertyLimits &limitsOf(zol::DispId id)
{
    const std::span<const PropertyLimits> limits = propertyTable();
    const auto it
        = std::find_if(limits.begin(), limits.end(), [id](const PropertyLimits &l) { return l.id == id; });
    Q_ASSERT(it != limits.end());
    return *it;
}

} // namespace zerezivu
