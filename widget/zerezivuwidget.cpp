// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivuwidget.h"

#include "font.h"
#include "inputcodes.h"
#include "odometerenums.h"
#include "picture.h"
#include "result.h"
#include "skippederror.h"
#include "systemcolor.h"
#include "variant.h"
#include "zerezivuaccessible.h"
#include "zerezivuids.h"
#include "zerezivuwidget_p.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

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
    , site(new zol::ViewSite(q))
{
    // Through the site's hooks rather than its signals: every odometer has
    // a site, and each connection is an allocation of its own.
    site->viewHandlers().extentChanged = [this] { siteResized(); };
    // Each run of the control's layout step snaps the widget back to the
    // control's size, also when the size did not change.
    site->viewHandlers().extentRequested = [this] { siteResized(); };
    site->setRedrawHandler([this] {
        if (core)
            core->redraw();
    });
}

void ZerEzivuWidgetPrivate::createCore()
{
    core = std::make_unique<OdometerCore>(site);
    OdometerCore *const c = core.get();
    site->setControl(c->object());
    site->viewHandlers().changeReported = [c](const QString &name) { c->controlReported(name); };
    site->viewHandlers().eventRaised
        = [c](zol::DispId eventId, zol::ArgumentList &arguments) { c->controlRaised(eventId, arguments); };
    c->faceHandlers().changeReported = [this](const QString &name) { changeReported(name); };
    c->faceHandlers().numberSettled = [this](const QString &text) { numberSettled(text); };
    // The signals the widget only repeats are tied when someone listens
    // (connectNotify): an odometer nobody listens to keeps no connections.
    // Smooth motion runs on the frames of the site's screen, paced with its
    // flushes, on the flushes' clock.
    zol::ViewSite *const s = site;
    site->setFrameHandler([c] { c->advanceMotion(); });
    c->setFrameSource([s] { return s->screenFlush().now(); }, [s] { s->requestFrame(); });
}

void ZerEzivuWidgetPrivate::forwardSignal(const QMetaMethod &signal)
{
    OdometerCore *const c = core.get();
    if (!c)
        return;
    using C = OdometerCore;
    using W = ZerEzivuWidget;
    // Each signal's bit is its place in the chain below, which stops at the
    // one asked for.
    int bit = 0;
    const auto take = [&](auto widgetSignal) {
        const quint32 mask = 1u << bit++;
        if (signal != QMetaMethod::fromSignal(widgetSignal) || (forwarded & mask))
            return false;
        forwarded |= mask;
        return true;
    };
    if (take(&W::resetPressed))
        QObject::connect(c, &C::resetPressed, q, &W::resetPressed);
    else if (take(&W::clicked))
        QObject::connect(c, &C::clicked, q, &W::clicked);
    else if (take(&W::doubleClicked))
        QObject::connect(c, &C::doubleClicked, q, &W::doubleClicked);
    else if (take(&W::keyDown))
        QObject::connect(c, &C::keyDown, q, &W::keyDown);
    else if (take(&W::keyPress))
        QObject::connect(c, &C::keyPress, q, &W::keyPress);
    else if (take(&W::keyUp))
        QObject::connect(c, &C::keyUp, q, &W::keyUp);
    else if (take(&W::keyDownNotified))
        QObject::connect(c, &C::keyDownNotified, q, &W::keyDownNotified);
    else if (take(&W::keyPressNotified))
        QObject::connect(c, &C::keyPressNotified, q, &W::keyPressNotified);
    else if (take(&W::keyUpNotified))
        QObject::connect(c, &C::keyUpNotified, q, &W::keyUpNotified);
    else if (take(&W::mouseDown))
        QObject::connect(c, &C::mouseDown, q, &W::mouseDown);
    else if (take(&W::mouseMove))
        QObject::connect(c, &C::mouseMove, q, &W::mouseMove);
    else if (take(&W::mouseUp))
        QObject::connect(c, &C::mouseUp, q, &W::mouseUp);
    else if (take(&W::rollingChanged))
        QObject::connect(c, &C::rollingChanged, q, [this] { Q_EMIT q->rollingChanged(core->isRolling()); });
    else if (take(&W::rollFinished))
        QObject::connect(c, &C::rollFinished, q, &W::rollFinished);
}

