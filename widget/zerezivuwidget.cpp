#include "zerezivuwidget.h"

#include "displayednumber.h"
#include "font.h"
#include "picture.h"
#include "variant.h"
#include "zerezivuaccessible.h"
#include "zerezivuids.h"
#include "zerezivuwidget_p.h"

#include <QAccessible>
#include <QEvent>
#include <QScopedValueRollback>

#include <limits>

using namespace zerezivu;

namespace {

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
{
    site->setObjectName(QStringLiteral("site"));
    QObject::connect(site, &zol::Site::extentChanged, q, [this] { siteResized(); });
    QObject::connect(
        site, &zol::Site::changeReported, q, [this](const QString &property) { changeReported(property); });
    QObject::connect(
        site, &zol::Site::eventRaised, q,
        [this](zol::DispId eventId, zol::ArgumentList &arguments) { forwardEvent(eventId, arguments); },
        Qt::DirectConnection);
    control.setRollEndHandler([this] { announceDisplayedText(); });
    control.setSite(site);
    site->setControl(&control);
}

ZerEzivuWidgetPrivate::~ZerEzivuWidgetPrivate()
{
    // The site outlives this object until QWidget deletes its children:
    // nothing it does from now on may reach back here.
    QObject::disconnect(site, nullptr, q, nullptr);
    // The control ends its life before the site it draws on goes.
    site->setControl(nullptr);
    control.setRollEndHandler({});
    control.endOfLife();
}

void ZerEzivuWidgetPrivate::forwardEvent(zol::DispId eventId, zol::ArgumentList &arguments)
{
    const auto int16At = [&arguments](int index) { return int(arguments.value(index).toInt16().valueOr(0)); };
    const auto floatAt = [&arguments](int index) { return arguments.value(index).toFloat().valueOr(0); };
    switch (eventId) {
    case EventIds::Reset:
        // Reset puts Value to 0 without reporting it to a container; a Qt
        // program still hears of the new value.
        Q_EMIT q->valueChanged(control.value());
        announceDisplayedText();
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
        if (arguments.size() >= KeyArgumentCount) {
            arguments[0] = zol::Variant::fromInt16(qint16(keyCode));
            arguments[1] = zol::Variant::fromInt16(qint16(shift));
        }
        break;
    }
    case EventIds::KeyPress: {
        int keyAscii = int16At(0);
        Q_EMIT q->keyPress(keyAscii);
        if (!arguments.isEmpty())
            arguments[0] = zol::Variant::fromInt16(qint16(keyAscii));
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
    if (property == QLatin1String("Font"))
        syncWidgetFont();
    if (property == QLatin1String("Value")) {
        Q_EMIT q->valueChanged(control.value());
        // A jump shows the new number at once; a roll announces it when it ends.
        announceDisplayedText();
    }
}

void ZerEzivuWidgetPrivate::syncWidgetFont()
{
    if (syncingFont)
        return;
    const QScopedValueRollback<bool> guard(syncingFont, true);
    q->setFont(q->controlFont());
}

void ZerEzivuWidgetPrivate::announceDisplayedText()
{
    // Numbers passed on the way are not news; the roll's end is.
    if (control.rollState().rolling)
        return;
    const QString text = displayedNumber(control);
    if (text == announcedText)
        return;
    announcedText = text;
    // Without assistive technology listening there is no one to tell.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent valueEvent(q, text.toDouble());
        QAccessible::updateAccessibility(&valueEvent);
        QAccessibleEvent nameEvent(q, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameEvent);
    }
    Q_EMIT q->displayedTextChanged(text);
}

void ZerEzivuWidgetPrivate::siteResized()
{
    if (q->size() == site->size())
        return;
    q->resize(site->size());
    q->updateGeometry();
}

void ZerEzivuWidgetPrivate::settle() { announceDisplayedText(); }

ZerEzivuWidget::ZerEzivuWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<ZerEzivuWidgetPrivate>(this))
{
    ZerEzivuAccessible::installFactory();
    // The control decides its size from its properties.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusProxy(d->site);
    setFocusPolicy(d->site->focusPolicy());
    // First placement, then the size notification that lays the control out,
    // as a container does.
    d->control.initNew();
    d->control.sizeChanged();
    d->syncWidgetFont();
    d->announcedText = displayedNumber(d->control);
    d->siteResized();
}

ZerEzivuWidget::~ZerEzivuWidget() = default;

