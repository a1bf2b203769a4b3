#include "zerezivu.h"

#include "aboutdialog.h"
#include "bitmapresources.h"
#include "controlsite.h"
#include "digittext.h"
#include "drawingsurface.h"
#include "odometerpainter.h"
#include "propertybag.h"
#include "propertypage.h"
#include "timer.h"
#include "twips.h"
#include "zerezivuids.h"
#include "zerezivumembers.h"
#include "zerezivupages.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <type_traits>

namespace zerezivu {

using zol::DispError;
using zol::PicturePtr;
using zol::Result;
using zol::Status;
using zol::Variant;

namespace {

std::atomic<int> liveObjectCount { 0 };

const QString timerName = QStringLiteral("timLater");

QString nameOf(zol::DispId id)
{
    for (const zol::MemberDescription &member : memberTable()) {
        if (member.id == id)
            return QLatin1String(member.name);
    }
    return {};
}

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
        return Variant::fromInt32(qint32(value));
    }
}

// One stored item read with its default and converted; nullopt when either
// fails, so the caller leaves its field alone.
template<typename T>
std::optional<T> readItem(const zol::PropertyBag &bag, zol::DispId id, const Variant &defaultValue,
    Result<T> (Variant::*convert)() const)
{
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
    if (const auto value = readItem(bag, id, storedDefault(id, zol::MemberType::Bool), &Variant::toBool))
        field = zol::toOleBool(*value);
}

void readPicture(const zol::PropertyBag &bag, zol::DispId id, PicturePtr &field)
{
    if (const auto value = readItem(bag, id, Variant::fromPicture(nullptr), &Variant::toPicture))
        field = *value;
}

void writeItem(zol::PropertyBag &bag, zol::DispId id, const Variant &value, const Variant &defaultValue)
{
    // Each write stands alone: a failing one is skipped.
    (void)bag.write(nameOf(id), value, defaultValue);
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
    writeItem(bag, id, Variant::fromBool(value != zol::OleFalse), storedDefault(id, zol::MemberType::Bool));
}

void writePicture(zol::PropertyBag &bag, zol::DispId id, const PicturePtr &value)
{
    writeItem(bag, id, Variant::fromPicture(value), Variant::fromPicture(nullptr));
}

qint32 toTwips(qint64 pixels, double twipsPerPixel, bool *ok)
{
    const double twips = zol::pixelsToTwips(double(pixels), twipsPerPixel);
    *ok = pixels >= 0 && twips <= double(std::numeric_limits<qint32>::max());
    return *ok ? qint32(twips) : 0;
}

} // namespace

ZerEzivu::ZerEzivu() { ++liveObjectCount; }

ZerEzivu::~ZerEzivu()
{
    if (m_timer)
        m_timer->setTickHandler({});
    --liveObjectCount;
}

int ZerEzivu::liveObjects() { return liveObjectCount.load(); }

QList<zol::MemberDescription> ZerEzivu::members() const { return memberTable(); }

QList<zol::EventDescription> ZerEzivu::events() const { return eventTable(); }

QStringList ZerEzivu::propertyPages() const
{
    QStringList pages;
    for (const PageEntry &page : zerezivu::propertyPages())
        pages.append(QLatin1String(page.name));
    pages.append(QLatin1String(zol::StandardFontPageName));
    return pages;
}

void ZerEzivu::setSite(zol::ControlSite *site)
{
    m_site = site;
    if (!m_site)
        return;
    m_timer = m_site->createTimer(timerName);
    m_timer->setEnabled(false);
    m_timer->setTickHandler([this] { timerTick(); });
}

// ---------------------------------------------------------------------------
// First placement, restore, save, end of life