ZerEzivuWidgetPrivate::~ZerEzivuWidgetPrivate()
{
    // The site and the core outlive this object when a call runs: nothing
    // they do from now on may reach back here.
    QObject::disconnect(site, nullptr, q, nullptr);
    site->viewHandlers().extentChanged = {};
    site->viewHandlers().extentRequested = {};
    site->setRedrawHandler({});
    core->detachFace();
    QObject::disconnect(core.get(), nullptr, q, nullptr);
    core->faceHandlers() = {};
    site->detachView();
    if (site->isInCall()) {
        // Deleted from a slot while the control runs: the control and its
        // site outlive the widget until the outermost call returns, then end
        // in the usual order.
        site->setParent(nullptr);
        site->endWhenIdle([core = std::shared_ptr<OdometerCore>(std::move(core)), site = site]() mutable {
            site->setControl(nullptr);
            core.reset();
            delete site;
        });
        return;
    }
    // The control ends its life before the site it draws on.
    site->setControl(nullptr);
    core.reset();
    delete site;
}

void ZerEzivuWidgetPrivate::set(zol::DispId id, const zol::Variant &value)
{
    const zol::ViewSite::CallScope scope(*site);
    // Refused settings change nothing, as the control's own setters ignore
    // values out of range.
    const zol::Status status = core->setProperty(id, value);
    Q_UNUSED(status)
}

void ZerEzivuWidgetPrivate::change(const std::function<void()> &change)
{
    const zol::ViewSite::CallScope scope(*site);
    core->change(change);
}

void ZerEzivuWidgetPrivate::changeReported(const QString &property)
{
    // A Font put through the control (the property pages) becomes the
    // widget's own font; the widget's own following is no news.
    if (property == QLatin1String("Font") && !followingFont)
        takeControlFont();
}

void ZerEzivuWidgetPrivate::takeControlFont()
{
    if (syncingFont)
        return;
    const QScopedValueRollback<bool> guard(syncingFont, true);
    q->setFont(controlFont());
}

QFont ZerEzivuWidgetPrivate::controlFont() const
{
    const zol::FontPtr font = core->font();
    return font ? font->toQFont() : QFont();
}

void ZerEzivuWidgetPrivate::followWidgetFont()
{
    takeAmbientFont();
    const zol::FontDescription description = zol::fontDescriptionOf(q->font());
    const zol::FontPtr current = core->font();
    if (current && current->description() == description)
        return;
    change([&] {
        // The control reports the change at once, while this runs.
        followingFont = true;
        zol::skipError(
            core->setProperty(DispIds::Font, zol::Variant::fromFont(zol::Font::create(description))),
            "following the widget's font");
        followingFont = false;
    });
}

QColor ZerEzivuWidgetPrivate::shownColor(quint32 color) const { return site->surface().resolve(color); }

void ZerEzivuWidgetPrivate::takeAmbientFont()
{
    // What a container offers its controls: the font the widget inherits.
    const QWidget *parent = q->parentWidget();
    const QFont inherited = parent && !q->isWindow() ? parent->font() : QApplication::font(q);
    const zol::FontDescription description = zol::fontDescriptionOf(inherited);
    const zol::FontPtr ambient = site->ambientFont();
    if (!ambient || ambient->description() != description)
        site->setAmbientFont(zol::Font::create(description));
}

void ZerEzivuWidgetPrivate::paletteChanged()
{
    site->surface().setPalette(q->palette());
    change([this] { core->redraw(); });
}

void ZerEzivuWidgetPrivate::numberSettled(const QString &text)
{
    ZerEzivuAccessible::announceShownNumber(q, text);
    Q_EMIT q->displayedTextChanged(text);
}

void ZerEzivuWidgetPrivate::siteResized()
{
    const QSize size = site->extentPixels().boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    if (q->minimumSize() == size && q->maximumSize() == size && q->size() == size)
        return;
    q->setFixedSize(size);
    q->updateGeometry();
}

ZerEzivuWidget::ZerEzivuWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<ZerEzivuWidgetPrivate>(this))
{
    // The site is a child of the widget, so that its timers are found
    // among the widget's children; made one only now that event() may run.
    d->site->setParent(this);
    ZerEzivuAccessible::installFactory();
    // The control decides its size from its properties.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Keyboard focus lands on the widget itself, the one node assistive
    // technology knows; the widget hands the keys to the site.
    setFocusPolicy(Qt::StrongFocus);
    // The site paints the whole widget and hears of the mouse as it moves.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    d->site->setStateShown(true);
    d->site->surface().setPalette(palette());
    // The container's ambient font, which first placement gives the control,
    // is the font the widget inherits. The widget claims no font of its own,
    // so that a new parent's or the application's font still reaches it.
    d->site->setAmbientFont(zol::Font::create(zol::fontDescriptionOf(font())));
    // First placement, then the size notification that lays the control out,
    // as a container does.
    d->createCore();
    d->core->setFace(this, false);
    d->siteResized();
}

