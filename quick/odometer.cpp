// SPDX-License-Identifier: LGPL-2.1-or-later
#include "odometer.h"

#include "controlobject.h"
#include "font.h"
#include "hostedodometer.h"
#include "inputcodes.h"
#include "odometeraccessible.h"
#include "odometerenums.h"
#include "odometersite.h"
#include "picture.h"
#include "systemcolor.h"
#include "zerezivuids.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QQmlContext>
#include <QQmlFile>
#include <QQuickWindow>
#include <QtQml/qqmlinfo.h>

using namespace zerezivu;

namespace {

// The item's named values are the control's numbers, as the widget's are
// (checked there against the same enumerations), so that code reads the same
// in both.
static_assert(int(Odometer::Rectangle) == toNumber(DigitShape::Rectangle)
    && int(Odometer::Ellipse) == toNumber(DigitShape::Ellipse)
    && int(Odometer::RoundedRectangle) == toNumber(DigitShape::RoundedRectangle));
static_assert(int(Odometer::RaisedLine) == toNumber(LineStyle::Raised)
    && int(Odometer::SunkenLine) == toNumber(LineStyle::Sunken));
static_assert(int(Odometer::PlainDigits) == toNumber(DigitStyle::Plain)
    && int(Odometer::RaisedDigits) == toNumber(DigitStyle::Raised)
    && int(Odometer::SunkenDigits) == toNumber(DigitStyle::Sunken));
static_assert(int(Odometer::CustomWheels) == toNumber(WheelLibrary::Custom)
    && int(Odometer::BlackWheels) == toNumber(WheelLibrary::Black)
    && int(Odometer::BlueWheels) == toNumber(WheelLibrary::Blue)
    && int(Odometer::RedWheels) == toNumber(WheelLibrary::Red)
    && int(Odometer::YellowWheels) == toNumber(WheelLibrary::Yellow));
static_assert(int(Odometer::DefaultPointer) == zol::MousePointerCode::Default
    && int(Odometer::SizeAllPointer) == zol::MousePointerCode::LastStandard
    && int(Odometer::CustomPointer) == zol::MousePointerCode::Custom);

// KeyDown and KeyUp carry the key code and the shift state.
constexpr qsizetype KeyArgumentCount = 2;

// A picture property and the URL it was last loaded from.
struct PictureSource
{
    QUrl url;
    zol::PicturePtr picture;
};

} // namespace

class Odometer::Private
{
public:
    explicit Private(Odometer *q);

    zol::ControlObject *object() const { return control->object(); }
    zol::Variant get(zol::DispId id) const;
    // Puts a property through the control's dispatch interface; an error of
    // the control becomes a warning naming the property.
    void put(zol::DispId id, const char *name, const zol::Variant &value,
        zol::InvokeKind kind = zol::InvokeKind::PropertyPut);
    void call(zol::DispId id, const char *name);
    int intOf(zol::DispId id) const { return get(id).toInt32().valueOr(0); }
    bool boolOf(zol::DispId id) const { return get(id).toBool().valueOr(false); }
    QColor colorOf(zol::DispId id) const;
    // Checks the setter's range first, so that a value it would ignore is
    // reported.
    void setInt(zol::DispId id, const char *name, int value);
    void setBool(zol::DispId id, const char *name, bool value);
    void setColor(zol::DispId id, const char *name, const QColor &color);
    QUrl sourceOf(zol::DispId id, const PictureSource &source) const;
    void setSource(zol::DispId id, const char *name, PictureSource &source, const QUrl &url);
    bool wheelsArePreset() const { return intOf(DispIds::WheelLibrary) != 0; }
    void warnPresetWheels(const char *name) const;

    // Runs a change, then tells QML of everything it changed.
    template<typename Change>
    void change(Change &&change);
    // Emits the NOTIFY signal of each property whose value differs from the
    // one last announced, whatever changed it: a setter, its side effects on
    // other properties, a tick, input.
    void settle();
    // After a tick of the roll timer, which changes nothing but the roll:
    // only displayedText and rolling can differ.
    void settleTick();
    QList<QVariant> currentValues() const;
    void announceRollEnd();