void ZerEzivu::initNew()
{
    if (m_site) {
        (void)m_site->setControlFont(m_site->ambientFont());
        m_site->setBackColor(limitsOf(zerezivu::DispIds::BackColor).firstPlacement);
    }
    m_backPicture.reset();
    const auto first = [](zol::DispId id) { return limitsOf(id).firstPlacement; };
    m_autoRedraw = zol::OleBool(first(DispIds::AutoRedraw));
    m_decimals = qint32(first(DispIds::Decimals));
    m_value = double(first(DispIds::Value));
    m_borderWidth = qint32(first(DispIds::BorderWidth));
    m_borderColor = zol::OleColor(first(DispIds::BorderColor));
    m_borderLight = zol::OleColor(first(DispIds::BorderLight));
    m_borderShadow = zol::OleColor(first(DispIds::BorderShadow));
    m_inLineStyle = qint32(first(DispIds::InLineStyle));
    m_inLineWidth = qint32(first(DispIds::InLineWidth));
    m_outLineStyle = qint32(first(DispIds::OutLineStyle));
    m_outLineWidth = qint32(first(DispIds::OutLineWidth));
    m_digitNum = qint32(first(DispIds::DigitNum));
    m_digitColor = zol::OleColor(first(DispIds::DigitColor));
    m_digitHeight = qint32(first(DispIds::DigitHeight));
    m_digitStyle = qint32(first(DispIds::DigitStyle));
    m_digitWidth = qint32(first(DispIds::DigitWidth));
    m_digitShape = qint32(first(DispIds::DigitShape));
    m_digitSeparation = qint32(first(DispIds::DigitSeparation));
    m_wheelColor = zol::OleColor(first(DispIds::WheelColor));
    m_wheelPicture.reset();
    m_wheelLibrary = qint32(first(DispIds::WheelLibrary));
    m_wheelStep = qint32(first(DispIds::WheelStep));
    m_decayStep = qint32(first(DispIds::DecayStep));
    m_decayEnabled = zol::OleBool(first(DispIds::DecayEnabled));
    m_resetEnabled = zol::OleBool(first(DispIds::ResetEnabled));
    m_resetPicture.reset();
    m_resetColor = zol::OleColor(first(DispIds::ResetColor));
    // The timer's interval, Enabled, MousePointer and MouseIcon stay as the
    // timer and the site start; layout follows the size notification.
}

