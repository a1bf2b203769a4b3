// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivu.h"

#include "bitmapresources.h"
#include "controlsite.h"
#include "drawingsurface.h"
#include "odometerenums.h"
#include "odometerpainter.h"
#include "propertybag.h"
#include "rounding.h"
#include "skippederror.h"
#include "timer.h"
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

// Counts objects constructed minus those destroyed. It is atomic, so construction and destruction
// on different threads cannot lose an update, and liveObjects can read it without a lock.
std::atomic<int> liveObjectCount { 0 };

// The name under which setSite asks the site to create the control's timer.
const QString timerName = QStringLiteral("timLater");

// The presets Black to Yellow are the bitmaps numbered 2 to 5.
constexpr qint32 PresetBitmapOffset = 2 - toNumber(WheelLibrary::Black);

// Any number above Custom counts as a preset, and no upper bound is checked here. Callers that
// need the range check the WheelLibrary row themselves, as setWheelLibrary and applyWheelPreset
// do.
bool isPreset(qint32 wheelLibrary) { return wheelLibrary > toNumber(WheelLibrary::Custom); }

// The row of a plain property; null for any other member.
const PropertyLimits *plainRow(zol::DispId id)
{
    // A linear search in which the first row with the id decides. A match that is not plain gives
    // null, so the caller goes on to its own switch instead of using the row's field pointers.
    for (const PropertyLimits &row : propertyTable()) {
        if (row.id == id)
            return row.isPlain() ? &row : nullptr;
    }
    return nullptr;
}

} // namespace

ZerEzivu::ZerEzivu() { ++liveObjectCount; }

ZerEzivu::~ZerEzivu()
{
    // The tick handler captures this. Clearing it means a tick that comes after the control is
    // gone cannot call timerTick on a destroyed object.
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
    // The control's own pages come first, in table order, and the standard font page is appended
    // last.
    for (const PageEntry &page : zerezivu::propertyPages())
        pages.append(QLatin1String(page.name));
    pages.append(QLatin1String(zol::StandardFontPageName));
    return pages;
}

void ZerEzivu::setSite(zol::ControlSite *site)
{
    m_site = site;
    // Detaching with a null site stops here, before any timer is asked for.
    if (!m_site)
        return;
    // Each site gets a timer of its own. It is created switched off, so nothing ticks until a roll
    // turns it on, and its ticks go to timerTick.
    m_timer = m_site->createTimer(timerName);
    m_timer->setEnabled(false);
    m_timer->setTickHandler([this] { timerTick(); });
}

// ---------------------------------------------------------------------------
// Setters

void ZerEzivu::afterSet(After after)
{
    // With AutoRedraw off, a setter only stores its value. Resize and Redraw are the only steps
    // acted on; any other After value does nothing.
    if (!autoRedraw())
        return;
    if (after == After::Resize)
        resize();
    else if (after == After::Redraw)
        redraw();
}

void ZerEzivu::setPlain(zol::DispId id, qint64 value)
{
    // An out-of-range value is dropped before anything is stored, so no repaint follows. The check
    // runs on the full 64-bit number before narrowing, so for example 2^32 + 5 cannot wrap into an
    // accepted qint32 of 5.
    const PropertyLimits &row = limitsOf(id);
    Q_ASSERT(row.isPlain());
    if (!row.accepts(value))
        return;
    // A row points at either an integer member or a colour member. A row with an integer member is
    // written through it; otherwise the colour member is used.
    if (row.intField)
        this->*row.intField = qint32(value);
    else
        this->*row.colorField = zol::OleColor(value);
    afterSet(row.after);
}

// Without a site nothing can end the control, so the caller may go on. Otherwise the site's answer
// decides.
bool ZerEzivu::reportChange(const QString &property) { return !m_site || m_site->propertyChanged(property); }

void ZerEzivu::setAutoRedraw(bool autoRedraw)
{
    m_autoRedraw = zol::toOleBool(autoRedraw);
    // Only switching AutoRedraw on does further work: resize runs at once, bypassing afterSet.
    // Switching it off only stores the flag.
    if (autoRedraw)
        resize();
}

void ZerEzivu::setBorderWidth(qint32 width) { setPlain(DispIds::BorderWidth, width); }

void ZerEzivu::setBorderColor(zol::OleColor color) { setPlain(DispIds::BorderColor, color); }

void ZerEzivu::setInLineStyle(qint32 style) { setPlain(DispIds::InLineStyle, style); }