    void forwardEvent(zol::DispId eventId, zol::ArgumentList &arguments);
    void forwardMouse(QMouseEvent *event, Qt::MouseButtons buttons,
        void (zol::ControlObject::*notification)(qint16 &, qint16 &, float &, float &));
    void showChanges();
    void updateCursor();
    void takeRequestedSize();

    Odometer *const q;
    OdometerSite *const site;
    std::unique_ptr<HostedOdometer> control;
    QList<QVariant> announced;
    PictureSource wheelSource;
    PictureSource backSource;
    PictureSource resetSource;
    PictureSource mouseIconSource;
    QString spokenText;
    bool wasRolling = false;
    bool pressInside = false;
    bool settling = false;
};

Odometer::Private::Private(Odometer *q)
    : q(q)
    , site(new OdometerSite(q))
{ }

zol::Variant Odometer::Private::get(zol::DispId id) const
{
    zol::Result<zol::Variant> result = object()->invoke(id, zol::InvokeKind::PropertyGet, {});
    return result ? std::move(result).value() : zol::Variant();
}

void Odometer::Private::put(zol::DispId id, const char *name, const zol::Variant &value, zol::InvokeKind kind)
{
    const zol::Result<zol::Variant> result = object()->invoke(id, kind, { value });
    if (!result)
        qmlWarning(q) << QLatin1String(name) << ": " << result.error().toString();
}

void Odometer::Private::call(zol::DispId id, const char *name)
{
    const zol::Result<zol::Variant> result = object()->invoke(id, zol::InvokeKind::Method, {});
    if (!result)
        qmlWarning(q) << QLatin1String(name) << "(): " << result.error().toString();
}

QColor Odometer::Private::colorOf(zol::DispId id) const
{
    return site->surface().resolve(get(id).toColor().valueOr(0));
}

void Odometer::Private::setInt(zol::DispId id, const char *name, int value)
{
    if (const auto range = HostedOdometer::acceptedRange(id);
        range && (value < range->first || value > range->second)) {
        qmlWarning(q) << QStringLiteral("%1: %2 is outside the range %3 to %4 and is ignored")
                             .arg(QLatin1String(name))
                             .arg(value)
                             .arg(range->first)
                             .arg(range->second);
        return;
    }
    change([&] { put(id, name, zol::Variant::fromInt32(value)); });
}

void Odometer::Private::setBool(zol::DispId id, const char *name, bool value)
{
    change([&] { put(id, name, zol::Variant::fromBool(value)); });
}

void Odometer::Private::setColor(zol::DispId id, const char *name, const QColor &color)
{
    if (!color.isValid()) {
        qmlWarning(q) << QLatin1String(name) << ": not a valid colour; ignored";
        return;
    }
    change([&] { put(id, name, zol::Variant::fromColor(zol::fromQColor(color))); });
}

QUrl Odometer::Private::sourceOf(zol::DispId id, const PictureSource &source) const
{
    // The URL stands only while its picture is the one shown.
    const zol::PicturePtr current = get(id).toPicture().valueOr(nullptr);
    return source.picture && current == source.picture ? source.url : QUrl();
}

void Odometer::Private::warnPresetWheels(const char *name) const
{
    qmlWarning(q) << QLatin1String(name)
                  << ": ignored while wheelLibrary is a preset; set wheelLibrary to CustomWheels first";
}

