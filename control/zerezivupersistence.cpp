// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivu.h"

#include "controldialogs.h"
#include "controlsite.h"
#include "odometerenums.h"
#include "propertybag.h"
#include "skippederror.h"
#include "timer.h"
#include "zerezivuids.h"
#include "zerezivumembers.h"

#include <optional>

namespace zerezivu {

using zol::DispError;
using zol::PicturePtr;
using zol::Result;
using zol::Status;
using zol::Variant;

namespace {

// The member's name is the key of its stored item, so renaming a member changes which item is read
// and written. An identifier absent from memberTable gives an empty key.
QString nameOf(zol::DispId id)
{
    for (const zol::MemberDescription &member : memberTable()) {
        if (member.id == id)
            return QLatin1String(member.name);
    }
    return {};
}

// Turns the row's stored default into a Variant of the member's type, so every default reaches the
// bag in the same type as its value. For example, DecayRate's 100 becomes an Int32 and
// AutoRedraw's OLE true becomes Bool true. The id must have limits, because limitsOf asserts on
// that.
Variant storedDefault(zol::DispId id, zol::MemberType type)
{
    const qint64 value = limitsOf(id).storedDefault;
    switch (type) {
    case zol::MemberType::Bool:
        return Variant::fromBool(value != 0);
    case zol::MemberType::Color:
        return Variant::fromColor(zol::OleColor(value));
    case zol::MemberType::Double:
        return Variant::fromDouble(double(value));
    case zol::MemberType::Int16:
    case zol::MemberType::MousePointer:
        return Variant::fromInt16(qint16(value));
    default:
        // Int32 and every type not listed above are stored as 32-bit numbers.
        return Variant::fromInt32(qint32(value));
    }
}

// One stored item read with its default and converted; nullopt when either
// fails, so the caller leaves its field alone.
template<typename T>
std::optional<T> readItem(const zol::PropertyBag &bag, zol::DispId id, const Variant &defaultValue,
    Result<T> (Variant::*convert)() const)
{
    // An item that is missing from the bag comes back as the default passed in; this is how a set
    // without the DecayRate key restores 100.
    const Result<Variant> stored = bag.read(nameOf(id), defaultValue);
    if (!stored)
        return std::nullopt;
    const Result<T> converted = (stored.value().*convert)();
    if (!converted)
        return std::nullopt;
    return converted.value();
}

void readInt(const zol::PropertyBag &bag, zol::DispId id, qint32 &field)
{
    if (const auto value = readItem(bag, id, storedDefault(id, zol::MemberType::Int32), &Variant::toInt32))
        field = *value;
}

void readColor(const zol::PropertyBag &bag, zol::DispId id, zol::OleColor &field)
{
    if (const auto value = readItem(bag, id, storedDefault(id, zol::MemberType::Color), &Variant::toColor))
        field = *value;
}

void readBool(const zol::PropertyBag &bag, zol::DispId id, zol::OleBool &field)
{
    // The value read is a plain bool, so it is turned back into the OLE form that the fields hold.
    if (const auto value = readItem(bag, id, storedDefault(id, zol::MemberType::Bool), &Variant::toBool))
        field = zol::toOleBool(*value);
}

void readPicture(const zol::PropertyBag &bag, zol::DispId id, PicturePtr &field)
{
    // Pictures have no limits row, so their default is a null picture rather than a storedDefault
    // value.
    if (const auto value = readItem(bag, id, Variant::fromPicture(nullptr), &Variant::toPicture))
        field = *value;
}

void writeItem(zol::PropertyBag &bag, zol::DispId id, const Variant &value, const Variant &defaultValue)
{
    // Each write stands alone: a failing one is skipped.
    zol::skipError(bag.write(nameOf(id), value, defaultValue), "saving a property");
}

void writeInt(zol::PropertyBag &bag, zol::DispId id, qint32 value)
{
    writeItem(bag, id, Variant::fromInt32(value), storedDefault(id, zol::MemberType::Int32));
}

void writeColor(zol::PropertyBag &bag, zol::DispId id, zol::OleColor value)
{
    writeItem(bag, id, Variant::fromColor(value), storedDefault(id, zol::MemberType::Color));
}

void writeBool(zol::PropertyBag &bag, zol::DispId id, zol::OleBool value)
{
    // Any nonzero OleBool is saved as true.
    writeItem(bag, id, Variant::fromBool(value != zol::OleFalse), storedDefault(id, zol::MemberType::Bool));
}

void writePicture(zol::PropertyBag &bag, zol::DispId id, const PicturePtr &value)
{
    writeItem(bag, id, Variant::fromPicture(value), Variant::fromPicture(nullptr));
}

} // namespace

// ---------------------------------------------------------------------------
// First placement, restore, save, end of life

void ZerEzivu::initNew()
{
    // The font and the back colour live in the site, so they are set only when there is one;
    // without a site, both are skipped.
    if (m_site) {
        zol::skipError(m_site->setControlFont(m_site->ambientFont()), "taking the ambient font");
        m_site->setBackColor(limitsOf(zerezivu::DispIds::BackColor).firstPlacement);
    }
    m_backPicture.reset();
    // Every plain property takes its starting value from the table, so adding a plain property
    // needs no line here. The numbers are cast to the field's type.
    for (const PropertyLimits &row : propertyTable()) {
        if (row.intField)
            this->*row.intField = qint32(row.firstPlacement);
        else if (row.colorField)
            this->*row.colorField = zol::OleColor(row.firstPlacement);
    }
    // These properties have no field pointer in their rows, so each one is set here from its
    // first-placement number.
    const auto first = [](zol::DispId id) { return limitsOf(id).firstPlacement; };
    m_autoRedraw = zol::OleBool(first(DispIds::AutoRedraw));
    m_value = double(first(DispIds::Value));
    m_wheelColor = zol::OleColor(first(DispIds::WheelColor));
    m_wheelPicture.reset();
    m_wheelLibrary = qint32(first(DispIds::WheelLibrary));
    m_decayEnabled = zol::OleBool(first(DispIds::DecayEnabled));
    m_resetEnabled = zol::OleBool(first(DispIds::ResetEnabled));
    m_resetPicture.reset();
    m_resetColor = zol::OleColor(first(DispIds::ResetColor));
    // The timer's interval, Enabled, MousePointer and MouseIcon stay as the
    // timer and the site start; layout follows the size notification.
}

// The site's items come first, then the fields. WheelLibrary must be read before the code below
// decides where the wheel picture comes from, and the single resize at the end lays out all the
// restored sizes at once.
void ZerEzivu::readProperties(const zol::PropertyBag &bag)
{
    // Every item goes straight into its field, the site or the timer,
    // without range checks; an item that fails keeps its value.
    if (m_site) {
        // Properties held by the site are restored only when there is a site; without one, their
        // stored items are not read.
        if (const auto color = readItem(bag, DispIds::BackColor,
                storedDefault(DispIds::BackColor, zol::MemberType::Color), &Variant::toColor))
            m_site->setBackColor(*color);
        if (const auto icon
            = readItem(bag, DispIds::MouseIcon, Variant::fromPicture(nullptr), &Variant::toPicture))
            zol::skipError(m_site->setMouseIcon(*icon), "restoring MouseIcon");
        if (const auto pointer = readItem(bag, DispIds::MousePointer,
                storedDefault(DispIds::MousePointer, zol::MemberType::Int16), &Variant::toInt16))
            zol::skipError(m_site->setMousePointer(*pointer), "restoring MousePointer");
        if (const auto enabled = readItem(bag, DispIds::Enabled,
                storedDefault(DispIds::Enabled, zol::MemberType::Bool), &Variant::toBool))
            zol::skipError(m_site->setControlEnabled(*enabled), "restoring Enabled");
        // The font's default is the site's ambient font, which is the same default writeProperties
        // passes, so a font left equal to it can round-trip without being stored.
        if (const auto font
            = readItem(bag, DispIds::Font, Variant::fromFont(m_site->ambientFont()), &Variant::toFont))
            zol::skipError(m_site->setControlFont(*font), "restoring Font");
    }
    readBool(bag, DispIds::AutoRedraw, m_autoRedraw);
    readPicture(bag, DispIds::BackPicture, m_backPicture);
    if (const auto value = readItem(
            bag, DispIds::Value, storedDefault(DispIds::Value, zol::MemberType::Double), &Variant::toDouble))
        m_value = *value;
    readColor(bag, DispIds::BorderColor, m_borderColor);
    readInt(bag, DispIds::BorderWidth, m_borderWidth);
    readColor(bag, DispIds::BorderLight, m_borderLight);
    readColor(bag, DispIds::BorderShadow, m_borderShadow);
    readInt(bag, DispIds::InLineStyle, m_inLineStyle);
    readInt(bag, DispIds::InLineWidth, m_inLineWidth);
    readInt(bag, DispIds::OutLineStyle, m_outLineStyle);
    readInt(bag, DispIds::OutLineWidth, m_outLineWidth);
    readInt(bag, DispIds::Decimals, m_decimals);
    readBool(bag, DispIds::DecayEnabled, m_decayEnabled);
    // DecayRate has no field. The timer's current interval serves as the starting value, and the
    // result goes back into the timer. With no timer, the stored rate is not read.
    if (m_timer) {
        qint32 rate = m_timer->interval();
        readInt(bag, DispIds::DecayRate, rate);
        m_timer->setInterval(rate); // refuses what a timer cannot hold
    }
    readInt(bag, DispIds::DecayStep, m_decayStep);
    readColor(bag, DispIds::DigitColor, m_digitColor);
    readInt(bag, DispIds::DigitHeight, m_digitHeight);
    readInt(bag, DispIds::DigitNum, m_digitNum);
    readInt(bag, DispIds::DigitWidth, m_digitWidth);
    readInt(bag, DispIds::DigitSeparation, m_digitSeparation);
    readInt(bag, DispIds::DigitShape, m_digitShape);
    readInt(bag, DispIds::DigitStyle, m_digitStyle);
    readBool(bag, DispIds::ResetEnabled, m_resetEnabled);
    readPicture(bag, DispIds::ResetPicture, m_resetPicture);
    readColor(bag, DispIds::ResetColor, m_resetColor);
    readInt(bag, DispIds::WheelStep, m_wheelStep);
    readInt(bag, DispIds::WheelLibrary, m_wheelLibrary);
    readColor(bag, DispIds::WheelColor, m_wheelColor);
    // With a preset chosen, the wheel picture comes from the preset and any stored WheelPicture is
    // ignored; only Custom reads it from the bag.
    if (m_wheelLibrary != toNumber(WheelLibrary::Custom))
        // A preset that cannot be loaded leaves the picture as it was.
        zol::skipError(applyWheelPreset(), "loading the stored wheel preset");
    else
        readPicture(bag, DispIds::WheelPicture, m_wheelPicture);
    // Layout runs once, after every size and width is in place, instead of after each item.
    resize();
}

// Each item is written under the key readProperties reads it from, and with the same default it
// would be restored with. The order of writes differs from the order of reads, which does not
// matter because items are found by name.
void ZerEzivu::writeProperties(zol::PropertyBag &bag)
{
    if (m_site) {
        // As in restore, the site's properties are saved only when there is a site.
        writeColor(bag, DispIds::BackColor, m_site->backColor());
        writePicture(bag, DispIds::MouseIcon, m_site->mouseIcon());
        writeItem(bag, DispIds::MousePointer, Variant::fromInt16(m_site->mousePointer()),
            storedDefault(DispIds::MousePointer, zol::MemberType::Int16));
        writeBool(bag, DispIds::Enabled, zol::toOleBool(m_site->controlEnabled()));
        writeItem(bag, DispIds::Font, Variant::fromFont(m_site->controlFont()),
            Variant::fromFont(m_site->ambientFont()));
    }
    writeBool(bag, DispIds::AutoRedraw, m_autoRedraw);
    writePicture(bag, DispIds::BackPicture, backPicture());
    writeItem(bag, DispIds::Value, Variant::fromDouble(m_value),
        storedDefault(DispIds::Value, zol::MemberType::Double));
    writeColor(bag, DispIds::BorderColor, m_borderColor);
    writeColor(bag, DispIds::BorderLight, m_borderLight);
    writeColor(bag, DispIds::BorderShadow, m_borderShadow);
    writeInt(bag, DispIds::BorderWidth, m_borderWidth);
    writeInt(bag, DispIds::InLineStyle, m_inLineStyle);
    writeInt(bag, DispIds::InLineWidth, m_inLineWidth);
    writeInt(bag, DispIds::OutLineStyle, m_outLineStyle);
    writeInt(bag, DispIds::OutLineWidth, m_outLineWidth);
    writeInt(bag, DispIds::Decimals, m_decimals);
    writeBool(bag, DispIds::DecayEnabled, m_decayEnabled);
    // DecayRate has no field, because restore puts it into the timer, so its value comes from
    // decayRate().
    writeInt(bag, DispIds::DecayRate, decayRate());
    writeInt(bag, DispIds::DecayStep, m_decayStep);
    writeColor(bag, DispIds::DigitColor, m_digitColor);
    writeInt(bag, DispIds::DigitHeight, m_digitHeight);
    writeInt(bag, DispIds::DigitNum, m_digitNum);
    // Restore reads DigitWidth, so save writes it too: otherwise a changed
    // wheel width would be lost with every save.
    writeInt(bag, DispIds::DigitWidth, m_digitWidth);
    writeInt(bag, DispIds::DigitSeparation, m_digitSeparation);
    writeInt(bag, DispIds::DigitShape, m_digitShape);
    writeInt(bag, DispIds::DigitStyle, m_digitStyle);
    writeBool(bag, DispIds::ResetEnabled, m_resetEnabled);
    writePicture(bag, DispIds::ResetPicture, resetPicture());
    writeColor(bag, DispIds::ResetColor, m_resetColor);
    // WheelLibrary is always saved, because restore needs it to choose between the preset and a
    // stored picture.
    writeInt(bag, DispIds::WheelLibrary, m_wheelLibrary);
    writeColor(bag, DispIds::WheelColor, m_wheelColor);
    writeInt(bag, DispIds::WheelStep, m_wheelStep);
    // A preset's picture comes back from its number alone.
    if (m_wheelLibrary == toNumber(WheelLibrary::Custom))
        writePicture(bag, DispIds::WheelPicture, wheelPicture());
}

// Drops all three pictures and stops the roll, then closes the About dialog only if the dialogs
// were ever loaded.
void ZerEzivu::endOfLife()
{
    m_wheelPicture.reset();
    m_backPicture.reset();
    m_resetPicture.reset();
    stopRoll();
    // Nothing to close while no dialog was ever loaded.
    if (const ControlDialogs *dialogs = loadedControlDialogs())
        dialogs->unloadAbout();
}

// Unlike endOfLife, this only closes the About dialog; the pictures and the roll stay as they are.
void ZerEzivu::endRequested()
{
    if (const ControlDialogs *dialogs = loadedControlDialogs())
        dialogs->unloadAbout();
}

} // namespace zerezivu