void ZerEzivu::setOutLineStyle(qint32 style) { setPlain(DispIds::OutLineStyle, style); }

void ZerEzivu::setInLineWidth(qint32 width) { setPlain(DispIds::InLineWidth, width); }

void ZerEzivu::setOutLineWidth(qint32 width) { setPlain(DispIds::OutLineWidth, width); }

void ZerEzivu::setBorderLight(zol::OleColor color) { setPlain(DispIds::BorderLight, color); }

void ZerEzivu::setBorderShadow(zol::OleColor color) { setPlain(DispIds::BorderShadow, color); }

void ZerEzivu::setDigitNum(qint32 count) { setPlain(DispIds::DigitNum, count); }

void ZerEzivu::setDigitColor(zol::OleColor color) { setPlain(DispIds::DigitColor, color); }

void ZerEzivu::setWheelColor(zol::OleColor color)
{
    // While a preset is chosen, the wheel colour is fixed and the call is ignored without a
    // redraw.
    if (isPreset(m_wheelLibrary))
        return;
    m_wheelColor = color;
    // A new colour drops the current wheel picture, so a later read of WheelPicture gets a fresh
    // empty picture from pictureField.
    m_wheelPicture.reset();
    afterSet(After::Redraw);
}

PicturePtr ZerEzivu::pictureField(PicturePtr &field)
{
    // The empty picture is created once and stored in the field. Repeated reads therefore return
    // the same object, and a first read changes the control's state.
    if (!field)
        field = zol::Picture::createEmpty();
    return field;
}

PicturePtr ZerEzivu::wheelPicture() { return pictureField(m_wheelPicture); }

void ZerEzivu::setWheelPicture(const PicturePtr &picture)
{
    if (isPreset(m_wheelLibrary))
        return;
    m_wheelPicture = picture;
    afterSet(After::Redraw);
}

void ZerEzivu::setWheelLibrary(qint32 preset)
{
    if (!limitsOf(DispIds::WheelLibrary).accepts(preset))
        return;
    m_wheelLibrary = preset;
    // A load failure goes to skipError instead of being returned. The property still takes the
    // number and the redraw still follows, while m_wheelPicture keeps its previous picture.
    if (isPreset(preset))
        zol::skipError(applyWheelPreset(), "loading the wheel preset");
    afterSet(After::Redraw);
}

Status ZerEzivu::applyWheelPreset()
{
    // A stored set may name any number; one outside the setter's range
    // names no bitmap.
    if (!limitsOf(DispIds::WheelLibrary).accepts(m_wheelLibrary))
        return DispError { zol::ErrorCode::InvalidPicture,
            QStringLiteral("no wheel preset %1").arg(m_wheelLibrary) };
    // The offset turns Black's number into 2. The range check above means only numbers the setter
    // accepts reach the loader; on failure the field is left unchanged.
    Result<PicturePtr> picture = loadBitmapResource(m_wheelLibrary + PresetBitmapOffset);
    if (!picture)
        return picture.error();
    m_wheelPicture = picture.value();
    return {};
}

void ZerEzivu::setDigitHeight(qint32 height) { setPlain(DispIds::DigitHeight, height); }

void ZerEzivu::setDecimals(qint32 decimals) { setPlain(DispIds::Decimals, decimals); }

void ZerEzivu::setDigitSeparation(qint32 separation) { setPlain(DispIds::DigitSeparation, separation); }

void ZerEzivu::setDigitWidth(qint32 width) { setPlain(DispIds::DigitWidth, width); }

void ZerEzivu::setDigitShape(qint32 shape) { setPlain(DispIds::DigitShape, shape); }

void ZerEzivu::setDecayStep(qint32 step) { setPlain(DispIds::DecayStep, step); }

void ZerEzivu::setWheelStep(qint32 step) { setPlain(DispIds::WheelStep, step); }

void ZerEzivu::setDecayEnabled(bool enabled)
{
    m_decayEnabled = zol::toOleBool(enabled);
    // Turning decay on or off stops any roll in progress. No redraw is asked for here.
    stopRoll();
}

void ZerEzivu::setDigitStyle(qint32 style) { setPlain(DispIds::DigitStyle, style); }

PicturePtr ZerEzivu::backPicture() { return pictureField(m_backPicture); }

void ZerEzivu::setBackPicture(const PicturePtr &picture)
{
    m_backPicture = picture;
    afterSet(After::Redraw);
}

