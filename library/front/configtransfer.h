// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "configrecord.h"
#include "zerezivuids.h"

#include <QStringList>

namespace zol {
class Dispatch;
}

namespace zerezivu {

// CaptureConfig: reads every field of the record but Notes, Description and
// Reserved from the control, through its dispatch interface, the font size
// rounded to whole points (halves to even). A property that cannot be read
// leaves its field as it was; the names of such properties are returned.
[[nodiscard]] QStringList captureConfig(zol::Dispatch &control, ConfigRecord &record);

// ApplyConfig: sets the control's properties from the record through its
// setters: AutoRedraw false first; BackColor, Enabled, MousePointer; the
// border and line properties; the attributes of the control's own font
// object, changed in place; the digit properties and Decimals; the decay,
// reset and wheel properties; Value; AutoRedraw to the record's value; and
// Refresh when that is false. A setting that fails is skipped and the rest
// go on; the names of the failed ones are returned.
[[nodiscard]] QStringList applyConfig(const ConfigRecord &record, zol::Dispatch &control);

// Every property a record holds but AutoRedraw, with its identifier and name,
// in the order applyConfig sets them: visitor.flag, int16, int32, color or
// real(id, name, value), and visitor.font(value).
template<typename Visitor>
void forEachProperty(const ConfigRecord &record, Visitor &visitor)
{
    visitor.color(DispIds::BackColor, "BackColor", record.backColor);
    visitor.flag(DispIds::Enabled, "Enabled", record.enabled);
    visitor.int16(DispIds::MousePointer, "MousePointer", record.mousePointer);
    visitor.int32(DispIds::BorderWidth, "BorderWidth", record.borderWidth);
    visitor.color(DispIds::BorderColor, "BorderColor", record.borderColor);
    visitor.color(DispIds::BorderLight, "BorderLight", record.borderLight);
    visitor.color(DispIds::BorderShadow, "BorderShadow", record.borderShadow);
    visitor.int32(DispIds::InLineStyle, "InLineStyle", record.inLineStyle);
    visitor.int32(DispIds::OutLineStyle, "OutLineStyle", record.outLineStyle);
    visitor.int32(DispIds::OutLineWidth, "OutLineWidth", record.outLineWidth);
    visitor.int32(DispIds::InLineWidth, "InLineWidth", record.inLineWidth);
    visitor.font(record.font);
    visitor.int32(DispIds::DigitNum, "DigitNum", record.digitNum);
    visitor.int32(DispIds::DigitWidth, "DigitWidth", record.digitWidth);
    visitor.int32(DispIds::DigitHeight, "DigitHeight", record.digitHeight);
    visitor.int32(DispIds::DigitSeparation, "DigitSeparation", record.digitSeparation);
    visitor.int32(DispIds::DigitShape, "DigitShape", record.digitShape);
    visitor.int32(DispIds::DigitStyle, "DigitStyle", record.digitStyle);
    visitor.color(DispIds::DigitColor, "DigitColor", record.digitColor);
    visitor.int32(DispIds::Decimals, "Decimals", record.decimals);
    visitor.flag(DispIds::DecayEnabled, "DecayEnabled", record.decayEnabled);
    visitor.int32(DispIds::DecayRate, "DecayRate", record.decayRate);
    visitor.int32(DispIds::DecayStep, "DecayStep", record.decayStep);
    visitor.flag(DispIds::ResetEnabled, "ResetEnabled", record.resetEnabled);
    visitor.color(DispIds::ResetColor, "ResetColor", record.resetColor);
    visitor.int32(DispIds::WheelLibrary, "WheelLibrary", record.wheelLibrary);
    visitor.color(DispIds::WheelColor, "WheelColor", record.wheelColor);
    visitor.int32(DispIds::WheelStep, "WheelStep", record.wheelStep);
    visitor.real(DispIds::Value, "Value", record.value);
}

} // namespace zerezivu
