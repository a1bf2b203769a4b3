// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivuwidget.h"

#include "displayednumber.h"
#include "font.h"
#include "inputcodes.h"
#include "odometerenums.h"
#include "picture.h"
#include "skippederror.h"
#include "systemcolor.h"
#include "variant.h"
#include "zerezivuaccessible.h"
#include "zerezivuids.h"
#include "zerezivumembers.h"
#include "zerezivuwidget_p.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>

#include <limits>
#include <utility>

using namespace zerezivu;

namespace {

using W = ZerEzivuWidget;
// The widget's named values are the control's numbers.
static_assert(W::Rectangle == toNumber(DigitShape::Rectangle) && W::Ellipse == toNumber(DigitShape::Ellipse)
    && W::RoundedRectangle == toNumber(DigitShape::RoundedRectangle));
static_assert(W::RaisedLine == toNumber(LineStyle::Raised) && W::SunkenLine == toNumber(LineStyle::Sunken));
static_assert(W::PlainDigits == toNumber(DigitStyle::Plain) && W::RaisedDigits == toNumber(DigitStyle::Raised)
    && W::SunkenDigits == toNumber(DigitStyle::Sunken));
static_assert(W::CustomWheels == toNumber(WheelLibrary::Custom)
    && W::BlackWheels == toNumber(WheelLibrary::Black) && W::BlueWheels == toNumber(WheelLibrary::Blue)
    && W::RedWheels == toNumber(WheelLibrary::Red) && W::YellowWheels == toNumber(WheelLibrary::Yellow));
static_assert(W::DefaultPointer == zol::MousePointerCode::Default
    && W::SizeAllPointer == zol::MousePointerCode::LastStandard
    && W::CustomPointer == zol::MousePointerCode::Custom);

// KeyDown and KeyUp carry the key code and the shift state.
constexpr qsizetype KeyArgumentCount = 2;

zol::PicturePtr toPicture(const QPixmap &pixmap)
{
    return pixmap.isNull() ? zol::Picture::createEmpty() : zol::Picture::fromImage(pixmap.toImage());
}

QPixmap toPixmap(const zol::PicturePtr &picture)
{
    return zol::hasPicture(picture) ? QPixmap::fromImage(picture->image()) : QPixmap();
}

} // namespace

ZerEzivuWidgetPrivate::ZerEzivuWidgetPrivate(ZerEzivuWidget *q)
    : q(q)
    , site(new zol::Site(q))
    , control(std::make_unique<ZerEzivu>())
{
    site->setObjectName(QStringLiteral("site"));
    QObject::connect(site, &zol::Site::extentChanged, q, [this] { siteResized(); });
    QObject::connect(
        site, &zol::Site::changeReported, q, [this](const QString &property) { changeReported(property); });
    QObject::connect(
        site, &zol::Site::eventRaised, q,
        [this](zol::DispId eventId, zol::ArgumentList &arguments) { forwardEvent(eventId, arguments); },
        Qt::DirectConnection);
    control->setRollEndHandler([this] { announceDisplayedText(); });
    site->setRedrawHandler([this] { control->redraw(); });
    control->setSite(site);
    site->setControl(control.get());
}

ZerEzivuWidgetPrivate::~ZerEzivuWidgetPrivate()
{
    // The site outlives this object: nothing it does from now on may reach
    // back here.
    QObject::disconnect(site, nullptr, q, nullptr);
    control->setRollEndHandler({});
    site->setRedrawHandler({});
    if (site->isInCall()) {
        // Deleted from a slot while the control runs: the control and its
        // site outlive the widget until the outermost call returns, then end
        // in the usual order. Taken from the widget, which deletes its
        // children now.
        site->setParent(nullptr);
        site->endWhenIdle([control = std::shared_ptr<ZerEzivu>(std::move(control)), site = site]() mutable {
            site->setControl(nullptr);
            control->endOfLife();
            control.reset();
            delete site;
        });
        return;
    }
    // The control ends its life before the site it draws on goes with the
    // widget's children.
    site->setControl(nullptr);
    control->endOfLife();
}

