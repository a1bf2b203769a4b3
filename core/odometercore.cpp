// SPDX-License-Identifier: LGPL-2.1-or-later
#include "odometercore.h"

#include "controldialogs.h"
#include "controlinput.h"
#include "controlsite.h"
#include "displayednumber.h"
#include "drawingsurface.h"
#include "font.h"
#include "inputcodes.h"
#include "odometerproperties.h"
#include "picture.h"
#include "result.h"
#include "timer.h"
#include "variant.h"
#include "zerezivu.h"
#include "zerezivuids.h"
#include "zerezivumembers.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>

#include <bit>
#include <map>
#include <optional>
#include <utility>
#include <vector>

using namespace zerezivu;
using Kind = OdometerProperties::Kind;

namespace {

// KeyDown and KeyUp carry the key code and the shift state.
constexpr qsizetype KeyArgumentCount = 2;

// A property's value as last read. Pictures count by identity, so that
// each setting of one is a change; fonts by what they describe; colours by
// their value and the colour it paints, which for a system colour changes
// with the face's palette.
struct Announced
{
    // Bools, whole numbers, a real number's bits; a colour's value in the
    // low half and the colour it paints in the high half.
    qint64 number = 0;
    zol::PicturePtr picture;
    std::shared_ptr<const zol::FontDescription> font;
};

// The values a core last announced, a row each. Every face holds one, so
// it keeps a number a row and the few pictures and the font apart.
class AnnouncedValues
{
public:
    void reset(std::span<const OdometerProperties::Property> rows)
    {
        m_numbers.assign(rows.size(), 0);
        m_numbers.shrink_to_fit();
        m_held.clear();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].kind == Kind::Picture || rows[i].kind == Kind::Font)
                m_held.push_back(Held { i, {}, {} });
        }
        m_held.shrink_to_fit();
    }

    // Keeps `value` for `row`; whether it differs from what was kept.
    bool take(std::size_t row, Announced value)
    {
        bool changed = std::exchange(m_numbers[row], value.number) != value.number;
        for (Held &held : m_held) {
            if (held.row != row)
                continue;
            const bool samePicture = held.picture == value.picture
                || (!zol::hasPicture(held.picture) && !zol::hasPicture(value.picture));
            const bool sameFont
                = held.font == value.font || (held.font && value.font && *held.font == *value.font);
            changed = changed || !samePicture || !sameFont;
            held.picture = std::move(value.picture);
            held.font = std::move(value.font);
        }
        return changed;
    }

private:
    struct Held
    {
        std::size_t row;
        zol::PicturePtr picture;
        std::shared_ptr<const zol::FontDescription> font;
    };
    std::vector<qint64> m_numbers;
    std::vector<Held> m_held;
};

// Where a property's change is told on the face.
struct Notifier
{
    QMetaMethod signal;
    QMetaProperty property;
};

// The notifiers of a face's class, one a property row: the same for every
// face of that class, so its faces share them. Held by the cores that use
// them; the list knows only where the live ones are.
using Notifiers = std::vector<Notifier>;

std::shared_ptr<const Notifiers> notifiersOf(const QMetaObject *meta, bool picturesAsUrls)
{
    // Cores live on the GUI thread, as their faces do.
    static std::map<std::pair<const QMetaObject *, bool>, std::weak_ptr<const Notifiers>> known;
    const auto key = std::make_pair(meta, picturesAsUrls);
    if (std::shared_ptr<const Notifiers> live = known[key].lock())
        return live;
    auto made = std::make_shared<Notifiers>();
    made->reserve(OdometerProperties::all().size());
    for (const OdometerProperties::Property &row : OdometerProperties::all()) {
        const char *name = picturesAsUrls ? row.itemName() : row.name;
        Notifier notifier;
        if (const int index = meta->indexOfProperty(name); index >= 0) {
            notifier.property = meta->property(index);
            notifier.signal = notifier.property.notifySignal();
        }
        if (!notifier.signal.isValid()) {
            // A property the face inherits without a change signal (the
            // widget's font) is told by a signal of its own.
            const QByteArray signalName = QByteArray(name) + "Changed";
            for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
                const QMetaMethod method = meta->method(i);
                if (method.methodType() == QMetaMethod::Signal && method.name() == signalName) {
                    notifier.signal = method;
                    break;
                }
            }
        }
        made->push_back(notifier);
    }
    // Forgets the classes of faces that have all gone.
    std::erase_if(known, [](const auto &entry) { return entry.second.expired(); });
    known[key] = made;
    return made;
}

} // namespace

