#pragma once

#include "configrecord.h"

#include <QStringList>

namespace zol {
class Dispatch;
}

namespace zerezivu {

// CaptureConfig: reads every field of the record but Notes, Description and
// Reserved from the control, through its dispatch interface, the font size
// rounded to whole points (halves to even). A property that cannot be read
// leaves its field as it was; the names of such properties are returned.
QStringList captureConfig(zol::Dispatch &control, ConfigRecord &record);

// ApplyConfig: sets the control's properties from the record through its
// setters: AutoRedraw false first; BackColor, Enabled, MousePointer; the
// border and line properties; the attributes of the control's own font
// object, changed in place; the digit properties and Decimals; the decay,
// reset and wheel properties; Value; AutoRedraw to the record's value; and
// Refresh when that is false. A setting that fails is skipped and the rest
// go on; the names of the failed ones are returned.
QStringList applyConfig(const ConfigRecord &record, zol::Dispatch &control);

} // namespace zerezivu