template<typename Change>
void ZerEzivuWidgetPrivate::change(Change &&change)
{
    const QPointer<ZerEzivuWidget> alive(q);
    const zol::Site::CallScope scope(*site);
    change(*control);
    if (alive)
        settle();
}

void ZerEzivuWidgetPrivate::forwardEvent(zol::DispId eventId, zol::ArgumentList &arguments)
{
    const auto int16At = [&arguments](int index) { return int(arguments.value(index).toInt16().valueOr(0)); };
    const auto floatAt = [&arguments](int index) { return arguments.value(index).toFloat().valueOr(0); };
    // A slot may delete the widget: after each signal nothing here is
    // touched unless the widget is still there.
    const QPointer<ZerEzivuWidget> alive(q);
    switch (eventId) {
    case EventIds::Reset:
        // Reset puts Value to 0 without reporting it to a container; a Qt
        // program still hears of the new value.
        announced.value = control->value();
        Q_EMIT q->valueChanged(announced.value);
        if (!alive)
            return;
        announceDisplayedText();
        if (!alive)
            return;
        Q_EMIT q->resetPressed();
        break;
    case EventIds::Click:
        Q_EMIT q->clicked();
        break;
    case EventIds::DblClick:
        Q_EMIT q->doubleClicked();
        break;
    case EventIds::KeyDown:
    case EventIds::KeyUp: {
        int keyCode = int16At(0);
        int shift = int16At(1);
        if (eventId == EventIds::KeyDown)
            Q_EMIT q->keyDown(keyCode, shift);
        else
            Q_EMIT q->keyUp(keyCode, shift);
        if (!alive)
            return;
        if (arguments.size() >= KeyArgumentCount) {
            arguments[0] = zol::Variant::fromInt16(qint16(keyCode));
            arguments[1] = zol::Variant::fromInt16(qint16(shift));
        }
        if (eventId == EventIds::KeyDown)
            Q_EMIT q->keyDownNotified(keyCode, shift);
        else
            Q_EMIT q->keyUpNotified(keyCode, shift);
        break;
    }
    case EventIds::KeyPress: {
        int keyAscii = int16At(0);
        Q_EMIT q->keyPress(keyAscii);
        if (!alive)
            return;
        if (!arguments.isEmpty())
            arguments[0] = zol::Variant::fromInt16(qint16(keyAscii));
        Q_EMIT q->keyPressNotified(keyAscii);
        break;
    }
    case EventIds::MouseDown:
        Q_EMIT q->mouseDown(int16At(0), int16At(1), floatAt(2), floatAt(3));
        break;
    case EventIds::MouseMove:
        Q_EMIT q->mouseMove(int16At(0), int16At(1), floatAt(2), floatAt(3));
        break;
    case EventIds::MouseUp:
        Q_EMIT q->mouseUp(int16At(0), int16At(1), floatAt(2), floatAt(3));
        break;
    default:
        break;
    }
}

void ZerEzivuWidgetPrivate::changeReported(const QString &property)
{
    // The property pages set Font through the control.
    if (property == QLatin1String("Font")) {
        fontChosen = true;
        syncWidgetFont();
    }
    if (property == QLatin1String("Value")) {
        const QPointer<ZerEzivuWidget> alive(q);
        announced.value = control->value();
        Q_EMIT q->valueChanged(announced.value);
        if (!alive)
            return; // a slot deleted the widget
        // A jump shows the new number at once; a roll announces it when it ends.
        announceDisplayedText();
        return;
    }
    // The property pages change the control directly; their changes are
    // announced too.
    if (!site->isInCall())
        notifyPropertyChanges();
}

void ZerEzivuWidgetPrivate::syncWidgetFont()
{
    if (syncingFont)
        return;
    const QScopedValueRollback<bool> guard(syncingFont, true);
    q->setFont(controlFont());
}