void ZerEzivu::setResetEnabled(bool enabled)
{
    m_resetEnabled = zol::toOleBool(enabled);
    // This setter asks for a resize, where the picture and colour setters ask only for a redraw.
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
    // As with the wheel colour, a new reset colour drops the reset picture.
    m_resetPicture.reset();
    afterSet(After::Redraw);
}

void ZerEzivu::setValue(double value)
{
    // Neither has digits to show: refused like a value out of range. Minus
    // infinity is a negative value like any other.
    if (std::isnan(value) || value == std::numeric_limits<double>::infinity())
        return;
    // For example, -2.5 and minus infinity both become 0.
    if (value < 0)
        value = 0;
    if (decayEnabled()) {
        // While decay is on and a roll runs, a new value is refused entirely; setLatestValue is
        // the path that turns a running roll instead.
        if (m_roll.rolling)
            return; // dropped: no change, no report
        // The value is taken first, so a roll that ends at once (a timer
        // that cannot tick) paints it.
        const double oldValue = m_value;
        m_value = value;
        // startRoll refuses a value whose whole units a roll cannot count. In that case the digits
        // are painted at once, with no roll.
        if (!startRoll(value, oldValue))
            showValueAtOnce();
    } else {
        m_value = value;
        // Without decay, the new value is painted here only when AutoRedraw is on.
        if (autoRedraw())
            redraw();
    }
    // Reached for every accepted value; because it is the last step, the result is ignored.
    reportChange(QStringLiteral("Value"));
}

void ZerEzivu::setLatestValue(double value)
{
    // When decay is off or nothing is rolling, this behaves exactly like setValue, including its
    // filtering and its report.
    if (!decayEnabled() || !m_roll.rolling) {
        setValue(value);
        return;
    }
    // This repeats setValue's filtering, because the roll path below does not pass through
    // setValue.
    if (std::isnan(value) || value == std::numeric_limits<double>::infinity())
        return;
    if (value < 0)
        value = 0;
    m_value = value;
    // If the value is too large for the roll to count, the running roll is ended at once, painted.
    if (!retargetRoll(value))
        finishRollAtOnce();
    reportChange(QStringLiteral("Value"));
}

// ---------------------------------------------------------------------------
// Site and timer properties

bool ZerEzivu::isEnabled() const { return m_site ? m_site->controlEnabled() : true; }

Status ZerEzivu::setEnabled(bool enabled)
{
    // Without a site, Enabled is not stored anywhere; the call succeeds and does nothing.
    if (!m_site)
        return {};
    const Status status = m_site->setControlEnabled(enabled);
    // A refusal by the site goes back to the caller, and no change is reported.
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
    // Like the other colour setters, a new back colour drops the back picture. Without a site that
    // is all that happens before the redraw.
    m_backPicture.reset();
    redraw(); // whatever AutoRedraw holds
}

// Without a timer, the default interval is reported.
qint32 ZerEzivu::decayRate() const { return m_timer ? m_timer->interval() : zol::Timer::DefaultInterval; }

void ZerEzivu::setDecayRate(qint32 milliseconds)
{
    // An out-of-range rate, or a control without a timer, changes nothing.
    if (!limitsOf(DispIds::DecayRate).accepts(milliseconds) || !m_timer)
        return;
    // The stepped case is checked after the new interval is set. If the timer is not ticking with
    // that interval, the roll is finished at once instead of being left waiting.
    m_timer->setInterval(milliseconds);
    // A smooth motion keeps the timer off and ends at once only on a rate
    // of no duration.
    if (m_roll.rolling && (m_smoothMotion ? milliseconds <= 0 : !m_timer->isTicking()))
        finishRollAtOnce();
}

qint32 ZerEzivu::hWnd() const { return m_site ? m_site->windowHandle() : 0; }

// ---------------------------------------------------------------------------
// Dispatch