bool ZerEzivuWidget::autoRedraw() const { return d->control.autoRedraw(); }
void ZerEzivuWidget::setAutoRedraw(bool autoRedraw)
{
    d->control.setAutoRedraw(autoRedraw);
    d->settle();
}
QPixmap ZerEzivuWidget::mouseIcon() const { return toPixmap(d->control.mouseIcon()); }
void ZerEzivuWidget::setMouseIcon(const QPixmap &icon)
{
    (void)d->control.setMouseIcon(toPicture(icon));
    d->settle();
}
int ZerEzivuWidget::mousePointer() const { return d->control.mousePointer(); }

void ZerEzivuWidget::setMousePointer(int code)
{
    // Codes beyond 16 bits are no pointer the control knows.
    if (code < std::numeric_limits<qint16>::min() || code > std::numeric_limits<qint16>::max())
        return;
    (void)d->control.setMousePointer(qint16(code));
    d->settle();
}

int ZerEzivuWidget::borderWidth() const { return d->control.borderWidth(); }
void ZerEzivuWidget::setBorderWidth(int width)
{
    d->control.setBorderWidth(width);
    d->settle();
}
quint32 ZerEzivuWidget::borderColor() const { return d->control.borderColor(); }
void ZerEzivuWidget::setBorderColor(quint32 color)
{
    d->control.setBorderColor(color);
    d->settle();
}
int ZerEzivuWidget::inLineStyle() const { return d->control.inLineStyle(); }
void ZerEzivuWidget::setInLineStyle(int style)
{
    d->control.setInLineStyle(style);
    d->settle();
}
int ZerEzivuWidget::outLineStyle() const { return d->control.outLineStyle(); }
void ZerEzivuWidget::setOutLineStyle(int style)
{
    d->control.setOutLineStyle(style);
    d->settle();
}
int ZerEzivuWidget::inLineWidth() const { return d->control.inLineWidth(); }
void ZerEzivuWidget::setInLineWidth(int width)
{
    d->control.setInLineWidth(width);
    d->settle();
}
int ZerEzivuWidget::outLineWidth() const { return d->control.outLineWidth(); }
void ZerEzivuWidget::setOutLineWidth(int width)
{
    d->control.setOutLineWidth(width);
    d->settle();
}
quint32 ZerEzivuWidget::borderLight() const { return d->control.borderLight(); }
void ZerEzivuWidget::setBorderLight(quint32 color)
{
    d->control.setBorderLight(color);
    d->settle();
}
quint32 ZerEzivuWidget::borderShadow() const { return d->control.borderShadow(); }
void ZerEzivuWidget::setBorderShadow(quint32 color)
{
    d->control.setBorderShadow(color);
    d->settle();
}
int ZerEzivuWidget::digitNum() const { return d->control.digitNum(); }

void ZerEzivuWidget::setDigitNum(int count)
{
    d->control.setDigitNum(count);
    d->settle();
}

quint32 ZerEzivuWidget::digitColor() const { return d->control.digitColor(); }
void ZerEzivuWidget::setDigitColor(quint32 color)
{
    d->control.setDigitColor(color);
    d->settle();
}
quint32 ZerEzivuWidget::wheelColor() const { return d->control.wheelColor(); }
void ZerEzivuWidget::setWheelColor(quint32 color)
{
    d->control.setWheelColor(color);
    d->settle();
}
QPixmap ZerEzivuWidget::wheelPicture() const { return toPixmap(d->control.wheelPicture()); }
void ZerEzivuWidget::setWheelPicture(const QPixmap &picture)
{
    d->control.setWheelPicture(toPicture(picture));
    d->settle();
}
int ZerEzivuWidget::wheelLibrary() const { return d->control.wheelLibrary(); }
void ZerEzivuWidget::setWheelLibrary(int preset)
{
    d->control.setWheelLibrary(preset);
    d->settle();
}
int ZerEzivuWidget::digitHeight() const { return d->control.digitHeight(); }
void ZerEzivuWidget::setDigitHeight(int height)
{
    d->control.setDigitHeight(height);
    d->settle();
}
int ZerEzivuWidget::decimals() const { return d->control.decimals(); }

void ZerEzivuWidget::setDecimals(int decimals)
{
    d->control.setDecimals(decimals);
    d->settle();
}

double ZerEzivuWidget::value() const { return d->control.value(); }
void ZerEzivuWidget::setValue(double value)
{
    d->control.setValue(value);
    d->settle();
}
int ZerEzivuWidget::digitSeparation() const { return d->control.digitSeparation(); }
void ZerEzivuWidget::setDigitSeparation(int separation)
{
    d->control.setDigitSeparation(separation);
    d->settle();
}