QFont ZerEzivuWidgetPrivate::controlFont() const
{
    const zol::FontPtr font = control->font();
    return font ? font->toQFont() : QFont();
}

void ZerEzivuWidgetPrivate::setControlFont(const QFont &font)
{
    const zol::FontDescription description = zol::fontDescriptionOf(font);
    const zol::FontPtr current = control->font();
    if (current && current->description() == description)
        return;
    fontChosen = true;
    const QPointer<ZerEzivuWidget> alive(q);
    change([&](ZerEzivu &control) {
        zol::skipError(control.setFont(zol::Font::create(description)), "setting the widget's font");
        if (alive)
            syncWidgetFont();
    });
}

QColor ZerEzivuWidgetPrivate::shownColor(zol::OleColor color) const { return site->surface().resolve(color); }

zol::OleColor ZerEzivuWidgetPrivate::newWidgetColor(zol::DispId id)
{
    return zol::OleColor(limitsOf(id).firstPlacement);
}

void ZerEzivuWidgetPrivate::takeInheritedFont()
{
    if (fontChosen)
        return;
    const QWidget *parent = q->parentWidget();
    const QFont inherited = parent && !q->isWindow() ? parent->font() : QApplication::font(q);
    const zol::FontPtr ambient = zol::Font::create(zol::fontDescriptionOf(inherited));
    site->setAmbientFont(ambient);
    const zol::FontPtr current = control->font();
    if (current && current->description() == ambient->description())
        return;
    const QPointer<ZerEzivuWidget> alive(q);
    change([&](ZerEzivu &control) {
        zol::skipError(control.setFont(ambient), "taking the inherited font");
        if (alive)
            syncWidgetFont();
    });
}

void ZerEzivuWidgetPrivate::paletteChanged()
{
    site->surface().setPalette(q->palette());
    change([](ZerEzivu &control) { control.redraw(); });
}

void ZerEzivuWidgetPrivate::announceDisplayedText()
{
    // Numbers passed on the way are not news; the roll's end is.
    if (control->rollState().rolling)
        return;
    const QString text = displayedNumber(*control);
    if (text == announcedText)
        return;
    announcedText = text;
    ZerEzivuAccessible::announceShownNumber(q, text);
    Q_EMIT q->displayedTextChanged(text);
}

void ZerEzivuWidgetPrivate::siteResized()
{
    const QSize size = site->size();
    if (q->minimumSize() == size && q->maximumSize() == size && q->size() == size)
        return;
    q->setFixedSize(size);
    q->updateGeometry();
}

void ZerEzivuWidgetPrivate::settle()
{
    const QPointer<ZerEzivuWidget> alive(q);
    notifyPropertyChanges();
    if (alive)
        announceDisplayedText();
}

ZerEzivuWidgetProperties ZerEzivuWidgetPrivate::currentProperties() const
{
    ZerEzivuWidgetProperties now;
    now.autoRedraw = control->autoRedraw();
    now.mouseIcon = control->mouseIcon();
    now.mousePointer = control->mousePointer();
    now.borderWidth = control->borderWidth();
    now.borderColor = control->borderColor();
    now.inLineStyle = control->inLineStyle();
    now.outLineStyle = control->outLineStyle();
    now.inLineWidth = control->inLineWidth();
    now.outLineWidth = control->outLineWidth();
    now.borderLight = control->borderLight();
    now.borderShadow = control->borderShadow();
    now.digitNum = control->digitNum();
    now.digitColor = control->digitColor();
    now.wheelLibrary = control->wheelLibrary();
    now.wheelColor = control->wheelColor();
    now.wheelPicture = control->wheelPicture();
    now.digitHeight = control->digitHeight();
    now.decimals = control->decimals();
    now.value = control->value();
    now.digitSeparation = control->digitSeparation();
    // Making a QFont costs more than all the rest: the one announced is
    // taken again while the control's font is described the same. Without
    // a font the default one is asked for each time: it follows the
    // application's.
    const zol::FontPtr font = control->font();
    if (font)
        now.fontDescription = font->description();
    now.font = now.fontDescription && now.fontDescription == announced.fontDescription ? announced.font
                                                                                       : controlFont();
    now.digitWidth = control->digitWidth();
    now.digitShape = control->digitShape();
    now.decayStep = control->decayStep();
    now.wheelStep = control->wheelStep();
    now.decayEnabled = control->decayEnabled();
    now.decayRate = control->decayRate();
    now.digitStyle = control->digitStyle();
    now.backColor = control->backColor();
    now.backPicture = control->backPicture();
    now.resetEnabled = control->resetEnabled();
    now.resetPicture = control->resetPicture();
    now.resetColor = control->resetColor();
    return now;
}