ZerEzivuWidget::~ZerEzivuWidget() = default;

bool ZerEzivuWidget::autoRedraw() const { return d->core->boolProperty(DispIds::AutoRedraw); }
void ZerEzivuWidget::setAutoRedraw(bool autoRedraw)
{
    d->set(DispIds::AutoRedraw, zol::Variant::fromBool(autoRedraw));
}
QPixmap ZerEzivuWidget::mouseIcon() const { return toPixmap(d->core->pictureProperty(DispIds::MouseIcon)); }
void ZerEzivuWidget::setMouseIcon(const QPixmap &icon)
{
    d->set(DispIds::MouseIcon, zol::Variant::fromPicture(toPicture(icon)));
}
ZerEzivuWidget::MousePointer ZerEzivuWidget::mousePointer() const
{
    return MousePointer(d->core->intProperty(DispIds::MousePointer));
}

void ZerEzivuWidget::setMousePointer(int code)
{
    // The core refuses codes the site does not know, those beyond 16 bits too.
    d->set(DispIds::MousePointer, zol::Variant::fromInt32(code));
}

int ZerEzivuWidget::borderWidth() const { return d->core->intProperty(DispIds::BorderWidth); }
void ZerEzivuWidget::setBorderWidth(int width)
{
    d->set(DispIds::BorderWidth, zol::Variant::fromInt32(width));
}
QColor ZerEzivuWidget::borderColor() const
{
    return d->shownColor(d->core->colorProperty(DispIds::BorderColor));
}
void ZerEzivuWidget::setBorderColor(const QColor &color)
{
    if (color.isValid())
        setBorderColorValue(zol::fromQColor(color));
}
void ZerEzivuWidget::resetBorderColor()
{
    setBorderColorValue(OdometerCore::firstPlacementColor(DispIds::BorderColor));
}
quint32 ZerEzivuWidget::borderColorValue() const { return d->core->colorProperty(DispIds::BorderColor); }
void ZerEzivuWidget::setBorderColorValue(quint32 value)
{
    d->set(DispIds::BorderColor, zol::Variant::fromColor(value));
}
ZerEzivuWidget::LineStyle ZerEzivuWidget::inLineStyle() const
{
    return LineStyle(d->core->intProperty(DispIds::InLineStyle));
}
void ZerEzivuWidget::setInLineStyle(int style)
{
    d->set(DispIds::InLineStyle, zol::Variant::fromInt32(style));
}
ZerEzivuWidget::LineStyle ZerEzivuWidget::outLineStyle() const
{
    return LineStyle(d->core->intProperty(DispIds::OutLineStyle));
}
void ZerEzivuWidget::setOutLineStyle(int style)
{
    d->set(DispIds::OutLineStyle, zol::Variant::fromInt32(style));
}
int ZerEzivuWidget::inLineWidth() const { return d->core->intProperty(DispIds::InLineWidth); }
void ZerEzivuWidget::setInLineWidth(int width)
{
    d->set(DispIds::InLineWidth, zol::Variant::fromInt32(width));
}
int ZerEzivuWidget::outLineWidth() const { return d->core->intProperty(DispIds::OutLineWidth); }
void ZerEzivuWidget::setOutLineWidth(int width)
{
    d->set(DispIds::OutLineWidth, zol::Variant::fromInt32(width));
}
QColor ZerEzivuWidget::borderLight() const
{
    return d->shownColor(d->core->colorProperty(DispIds::BorderLight));
}
void ZerEzivuWidget::setBorderLight(const QColor &color)
{
    if (color.isValid())
        setBorderLightValue(zol::fromQColor(color));
}
void ZerEzivuWidget::resetBorderLight()
{
    setBorderLightValue(OdometerCore::firstPlacementColor(DispIds::BorderLight));
}
quint32 ZerEzivuWidget::borderLightValue() const { return d->core->colorProperty(DispIds::BorderLight); }
void ZerEzivuWidget::setBorderLightValue(quint32 value)
{
    d->set(DispIds::BorderLight, zol::Variant::fromColor(value));
}
QColor ZerEzivuWidget::borderShadow() const
{
    return d->shownColor(d->core->colorProperty(DispIds::BorderShadow));
}
void ZerEzivuWidget::setBorderShadow(const QColor &color)
{
    if (color.isValid())
        setBorderShadowValue(zol::fromQColor(color));
}
void ZerEzivuWidget::resetBorderShadow()
{
    setBorderShadowValue(OdometerCore::firstPlacementColor(DispIds::BorderShadow));
}
quint32 ZerEzivuWidget::borderShadowValue() const { return d->core->colorProperty(DispIds::BorderShadow); }
void ZerEzivuWidget::setBorderShadowValue(quint32 value)
{
    d->set(DispIds::BorderShadow, zol::Variant::fromColor(value));
}
int ZerEzivuWidget::digitNum() const { return d->core->intProperty(DispIds::DigitNum); }