Result<Variant> ZerEzivu::invoke(zol::DispId id, zol::InvokeKind kind, const zol::ArgumentList &arguments)
{
    // Unknown ids are refused before the kind of call is looked at.
    const auto member = zol::Dispatch::member(id);
    if (!member)
        return DispError::memberNotSupported();
    switch (kind) {
    case zol::InvokeKind::Method: // a property read with method syntax, as automation allows
    case zol::InvokeKind::PropertyGet:
        // Calls and reads share this path: a method is run, and anything else is read.
        if (member->kind == zol::MemberKind::Method)
            return callMethod(id);
        return getProperty(id);
    case zol::InvokeKind::PropertyPut:
    // PutRef is handled like Put, so pictures and fonts can be assigned either way.
    case zol::InvokeKind::PropertyPutRef: {
        if (member->kind == zol::MemberKind::Method)
            return DispError::memberNotSupported(QLatin1String(member->name));
        if (member->kind == zol::MemberKind::ReadOnlyProperty)
            return DispError { zol::ErrorCode::PropertyIsReadOnly, QStringLiteral("Property is read-only") };
        // Exactly one argument, the new value, is required.
        if (arguments.size() != 1)
            return DispError { zol::ErrorCode::WrongArgumentCount,
                QStringLiteral("Wrong number of arguments or invalid property assignment") };
        const Status status = putProperty(id, arguments.first());
        if (!status)
            return status.error();
        // A successful put returns an empty Variant. A value the setter ignores as out of range
        // still counts as success.
        return Variant();
    }
    }
    // Reached only for an InvokeKind the switch does not list.
    return DispError::memberNotSupported();
}

Result<Variant> ZerEzivu::callMethod(zol::DispId id)
{
    switch (id) {
    case DispIds::ShowAbout:
        // Only ShowAbout can fail, and its error becomes the call's result. Reset and Refresh
        // always return an empty Variant.
        if (const Status shown = showAbout(); !shown)
            return shown.error();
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
    // Plain rows are read straight through their member pointers before the switch. The picture
    // getters below create and store an empty picture when their field is empty.
    if (const PropertyLimits *row = plainRow(id)) {
        if (row->intField)
            return Variant::fromInt32(this->*row->intField);
        return Variant::fromColor(this->*row->colorField);
    }
    switch (id) {
    case DispIds::AutoRedraw:
        return Variant::fromBool(autoRedraw());
    case DispIds::Enabled:
        return Variant::fromBool(isEnabled());
    case DispIds::MouseIcon:
        return Variant::fromPicture(mouseIcon());
    case DispIds::MousePointer:
        return Variant::fromInt16(mousePointer());
    case DispIds::WheelColor:
        return Variant::fromColor(m_wheelColor);
    case DispIds::WheelPicture:
        return Variant::fromPicture(wheelPicture());
    case DispIds::WheelLibrary:
        return Variant::fromInt32(m_wheelLibrary);
    case DispIds::Value:
        return Variant::fromDouble(m_value);
    case DispIds::Font:
        return Variant::fromFont(font());
    case DispIds::DecayEnabled:
        return Variant::fromBool(decayEnabled());
    case DispIds::DecayRate:
        return Variant::fromInt32(decayRate());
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
        // Setters that return Status, the site-backed ones, pass their result on. Void setters
        // always report success once the conversion works.
        if constexpr (std::is_same_v<R, Status>) {
            return (this->*setter)(v.value());
        } else {
            (this->*setter)(v.value());
            return {};
        }
    };
    // Shorthands for the common converters; the setter's parameter type is deduced from its member
    // pointer.
    const auto putPicture = [&](auto setter) { return put(&Variant::toPicture, setter); };
    const auto asInt = [&](auto setter) { return put(&Variant::toInt32, setter); };
    const auto asColor = [&](auto setter) { return put(&Variant::toColor, setter); };

    if (const PropertyLimits *row = plainRow(id)) {
        if (row->intField) {
            // An integer row needs an argument that converts to Int32, and a colour row needs a
            // colour. setPlain then ignores out-of-range numbers, so such a put still returns
            // success.
            const Result<qint32> number = value.toInt32();
            if (!number)
                return number.error();
            setPlain(id, number.value());
        } else {
            const Result<zol::OleColor> color = value.toColor();
            if (!color)
                return color.error();
            setPlain(id, color.value());
        }
        return {};
    }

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
    case DispIds::WheelLibrary:
        return asInt(&ZerEzivu::setWheelLibrary);
    case DispIds::DecayRate:
        return asInt(&ZerEzivu::setDecayRate);
    case DispIds::WheelColor:
        return asColor(&ZerEzivu::setWheelColor);
    case DispIds::BackColor:
        return asColor(&ZerEzivu::setBackColor);
    case DispIds::ResetColor:
        return asColor(&ZerEzivu::setResetColor);
    default:
        break;
    }
    // Ids with no settable property here end up refused, including hWnd and the methods, which
    // invoke already turns away.
    return DispError::memberNotSupported();
}

} // namespace zerezivu