void ZerEzivu::readProperties(const zol::PropertyBag &bag)
{
    // Every item goes straight into its field, the site or the timer,
    // without range checks; an item that fails keeps its value.
    if (m_site) {
        if (const auto color = readItem(bag, DispIds::BackColor,
                storedDefault(DispIds::BackColor, zol::MemberType::Color), &Variant::toColor))
            m_site->setBackColor(*color);
        if (const auto icon
            = readItem(bag, DispIds::MouseIcon, Variant::fromPicture(nullptr), &Variant::toPicture))
            (void)m_site->setMouseIcon(*icon);
        if (const auto pointer = readItem(bag, DispIds::MousePointer,
                storedDefault(DispIds::MousePointer, zol::MemberType::Int16), &Variant::toInt16))
            (void)m_site->setMousePointer(*pointer);
        if (const auto enabled = readItem(bag, DispIds::Enabled,
                storedDefault(DispIds::Enabled, zol::MemberType::Bool), &Variant::toBool))
            (void)m_site->setControlEnabled(*enabled);
        if (const auto font
            = readItem(bag, DispIds::Font, Variant::fromFont(m_site->ambientFont()), &Variant::toFont))
            (void)m_site->setControlFont(*font);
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
    if (m_wheelLibrary != 0)
        (void)applyWheelPreset(); // a preset that cannot be loaded leaves the picture as it was
    else
        readPicture(bag, DispIds::WheelPicture, m_wheelPicture);
    resize();
}

void ZerEzivu::writeProperties(zol::PropertyBag &bag)
{
    if (m_site) {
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
    writeInt(bag, DispIds::WheelLibrary, m_wheelLibrary);
    writeColor(bag, DispIds::WheelColor, m_wheelColor);
    writeInt(bag, DispIds::WheelStep, m_wheelStep);
    // A preset's picture comes back from its number alone.
    if (m_wheelLibrary == 0)
        writePicture(bag, DispIds::WheelPicture, wheelPicture());
}

void ZerEzivu::endOfLife()
{
    m_wheelPicture.reset();
    m_backPicture.reset();
    m_resetPicture.reset();
    stopRoll();
    AboutDialog::unload();
}

void ZerEzivu::sizeChanged() { resize(); }

// ---------------------------------------------------------------------------
// Setters

void ZerEzivu::afterSet(After after)
{
    if (!autoRedraw())
        return;
    if (after == After::Resize)
        resize();
    else if (after == After::Redraw)
        redraw();
}

void ZerEzivu::setRanged(zol::DispId id, qint32 &field, qint32 value, After after)
{
    if (!limitsOf(id).accepts(value))
        return;
    field = value;
    afterSet(after);
}

void ZerEzivu::setColorField(zol::OleColor &field, zol::OleColor value, After after)
{
    field = value;
    afterSet(after);
}

bool ZerEzivu::reportChange(const QString &property) { return !m_site || m_site->propertyChanged(property); }

void ZerEzivu::setAutoRedraw(bool autoRedraw)
{
    m_autoRedraw = zol::toOleBool(autoRedraw);
    if (autoRedraw)
        resize();
}

void ZerEzivu::setBorderWidth(qint32 width)
{
    setRanged(DispIds::BorderWidth, m_borderWidth, width, After::Resize);
}

void ZerEzivu::setBorderColor(zol::OleColor color) { setColorField(m_borderColor, color, After::Redraw); }

void ZerEzivu::setInLineStyle(qint32 style)
{
    setRanged(DispIds::InLineStyle, m_inLineStyle, style, After::Redraw);
}

void ZerEzivu::setOutLineStyle(qint32 style)
{
    setRanged(DispIds::OutLineStyle, m_outLineStyle, style, After::Redraw);
}

void ZerEzivu::setInLineWidth(qint32 width)
{
    setRanged(DispIds::InLineWidth, m_inLineWidth, width, After::Resize);
}

void ZerEzivu::setOutLineWidth(qint32 width)
{
    setRanged(DispIds::OutLineWidth, m_outLineWidth, width, After::Resize);
}

void ZerEzivu::setBorderLight(zol::OleColor color) { setColorField(m_borderLight, color, After::Redraw); }

void ZerEzivu::setBorderShadow(zol::OleColor color) { setColorField(m_borderShadow, color, After::Redraw); }

void ZerEzivu::setDigitNum(qint32 count) { setRanged(DispIds::DigitNum, m_digitNum, count, After::Resize); }

void ZerEzivu::setDigitColor(zol::OleColor color) { setColorField(m_digitColor, color, After::Redraw); }

void ZerEzivu::setWheelColor(zol::OleColor color)
{
    if (m_wheelLibrary > 0)
        return;
    m_wheelColor = color;
    m_wheelPicture.reset();
    afterSet(After::Redraw);
}

PicturePtr ZerEzivu::pictureField(PicturePtr &field)
{
    if (!field)
        field = zol::Picture::createEmpty();
    return field;
}

PicturePtr ZerEzivu::wheelPicture() { return pictureField(m_wheelPicture); }

void ZerEzivu::setWheelPicture(const PicturePtr &picture)
{
    if (m_wheelLibrary > 0)
        return;
    m_wheelPicture = picture;
    afterSet(After::Redraw);
}

void ZerEzivu::setWheelLibrary(qint32 preset)
{
    if (!limitsOf(DispIds::WheelLibrary).accepts(preset))
        return;
    m_wheelLibrary = preset;
    if (preset > 0)
        (void)applyWheelPreset();
    afterSet(After::Redraw);
}

Status ZerEzivu::applyWheelPreset()
{
    // Presets 1 to 4 are the bitmaps numbered 2 to 5.
    Result<PicturePtr> picture = loadBitmapResource(m_wheelLibrary + 1);
    if (!picture)
        return picture.error();
    m_wheelPicture = picture.value();
    return {};
}

void ZerEzivu::setDigitHeight(qint32 height)
{
    setRanged(DispIds::DigitHeight, m_digitHeight, height, After::Resize);
}

void ZerEzivu::setDecimals(qint32 decimals)
{
    setRanged(DispIds::Decimals, m_decimals, decimals, After::Resize);
}

void ZerEzivu::setDigitSeparation(qint32 separation)
{
    setRanged(DispIds::DigitSeparation, m_digitSeparation, separation, After::Resize);
}

void ZerEzivu::setDigitWidth(qint32 width)
{
    setRanged(DispIds::DigitWidth, m_digitWidth, width, After::Resize);
}

void ZerEzivu::setDigitShape(qint32 shape)
{
    setRanged(DispIds::DigitShape, m_digitShape, shape, After::Redraw);
}

void ZerEzivu::setDecayStep(qint32 step) { setRanged(DispIds::DecayStep, m_decayStep, step, After::Nothing); }

void ZerEzivu::setWheelStep(qint32 step) { setRanged(DispIds::WheelStep, m_wheelStep, step, After::Nothing); }

void ZerEzivu::setDecayEnabled(bool enabled)
{
    m_decayEnabled = zol::toOleBool(enabled);
    stopRoll();
}

void ZerEzivu::setDigitStyle(qint32 style)
{
    setRanged(DispIds::DigitStyle, m_digitStyle, style, After::Redraw);
}

PicturePtr ZerEzivu::backPicture() { return pictureField(m_backPicture); }

void ZerEzivu::setBackPicture(const PicturePtr &picture)
{
    m_backPicture = picture;
    afterSet(After::Redraw);
}

void ZerEzivu::setResetEnabled(bool enabled)
{
    m_resetEnabled = zol::toOleBool(enabled);
    afterSet(After::Resize);
}

PicturePtr ZerEzivu::resetPicture() { return pictureField(m_resetPicture); }

void ZerEzivu::setResetPicture(const PicturePtr &picture)
{
    m_resetPicture = picture;
    afterSet(After::Redraw);
}

void ZerEzivu::setResetColor(zol::OleColor color)
{
    m_resetColor = color;
    m_resetPicture.reset();
    afterSet(After::Redraw);
}

void ZerEzivu::setValue(double value)
{
    // Neither has digits to show: refused like a value out of range. Minus
    // infinity is a negative value like any other.
    if (std::isnan(value) || value == std::numeric_limits<double>::infinity())
        return;
    if (value < 0)
        value = 0;
    if (decayEnabled()) {
        if (m_roll.rolling)
            return; // dropped: no change, no report
        // The value is taken first, so a roll that ends at once (a timer
        // that cannot tick) paints it.
        const double oldValue = m_value;
        m_value = value;
        if (!startRoll(value, oldValue))
            showValueAtOnce();
    } else {
        m_value = value;
        if (autoRedraw())
            redraw();
    }
    reportChange(QStringLiteral("Value"));
}

// ---------------------------------------------------------------------------
// Site and timer properties

bool ZerEzivu::isEnabled() const { return m_site ? m_site->controlEnabled() : true; }

Status ZerEzivu::setEnabled(bool enabled)
{
    if (!m_site)
        return {};
    const Status status = m_site->setControlEnabled(enabled);
    if (!status)
        return status;
    reportChange(QStringLiteral("Enabled"));
    return {};
}

PicturePtr ZerEzivu::mouseIcon() const { return m_site ? m_site->mouseIcon() : PicturePtr(); }

Status ZerEzivu::setMouseIcon(const PicturePtr &icon)
{
    if (!m_site)
        return {};
    const Status status = m_site->setMouseIcon(icon);
    if (!status)
        return status;
    reportChange(QStringLiteral("MouseIcon"));
    return {};
}

qint16 ZerEzivu::mousePointer() const { return m_site ? m_site->mousePointer() : 0; }

Status ZerEzivu::setMousePointer(qint16 code)
{
    if (!m_site)
        return {};
    const Status status = m_site->setMousePointer(code);
    if (!status)
        return status;
    reportChange(QStringLiteral("MousePointer"));
    return {};
}

zol::FontPtr ZerEzivu::font() const { return m_site ? m_site->controlFont() : zol::FontPtr(); }

Status ZerEzivu::setFont(const zol::FontPtr &font)
{
    if (!m_site)
        return {};
    const Status status = m_site->setControlFont(font);
    if (!status)
        return status;
    // The notice comes before the redraw: a handler may end the control.
    if (!reportChange(QStringLiteral("Font")))
        return {};
    afterSet(After::Redraw);
    return {};
}

zol::OleColor ZerEzivu::backColor() const { return m_site ? m_site->backColor() : 0; }

void ZerEzivu::setBackColor(zol::OleColor color)
{
    if (m_site)
        m_site->setBackColor(color);
    m_backPicture.reset();
    redraw(); // whatever AutoRedraw holds
}

qint32 ZerEzivu::decayRate() const { return m_timer ? m_timer->interval() : zol::Timer::DefaultInterval; }

void ZerEzivu::setDecayRate(qint32 milliseconds)
{
    if (!limitsOf(DispIds::DecayRate).accepts(milliseconds) || !m_timer)
        return;
    m_timer->setInterval(milliseconds);
    if (m_roll.rolling && !m_timer->isTicking())
        finishRollAtOnce();
}

qint32 ZerEzivu::hWnd() const { return m_site ? m_site->windowHandle() : 0; }

// ---------------------------------------------------------------------------
// Methods and events

void ZerEzivu::reset() { (void)resetAndRaise(); }

bool ZerEzivu::resetAndRaise()
{
    m_value = 0;
    stopRoll();
    redraw();
    zol::ArgumentList none;
    return raise(EventIds::Reset, none);
}

void ZerEzivu::refresh()
{
    redraw();
    reportChange(QString());
}

void ZerEzivu::showAbout() { AboutDialog::showModal(); }

bool ZerEzivu::raise(zol::DispId eventId, zol::ArgumentList &arguments)
{
    return !m_site || m_site->raiseEvent(eventId, arguments);
}

void ZerEzivu::click()
{
    zol::ArgumentList none;
    (void)raise(EventIds::Click, none);
}

void ZerEzivu::doubleClick()
{
    zol::ArgumentList none;
    (void)raise(EventIds::DblClick, none);
}

void ZerEzivu::keyDown(qint16 &keyCode, qint16 &shift)
{
    zol::ArgumentList arguments { Variant::fromInt16(keyCode), Variant::fromInt16(shift) };
    if (!raise(EventIds::KeyDown, arguments))
        return;
    keyCode = arguments.value(0).toInt16().valueOr(keyCode);
    shift = arguments.value(1).toInt16().valueOr(shift);
}

void ZerEzivu::keyPress(qint16 &keyAscii)
{
    zol::ArgumentList arguments { Variant::fromInt16(keyAscii) };
    if (!raise(EventIds::KeyPress, arguments))
        return;
    keyAscii = arguments.value(0).toInt16().valueOr(keyAscii);
}

void ZerEzivu::keyUp(qint16 &keyCode, qint16 &shift)
{
    zol::ArgumentList arguments { Variant::fromInt16(keyCode), Variant::fromInt16(shift) };
    if (!raise(EventIds::KeyUp, arguments))
        return;
    keyCode = arguments.value(0).toInt16().valueOr(keyCode);
    shift = arguments.value(1).toInt16().valueOr(shift);
}

void ZerEzivu::raiseMouse(zol::DispId eventId, qint16 &button, qint16 &shift, float &x, float &y)
{
    zol::ArgumentList arguments { Variant::fromInt16(button), Variant::fromInt16(shift),
        Variant::fromFloat(x), Variant::fromFloat(y) };
    if (!raise(eventId, arguments))
        return;
    button = arguments.value(0).toInt16().valueOr(button);
    shift = arguments.value(1).toInt16().valueOr(shift);
    x = arguments.value(2).toFloat().valueOr(x);
    y = arguments.value(3).toFloat().valueOr(y);
}

void ZerEzivu::mouseDown(qint16 &button, qint16 &shift, float &x, float &y)
{
    // A Reset handler that ended the control ends the press: no MouseDown.
    if (resetEnabled() && geometry().hitsResetSquare(x, y) && !resetAndRaise())
        return;
    raiseMouse(EventIds::MouseDown, button, shift, x, y);
}

void ZerEzivu::mouseMove(qint16 &button, qint16 &shift, float &x, float &y)
{
    raiseMouse(EventIds::MouseMove, button, shift, x, y);
}

void ZerEzivu::mouseUp(qint16 &button, qint16 &shift, float &x, float &y)
{
    raiseMouse(EventIds::MouseUp, button, shift, x, y);
}

// ---------------------------------------------------------------------------
// Layout, painting and rolling

Metrics ZerEzivu::metrics() const
{
    return Metrics { m_digitNum, m_digitWidth, m_digitHeight, m_digitSeparation, m_outLineWidth,
        m_borderWidth, m_inLineWidth, resetEnabled() };
}

void ZerEzivu::resize()
{
    if (m_digitNum == 0 || !m_site)
        return;
    const Geometry layout = geometry();
    const zol::DrawingSurface &surface = m_site->surface();
    // Width first, then height; the site reports a change at once, so this
    // may run again nested inside either step. A size that cannot be set is
    // skipped like any failing step.
    bool ok = false;
    const qint32 widthTwips = toTwips(layout.width(), surface.twipsPerPixelX(), &ok);
    if (ok)
        m_site->setWidthTwips(widthTwips);
    const qint32 heightTwips = toTwips(layout.height(), surface.twipsPerPixelY(), &ok);
    if (ok)
        m_site->setHeightTwips(heightTwips);
    redraw();
}

void ZerEzivu::redraw()
{
    if (!m_site)
        return;
    OdometerPainter(*this, m_site->surface()).redraw();
}

bool ZerEzivu::startRoll(double newValue, double oldValue)
{
    const double target = DigitText::format(newValue, m_decimals).toDouble();
    const double current = DigitText::format(oldValue, m_decimals).toDouble();
    // Units beyond a double (1e308 with one decimal, any value but 0 with
    // 400 decimals) cannot be counted towards.
    if (!std::isfinite(target) || !std::isfinite(current) || !std::isfinite(target - current))
        return false;
    if (newValue > oldValue)
        m_roll.down = false;
    else if (newValue < oldValue)
        m_roll.down = true;
    m_roll.target = target;
    m_roll.current = current;
    // A step of 0 parts (only from a stored set) fails and keeps the last step.
    if (m_decayStep != 0) {
        const double quotient = std::fabs(m_roll.target - m_roll.current) / m_decayStep;
        m_roll.step = DigitText::format(quotient, 0).toDouble();
        if (m_roll.step == 0)
            m_roll.step = 1;
    }
    if (m_timer)
        m_timer->setEnabled(true);
    m_roll.rolling = true;
    if (m_timer && !m_timer->isTicking())
        finishRollAtOnce();
    return true;
}

void ZerEzivu::showValueAtOnce()
{
    if (m_site)
        (void)OdometerPainter(*this, m_site->surface()).drawValueDigits();
}

void ZerEzivu::finishRollAtOnce()
{
    // A timer that never ticks (interval 0) would leave the roll hanging and
    // drop every later value: the wheels jump to the target instead.
    stopRoll();
    m_roll.current = m_roll.target;
    if (!m_site)
        return;
    (void)OdometerPainter(*this, m_site->surface()).endRollOnTarget(m_roll);
    if (m_rollEnded)
        m_rollEnded();
}

void ZerEzivu::stopRoll()
{
    if (m_timer)
        m_timer->setEnabled(false);
    m_roll.rolling = false;
}

void ZerEzivu::timerTick()
{
    if (!m_site)
        return;
    OdometerPainter painter(*this, m_site->surface());
    if (m_roll.step == 1)
        painter.turnWheels(m_roll);
    else
        painter.stepRoll(m_roll);
    if (!m_roll.rolling) {
        stopRoll();
        if (m_rollEnded)
            m_rollEnded();
    }
}

// ---------------------------------------------------------------------------
// Dispatch

Result<Variant> ZerEzivu::invoke(zol::DispId id, zol::InvokeKind kind, const zol::ArgumentList &arguments)
{
    const auto member = zol::Dispatch::member(id);
    if (!member)
        return DispError::memberNotSupported();
    switch (kind) {
    case zol::InvokeKind::Method: // a property read with method syntax, as automation allows
    case zol::InvokeKind::PropertyGet:
        if (member->kind == zol::MemberKind::Method)
            return callMethod(id);
        return getProperty(id);
    case zol::InvokeKind::PropertyPut:
    case zol::InvokeKind::PropertyPutRef: {
        if (member->kind == zol::MemberKind::Method)
            return DispError::memberNotSupported(QLatin1String(member->name));
        if (member->kind == zol::MemberKind::ReadOnlyProperty)
            return DispError { zol::ErrorCode::PropertyIsReadOnly, QStringLiteral("Property is read-only") };
        if (arguments.size() != 1)
            return DispError { zol::ErrorCode::WrongArgumentCount,
                QStringLiteral("Wrong number of arguments or invalid property assignment") };
        const Status status = putProperty(id, arguments.first());
        if (!status)
            return status.error();
        return Variant();
    }
    }
    return DispError::memberNotSupported();
}

Result<Variant> ZerEzivu::callMethod(zol::DispId id)
{
    switch (id) {
    case DispIds::ShowAbout:
        showAbout();
        break;
    case DispIds::Reset:
        reset();
        break;
    case DispIds::Refresh:
        refresh();
        break;
    default:
        return DispError::memberNotSupported();
    }
    return Variant();
}

Result<Variant> ZerEzivu::getProperty(zol::DispId id)
{
    switch (id) {
    case DispIds::AutoRedraw:
        return Variant::fromBool(autoRedraw());
    case DispIds::Enabled:
        return Variant::fromBool(isEnabled());
    case DispIds::MouseIcon:
        return Variant::fromPicture(mouseIcon());
    case DispIds::MousePointer:
        return Variant::fromInt16(mousePointer());
    case DispIds::BorderWidth:
        return Variant::fromInt32(m_borderWidth);
    case DispIds::BorderColor:
        return Variant::fromColor(m_borderColor);
    case DispIds::InLineStyle:
        return Variant::fromInt32(m_inLineStyle);
    case DispIds::OutLineStyle:
        return Variant::fromInt32(m_outLineStyle);
    case DispIds::InLineWidth:
        return Variant::fromInt32(m_inLineWidth);
    case DispIds::OutLineWidth:
        return Variant::fromInt32(m_outLineWidth);
    case DispIds::BorderLight:
        return Variant::fromColor(m_borderLight);
    case DispIds::BorderShadow:
        return Variant::fromColor(m_borderShadow);
    case DispIds::DigitNum:
        return Variant::fromInt32(m_digitNum);
    case DispIds::DigitColor:
        return Variant::fromColor(m_digitColor);
    case DispIds::WheelColor:
        return Variant::fromColor(m_wheelColor);
    case DispIds::WheelPicture:
        return Variant::fromPicture(wheelPicture());
    case DispIds::WheelLibrary:
        return Variant::fromInt32(m_wheelLibrary);
    case DispIds::DigitHeight:
        return Variant::fromInt32(m_digitHeight);
    case DispIds::Decimals:
        return Variant::fromInt32(m_decimals);
    case DispIds::Value:
        return Variant::fromDouble(m_value);
    case DispIds::DigitSeparation:
        return Variant::fromInt32(m_digitSeparation);
    case DispIds::Font:
        return Variant::fromFont(font());
    case DispIds::DigitWidth:
        return Variant::fromInt32(m_digitWidth);
    case DispIds::DigitShape:
        return Variant::fromInt32(m_digitShape);
    case DispIds::DecayStep:
        return Variant::fromInt32(m_decayStep);
    case DispIds::WheelStep:
        return Variant::fromInt32(m_wheelStep);
    case DispIds::DecayEnabled:
        return Variant::fromBool(decayEnabled());
    case DispIds::DecayRate:
        return Variant::fromInt32(decayRate());
    case DispIds::DigitStyle:
        return Variant::fromInt32(m_digitStyle);
    case DispIds::BackPicture:
        return Variant::fromPicture(backPicture());
    case DispIds::BackColor:
        return Variant::fromColor(backColor());
    case DispIds::ResetEnabled:
        return Variant::fromBool(resetEnabled());
    case DispIds::ResetPicture:
        return Variant::fromPicture(resetPicture());
    case DispIds::ResetColor:
        return Variant::fromColor(m_resetColor);
    case DispIds::hWnd:
        return Variant::fromInt32(hWnd());
    default:
        break;
    }
    return DispError::memberNotSupported();
}

Status ZerEzivu::putProperty(zol::DispId id, const Variant &value)
{
    // Converts the argument to the member's type; a conversion error goes
    // back to the caller and changes nothing.
    const auto put = [&]<typename T, typename R, typename P>(
                         Result<T> (Variant::*convert)() const, R (ZerEzivu::*setter)(P)) -> Status {
        const Result<T> v = (value.*convert)();
        if (!v)
            return v.error();
        if constexpr (std::is_same_v<R, Status>) {
            return (this->*setter)(v.value());
        } else {
            (this->*setter)(v.value());
            return {};
        }
    };
    const auto putPicture = [&](auto setter) { return put(&Variant::toPicture, setter); };
    const auto asInt = [&](auto setter) { return put(&Variant::toInt32, setter); };
    const auto asColor = [&](auto setter) { return put(&Variant::toColor, setter); };

    switch (id) {
    case DispIds::AutoRedraw:
        return put(&Variant::toBool, &ZerEzivu::setAutoRedraw);
    case DispIds::Enabled:
        return put(&Variant::toBool, &ZerEzivu::setEnabled);
    case DispIds::MouseIcon:
        return putPicture(&ZerEzivu::setMouseIcon);
    case DispIds::MousePointer:
        return put(&Variant::toInt16, &ZerEzivu::setMousePointer);
    case DispIds::Font:
        return put(&Variant::toFont, &ZerEzivu::setFont);
    case DispIds::Value:
        return put(&Variant::toDouble, &ZerEzivu::setValue);
    case DispIds::DecayEnabled:
        return put(&Variant::toBool, &ZerEzivu::setDecayEnabled);
    case DispIds::ResetEnabled:
        return put(&Variant::toBool, &ZerEzivu::setResetEnabled);
    case DispIds::WheelPicture:
        return putPicture(&ZerEzivu::setWheelPicture);
    case DispIds::BackPicture:
        return putPicture(&ZerEzivu::setBackPicture);
    case DispIds::ResetPicture:
        return putPicture(&ZerEzivu::setResetPicture);
    case DispIds::BorderWidth:
        return asInt(&ZerEzivu::setBorderWidth);
    case DispIds::InLineStyle:
        return asInt(&ZerEzivu::setInLineStyle);
    case DispIds::OutLineStyle:
        return asInt(&ZerEzivu::setOutLineStyle);
    case DispIds::InLineWidth:
        return asInt(&ZerEzivu::setInLineWidth);
    case DispIds::OutLineWidth:
        return asInt(&ZerEzivu::setOutLineWidth);
    case DispIds::DigitNum:
        return asInt(&ZerEzivu::setDigitNum);
    case DispIds::WheelLibrary:
        return asInt(&ZerEzivu::setWheelLibrary);
    case DispIds::DigitHeight:
        return asInt(&ZerEzivu::setDigitHeight);
    case DispIds::Decimals:
        return asInt(&ZerEzivu::setDecimals);
    case DispIds::DigitSeparation:
        return asInt(&ZerEzivu::setDigitSeparation);
    case DispIds::DigitWidth:
        return asInt(&ZerEzivu::setDigitWidth);
    case DispIds::DigitShape:
        return asInt(&ZerEzivu::setDigitShape);
    case DispIds::DecayStep:
        return asInt(&ZerEzivu::setDecayStep);
    case DispIds::WheelStep:
        return asInt(&ZerEzivu::setWheelStep);
    case DispIds::DecayRate:
        return asInt(&ZerEzivu::setDecayRate);
    case DispIds::DigitStyle:
        return asInt(&ZerEzivu::setDigitStyle);
    case DispIds::BorderColor:
        return asColor(&ZerEzivu::setBorderColor);
    case DispIds::BorderLight:
        return asColor(&ZerEzivu::setBorderLight);
    case DispIds::BorderShadow:
        return asColor(&ZerEzivu::setBorderShadow);
    case DispIds::DigitColor:
        return asColor(&ZerEzivu::setDigitColor);
    case DispIds::WheelColor:
        return asColor(&ZerEzivu::setWheelColor);
    case DispIds::BackColor:
        return asColor(&ZerEzivu::setBackColor);
    case DispIds::ResetColor:
        return asColor(&ZerEzivu::setResetColor);
    default:
        break;
    }
    return DispError::memberNotSupported();
}

} // namespace zerezivu