void ZerEzivuWidget::setDigitNum(int count) { d->set(DispIds::DigitNum, zol::Variant::fromInt32(count)); }

QColor ZerEzivuWidget::digitColor() const
{
    return d->shownColor(d->core->colorProperty(DispIds::DigitColor));
}
void ZerEzivuWidget::setDigitColor(const QColor &color)
{
    if (color.isValid())
        setDigitColorValue(zol::fromQColor(color));
}
void ZerEzivuWidget::resetDigitColor()
{
    setDigitColorValue(OdometerCore::firstPlacementColor(DispIds::DigitColor));
}
quint32 ZerEzivuWidget::digitColorValue() const { return d->core->colorProperty(DispIds::DigitColor); }
void ZerEzivuWidget::setDigitColorValue(quint32 value)
{
    d->set(DispIds::DigitColor, zol::Variant::fromColor(value));
}
QColor ZerEzivuWidget::wheelColor() const
{
    return d->shownColor(d->core->colorProperty(DispIds::WheelColor));
}
void ZerEzivuWidget::setWheelColor(const QColor &color)
{
    if (color.isValid())
        setWheelColorValue(zol::fromQColor(color));
}
void ZerEzivuWidget::resetWheelColor()
{
    setWheelColorValue(OdometerCore::firstPlacementColor(DispIds::WheelColor));
}
quint32 ZerEzivuWidget::wheelColorValue() const { return d->core->colorProperty(DispIds::WheelColor); }
void ZerEzivuWidget::setWheelColorValue(quint32 value)
{
    d->set(DispIds::WheelColor, zol::Variant::fromColor(value));
}
QPixmap ZerEzivuWidget::wheelPicture() const
{
    return toPixmap(d->core->pictureProperty(DispIds::WheelPicture));
}
void ZerEzivuWidget::setWheelPicture(const QPixmap &picture)
{
    d->set(DispIds::WheelPicture, zol::Variant::fromPicture(toPicture(picture)));
}
ZerEzivuWidget::WheelPreset ZerEzivuWidget::wheelLibrary() const
{
    return WheelPreset(d->core->intProperty(DispIds::WheelLibrary));
}
void ZerEzivuWidget::setWheelLibrary(int preset)
{
    d->set(DispIds::WheelLibrary, zol::Variant::fromInt32(preset));
}
int ZerEzivuWidget::digitHeight() const { return d->core->intProperty(DispIds::DigitHeight); }
void ZerEzivuWidget::setDigitHeight(int height)
{
    d->set(DispIds::DigitHeight, zol::Variant::fromInt32(height));
}
int ZerEzivuWidget::decimals() const { return d->core->intProperty(DispIds::Decimals); }

void ZerEzivuWidget::setDecimals(int decimals)
{
    d->set(DispIds::Decimals, zol::Variant::fromInt32(decimals));
}

double ZerEzivuWidget::value() const { return d->core->value(); }
void ZerEzivuWidget::setValue(double value)
{
    const zol::ViewSite::CallScope scope(*d->site);
    d->core->setValue(value);
}
void ZerEzivuWidget::setCurrentValue(double value) { setValue(value); }
int ZerEzivuWidget::digitSeparation() const { return d->core->intProperty(DispIds::DigitSeparation); }
void ZerEzivuWidget::setDigitSeparation(int separation)
{
    d->set(DispIds::DigitSeparation, zol::Variant::fromInt32(separation));
}