void ZerEzivuWidgetPrivate::notifyPropertyChanges()
{
    const ZerEzivuWidgetProperties before = std::exchange(announced, currentProperties());
    // Read again after each signal: a slot may have changed the property.
    const ZerEzivuWidgetProperties &now = announced;
    const QPointer<ZerEzivuWidget> alive(q);
    const auto notify = [&](bool changed, auto signal, auto getter) {
        if (changed && alive)
            Q_EMIT(q->*signal)((q->*getter)());
    };
    const auto samePicture = [](const zol::PicturePtr &a, const zol::PicturePtr &b) {
        return a == b || (!zol::hasPicture(a) && !zol::hasPicture(b));
    };
    using W = ZerEzivuWidget;
    notify(before.autoRedraw != now.autoRedraw, &W::autoRedrawChanged, &W::autoRedraw);
    notify(!samePicture(before.mouseIcon, now.mouseIcon), &W::mouseIconChanged, &W::mouseIcon);
    notify(before.mousePointer != now.mousePointer, &W::mousePointerChanged, &W::mousePointer);
    notify(before.borderWidth != now.borderWidth, &W::borderWidthChanged, &W::borderWidth);
    notify(before.borderColor != now.borderColor, &W::borderColorChanged, &W::borderColor);
    notify(before.inLineStyle != now.inLineStyle, &W::inLineStyleChanged, &W::inLineStyle);
    notify(before.outLineStyle != now.outLineStyle, &W::outLineStyleChanged, &W::outLineStyle);
    notify(before.inLineWidth != now.inLineWidth, &W::inLineWidthChanged, &W::inLineWidth);
    notify(before.outLineWidth != now.outLineWidth, &W::outLineWidthChanged, &W::outLineWidth);
    notify(before.borderLight != now.borderLight, &W::borderLightChanged, &W::borderLight);
    notify(before.borderShadow != now.borderShadow, &W::borderShadowChanged, &W::borderShadow);
    notify(before.digitNum != now.digitNum, &W::digitNumChanged, &W::digitNum);
    notify(before.digitColor != now.digitColor, &W::digitColorChanged, &W::digitColor);
    notify(before.wheelLibrary != now.wheelLibrary, &W::wheelLibraryChanged, &W::wheelLibrary);
    notify(before.wheelColor != now.wheelColor, &W::wheelColorChanged, &W::wheelColor);
    notify(!samePicture(before.wheelPicture, now.wheelPicture), &W::wheelPictureChanged, &W::wheelPicture);
    notify(before.digitHeight != now.digitHeight, &W::digitHeightChanged, &W::digitHeight);
    notify(before.decimals != now.decimals, &W::decimalsChanged, &W::decimals);
    notify(before.value != now.value, &W::valueChanged, &W::value);
    notify(before.digitSeparation != now.digitSeparation, &W::digitSeparationChanged, &W::digitSeparation);
    notify(before.font != now.font, &W::fontChanged, &QWidget::font);
    notify(before.digitWidth != now.digitWidth, &W::digitWidthChanged, &W::digitWidth);
    notify(before.digitShape != now.digitShape, &W::digitShapeChanged, &W::digitShape);
    notify(before.decayStep != now.decayStep, &W::decayStepChanged, &W::decayStep);
    notify(before.wheelStep != now.wheelStep, &W::wheelStepChanged, &W::wheelStep);
    notify(before.decayEnabled != now.decayEnabled, &W::decayEnabledChanged, &W::decayEnabled);
    notify(before.decayRate != now.decayRate, &W::decayRateChanged, &W::decayRate);
    notify(before.digitStyle != now.digitStyle, &W::digitStyleChanged, &W::digitStyle);
    notify(before.backColor != now.backColor, &W::backColorChanged, &W::backColor);
    notify(!samePicture(before.backPicture, now.backPicture), &W::backPictureChanged, &W::backPicture);
    notify(before.resetEnabled != now.resetEnabled, &W::resetEnabledChanged, &W::resetEnabled);
    notify(!samePicture(before.resetPicture, now.resetPicture), &W::resetPictureChanged, &W::resetPicture);
    notify(before.resetColor != now.resetColor, &W::resetColorChanged, &W::resetColor);
}