void Odometer::Private::setSource(zol::DispId id, const char *name, PictureSource &source, const QUrl &url)
{
    if (id == DispIds::WheelPicture && wheelsArePreset()) {
        warnPresetWheels(name);
        return;
    }
    zol::PicturePtr picture;
    if (url.isEmpty()) {
        picture = zol::Picture::createEmpty();
    } else {
        const QQmlContext *context = qmlContext(q);
        const QUrl resolved = context ? context->resolvedUrl(url) : url;
        const QString path = QQmlFile::urlToLocalFileOrQrc(resolved);
        if (path.isEmpty()) {
            qmlWarning(q) << QLatin1String(name) << ": " << url.toString()
                          << " is neither a local file nor a resource; ignored";
            return;
        }
        zol::Result<zol::PicturePtr> loaded = zol::Picture::fromFile(path);
        if (!loaded) {
            qmlWarning(q) << QLatin1String(name) << ": cannot load " << url.toString() << " ("
                          << loaded.error().toString() << "); ignored";
            return;
        }
        picture = std::move(loaded).value();
    }
    change([&] {
        put(id, name, zol::Variant::fromPicture(picture), zol::InvokeKind::PropertyPutRef);
        source.url = url.isEmpty() ? QUrl() : url;
        source.picture = url.isEmpty() ? nullptr : picture;
    });
}

template<typename Change>
void Odometer::Private::change(Change &&change)
{
    change();
    settle();
}

QList<QVariant> Odometer::Private::currentValues() const
{
    const QMetaObject &meta = Odometer::staticMetaObject;
    QList<QVariant> values;
    values.reserve(meta.propertyCount() - meta.propertyOffset());
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        values.append(meta.property(i).read(q));
    return values;
}

void Odometer::Private::settle()
{
    // A NOTIFY handler that sets another property settles that change
    // itself; the outer run then finds nothing left to announce for it.
    if (settling || !control)
        return;
    settling = true;
    const QPointer<Odometer> alive(q);
    const QMetaObject &meta = Odometer::staticMetaObject;
    bool changed = true;
    // Handlers may change further properties: announce until all is told.
    while (changed && alive) {
        changed = false;
        const QList<QVariant> now = currentValues();
        for (qsizetype i = 0; i < now.size() && alive; ++i) {
            if (i < announced.size() && announced.at(i) == now.at(i))
                continue;
            if (i < announced.size())
                announced[i] = now.at(i);
            changed = true;
            meta.property(meta.propertyOffset() + int(i)).notifySignal().invoke(q);
        }
    }
    if (!alive)
        return;
    settling = false;
    announceRollEnd();
}

void Odometer::Private::settleTick()
{
    if (settling || !control)
        return;
    static const int displayedTextIndex = Odometer::staticMetaObject.indexOfProperty("displayedText");
    static const int rollingIndex = Odometer::staticMetaObject.indexOfProperty("rolling");
    const int offset = Odometer::staticMetaObject.propertyOffset();
    const QVariant text = q->displayedText();
    const QVariant rollingNow = q->rolling();
    const QPointer<Odometer> alive(q);
    // A handler that changes a property settles the rest in full.
    if (announced.value(displayedTextIndex - offset) != text) {
        announced[displayedTextIndex - offset] = text;
        Q_EMIT q->displayedTextChanged();
    }
    if (alive && announced.value(rollingIndex - offset) != rollingNow) {
        announced[rollingIndex - offset] = rollingNow;
        Q_EMIT q->rollingChanged();
    }
    if (alive)
        announceRollEnd();
}

void Odometer::Private::announceRollEnd()
{
    const bool rollingNow = control->isRolling();
    if (wasRolling && !rollingNow) {
        wasRolling = false;
        Q_EMIT q->rollFinished();
        return;
    }
    wasRolling = rollingNow;
}

