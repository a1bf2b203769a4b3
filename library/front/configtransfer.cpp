// SPDX-License-Identifier: LGPL-2.1-or-later
#include "configtransfer.h"

#include "dispatch.h"
#include "font.h"
#include "libraryformat.h"
#include "recordtext.h"
#include "zerezivuids.h"

namespace zerezivu {

namespace {

using zol::DispId;
using zol::Result;
using zol::Variant;

// Names a member for the failure lists: the name the control reports for the identifier when it
// describes that member, otherwise the identifier as a decimal number, so every failed entry has
// some text.
QString memberName(zol::Dispatch &control, DispId id)
{
    const std::optional<zol::MemberDescription> member = control.member(id);
    return member ? QLatin1String(member->name) : QString::number(id);
}

// Reads properties into fields one by one; a property that cannot be read
// or converted is noted and its field kept.
class Capture
{
public:
    // Holds a reference to the control, which must outlive the Capture; failures accumulate in
    // failed in the order the calls are made.
    explicit Capture(zol::Dispatch &control)
        : m_control(control)
    { }

    QStringList failed;

    // The control's boolean becomes the record's 16-bit form through zol::toOleBool; on a failed
    // read the field keeps its old value.
    void flag(DispId id, std::int16_t &field)
    {
        if (const auto value = read(id, &Variant::toBool))
            field = zol::toOleBool(*value);
    }
    void int16(DispId id, std::int16_t &field)
    {
        if (const auto value = read(id, &Variant::toInt16))
            field = *value;
    }
    void int32(DispId id, std::int32_t &field)
    {
        if (const auto value = read(id, &Variant::toInt32))
            field = *value;
    }
    void color(DispId id, std::uint32_t &field)
    {
        if (const auto value = read(id, &Variant::toColor))
            field = *value;
    }
    void real(DispId id, double &field)
    {
        if (const auto value = read(id, &Variant::toDouble))
            field = *value;
    }
    // A failed Font read skips every font attribute, all of which keep their old values, and notes
    // only the Font member.
    void font(ConfigFont &field)
    {
        const auto font = read(DispIds::Font, &Variant::toFont);
        if (!font)
            return;
        const zol::Font &object = **font;
        field.bold = zol::toOleBool(object.bold());
        field.italic = zol::toOleBool(object.italic());
        // The name is stored as code-page bytes through RecordText so that it matches the other
        // texts of the record.
        field.name = RecordText::encode(object.name());
        // Whole points, halves to even, as the automation conversion does.
        if (const Result<qint16> size = Variant::fromDouble(object.size()).toInt16())
            field.size = size.value();
        else
            failed.append(QStringLiteral("Font.Size"));
        field.strikethrough = zol::toOleBool(object.strikethrough());
        field.underline = zol::toOleBool(object.underline());
        // Weight is copied unconverted; only the size goes through a Variant conversion that can
        // fail.
        field.weight = object.weight();
    }

private:
    // Gets the property with no arguments, then applies the given Variant conversion; either step
    // failing notes the member's name once and yields nothing, so each caller's field stays
    // untouched.
    template<typename T>
    std::optional<T> read(DispId id, Result<T> (Variant::*convert)() const)
    {
        const Result<Variant> value = m_control.invoke(id, zol::InvokeKind::PropertyGet, {});
        if (!value) {
            failed.append(memberName(m_control, id));
            return std::nullopt;
        }
        const Result<T> converted = (value.value().*convert)();
        if (!converted) {
            failed.append(memberName(m_control, id));
            return std::nullopt;
        }
        return converted.value();
    }

    zol::Dispatch &m_control;
};

// Sets properties one by one through the control's setters; a setting that
// fails is noted and the rest go on.
class Apply
{
public:
    explicit Apply(zol::Dispatch &control)
        : m_control(control)
    { }

    QStringList failed;