ZerEzivuWidget::ZerEzivuWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<ZerEzivuWidgetPrivate>(this))
{
    ZerEzivuAccessible::installFactory();
    // The control decides its size from its properties.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Keyboard focus lands on the widget itself, the one node assistive
    // technology knows; the widget hands the keys to the site.
    d->site->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    d->site->setStateShown(true);
    d->site->surface().setPalette(palette());
    // Each run of the control's layout step snaps the widget back to the
    // control's size, also when the size did not change.
    connect(d->site, &zol::Site::extentRequested, this, [this] { d->siteResized(); });
    // The container's ambient font, which first placement gives the control,
    // is the font the widget inherits.
    d->site->setAmbientFont(zol::Font::create(zol::fontDescriptionOf(font())));
    // First placement, then the size notification that lays the control out,
    // as a container does.
    d->control->initNew();
    d->control->sizeChanged();
    d->syncWidgetFont();
    d->announcedText = displayedNumber(*d->control);
    d->announced = d->currentProperties();
    d->siteResized();
}

ZerEzivuWidget::~ZerEzivuWidget() = default;

bool ZerEzivuWidget::autoRedraw() const { return d->control->autoRedraw(); }
void ZerEzivuWidget::setAutoRedraw(bool autoRedraw)
{
    d->change([&](ZerEzivu &control) { control.setAutoRedraw(autoRedraw); });
}
QPixmap ZerEzivuWidget::mouseIcon() const { return toPixmap(d->control->mouseIcon()); }
void ZerEzivuWidget::setMouseIcon(const QPixmap &icon)
{
    d->change([&](ZerEzivu &control) {
        zol::skipError(control.setMouseIcon(toPicture(icon)), "setting the mouse icon");
    });
}
ZerEzivuWidget::MousePointer ZerEzivuWidget::mousePointer() const
{
    return MousePointer(d->control->mousePointer());
}

void ZerEzivuWidget::setMousePointer(int code)
{
    // Codes beyond 16 bits are no pointer the control knows.
    if (code < std::numeric_limits<qint16>::min() || code > std::numeric_limits<qint16>::max())
        return;
    d->change([&](ZerEzivu &control) {
        zol::skipError(control.setMousePointer(qint16(code)), "setting the mouse pointer");
    });
}