class OdometerCorePrivate
{
public:
    OdometerCorePrivate(OdometerCore *q, zol::ControlSite *site);

    // Runs a call into the control; the outermost one settles, and ends the
    // core when its end was asked for meanwhile. Nothing of the core may be
    // touched after it.
    template<typename Call>
    void run(Call &&call);
    Announced read(const OdometerProperties::Property &row);
    // Announces every property that differs from what was last announced,
    // until a run finds nothing more: handlers may change further ones.
    void settle();
    // The shown number, the rolling state and the number at rest.
    void settleNumber();
    void announce(const Notifier &notifier) const;
    void rollEnded();

    OdometerCore *const q;
    zol::ControlSite *const site;
    // Declared before the control so that it goes after it: the control
    // draws on its site until its end.
    std::unique_ptr<QObject> ownedSite;
    ZerEzivu control;
    zol::ControlInput input;
    QPointer<QObject> face;
    std::shared_ptr<const Notifiers> notifiers;
    AnnouncedValues announced;
    OdometerCore::FaceHandlers faceHandlers;
    // The timer that calls into the core after each tick.
    QPointer<zol::Timer> tickingTimer;
    QString shownText;
    QString settledText;
    int callDepth = 0;
    bool wasRolling = false;
    bool settling = false;
    bool ending = false;
};

OdometerCorePrivate::OdometerCorePrivate(OdometerCore *q, zol::ControlSite *site)
    : q(q)
    , site(site)
    , input([this]() -> zol::ControlObject * { return face ? &control : nullptr; })
{
    control.setSite(site);
}

template<typename Call>
void OdometerCorePrivate::run(Call &&call)
{
    ++callDepth;
    call();
    if (callDepth == 1 && face)
        settle();
    if (--callDepth == 0 && ending)
        delete q;
}

Announced OdometerCorePrivate::read(const OdometerProperties::Property &row)
{
    const zol::Result<zol::Variant> got = control.invoke(row.dispId, zol::InvokeKind::PropertyGet, {});
    Announced value;
    if (!got)
        return value;
    const zol::Variant &v = got.value();
    switch (row.kind) {
    case Kind::Bool:
        value.number = v.toBool().valueOr(false);
        break;
    case Kind::Int:
    case Kind::Enumeration:
        value.number = v.toInt32().valueOr(0);
        break;
    case Kind::Color: {
        const zol::OleColor color = v.toColor().valueOr(0);
        const QRgb shown = site->surface().resolve(color).rgba();
        constexpr int ShownShift = 32;
        value.number = qint64(quint64(shown) << ShownShift | quint64(quint32(color)));
        break;
    }
    case Kind::Picture:
        value.picture = v.toPicture().valueOr(nullptr);
        break;
    case Kind::Number: {
        // Compared by bits, with both zeros one value as they compare equal.
        const double real = v.toDouble().valueOr(0);
        value.number = std::bit_cast<qint64>(real == 0 ? 0.0 : real);
        break;
    }
    case Kind::Font:
        if (const zol::FontPtr font = v.toFont().valueOr(nullptr))
            value.font = std::make_shared<const zol::FontDescription>(font->description());
        break;
    }
    return value;
}

void OdometerCorePrivate::announce(const Notifier &notifier) const
{
    if (!notifier.signal.isValid())
        return;
    if (notifier.signal.parameterCount() == 0) {
        notifier.signal.invoke(face.data(), Qt::DirectConnection);
        return;
    }
    QVariant argument = notifier.property.read(face.data());
    const QMetaType type = notifier.signal.parameterMetaType(0);
    if (argument.metaType() != type)
        argument.convert(type);
    notifier.signal.invoke(
        face.data(), Qt::DirectConnection, QGenericArgument(type.name(), argument.constData()));
}