QFont ZerEzivuWidget::controlFont() const
{
    const zol::FontPtr font = d->control.font();
    return font ? font->toQFont() : QFont();
}

void ZerEzivuWidget::setControlFont(const QFont &font)
{
    const zol::FontDescription description = zol::fontDescriptionOf(font);
    const zol::FontPtr current = d->control.font();
    if (current && current->description() == description)
        return;
    (void)d->control.setFont(zol::Font::create(description));
    d->syncWidgetFont();
    d->settle();
}

int ZerEzivuWidget::digitWidth() const { return d->control.digitWidth(); }
void ZerEzivuWidget::setDigitWidth(int width)
{
    d->control.setDigitWidth(width);
    d->settle();
}
int ZerEzivuWidget::digitShape() const { return d->control.digitShape(); }
void ZerEzivuWidget::setDigitShape(int shape)
{
    d->control.setDigitShape(shape);
    d->settle();
}
int ZerEzivuWidget::decayStep() const { return d->control.decayStep(); }
void ZerEzivuWidget::setDecayStep(int step)
{
    d->control.setDecayStep(step);
    d->settle();
}
int ZerEzivuWidget::wheelStep() const { return d->control.wheelStep(); }
void ZerEzivuWidget::setWheelStep(int step)
{
    d->control.setWheelStep(step);
    d->settle();
}
bool ZerEzivuWidget::decayEnabled() const { return d->control.decayEnabled(); }
void ZerEzivuWidget::setDecayEnabled(bool enabled)
{
    d->control.setDecayEnabled(enabled);
    d->settle();
}
int ZerEzivuWidget::decayRate() const { return d->control.decayRate(); }
void ZerEzivuWidget::setDecayRate(int milliseconds)
{
    d->control.setDecayRate(milliseconds);
    d->settle();
}
int ZerEzivuWidget::digitStyle() const { return d->control.digitStyle(); }
void ZerEzivuWidget::setDigitStyle(int style)
{
    d->control.setDigitStyle(style);
    d->settle();
}
QPixmap ZerEzivuWidget::backPicture() const { return toPixmap(d->control.backPicture()); }
void ZerEzivuWidget::setBackPicture(const QPixmap &picture)
{
    d->control.setBackPicture(toPicture(picture));
    d->settle();
}
quint32 ZerEzivuWidget::backColor() const { return d->control.backColor(); }
void ZerEzivuWidget::setBackColor(quint32 color)
{
    d->control.setBackColor(color);
    d->settle();
}
bool ZerEzivuWidget::resetEnabled() const { return d->control.resetEnabled(); }
void ZerEzivuWidget::setResetEnabled(bool enabled)
{
    d->control.setResetEnabled(enabled);
    d->settle();
}
QPixmap ZerEzivuWidget::resetPicture() const { return toPixmap(d->control.resetPicture()); }
void ZerEzivuWidget::setResetPicture(const QPixmap &picture)
{
    d->control.setResetPicture(toPicture(picture));
    d->settle();
}
quint32 ZerEzivuWidget::resetColor() const { return d->control.resetColor(); }
void ZerEzivuWidget::setResetColor(quint32 color)
{
    d->control.setResetColor(color);
    d->settle();
}
int ZerEzivuWidget::hWnd() const { return d->control.hWnd(); }

QString ZerEzivuWidget::displayedText() const { return displayedNumber(d->control); }

QSize ZerEzivuWidget::sizeHint() const { return d->site->extentPixels(); }

QSize ZerEzivuWidget::minimumSizeHint() const { return sizeHint(); }

void ZerEzivuWidget::reset()
{
    d->control.reset();
    d->settle();
}

void ZerEzivuWidget::refresh()
{
    d->control.refresh();
    d->settle();
}

void ZerEzivuWidget::showAbout() { d->control.showAbout(); }

void ZerEzivuWidget::changeEvent(QEvent *event)
{
    // QWidget's enabled flag is the control's Enabled property.
    if (event->type() == QEvent::EnabledChange && d->control.isEnabled() != isEnabled())
        (void)d->control.setEnabled(isEnabled());
    // The widget's font is the control's Font: code that uic writes sets
    // Font through QWidget::setFont, and a style sheet's font applies too.
    // The widget holds the control's font as its own, so a parent's font
    // does not come through.
    if (event->type() == QEvent::FontChange && !d->syncingFont)
        setControlFont(font());
    QWidget::changeEvent(event);
}