int ZerEzivuWidget::borderWidth() const { return d->control->borderWidth(); }
void ZerEzivuWidget::setBorderWidth(int width)
{
    d->change([&](ZerEzivu &control) { control.setBorderWidth(width); });
}
QColor ZerEzivuWidget::borderColor() const { return d->shownColor(d->control->borderColor()); }
void ZerEzivuWidget::setBorderColor(const QColor &color)
{
    if (color.isValid())
        setBorderColorValue(zol::fromQColor(color));
}
void ZerEzivuWidget::resetBorderColor() { setBorderColorValue(d->newWidgetColor(DispIds::BorderColor)); }
quint32 ZerEzivuWidget::borderColorValue() const { return d->control->borderColor(); }
void ZerEzivuWidget::setBorderColorValue(quint32 value)
{
    d->change([&](ZerEzivu &control) { control.setBorderColor(value); });
}
ZerEzivuWidget::LineStyle ZerEzivuWidget::inLineStyle() const { return LineStyle(d->control->inLineStyle()); }
void ZerEzivuWidget::setInLineStyle(int style)
{
    d->change([&](ZerEzivu &control) { control.setInLineStyle(style); });
}
ZerEzivuWidget::LineStyle ZerEzivuWidget::outLineStyle() const
{
    return LineStyle(d->control->outLineStyle());
}
void ZerEzivuWidget::setOutLineStyle(int style)
{
    d->change([&](ZerEzivu &control) { control.setOutLineStyle(style); });
}
int ZerEzivuWidget::inLineWidth() const { return d->control->inLineWidth(); }
void ZerEzivuWidget::setInLineWidth(int width)
{
    d->change([&](ZerEzivu &control) { control.setInLineWidth(width); });
}
int ZerEzivuWidget::outLineWidth() const { return d->control->outLineWidth(); }
void ZerEzivuWidget::setOutLineWidth(int width)
{
    d->change([&](ZerEzivu &control) { control.setOutLineWidth(width); });
}
QColor ZerEzivuWidget::borderLight() const { return d->shownColor(d->control->borderLight()); }
void ZerEzivuWidget::setBorderLight(const QColor &color)
{
    if (color.isValid())
        setBorderLightValue(zol::fromQColor(color));
}
void ZerEzivuWidget::resetBorderLight() { setBorderLightValue(d->newWidgetColor(DispIds::BorderLight)); }
quint32 ZerEzivuWidget::borderLightValue() const { return d->control->borderLight(); }
void ZerEzivuWidget::setBorderLightValue(quint32 value)
{
    d->change([&](ZerEzivu &control) { control.setBorderLight(value); });
}
QColor ZerEzivuWidget::borderShadow() const { return d->shownColor(d->control->borderShadow()); }
void ZerEzivuWidget::setBorderShadow(const QColor &color)
{
    if (color.isValid())
        setBorderShadowValue(zol::fromQColor(color));
}
void ZerEzivuWidget::resetBorderShadow() { setBorderShadowValue(d->newWidgetColor(DispIds::BorderShadow)); }
quint32 ZerEzivuWidget::borderShadowValue() const { return d->control->borderShadow(); }
void ZerEzivuWidget::setBorderShadowValue(quint32 value)
{
    d->change([&](ZerEzivu &control) { control.setBorderShadow(value); });
}
int ZerEzivuWidget::digitNum() const { return d->control->digitNum(); }

void ZerEzivuWidget::setDigitNum(int count)
{
    d->change([&](ZerEzivu &control) { control.setDigitNum(count); });
}

QColor ZerEzivuWidget::digitColor() const { return d->shownColor(d->control->digitColor()); }
void ZerEzivuWidget::setDigitColor(const QColor &color)
{
    if (color.isValid())
        setDigitColorValue(zol::fromQColor(color));
}
void ZerEzivuWidget::resetDigitColor() { setDigitColorValue(d->newWidgetColor(DispIds::DigitColor)); }
quint32 ZerEzivuWidget::digitColorValue() const { return d->control->digitColor(); }
void ZerEzivuWidget::setDigitColorValue(quint32 value)
{
    d->change([&](ZerEzivu &control) { control.setDigitColor(value); });
}
QColor ZerEzivuWidget::wheelColor() const { return d->shownColor(d->control->wheelColor()); }
void ZerEzivuWidget::setWheelColor(const QColor &color)
{
    if (color.isValid())
        setWheelColorValue(zol::fromQColor(color));
}
void ZerEzivuWidget::resetWheelColor() { setWheelColorValue(d->newWidgetColor(DispIds::WheelColor)); }
quint32 ZerEzivuWidget::wheelColorValue() const { return d->control->wheelColor(); }
void ZerEzivuWidget::setWheelColorValue(quint32 value)
{
    d->change([&](ZerEzivu &control) { control.setWheelColor(value); });
}
QPixmap ZerEzivuWidget::wheelPicture() const { return toPixmap(d->control->wheelPicture()); }
void ZerEzivuWidget::setWheelPicture(const QPixmap &picture)
{
    d->change([&](ZerEzivu &control) { control.setWheelPicture(toPicture(picture)); });
}
ZerEzivuWidget::WheelPreset ZerEzivuWidget::wheelLibrary() const
{
    return WheelPreset(d->control->wheelLibrary());
}
void ZerEzivuWidget::setWheelLibrary(int preset)
{
    d->change([&](ZerEzivu &control) { control.setWheelLibrary(preset); });
}
int ZerEzivuWidget::digitHeight() const { return d->control->digitHeight(); }
void ZerEzivuWidget::setDigitHeight(int height)
{
    d->change([&](ZerEzivu &control) { control.setDigitHeight(height); });
}
int ZerEzivuWidget::decimals() const { return d->control->decimals(); }