void OdometerCorePrivate::settle()
{
    if (settling || !face)
        return;
    settling = true;
    const std::span<const OdometerProperties::Property> rows = OdometerProperties::all();
    bool changed = true;
    while (changed && face) {
        changed = false;
        for (size_t i = 0; i < rows.size() && face; ++i) {
            if (!announced.take(i, read(rows[i])))
                continue;
            changed = true;
            announce((*notifiers)[i]);
        }
    }
    settling = false;
    settleNumber();
}

void OdometerCorePrivate::settleNumber()
{
    if (!face)
        return;
    if (const QString text = displayedNumber(control); text != shownText) {
        shownText = text;
        Q_EMIT q->displayedTextChanged();
        if (!face)
            return;
    }
    const bool rollingNow = control.rollState().rolling;
    if (rollingNow != wasRolling) {
        wasRolling = rollingNow;
        Q_EMIT q->rollingChanged();
        if (!face)
            return;
        if (!rollingNow) {
            Q_EMIT q->rollFinished();
            if (!face)
                return;
        }
    }
    // Numbers passed on the way are not news; the roll's end is.
    if (control.rollState().rolling)
        return;
    const QString resting = displayedNumber(control);
    if (resting == settledText)
        return;
    settledText = resting;
    // A copy: the handler may end the face, and the core with it.
    if (const auto handler = faceHandlers.numberSettled)
        handler(resting);
    Q_EMIT q->numberSettled(resting);
}

void OdometerCorePrivate::rollEnded()
{
    // Told at once, also in the middle of a call: the number the wheels came
    // to rest on may be gone by the time the call returns (a roll that ended
    // at once and a new one started by the same call).
    if (!settling)
        settleNumber();
}

OdometerCore::OdometerCore(zol::ControlSite *site, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<OdometerCorePrivate>(this, site))
{
    d->control.initNew();
    d->control.sizeChanged();
    d->control.setRollEndHandler([this] { d->rollEnded(); });
    if (zol::Timer *timer = d->control.timer()) {
        d->tickingTimer = timer;
        timer->setTickEndHandler([this] {
            if (!d->settling)
                d->settleNumber();
        });
    }
    d->shownText = d->settledText = displayedNumber(d->control);
}

OdometerCore::~OdometerCore()
{
    // The timer may have gone before the core, with the site.
    if (d->tickingTimer)
        d->tickingTimer->setTickEndHandler({});
    d->face = nullptr;
    d->control.setRollEndHandler({});
    d->control.endOfLife();
}

void OdometerCore::setFace(QObject *face, bool picturesAsUrls)
{
    d->face = face;
    d->notifiers = notifiersOf(face->metaObject(), picturesAsUrls);
    const std::span<const OdometerProperties::Property> rows = OdometerProperties::all();
    d->announced.reset(rows);
    for (std::size_t i = 0; i < rows.size(); ++i)
        d->announced.take(i, d->read(rows[i]));
}

void OdometerCore::detachFace() { d->face = nullptr; }

void OdometerCore::endWhenIdle()
{
    d->face = nullptr;
    if (d->callDepth == 0) {
        delete this;
        return;
    }
    d->ending = true;
    d->control.endRequested();
}

bool OdometerCore::isInCall() const { return d->callDepth > 0; }

void OdometerCore::adoptSite(std::unique_ptr<QObject> site) { d->ownedSite = std::move(site); }

zol::ControlObject *OdometerCore::object() const { return &d->control; }

const ControlDialogs *OdometerCore::dialogs()
{
    const zol::Result<const ControlDialogs *> dialogs = controlDialogs();
    return dialogs ? dialogs.value() : nullptr;
}

quint32 OdometerCore::firstPlacementColor(qint32 dispId)
{
    return zol::OleColor(limitsOf(dispId).firstPlacement);
}

zol::Variant OdometerCore::property(qint32 dispId) const
{
    zol::Result<zol::Variant> result = d->control.invoke(dispId, zol::InvokeKind::PropertyGet, {});
    return result ? std::move(result).value() : zol::Variant();
}

int OdometerCore::intProperty(qint32 dispId) const { return property(dispId).toInt32().valueOr(0); }

bool OdometerCore::boolProperty(qint32 dispId) const { return property(dispId).toBool().valueOr(false); }

quint32 OdometerCore::colorProperty(qint32 dispId) const { return property(dispId).toColor().valueOr(0); }