void Odometer::Private::forwardEvent(zol::DispId eventId, zol::ArgumentList &arguments)
{
    const auto int16At = [&arguments](int index) { return int(arguments.value(index).toInt16().valueOr(0)); };
    const auto realAt
        = [&arguments](int index) { return double(arguments.value(index).toFloat().valueOr(0)); };
    switch (eventId) {
    case EventIds::Reset:
        // The value went to 0 without a change report: told before the event.
        settle();
        Q_EMIT q->resetPressed();
        break;
    case EventIds::Click:
        Q_EMIT q->clicked();
        break;
    case EventIds::DblClick:
        Q_EMIT q->doubleClicked();
        break;
    case EventIds::KeyDown:
        Q_EMIT q->keyDownNotified(int16At(0), int16At(1));
        break;
    case EventIds::KeyUp:
        Q_EMIT q->keyUpNotified(int16At(0), int16At(1));
        break;
    case EventIds::KeyPress:
        Q_EMIT q->keyPressNotified(int16At(0));
        break;
    case EventIds::MouseDown:
        Q_EMIT q->mouseDown(int16At(0), int16At(1), realAt(2), realAt(3));
        break;
    case EventIds::MouseMove:
        Q_EMIT q->mouseMove(int16At(0), int16At(1), realAt(2), realAt(3));
        break;
    case EventIds::MouseUp:
        Q_EMIT q->mouseUp(int16At(0), int16At(1), realAt(2), realAt(3));
        break;
    default:
        break;
    }
}

void Odometer::Private::forwardMouse(QMouseEvent *event, Qt::MouseButtons buttons,
    void (zol::ControlObject::*notification)(qint16 &, qint16 &, float &, float &))
{
    // The control gets its own copies: a handler may change them.
    qint16 button = zol::mouseButtons(buttons);
    qint16 shift = zol::shiftState(event->modifiers());
    float x = float(event->position().x());
    float y = float(event->position().y());
    (object()->*notification)(button, shift, x, y);
}

void Odometer::Private::showChanges()
{
    // Only what the control painted since the last showing is repainted; a
    // showing that changed nothing repaints nothing.
    const QRect changed = site->takeChangedArea();
    if (!changed.isEmpty())
        q->update(changed);
}

void Odometer::Private::updateCursor()
{
#if QT_CONFIG(cursor)
    const qint16 code = site->mousePointer();
    if (code == zol::MousePointerCode::Custom && zol::hasPicture(site->mouseIcon())) {
        q->setCursor(QCursor(QPixmap::fromImage(site->mouseIcon()->image())));
        return;
    }
    if (const auto shape = zol::cursorShape(code); shape && code != zol::MousePointerCode::Default) {
        q->setCursor(*shape);
        return;
    }
    q->unsetCursor();
#endif
}

void Odometer::Private::takeRequestedSize()
{
    const QSize size = site->requestedSize();
    q->setImplicitSize(size.width(), size.height());
}

Odometer::Odometer(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<Private>(this))
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    setActiveFocusOnTab(true);
    setOpaquePainting(true);
    connect(d->site, &OdometerSite::sizeRequested, this, [this] { d->takeRequestedSize(); });
    connect(d->site, &OdometerSite::shown, this, [this] { d->showChanges(); });
    connect(d->site, &OdometerSite::ticked, this, [this] { d->settleTick(); });
    connect(d->site, &OdometerSite::cursorChanged, this, [this] { d->updateCursor(); });
    connect(
        d->site, &OdometerSite::eventRaised, this,
        [this](zol::DispId eventId, zol::ArgumentList &arguments) { d->forwardEvent(eventId, arguments); },
        Qt::DirectConnection);
    connect(d->site, &OdometerSite::enabledChanged, this, [this](bool enabled) { setEnabled(enabled); });
    connect(this, &QQuickItem::enabledChanged, this, [this] {
        if (d->site->controlEnabled() != isEnabled())
            d->change([&] { d->put(DispIds::Enabled, "enabled", zol::Variant::fromBool(isEnabled())); });
    });
    // Numbers passed on the way are not news to a screen reader; the roll's
    // end is.
    const auto speak = [this] {
        if (rolling() || displayedText() == d->spokenText)
            return;
        d->spokenText = displayedText();
        OdometerAccessible::announceShownNumber(this, d->spokenText);
    };
    connect(this, &Odometer::displayedTextChanged, this, speak);
    connect(this, &Odometer::rollFinished, this, speak);
    // First placement and the first layout; the item takes the control's
    // size as its implicit size, and its own size from that unless given one.
    d->control = std::make_unique<HostedOdometer>(d->site);
    if (d->site->setActualSize(size().toSize()))
        d->object()->sizeChanged();
    d->announced = d->currentValues();
    d->wasRolling = d->control->isRolling();
    d->spokenText = displayedText();
}