void ZerEzivuWidget::setDecimals(int decimals)
{
    d->change([&](ZerEzivu &control) { control.setDecimals(decimals); });
}

double ZerEzivuWidget::value() const { return d->control->value(); }
void ZerEzivuWidget::setValue(double value)
{
    d->change([&](ZerEzivu &control) { control.setValue(value); });
}
void ZerEzivuWidget::setCurrentValue(double value)
{
    // A model's value must never be dropped: the wheels come to rest on the
    // value they rolled to, and the new one is taken as Value takes it.
    d->change([&](ZerEzivu &control) {
        control.finishRoll();
        control.setValue(value);
    });
}
int ZerEzivuWidget::digitSeparation() const { return d->control->digitSeparation(); }
void ZerEzivuWidget::setDigitSeparation(int separation)
{
    d->change([&](ZerEzivu &control) { control.setDigitSeparation(separation); });
}

int ZerEzivuWidget::digitWidth() const { return d->control->digitWidth(); }
void ZerEzivuWidget::setDigitWidth(int width)
{
    d->change([&](ZerEzivu &control) { control.setDigitWidth(width); });
}
ZerEzivuWidget::DigitShape ZerEzivuWidget::digitShape() const { return DigitShape(d->control->digitShape()); }
void ZerEzivuWidget::setDigitShape(int shape)
{
    d->change([&](ZerEzivu &control) { control.setDigitShape(shape); });
}
int ZerEzivuWidget::decayStep() const { return d->control->decayStep(); }
void ZerEzivuWidget::setDecayStep(int step)
{
    d->change([&](ZerEzivu &control) { control.setDecayStep(step); });
}
int ZerEzivuWidget::wheelStep() const { return d->control->wheelStep(); }
void ZerEzivuWidget::setWheelStep(int step)
{
    d->change([&](ZerEzivu &control) { control.setWheelStep(step); });
}
bool ZerEzivuWidget::decayEnabled() const { return d->control->decayEnabled(); }
void ZerEzivuWidget::setDecayEnabled(bool enabled)
{
    d->change([&](ZerEzivu &control) { control.setDecayEnabled(enabled); });
}
int ZerEzivuWidget::decayRate() const { return d->control->decayRate(); }
void ZerEzivuWidget::setDecayRate(int milliseconds)
{
    d->change([&](ZerEzivu &control) { control.setDecayRate(milliseconds); });
}
ZerEzivuWidget::DigitStyle ZerEzivuWidget::digitStyle() const { return DigitStyle(d->control->digitStyle()); }
void ZerEzivuWidget::setDigitStyle(int style)
{
    d->change([&](ZerEzivu &control) { control.setDigitStyle(style); });
}
QPixmap ZerEzivuWidget::backPicture() const { return toPixmap(d->control->backPicture()); }
void ZerEzivuWidget::setBackPicture(const QPixmap &picture)
{
    d->change([&](ZerEzivu &control) { control.setBackPicture(toPicture(picture)); });
}
QColor ZerEzivuWidget::backColor() const { return d->shownColor(d->control->backColor()); }
void ZerEzivuWidget::setBackColor(const QColor &color)
{
    if (color.isValid())
        setBackColorValue(zol::fromQColor(color));
}
void ZerEzivuWidget::resetBackColor() { setBackColorValue(d->newWidgetColor(DispIds::BackColor)); }
quint32 ZerEzivuWidget::backColorValue() const { return d->control->backColor(); }
void ZerEzivuWidget::setBackColorValue(quint32 value)
{
    d->change([&](ZerEzivu &control) { control.setBackColor(value); });
}
bool ZerEzivuWidget::resetEnabled() const { return d->control->resetEnabled(); }
void ZerEzivuWidget::setResetEnabled(bool enabled)
{
    d->change([&](ZerEzivu &control) { control.setResetEnabled(enabled); });
}
QPixmap ZerEzivuWidget::resetPicture() const { return toPixmap(d->control->resetPicture()); }
void ZerEzivuWidget::setResetPicture(const QPixmap &picture)
{
    d->change([&](ZerEzivu &control) { control.setResetPicture(toPicture(picture)); });
}
QColor ZerEzivuWidget::resetColor() const { return d->shownColor(d->control->resetColor()); }
void ZerEzivuWidget::setResetColor(const QColor &color)
{
    if (color.isValid())
        setResetColorValue(zol::fromQColor(color));
}
void ZerEzivuWidget::resetResetColor() { setResetColorValue(d->newWidgetColor(DispIds::ResetColor)); }
quint32 ZerEzivuWidget::resetColorValue() const { return d->control->resetColor(); }
void ZerEzivuWidget::setResetColorValue(quint32 value)
{
    d->change([&](ZerEzivu &control) { control.setResetColor(value); });
}
int ZerEzivuWidget::hWnd() const { return d->control->hWnd(); }