int ZerEzivuWidget::digitWidth() const { return d->core->intProperty(DispIds::DigitWidth); }
void ZerEzivuWidget::setDigitWidth(int width) { d->set(DispIds::DigitWidth, zol::Variant::fromInt32(width)); }
ZerEzivuWidget::DigitShape ZerEzivuWidget::digitShape() const
{
    return DigitShape(d->core->intProperty(DispIds::DigitShape));
}
void ZerEzivuWidget::setDigitShape(int shape) { d->set(DispIds::DigitShape, zol::Variant::fromInt32(shape)); }
int ZerEzivuWidget::decayStep() const { return d->core->intProperty(DispIds::DecayStep); }
void ZerEzivuWidget::setDecayStep(int step) { d->set(DispIds::DecayStep, zol::Variant::fromInt32(step)); }
int ZerEzivuWidget::wheelStep() const { return d->core->intProperty(DispIds::WheelStep); }
void ZerEzivuWidget::setWheelStep(int step) { d->set(DispIds::WheelStep, zol::Variant::fromInt32(step)); }
bool ZerEzivuWidget::decayEnabled() const { return d->core->boolProperty(DispIds::DecayEnabled); }
void ZerEzivuWidget::setDecayEnabled(bool enabled)
{
    d->set(DispIds::DecayEnabled, zol::Variant::fromBool(enabled));
}
int ZerEzivuWidget::decayRate() const { return d->core->intProperty(DispIds::DecayRate); }
void ZerEzivuWidget::setDecayRate(int milliseconds)
{
    d->set(DispIds::DecayRate, zol::Variant::fromInt32(milliseconds));
}
ZerEzivuWidget::DigitStyle ZerEzivuWidget::digitStyle() const
{
    return DigitStyle(d->core->intProperty(DispIds::DigitStyle));
}
void ZerEzivuWidget::setDigitStyle(int style) { d->set(DispIds::DigitStyle, zol::Variant::fromInt32(style)); }
QPixmap ZerEzivuWidget::backPicture() const
{
    return toPixmap(d->core->pictureProperty(DispIds::BackPicture));
}
void ZerEzivuWidget::setBackPicture(const QPixmap &picture)
{
    d->set(DispIds::BackPicture, zol::Variant::fromPicture(toPicture(picture)));
}
QColor ZerEzivuWidget::backColor() const { return d->shownColor(d->core->colorProperty(DispIds::BackColor)); }
void ZerEzivuWidget::setBackColor(const QColor &color)
{
    if (color.isValid())
        setBackColorValue(zol::fromQColor(color));
}
void ZerEzivuWidget::resetBackColor()
{
    setBackColorValue(OdometerCore::firstPlacementColor(DispIds::BackColor));
}
quint32 ZerEzivuWidget::backColorValue() const { return d->core->colorProperty(DispIds::BackColor); }
void ZerEzivuWidget::setBackColorValue(quint32 value)
{
    d->set(DispIds::BackColor, zol::Variant::fromColor(value));
}
bool ZerEzivuWidget::resetEnabled() const { return d->core->boolProperty(DispIds::ResetEnabled); }
void ZerEzivuWidget::setResetEnabled(bool enabled)
{
    d->set(DispIds::ResetEnabled, zol::Variant::fromBool(enabled));
}
QPixmap ZerEzivuWidget::resetPicture() const
{
    return toPixmap(d->core->pictureProperty(DispIds::ResetPicture));
}
void ZerEzivuWidget::setResetPicture(const QPixmap &picture)
{
    d->set(DispIds::ResetPicture, zol::Variant::fromPicture(toPicture(picture)));
}
QColor ZerEzivuWidget::resetColor() const
{
    return d->shownColor(d->core->colorProperty(DispIds::ResetColor));
}
void ZerEzivuWidget::setResetColor(const QColor &color)
{
    if (color.isValid())
        setResetColorValue(zol::fromQColor(color));
}
void ZerEzivuWidget::resetResetColor()
{
    setResetColorValue(OdometerCore::firstPlacementColor(DispIds::ResetColor));
}
quint32 ZerEzivuWidget::resetColorValue() const { return d->core->colorProperty(DispIds::ResetColor); }
void ZerEzivuWidget::setResetColorValue(quint32 value)
{
    d->set(DispIds::ResetColor, zol::Variant::fromColor(value));
}
int ZerEzivuWidget::hWnd() const { return d->core->windowHandle(); }

QString ZerEzivuWidget::displayedText() const { return d->core->displayedText(); }