zol::PicturePtr OdometerCore::pictureProperty(qint32 dispId) const
{
    return property(dispId).toPicture().valueOr(nullptr);
}

double OdometerCore::value() const { return d->control.value(); }

zol::FontPtr OdometerCore::font() const { return d->control.font(); }

zol::Status OdometerCore::checkSetting(qint32 dispId, const zol::Variant &value) const
{
    const OdometerProperties::Property *row = OdometerProperties::find(dispId);
    if (!row)
        return {};
    if (dispId == DispIds::MousePointer) {
        const zol::Result<qint32> code = value.toInt32();
        if (code
            && (code.value() != qint16(code.value()) || !zol::isKnownMousePointer(qint16(code.value())))) {
            return zol::DispError {
                zol::ErrorCode::InvalidPropertyValue,
                QStringLiteral("%1 is no pointer: 0 to 15 or 99 (CustomPointer); ignored").arg(code.value())
            };
        }
        return {};
    }
    if ((dispId == DispIds::WheelColor || dispId == DispIds::WheelPicture)
        && intProperty(DispIds::WheelLibrary) != toNumber(WheelLibrary::Custom)) {
        return zol::DispError { zol::ErrorCode::InvalidPropertyValue,
            QStringLiteral(
                "ignored while wheelLibrary is a preset; set wheelLibrary to CustomWheels first") };
    }
    if (row->kind != Kind::Int && row->kind != Kind::Enumeration)
        return {};
    const PropertyLimits &limits = limitsOf(dispId);
    const zol::Result<qint32> number = value.toInt32();
    if (number && !limits.accepts(number.value())) {
        return zol::DispError { zol::ErrorCode::InvalidPropertyValue,
            QStringLiteral("%1 is outside the range %2 to %3 and is ignored")
                .arg(number.value())
                .arg(limits.minimum)
                .arg(limits.maximum) };
    }
    return {};
}

zol::Status OdometerCore::setProperty(qint32 dispId, const zol::Variant &value)
{
    if (zol::Status refused = checkSetting(dispId, value); !refused)
        return refused;
    zol::Status status;
    d->run([&] {
        const zol::Result<zol::Variant> result
            = d->control.invoke(dispId, zol::InvokeKind::PropertyPut, zol::ArgumentList { value });
        if (!result)
            status = zol::DispError { result.error().code, result.error().toString() };
    });
    return status;
}

void OdometerCore::setValue(double value)
{
    d->run([&] { d->control.setLatestValue(value); });
}

void OdometerCore::reset()
{
    d->run([&] { d->control.reset(); });
}

void OdometerCore::refresh()
{
    d->run([&] { d->control.refresh(); });
}

zol::Status OdometerCore::showAbout()
{
    zol::Status status;
    d->run([&] { status = d->control.showAbout(); });
    return status;
}

zol::Status OdometerCore::showPropertyPages(const QString &controlName)
{
    const zol::Result<const ControlDialogs *> dialogs = controlDialogs();
    if (!dialogs)
        return dialogs.error();
    d->run([&] { dialogs.value()->showPropertyPages(&d->control, controlName); });
    return {};
}

void OdometerCore::redraw() { d->control.redraw(); }

void OdometerCore::change(const std::function<void()> &change) { d->run(change); }

void OdometerCore::setSmoothMotion(bool smooth)
{
    d->run([&] { d->control.setSmoothMotion(smooth); });
}

bool OdometerCore::isSmoothMotion() const { return d->control.smoothMotion(); }

void OdometerCore::setFrameSource(std::function<qint64()> clock, std::function<void()> requestFrame)
{
    d->control.setMotionDriver(std::move(clock), std::move(requestFrame));
}

void OdometerCore::advanceMotion()
{
    // A frame changes only the shown number, as a tick does: no property
    // needs reading again.
    ++d->callDepth;
    d->control.motionFrame();
    if (!d->settling)
        d->settleNumber();
    if (--d->callDepth == 0 && d->ending)
        delete this;
}

qint64 OdometerCore::motionEnd() const { return d->control.motionEnd(); }

double OdometerCore::wheelPosition() const { return d->control.wheelPosition(); }