QString ZerEzivuWidget::displayedText() const { return displayedNumber(*d->control); }

QSize ZerEzivuWidget::sizeHint() const { return d->site->extentPixels(); }

QSize ZerEzivuWidget::minimumSizeHint() const { return sizeHint(); }

void ZerEzivuWidget::reset()
{
    d->change([&](ZerEzivu &control) { control.reset(); });
}

void ZerEzivuWidget::refresh()
{
    d->change([&](ZerEzivu &control) { control.refresh(); });
}

void ZerEzivuWidget::showAbout()
{
    // A slot may delete the widget while the dialog is open.
    const zol::Site::CallScope scope(*d->site);
    d->control->showAbout();
}

// The site turns keys into the control's events. A slot may delete the
// widget meanwhile: nothing of it is touched after the call.
void ZerEzivuWidget::keyPressEvent(QKeyEvent *event) { QCoreApplication::sendEvent(d->site, event); }

void ZerEzivuWidget::keyReleaseEvent(QKeyEvent *event) { QCoreApplication::sendEvent(d->site, event); }

// The site draws the focus cue of the widget, which holds the focus.
void ZerEzivuWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    d->site->update();
}

void ZerEzivuWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    d->site->update();
}

void ZerEzivuWidget::changeEvent(QEvent *event)
{
    // QWidget's enabled flag is the control's Enabled property.
    if (event->type() == QEvent::EnabledChange && d->control->isEnabled() != isEnabled())
        zol::skipError(d->control->setEnabled(isEnabled()), "following the widget's enabled state");
    // The widget's font is the control's Font: code that uic writes sets
    // Font through QWidget::setFont, and a style sheet's font applies too.
    // The widget holds the control's font as its own, so a parent's later
    // font does not come through.
    if (event->type() == QEvent::FontChange && !d->syncingFont)
        d->setControlFont(font());
    if (event->type() == QEvent::ParentChange)
        d->takeInheritedFont();
    if (event->type() == QEvent::PaletteChange)
        d->paletteChanged();
    QWidget::changeEvent(event);
}