    // The unused name parameter makes these methods match the visitor calls that forEachProperty
    // makes.
    void flag(DispId id, const char *, std::int16_t value)
    {
        put(id, Variant::fromBool(zol::fromOleBool(value)));
    }
    void int16(DispId id, const char *, std::int16_t value) { put(id, Variant::fromInt16(value)); }
    void int32(DispId id, const char *, std::int32_t value) { put(id, Variant::fromInt32(value)); }
    void color(DispId id, const char *, std::uint32_t value) { put(id, Variant::fromColor(value)); }
    void real(DispId id, const char *, double value) { put(id, Variant::fromDouble(value)); }
    void font(const ConfigFont &value)
    {
        // A failed get passes its error on as the font result, so a failed get and a value that is
        // not a font both end in the same single note.
        const Result<Variant> property = m_control.invoke(DispIds::Font, zol::InvokeKind::PropertyGet, {});
        const Result<zol::FontPtr> font
            = property ? property.value().toFont() : Result<zol::FontPtr>(property.error());
        if (!font) {
            failed.append(memberName(m_control, DispIds::Font));
            return;
        }
        // The control's own font object, changed in place.
        zol::Font &object = *font.value();
        // The setters' results are not checked, so no attribute is reported separately; the size
        // goes back as a whole number of points, e.g. 12 becomes 12.0.
        object.setBold(zol::fromOleBool(value.bold));
        object.setItalic(zol::fromOleBool(value.italic));
        object.setName(RecordText::decode(value.name));
        object.setSize(double(value.size));
        object.setStrikethrough(zol::fromOleBool(value.strikethrough));
        object.setUnderline(zol::fromOleBool(value.underline));
        object.setWeight(value.weight);
    }
    // Invokes a method with no arguments, such as Refresh, and notes its name if the call fails.
    void call(DispId id)
    {
        if (!m_control.invoke(id, zol::InvokeKind::Method, {}))
            failed.append(memberName(m_control, id));
    }

private:
    // Each setting is a separate PropertyPut with one argument; a failure is recorded and does not
    // stop the following settings.
    void put(DispId id, const Variant &value)
    {
        if (!m_control.invoke(id, zol::InvokeKind::PropertyPut, { value }))
            failed.append(memberName(m_control, id));
    }

    zol::Dispatch &m_control;
};

} // namespace

// The read order differs from forEachProperty's, but each read fills only its own field. Notes,
// Description and Reserved are never touched, so they keep whatever the caller put in the record.
QStringList captureConfig(zol::Dispatch &control, ConfigRecord &record)
{
    Capture capture(control);
    capture.color(DispIds::BackColor, record.backColor);
    capture.flag(DispIds::Enabled, record.enabled);
    capture.int16(DispIds::MousePointer, record.mousePointer);
    capture.flag(DispIds::AutoRedraw, record.autoRedraw);
    capture.int32(DispIds::BorderWidth, record.borderWidth);
    capture.color(DispIds::BorderColor, record.borderColor);
    capture.color(DispIds::BorderLight, record.borderLight);
    capture.color(DispIds::BorderShadow, record.borderShadow);
    capture.int32(DispIds::InLineStyle, record.inLineStyle);
    capture.int32(DispIds::OutLineStyle, record.outLineStyle);
    capture.int32(DispIds::OutLineWidth, record.outLineWidth);
    capture.int32(DispIds::InLineWidth, record.inLineWidth);
    capture.font(record.font);
    capture.int32(DispIds::Decimals, record.decimals);
    capture.flag(DispIds::DecayEnabled, record.decayEnabled);
    capture.int32(DispIds::DecayRate, record.decayRate);
    capture.int32(DispIds::DecayStep, record.decayStep);
    capture.int32(DispIds::DigitNum, record.digitNum);
    capture.int32(DispIds::DigitWidth, record.digitWidth);
    capture.int32(DispIds::DigitHeight, record.digitHeight);
    capture.color(DispIds::DigitColor, record.digitColor);
    capture.int32(DispIds::DigitSeparation, record.digitSeparation);
    capture.int32(DispIds::DigitShape, record.digitShape);
    capture.int32(DispIds::DigitStyle, record.digitStyle);
    capture.real(DispIds::Value, record.value);
    capture.int32(DispIds::WheelLibrary, record.wheelLibrary);
    capture.color(DispIds::WheelColor, record.wheelColor);
    capture.int32(DispIds::WheelStep, record.wheelStep);
    capture.flag(DispIds::ResetEnabled, record.resetEnabled);
    capture.color(DispIds::ResetColor, record.resetColor);
    return capture.failed;
}

// Both AutoRedraw puts go through the same Apply, so a failure of either one appears in the
// returned list.
QStringList applyConfig(const ConfigRecord &record, zol::Dispatch &control)
{
    Apply apply(control);
    // No redraw for each of the settings that follow.
    apply.flag(DispIds::AutoRedraw, "AutoRedraw", LibraryFormat::FlagFalse);
    forEachProperty(record, apply);
    // AutoRedraw is restored only after every other property has been set, so the record's value
    // is the one left in effect.
    apply.flag(DispIds::AutoRedraw, "AutoRedraw", record.autoRedraw);
    // With AutoRedraw false, for example a record value of 0, nothing else brings the new settings
    // to the screen, so Refresh is called once. With -1 it is skipped.
    if (!zol::fromOleBool(record.autoRedraw))
        apply.call(DispIds::Refresh);
    return apply.failed;
}

} // namespace zerezivu