void Odometer::classBegin()
{
    QQuickPaintedItem::classBegin();
    // The engine's types are known by now, Qt Quick's Accessible among them.
    OdometerAccessible::makeAccessible(this);
}

Odometer::~Odometer()
{
    // The control ends before the site it draws on.
    d->control.reset();
}

void Odometer::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The frame follows the size the item is given; the control's layout
    // step runs as it does for any size change of its site, and asks for its
    // own size again, which stays the implicit size.
    if (d->site->setActualSize(newGeometry.size().toSize()) && d->control) {
        d->object()->sizeChanged();
        update();
    }
}

void Odometer::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    // The control paints at the density of the window's screen, as the
    // widget does, rather than being stretched.
    if (change != ItemSceneChange && change != ItemDevicePixelRatioHasChanged)
        return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    if (d->site->setDevicePixelRatio(ratio) && d->control) {
        d->object()->sizeChanged();
        update();
    }
}

void Odometer::paint(QPainter *painter)
{
    const zol::DrawingSurface &surface = d->site->surface();
    // Beyond an image capped at its largest size the background colour shows.
    const QSize imageSize = surface.imageClientSize();
    if (imageSize.width() < width() || imageSize.height() < height())
        painter->fillRect(boundingRect(), surface.resolve(surface.backColor()));
    painter->drawImage(QPointF(0, 0), surface.image());
}

void Odometer::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    d->pressInside = true;
    d->change([&] { d->forwardMouse(event, event->button(), &zol::ControlObject::mouseDown); });
}

void Odometer::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool clicked = d->pressInside && contains(event->position());
    d->pressInside = false;
    d->change([&] {
        d->forwardMouse(event, event->button(), &zol::ControlObject::mouseUp);
        if (clicked)
            d->object()->click();
    });
}

void Odometer::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    d->change([&] { d->forwardMouse(event, event->buttons(), &zol::ControlObject::mouseMove); });
}

void Odometer::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    d->change([&] { d->object()->doubleClick(); });
}

void Odometer::hoverMoveEvent(QHoverEvent *event)
{
    qint16 button = 0;
    qint16 shift = zol::shiftState(event->modifiers());
    float x = float(event->position().x());
    float y = float(event->position().y());
    d->change([&] { d->object()->mouseMove(button, shift, x, y); });
}

void Odometer::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    d->change([&] {
        qint16 keyCode = zol::virtualKeyCode(*event);
        qint16 shift = zol::shiftState(event->modifiers());
        d->object()->keyDown(keyCode, shift);
        for (const QChar character : event->text()) {
            if (!zol::raisesKeyPress(character))
                continue;
            qint16 keyAscii = zol::keyAsciiCode(character);
            d->object()->keyPress(keyAscii);
        }
    });
}

void Odometer::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    if (event->isAutoRepeat())
        return;
    d->change([&] {
        qint16 keyCode = zol::virtualKeyCode(*event);
        qint16 shift = zol::shiftState(event->modifiers());
        d->object()->keyUp(keyCode, shift);
    });
}