bool ZerEzivuWidget::rolling() const { return d->core->isRolling(); }

ZerEzivuWidget::Motion ZerEzivuWidget::motion() const
{
    return d->core->isSmoothMotion() ? SmoothMotion : SteppedMotion;
}

void ZerEzivuWidget::setMotion(Motion motion)
{
    if (motion != SteppedMotion && motion != SmoothMotion)
        return;
    if (motion == this->motion())
        return;
    // A slot of a signal the switch raises (a roll that ends) may delete
    // the widget.
    const QPointer<ZerEzivuWidget> alive(this);
    const zol::ViewSite::CallScope scope(*d->site);
    d->core->setSmoothMotion(motion == SmoothMotion);
    if (alive)
        Q_EMIT motionChanged(motion);
}

QSize ZerEzivuWidget::sizeHint() const
{
    return d->site->extentPixels().boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

QSize ZerEzivuWidget::minimumSizeHint() const { return sizeHint(); }

void ZerEzivuWidget::reset()
{
    const zol::ViewSite::CallScope scope(*d->site);
    d->core->reset();
}

void ZerEzivuWidget::refresh()
{
    const zol::ViewSite::CallScope scope(*d->site);
    d->core->refresh();
}

void ZerEzivuWidget::showAbout()
{
    // A slot may delete the widget while the dialog is open.
    const zol::ViewSite::CallScope scope(*d->site);
    zol::skipError(d->core->showAbout(), "showing the About box");
}

void ZerEzivuWidget::showPropertyPages()
{
    // A slot may delete the widget while the dialog is open.
    const zol::ViewSite::CallScope scope(*d->site);
    zol::skipError(d->core->showPropertyPages(objectName()), "showing the property pages");
}

void ZerEzivuWidget::connectNotify(const QMetaMethod &signal)
{
    QWidget::connectNotify(signal);
    d->forwardSignal(signal);
}

bool ZerEzivuWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
        // The site coming and going as the widget's child: nothing for the
        // control, and a departing site is already half destroyed.
        return QWidget::event(event);
    default:
        break;
    }
    // Input and screen changes reach the control from here, as a call: a
    // slot may delete the widget meanwhile, the site outlives the call.
    const zol::ViewSite::CallScope scope(*d->site);
    d->site->viewEvent(event);
    return QWidget::event(event);
}

void ZerEzivuWidget::paintEvent(QPaintEvent *event) { d->site->paint(event); }

// The site turns the mouse and keys into the control's events. A slot may
// delete the widget meanwhile: nothing of it is touched after the call.
void ZerEzivuWidget::mousePressEvent(QMouseEvent *event) { d->site->mousePress(event); }

void ZerEzivuWidget::mouseReleaseEvent(QMouseEvent *event) { d->site->mouseRelease(event); }

void ZerEzivuWidget::mouseDoubleClickEvent(QMouseEvent *event) { d->site->mouseDoubleClick(event); }

void ZerEzivuWidget::mouseMoveEvent(QMouseEvent *event) { d->site->mouseMove(event); }

void ZerEzivuWidget::keyPressEvent(QKeyEvent *event) { d->site->keyPress(event); }

void ZerEzivuWidget::keyReleaseEvent(QKeyEvent *event) { d->site->keyRelease(event); }

// The site draws the focus cue of the widget.
void ZerEzivuWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    d->site->focusChanged();
}

void ZerEzivuWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    d->site->focusChanged();
}

void ZerEzivuWidget::changeEvent(QEvent *event)
{
    // QWidget's enabled flag is the control's Enabled property.
    if (event->type() == QEvent::EnabledChange && d->core->boolProperty(DispIds::Enabled) != isEnabled()) {
        zol::skipError(d->core->setProperty(DispIds::Enabled, zol::Variant::fromBool(isEnabled())),
            "following the widget's enabled state");
    }
    // The widget's font, inherited or set, is the control's Font: code that
    // uic writes sets Font through QWidget::setFont, a style sheet's font
    // applies too, and until a font is set a parent's or the application's
    // font comes through as it does to any widget.
    if (event->type() == QEvent::FontChange && !d->syncingFont)
        d->followWidgetFont();
    if (event->type() == QEvent::ParentChange)
        d->takeAmbientFont();
    if (event->type() == QEvent::PaletteChange)
        d->paletteChanged();
    QWidget::changeEvent(event);
}