bool OdometerCore::isRolling() const { return d->control.rollState().rolling; }

QString OdometerCore::displayedText() const { return displayedNumber(d->control); }

qint32 OdometerCore::windowHandle() const { return d->control.hWnd(); }

zol::Timer *OdometerCore::rollTimer() const { return d->control.timer(); }

OdometerCore::FaceHandlers &OdometerCore::faceHandlers() { return d->faceHandlers; }

QRect OdometerCore::resetSquare() const { return d->control.geometry().resetSquare(); }

void OdometerCore::mousePressEvent(const QMouseEvent &event)
{
    d->run([&] { d->input.mousePress(event); });
}

void OdometerCore::mouseReleaseEvent(const QMouseEvent &event, bool inside)
{
    d->run([&] { d->input.mouseRelease(event, inside); });
}

void OdometerCore::mouseMoveEvent(const QMouseEvent &event)
{
    d->run([&] { d->input.mouseMove(event); });
}

void OdometerCore::hoverMoveEvent(const QHoverEvent &event)
{
    d->run([&] { d->input.hoverMove(event); });
}

void OdometerCore::mouseDoubleClickEvent()
{
    d->run([&] { d->input.mouseDoubleClick(); });
}

void OdometerCore::keyPressEvent(const QKeyEvent &event)
{
    d->run([&] { d->input.keyPress(event); });
}

void OdometerCore::keyReleaseEvent(const QKeyEvent &event)
{
    d->run([&] { d->input.keyRelease(event); });
}

void OdometerCore::controlReported(const QString &property)
{
    if (!d->face)
        return;
    if (const auto handler = d->faceHandlers.changeReported)
        handler(property);
    Q_EMIT changeReported(property);
    // A change made through the core is announced when its call returns;
    // one made directly on the control (the property pages) now.
    if (d->face && d->callDepth == 0)
        d->settle();
}

void OdometerCore::controlRaised(qint32 eventId, zol::ArgumentList &arguments)
{
    if (!d->face)
        return;
    const auto int16At = [&arguments](int index) { return int(arguments.value(index).toInt16().valueOr(0)); };
    const auto floatAt = [&arguments](int index) { return arguments.value(index).toFloat().valueOr(0); };
    // A slot may delete the face: after each signal nothing more is raised
    // unless the face is still there.
    switch (eventId) {
    case EventIds::Reset:
        // Value went to 0 without a change report: told before the event.
        d->settle();
        if (d->face)
            Q_EMIT resetPressed();
        break;
    case EventIds::Click:
        Q_EMIT clicked();
        break;
    case EventIds::DblClick:
        Q_EMIT doubleClicked();
        break;
    case EventIds::KeyDown:
    case EventIds::KeyUp: {
        int keyCode = int16At(0);
        int shift = int16At(1);
        if (eventId == EventIds::KeyDown)
            Q_EMIT keyDown(keyCode, shift);
        else
            Q_EMIT keyUp(keyCode, shift);
        if (!d->face)
            return;
        if (arguments.size() >= KeyArgumentCount) {
            arguments[0] = zol::Variant::fromInt16(qint16(keyCode));
            arguments[1] = zol::Variant::fromInt16(qint16(shift));
        }
        if (eventId == EventIds::KeyDown)
            Q_EMIT keyDownNotified(keyCode, shift);
        else
            Q_EMIT keyUpNotified(keyCode, shift);
        break;
    }
    case EventIds::KeyPress: {
        int keyAscii = int16At(0);
        Q_EMIT keyPress(keyAscii);
        if (!d->face)
            return;
        if (!arguments.isEmpty())
            arguments[0] = zol::Variant::fromInt16(qint16(keyAscii));
        Q_EMIT keyPressNotified(keyAscii);
        break;
    }
    case EventIds::MouseDown:
        Q_EMIT mouseDown(int16At(0), int16At(1), floatAt(2), floatAt(3));
        break;
    case EventIds::MouseMove:
        Q_EMIT mouseMove(int16At(0), int16At(1), floatAt(2), floatAt(3));
        break;
    case EventIds::MouseUp:
        Q_EMIT mouseUp(int16At(0), int16At(1), floatAt(2), floatAt(3));
        break;
    default:
        break;
    }
}