bool Odometer::autoRedraw() const { return d->boolOf(DispIds::AutoRedraw); }
void Odometer::setAutoRedraw(bool autoRedraw) { d->setBool(DispIds::AutoRedraw, "autoRedraw", autoRedraw); }
QUrl Odometer::mouseIconSource() const { return d->sourceOf(DispIds::MouseIcon, d->mouseIconSource); }
void Odometer::setMouseIconSource(const QUrl &source)
{
    d->setSource(DispIds::MouseIcon, "mouseIconSource", d->mouseIconSource, source);
}
Odometer::MousePointer Odometer::mousePointer() const
{
    return MousePointer(d->get(DispIds::MousePointer).toInt16().valueOr(0));
}
void Odometer::setMousePointer(MousePointer pointer)
{
    if (!zol::isKnownMousePointer(qint16(pointer)) || int(pointer) != qint16(pointer)) {
        qmlWarning(this) << "mousePointer: " << int(pointer)
                         << " is no pointer: 0 to 15 or 99 (CustomPointer); ignored";
        return;
    }
    d->change(
        [&] { d->put(DispIds::MousePointer, "mousePointer", zol::Variant::fromInt16(qint16(pointer))); });
}
int Odometer::borderWidth() const { return d->intOf(DispIds::BorderWidth); }
void Odometer::setBorderWidth(int width) { d->setInt(DispIds::BorderWidth, "borderWidth", width); }
QColor Odometer::borderColor() const { return d->colorOf(DispIds::BorderColor); }
void Odometer::setBorderColor(const QColor &color)
{
    d->setColor(DispIds::BorderColor, "borderColor", color);
}
Odometer::LineStyle Odometer::inLineStyle() const { return LineStyle(d->intOf(DispIds::InLineStyle)); }
void Odometer::setInLineStyle(LineStyle style) { d->setInt(DispIds::InLineStyle, "inLineStyle", style); }
Odometer::LineStyle Odometer::outLineStyle() const { return LineStyle(d->intOf(DispIds::OutLineStyle)); }
void Odometer::setOutLineStyle(LineStyle style) { d->setInt(DispIds::OutLineStyle, "outLineStyle", style); }
int Odometer::inLineWidth() const { return d->intOf(DispIds::InLineWidth); }
void Odometer::setInLineWidth(int width) { d->setInt(DispIds::InLineWidth, "inLineWidth", width); }
int Odometer::outLineWidth() const { return d->intOf(DispIds::OutLineWidth); }
void Odometer::setOutLineWidth(int width) { d->setInt(DispIds::OutLineWidth, "outLineWidth", width); }
QColor Odometer::borderLight() const { return d->colorOf(DispIds::BorderLight); }
void Odometer::setBorderLight(const QColor &color)
{
    d->setColor(DispIds::BorderLight, "borderLight", color);
}
QColor Odometer::borderShadow() const { return d->colorOf(DispIds::BorderShadow); }
void Odometer::setBorderShadow(const QColor &color)
{
    d->setColor(DispIds::BorderShadow, "borderShadow", color);
}
int Odometer::digitNum() const { return d->intOf(DispIds::DigitNum); }
void Odometer::setDigitNum(int count) { d->setInt(DispIds::DigitNum, "digitNum", count); }
QColor Odometer::digitColor() const { return d->colorOf(DispIds::DigitColor); }
void Odometer::setDigitColor(const QColor &color) { d->setColor(DispIds::DigitColor, "digitColor", color); }
Odometer::WheelPreset Odometer::wheelLibrary() const { return WheelPreset(d->intOf(DispIds::WheelLibrary)); }
void Odometer::setWheelLibrary(WheelPreset preset)
{
    d->setInt(DispIds::WheelLibrary, "wheelLibrary", preset);
}
QColor Odometer::wheelColor() const { return d->colorOf(DispIds::WheelColor); }
void Odometer::setWheelColor(const QColor &color)
{
    if (color.isValid() && d->wheelsArePreset()) {
        d->warnPresetWheels("wheelColor");
        return;
    }
    d->setColor(DispIds::WheelColor, "wheelColor", color);
}
QUrl Odometer::wheelSource() const { return d->sourceOf(DispIds::WheelPicture, d->wheelSource); }
void Odometer::setWheelSource(const QUrl &source)
{
    d->setSource(DispIds::WheelPicture, "wheelSource", d->wheelSource, source);
}
int Odometer::digitHeight() const { return d->intOf(DispIds::DigitHeight); }
void Odometer::setDigitHeight(int height) { d->setInt(DispIds::DigitHeight, "digitHeight", height); }
int Odometer::decimals() const { return d->intOf(DispIds::Decimals); }
void Odometer::setDecimals(int decimals) { d->setInt(DispIds::Decimals, "decimals", decimals); }
double Odometer::value() const { return d->get(DispIds::Value).toDouble().valueOr(0); }
void Odometer::setValue(double value)
{
    d->change([&] { d->put(DispIds::Value, "value", zol::Variant::fromDouble(value)); });
}
int Odometer::digitSeparation() const { return d->intOf(DispIds::DigitSeparation); }
void Odometer::setDigitSeparation(int separation)
{
    d->setInt(DispIds::DigitSeparation, "digitSeparation", separation);
}
QFont Odometer::font() const
{
    const zol::FontPtr font = d->get(DispIds::Font).toFont().valueOr(nullptr);
    return font ? font->toQFont() : QFont();
}
void Odometer::setFont(const QFont &font)
{
    d->change([&] {
        d->put(DispIds::Font, "font", zol::Variant::fromFont(zol::Font::create(zol::fontDescriptionOf(font))),
            zol::InvokeKind::PropertyPutRef);
    });
}
int Odometer::digitWidth() const { return d->intOf(DispIds::DigitWidth); }
void Odometer::setDigitWidth(int width) { d->setInt(DispIds::DigitWidth, "digitWidth", width); }
Odometer::DigitShape Odometer::digitShape() const { return DigitShape(d->intOf(DispIds::DigitShape)); }
void Odometer::setDigitShape(DigitShape shape) { d->setInt(DispIds::DigitShape, "digitShape", shape); }
int Odometer::decayStep() const { return d->intOf(DispIds::DecayStep); }
void Odometer::setDecayStep(int step) { d->setInt(DispIds::DecayStep, "decayStep", step); }
int Odometer::wheelStep() const { return d->intOf(DispIds::WheelStep); }
void Odometer::setWheelStep(int step) { d->setInt(DispIds::WheelStep, "wheelStep", step); }
bool Odometer::decayEnabled() const { return d->boolOf(DispIds::DecayEnabled); }
void Odometer::setDecayEnabled(bool enabled) { d->setBool(DispIds::DecayEnabled, "decayEnabled", enabled); }
int Odometer::decayRate() const { return d->intOf(DispIds::DecayRate); }
void Odometer::setDecayRate(int milliseconds) { d->setInt(DispIds::DecayRate, "decayRate", milliseconds); }
Odometer::DigitStyle Odometer::digitStyle() const { return DigitStyle(d->intOf(DispIds::DigitStyle)); }
void Odometer::setDigitStyle(DigitStyle style) { d->setInt(DispIds::DigitStyle, "digitStyle", style); }
QColor Odometer::backColor() const { return d->colorOf(DispIds::BackColor); }
void Odometer::setBackColor(const QColor &color) { d->setColor(DispIds::BackColor, "backColor", color); }
QUrl Odometer::backSource() const { return d->sourceOf(DispIds::BackPicture, d->backSource); }
void Odometer::setBackSource(const QUrl &source)
{
    d->setSource(DispIds::BackPicture, "backSource", d->backSource, source);
}
bool Odometer::resetEnabled() const { return d->boolOf(DispIds::ResetEnabled); }
void Odometer::setResetEnabled(bool enabled) { d->setBool(DispIds::ResetEnabled, "resetEnabled", enabled); }
QUrl Odometer::resetSource() const { return d->sourceOf(DispIds::ResetPicture, d->resetSource); }
void Odometer::setResetSource(const QUrl &source)
{
    d->setSource(DispIds::ResetPicture, "resetSource", d->resetSource, source);
}
QColor Odometer::resetColor() const { return d->colorOf(DispIds::ResetColor); }
void Odometer::setResetColor(const QColor &color) { d->setColor(DispIds::ResetColor, "resetColor", color); }
QString Odometer::displayedText() const { return d->control->displayedText(); }
bool Odometer::rolling() const { return d->control->isRolling(); }

void Odometer::reset()
{
    d->change([&] { d->call(DispIds::Reset, "reset"); });
}

void Odometer::refresh()
{
    d->change([&] { d->call(DispIds::Refresh, "refresh"); });
}
