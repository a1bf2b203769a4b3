// SPDX-License-Identifier: LGPL-2.1-or-later
#include "odometer.h"

#include "controlobject.h"
#include "disperror.h"
#include "font.h"
#include "frameclock.h"
#include "inputcodes.h"
#include "odometeraccessible.h"
#include "odometercore.h"
#include "odometerenums.h"
#include "odometernode.h"
#include "odometersite.h"
#include "odometersurroundings.h"
#include "picture.h"
#include "result.h"
#include "systemcolor.h"
#include "variant.h"
#include "windowtextures.h"
#include "zerezivuids.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlContext>
#include <QQmlFile>
#include <QQuickWindow>
#include <QRegion>
#include <QSGRendererInterface>
#include <QTimer>
#include <QtQml/qqmlinfo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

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

// The width of the focus frame, in logical pixels.
constexpr qreal FocusFrameWidth = 1.0;
// The most wheels shown over the image's texture from their own images.
constexpr std::size_t MaxWheelWindows = 4;
// Greying: a colour whose channel stands out by more than this from the
// others counts as saturated; the grey index starts this far up the table.
constexpr int SaturatedChannel = 191;
constexpr int LightShift = 91;
constexpr int DarkShift = 51;
constexpr int DarkIntensity = 128;
constexpr int GreyOffset = 130;
constexpr int TableHalf = 128;
constexpr int ChannelMax = 255;

// A disabled item is greyed as Qt's styles grey a disabled widget's image:
// each pixel's grey level picks a colour from a ramp that runs from black
// through the palette's disabled window colour to white, shifted so that
// the image keeps its contrast on light and dark palettes alike.
QImage greyed(const QImage &image, const QColor &background)
{
    const int red = background.red();
    const int green = background.green();
    const int blue = background.blue();
    std::array<QRgb, 2 * TableHalf> ramp {};
    for (int i = 0; i < TableHalf; ++i) {
        ramp[size_t(i)] = qRgb((red * (i << 1)) >> 8, (green * (i << 1)) >> 8, (blue * (i << 1)) >> 8);
        ramp[size_t(i + TableHalf)] = qRgb(std::min(red + (i << 1), ChannelMax),
            std::min(green + (i << 1), ChannelMax), std::min(blue + (i << 1), ChannelMax));
    }
    int intensity = qGray(red, green, blue);
    if ((red - SaturatedChannel > green && red - SaturatedChannel > blue)
        || (green - SaturatedChannel > red && green - SaturatedChannel > blue)
        || (blue - SaturatedChannel > red && blue - SaturatedChannel > green))
        intensity = std::min(ChannelMax, intensity + LightShift);
    else if (intensity <= DarkIntensity)
        intensity -= DarkShift;
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const int index
                = std::clamp(qGray(line[x]) / 3 + GreyOffset - intensity / 3, 0, 2 * TableHalf - 1);
            line[x] = (ramp[size_t(index)] & RGB_MASK) | (qAlpha(line[x]) << 24);
        }
    }
    return result;
}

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

    QColor colorOf(zol::DispId id) const;
    // Sets a property through the core; what it refuses or the control
    // reports becomes a warning naming the property.
    void set(zol::DispId id, const char *name, const zol::Variant &value);
    void warn(const char *name, const zol::Status &status) const;
    void setColor(zol::DispId id, const char *name, const QColor &color);
    QUrl sourceOf(zol::DispId id, const PictureSource &source) const;
    void setSource(zol::DispId id, const char *name, PictureSource &source, const QUrl &url);
    void showChanges();
    void updateCursor();
    void takeRequestedSize();
    // Has the window deliver the next frame of a motion: after its next
    // animation step while it and the item are shown; else one wake-up when
    // the motion is due to end, so that a hidden roll still comes to rest.
    void askForFrame();
    void frameArrived();
    void stopAskingWindow();
    // Until a font is set, the control's Font is the inherited font.
    void takeInheritedFont();
    // System colours resolve through the item's palette; the control
    // repaints.
    void takePalette();
    // What the scene graph shows, read while the render thread waits for
    // it; the image goes along only when its texture is to be made anew.
    OdometerNode::Content content(bool imageUploaded);
    // The image's texture is made anew at the next showing.
    void invalidateImage();
    // What moves the item's top-left corner onto a device pixel of its
    // window, as far as the scene only translates it.
    QPointF deviceSnap() const;
    // Whether the scene shows an image made of a look's frame and pieces
    // from those images alone.
    bool composesFromLooks() const;
    // Puts what the content shows on device pixels and adds the focus
    // frame.
    void finishContent(OdometerNode::Content &content) const;

    Odometer *const q;
    OdometerSite *site;
    zol::FrameClock *frames;
    QMetaObject::Connection nextFrame;
    QMetaObject::Connection windowHidden;
    QTimer restTimer;
    OdometerSurroundings *surroundings;
    QPalette palette;
    // Owned by the item; handed to itself when the item goes during a call.
    OdometerCore *core = nullptr;
    PictureSource wheelSource;
    PictureSource backSource;
    PictureSource resetSource;
    PictureSource mouseIconSource;
    // Set once a font is set on the item, through `font` or the property
    // pages; reset clears it.
    bool fontSet = false;
    // Set while the control takes the inherited font, so that its report of
    // the change does not count as a font set on the item.
    bool followingFont = false;
    // The window's shared textures; null outside a window.
    QPointer<WindowTextures> textures;
    // Where the control drew since its image's texture was last made, in
    // logical pixels; only what the surface's pieces cover may lie there.
    QRegion stale;
    bool wholeStale = true;
    // The core's events tied to the item's, a bit each (connectNotify).
    quint32 forwarded = 0;
};

Odometer::Private::Private(Odometer *q)
    : q(q)
    , site(new OdometerSite(q))
    // With the site, so that it outlives the item as long as the control.
    , frames(new zol::FrameClock(site))
    , surroundings(new OdometerSurroundings(q))
    , palette(QGuiApplication::palette())
{
    restTimer.setSingleShot(true);
    QObject::connect(&restTimer, &QTimer::timeout, q, [this] {
        if (!frames->isManual())
            frames->deliverFrame();
    });
}

void Odometer::Private::askForFrame()
{
    QQuickWindow *const window = q->window();
    if (window && window->isVisible() && q->isVisible()) {
        restTimer.stop();
        if (!nextFrame) {
            nextFrame
                = QObject::connect(window, &QQuickWindow::afterAnimating, q, [this] { frameArrived(); });
            // A window hidden meanwhile renders nothing more.
            windowHidden = QObject::connect(window, &QWindow::visibleChanged, q, [this](bool visible) {
                if (!visible && frames->isFrameRequested())
                    askForFrame();
            });
        }
        window->update();
        return;
    }
    stopAskingWindow();
    const qint64 left = core->motionEnd() - frames->now();
    constexpr qint64 NanosecondsPerMillisecond = 1'000'000;
    restTimer.start(int(std::clamp<qint64>((left + NanosecondsPerMillisecond - 1) / NanosecondsPerMillisecond,
        0, std::numeric_limits<int>::max())));
}

void Odometer::Private::stopAskingWindow()
{
    QObject::disconnect(std::exchange(nextFrame, {}));
    QObject::disconnect(std::exchange(windowHidden, {}));
}

void Odometer::Private::frameArrived()
{
    stopAskingWindow();
    // Frames a test delivers itself come from nowhere else.
    if (!frames->isManual())
        frames->deliverFrame();
}

void Odometer::Private::warn(const char *name, const zol::Status &status) const
{
    if (!status)
        qmlWarning(q) << QLatin1String(name) << ": " << status.error().message;
}

void Odometer::Private::set(zol::DispId id, const char *name, const zol::Variant &value)
{
    warn(name, core->setProperty(id, value));
}

QColor Odometer::Private::colorOf(zol::DispId id) const
{
    return site->surface().resolve(core->colorProperty(id));
}

void Odometer::Private::setColor(zol::DispId id, const char *name, const QColor &color)
{
    if (!color.isValid()) {
        qmlWarning(q) << QLatin1String(name) << ": not a valid colour; ignored";
        return;
    }
    set(id, name, zol::Variant::fromColor(zol::fromQColor(color)));
}

QUrl Odometer::Private::sourceOf(zol::DispId id, const PictureSource &source) const
{
    // The URL stands only while its picture is the one shown.
    const zol::PicturePtr current = core->pictureProperty(id);
    return source.picture && current == source.picture ? source.url : QUrl();
}

void Odometer::Private::setSource(zol::DispId id, const char *name, PictureSource &source, const QUrl &url)
{
    // A picture that would be refused is not loaded.
    if (const zol::Status refused = core->checkSetting(id, zol::Variant::fromPicture(nullptr)); !refused) {
        warn(name, refused);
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
    // The URL is known before the change is announced.
    const PictureSource before = source;
    source.url = url.isEmpty() ? QUrl() : url;
    source.picture = url.isEmpty() ? nullptr : picture;
    const zol::Status status = core->setProperty(id, zol::Variant::fromPicture(picture));
    if (!status) {
        source = before;
        warn(name, status);
    }
}

void Odometer::Private::showChanges()
{
    // A showing that drew nothing asks for nothing.
    const QRegion drawn = site->takeDrawnArea();
    if (drawn.isEmpty())
        return;
    stale += drawn;
    q->update();
}

void Odometer::Private::invalidateImage()
{
    wholeStale = true;
    q->update();
}

QPointF Odometer::Private::deviceSnap() const
{
    const QQuickWindow *window = q->window();
    if (!window)
        return {};
    const qreal ratio = window->effectiveDevicePixelRatio();
    const QPointF corner = q->mapToScene(QPointF(0, 0)) * ratio;
    const QPointF snapped(std::round(corner.x()), std::round(corner.y()));
    return (snapped - corner) / ratio;
}

OdometerNode::Content Odometer::Private::content(bool imageUploaded)
{
    const zol::DrawingSurface &surface = site->surface();
    const QImage &image = surface.image();
    const bool enabled = q->isEnabled();
    OdometerNode::Content content;
    content.bounds = q->boundingRect();
    const qreal ratio = image.isNull() ? 1.0 : image.devicePixelRatio();
    content.imageRect = QRectF(QPointF(0, 0), QSizeF(image.size()) / ratio);
    if (!enabled) {
        // Greyed over the palette's disabled window colour, as a disabled
        // widget is.
        content.fill = palette.color(QPalette::Disabled, QPalette::Window);
    } else if (const QSize held = surface.imageClientSize();
               held.width() < q->width() || held.height() < q->height()) {
        // Beyond an image capped at its largest size the background colour shows.
        content.fill = surface.resolve(surface.backColor());
    }
    // Pieces exist at whole ratios only, so their places are whole logical
    // pixels. A greyed item shows its image alone.
    const auto whole = int(ratio);
    if (enabled && textures && !surface.base().isNull() && composesFromLooks()) {
        // The image is its look's frame with the pieces over it: all of it
        // shows from the window's textures, shared with every item of the
        // look, and the item needs no texture of its own.
        content.base = surface.base();
        if (!imageUploaded)
            content.image = image;
        for (const zol::DrawingSurface::Piece &piece : surface.pieces()) {
            const QRect target(piece.target.topLeft() / whole, piece.target.size() / whole);
            content.wheels.push_back({ QRectF(target),
                QRectF(QPointF(0, piece.sourceTop), QSizeF(piece.target.size())), piece.source });
        }
        stale = QRegion();
        wholeStale = false;
        finishContent(content);
        return content;
    }
    // Where the control drew since the texture was made, only the pieces
    // there differ from it: those show from their own images.
    QRegion covered;
    bool turning = false;
    if (enabled && textures && !stale.isEmpty()) {
        for (const zol::DrawingSurface::Piece &piece : surface.pieces()) {
            const QRect target(piece.target.topLeft() / whole, piece.target.size() / whole);
            if (!stale.intersects(target))
                continue;
            content.wheels.push_back({ QRectF(target),
                QRectF(QPointF(0, piece.sourceTop), QSizeF(piece.target.size())), piece.source });
            covered += target;
            // A window on a taller image is a wheel turning on its strip.
            turning = turning || piece.source.height() > piece.target.height();
        }
    }
    // Windows are drawn over the image at every frame: once the wheels are
    // at rest, or beyond a few windows, the image is shown alone again.
    if (!imageUploaded || wholeStale || !(stale - covered).isEmpty() || (!content.wheels.empty() && !turning)
        || content.wheels.size() > MaxWheelWindows) {
        content.image = enabled ? image : greyed(image, content.fill);
        content.wheels.clear();
        stale = QRegion();
        wholeStale = false;
    }
    finishContent(content);
    return content;
}

bool Odometer::Private::composesFromLooks() const
{
    // The software renderer works out what each node hides of the ones
    // under it at every frame, at a cost that grows faster than the nodes:
    // a wheel's node over a texture of the item's own costs it less there
    // than a node for every cell.
    const QQuickWindow *window = q->window();
    const QSGRendererInterface *renderer = window ? window->rendererInterface() : nullptr;
    return renderer && renderer->graphicsApi() != QSGRendererInterface::Software;
}

void Odometer::Private::finishContent(OdometerNode::Content &content) const
{
    // An item placed between device pixels is drawn from the nearest one,
    // so that each texel still lands on one pixel.
    if (const QPointF shift = deviceSnap(); !shift.isNull()) {
        content.bounds.translate(shift);
        content.imageRect.translate(shift);
        for (OdometerNode::Wheel &wheel : content.wheels)
            wheel.target.translate(shift);
    }
    if (q->hasActiveFocus()) {
        // Where the widget shows its style's focus frame: the wheels show no
        // other sign that keys reach the control.
        content.focusColor = palette.color(QPalette::Active, QPalette::Highlight);
        content.focusWidth = FocusFrameWidth;
    }
}

void Odometer::Private::updateCursor()
{
#if QT_CONFIG(cursor)
    if (const std::optional<QCursor> cursor = site->cursor())
        q->setCursor(*cursor);
    else
        q->unsetCursor();
#endif
}

void Odometer::Private::takeInheritedFont()
{
    const zol::FontDescription description = zol::fontDescriptionOf(surroundings->font());
    const zol::FontPtr ambient = site->ambientFont();
    if (!ambient || ambient->description() != description)
        site->setAmbientFont(zol::Font::create(description));
    if (fontSet)
        return;
    const zol::FontPtr current = core->font();
    if (current && current->description() == description)
        return;
    core->change([&] {
        // The control reports the change at once, while this runs.
        followingFont = true;
        warn(
            "font", core->setProperty(DispIds::Font, zol::Variant::fromFont(zol::Font::create(description))));
        followingFont = false;
    });
}

void Odometer::Private::takePalette()
{
    const QPalette now = surroundings->palette();
    if (now == palette)
        return;
    palette = now;
    site->surface().setPalette(palette);
    // What is not the control's image, the greying and the focus frame,
    // takes the new colours too.
    invalidateImage();
    // Announces the colours that changed; a handler may delete the item.
    core->change([this] { core->redraw(); });
}

void Odometer::Private::takeRequestedSize()
{
    const QSize size = site->requestedSize();
    q->setImplicitSize(size.width(), size.height());
}

Odometer::Odometer(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<Private>(this))
{
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    setActiveFocusOnTab(true);
    connect(d->site, &OdometerSite::sizeRequested, this, [this] { d->takeRequestedSize(); });
    connect(d->site, &OdometerSite::shown, this, [this] { d->showChanges(); });
    connect(d->site, &OdometerSite::cursorChanged, this, [this] { d->updateCursor(); });
    connect(d->site, &OdometerSite::enabledChanged, this, [this](bool enabled) { setEnabled(enabled); });
    // First placement and the first layout; the item takes the control's
    // size as its implicit size, and its own size from that unless given one.
    d->core = new OdometerCore(d->site, this);
    OdometerCore *core = d->core;
    connect(d->site, &OdometerSite::changeReported, core, &OdometerCore::controlReported);
    connect(d->site, &OdometerSite::eventRaised, core, &OdometerCore::controlRaised, Qt::DirectConnection);
    // The events the item only repeats are tied when someone listens
    // (connectNotify): an item nobody listens to keeps no connections for
    // them. The properties' change signals are tied at once.
    connect(core, &OdometerCore::displayedTextChanged, this, &Odometer::displayedTextChanged);
    connect(core, &OdometerCore::rollingChanged, this, &Odometer::rollingChanged);
    // A Font put through the control (the property pages) is a font set on
    // the item; the item's own following is not.
    core->faceHandlers().changeReported = [this](const QString &property) {
        if (property == QLatin1String("Font") && !d->followingFont)
            d->fontSet = true;
    };
    connect(d->surroundings, &OdometerSurroundings::fontChanged, this, [this] { d->takeInheritedFont(); });
    connect(d->surroundings, &OdometerSurroundings::paletteChanged, this, [this] { d->takePalette(); });
    // Greyed while disabled, framed while keys reach it.
    connect(this, &QQuickItem::activeFocusChanged, this, [this] { update(); });
    // Numbers passed on the way are not news to a screen reader; the roll's
    // end is.
    core->faceHandlers().numberSettled
        = [this](const QString &text) { OdometerAccessible::announceShownNumber(this, text); };
    connect(this, &QQuickItem::enabledChanged, this, [this] {
        d->invalidateImage();
        if (d->site->controlEnabled() != isEnabled())
            d->set(DispIds::Enabled, "enabled", zol::Variant::fromBool(isEnabled()));
    });
    if (d->site->setActualSize(size().toSize()))
        core->object()->sizeChanged();
    core->setFace(this, true);
    d->frames->setFrameHandler([core] { core->advanceMotion(); });
    d->frames->setRequester([this] { d->askForFrame(); });
    core->setFrameSource(
        [frames = d->frames] { return frames->now(); }, [frames = d->frames] { frames->requestFrame(); });
    // Made in C++ with a parent: no component to complete, and the parent
    // came before anything here could hear of it.
    if (parentItem())
        d->surroundings->follow();
}

void Odometer::classBegin()
{
    QQuickItem::classBegin();
    // The engine's types are known by now, Qt Quick's Accessible among them.
    OdometerAccessible::makeAccessible(this);
}

void Odometer::componentComplete()
{
    QQuickItem::componentComplete();
    // Parent and window are known now.
    d->surroundings->follow();
}

Odometer::~Odometer()
{
    // Nothing of the item may run while Qt Quick takes the rest of it apart
    // (it may drop the focus or hand down another palette meanwhile).
    delete d->surroundings;
    d->surroundings = nullptr;
    disconnect(this, nullptr, this, nullptr);
    OdometerCore *core = d->core;
    core->detachFace();
    core->faceHandlers() = {};
    d->frames->setRequester({});
    d->stopAskingWindow();
    if (core->isInCall()) {
        // Deleted from a handler while the control runs: the control and its
        // site outlive the item until the outermost call returns.
        d->site->setParent(nullptr);
        core->adoptSite(std::unique_ptr<QObject>(d->site));
        core->setParent(nullptr);
        core->endWhenIdle();
        return;
    }
    // The control ends before the site it draws on.
    delete core;
}

void Odometer::connectNotify(const QMetaMethod &signal)
{
    QQuickItem::connectNotify(signal);
    // Told of the item's own connections while it is being made too (its
    // private part not there yet): only the events below reach it, and
    // those only someone outside connects.
    using C = OdometerCore;
    using O = Odometer;
    quint32 bit = 1;
    const auto tie = [&](auto itemSignal, auto coreSignal) {
        const quint32 mask = std::exchange(bit, bit << 1);
        if (signal != QMetaMethod::fromSignal(itemSignal))
            return false;
        if (d && d->core && !(d->forwarded & mask)) {
            d->forwarded |= mask;
            connect(d->core, coreSignal, this, itemSignal);
        }
        return true;
    };
    tie(&O::resetPressed, &C::resetPressed) || tie(&O::clicked, &C::clicked)
        || tie(&O::doubleClicked, &C::doubleClicked) || tie(&O::keyDownNotified, &C::keyDownNotified)
        || tie(&O::keyPressNotified, &C::keyPressNotified) || tie(&O::keyUpNotified, &C::keyUpNotified)
        || tie(&O::mouseDown, &C::mouseDown) || tie(&O::mouseMove, &C::mouseMove)
        || tie(&O::mouseUp, &C::mouseUp) || tie(&O::rollFinished, &C::rollFinished);
}

void Odometer::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The frame follows the size the item is given; the control's layout
    // step runs as it does for any size change of its site, and asks for its
    // own size again, which stays the implicit size.
    if (d->site->setActualSize(newGeometry.size().toSize()) && d->core) {
        d->core->object()->sizeChanged();
        d->invalidateImage();
    } else if (newGeometry != oldGeometry) {
        // The frame's fill and the focus frame follow the size, the snap
        // to device pixels the place.
        update();
    }
}

void Odometer::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Textures belong to the window that shows the item.
    if (change == ItemSceneChange)
        d->textures = WindowTextures::of(value.window);
    // A motion whose item or window came or went asks for its frames anew.
    if ((change == ItemSceneChange || change == ItemVisibleHasChanged) && d->frames->isFrameRequested()
        && !d->frames->isManual()) {
        d->stopAskingWindow();
        d->askForFrame();
    }
    // Another parent or window may hand down another font.
    if ((change == ItemParentHasChanged || change == ItemSceneChange) && isComponentComplete())
        d->surroundings->follow();
    // The control paints at the density of the window's screen, as the
    // widget does, rather than being stretched.
    if (change != ItemSceneChange && change != ItemDevicePixelRatioHasChanged)
        return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    if (d->site->setDevicePixelRatio(ratio) && d->core) {
        d->core->object()->sizeChanged();
        d->invalidateImage();
    }
}

QSGNode *Odometer::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    auto *node = static_cast<OdometerNode *>(oldNode);
    if (!node)
        node = new OdometerNode(window(), d->textures);
    node->update(d->content(node->hasImage()));
    return node;
}

void Odometer::releaseResources()
{
    // The scene graph deletes the nodes, and with them the image's texture
    // and the item's hold on the window's; a node made later starts from a
    // new texture of the image.
    d->wholeStale = true;
}

void Odometer::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    d->core->mousePressEvent(*event);
}

void Odometer::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    d->core->mouseReleaseEvent(*event, contains(event->position()));
}

void Odometer::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    d->core->mouseMoveEvent(*event);
}

void Odometer::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    d->core->mouseDoubleClickEvent();
}

void Odometer::hoverMoveEvent(QHoverEvent *event) { d->core->hoverMoveEvent(*event); }

void Odometer::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    d->core->keyPressEvent(*event);
}

void Odometer::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    d->core->keyReleaseEvent(*event);
}

bool Odometer::autoRedraw() const { return d->core->boolProperty(DispIds::AutoRedraw); }
void Odometer::setAutoRedraw(bool autoRedraw)
{
    d->set(DispIds::AutoRedraw, "autoRedraw", zol::Variant::fromBool(autoRedraw));
}
QUrl Odometer::mouseIconSource() const { return d->sourceOf(DispIds::MouseIcon, d->mouseIconSource); }
void Odometer::setMouseIconSource(const QUrl &source)
{
    d->setSource(DispIds::MouseIcon, "mouseIconSource", d->mouseIconSource, source);
}
Odometer::MousePointer Odometer::mousePointer() const
{
    return MousePointer(d->core->intProperty(DispIds::MousePointer));
}
void Odometer::setMousePointer(MousePointer pointer)
{
    d->set(DispIds::MousePointer, "mousePointer", zol::Variant::fromInt32(pointer));
}
int Odometer::borderWidth() const { return d->core->intProperty(DispIds::BorderWidth); }
void Odometer::setBorderWidth(int width)
{
    d->set(DispIds::BorderWidth, "borderWidth", zol::Variant::fromInt32(width));
}
QColor Odometer::borderColor() const { return d->colorOf(DispIds::BorderColor); }
void Odometer::setBorderColor(const QColor &color)
{
    d->setColor(DispIds::BorderColor, "borderColor", color);
}
Odometer::LineStyle Odometer::inLineStyle() const
{
    return LineStyle(d->core->intProperty(DispIds::InLineStyle));
}
void Odometer::setInLineStyle(LineStyle style)
{
    d->set(DispIds::InLineStyle, "inLineStyle", zol::Variant::fromInt32(style));
}
Odometer::LineStyle Odometer::outLineStyle() const
{
    return LineStyle(d->core->intProperty(DispIds::OutLineStyle));
}
void Odometer::setOutLineStyle(LineStyle style)
{
    d->set(DispIds::OutLineStyle, "outLineStyle", zol::Variant::fromInt32(style));
}
int Odometer::inLineWidth() const { return d->core->intProperty(DispIds::InLineWidth); }
void Odometer::setInLineWidth(int width)
{
    d->set(DispIds::InLineWidth, "inLineWidth", zol::Variant::fromInt32(width));
}
int Odometer::outLineWidth() const { return d->core->intProperty(DispIds::OutLineWidth); }
void Odometer::setOutLineWidth(int width)
{
    d->set(DispIds::OutLineWidth, "outLineWidth", zol::Variant::fromInt32(width));
}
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
int Odometer::digitNum() const { return d->core->intProperty(DispIds::DigitNum); }
void Odometer::setDigitNum(int count)
{
    d->set(DispIds::DigitNum, "digitNum", zol::Variant::fromInt32(count));
}
QColor Odometer::digitColor() const { return d->colorOf(DispIds::DigitColor); }
void Odometer::setDigitColor(const QColor &color) { d->setColor(DispIds::DigitColor, "digitColor", color); }
Odometer::WheelPreset Odometer::wheelLibrary() const
{
    return WheelPreset(d->core->intProperty(DispIds::WheelLibrary));
}
void Odometer::setWheelLibrary(WheelPreset preset)
{
    d->set(DispIds::WheelLibrary, "wheelLibrary", zol::Variant::fromInt32(preset));
}
QColor Odometer::wheelColor() const { return d->colorOf(DispIds::WheelColor); }
void Odometer::setWheelColor(const QColor &color) { d->setColor(DispIds::WheelColor, "wheelColor", color); }
QUrl Odometer::wheelSource() const { return d->sourceOf(DispIds::WheelPicture, d->wheelSource); }
void Odometer::setWheelSource(const QUrl &source)
{
    d->setSource(DispIds::WheelPicture, "wheelSource", d->wheelSource, source);
}
int Odometer::digitHeight() const { return d->core->intProperty(DispIds::DigitHeight); }
void Odometer::setDigitHeight(int height)
{
    d->set(DispIds::DigitHeight, "digitHeight", zol::Variant::fromInt32(height));
}
int Odometer::decimals() const { return d->core->intProperty(DispIds::Decimals); }
void Odometer::setDecimals(int decimals)
{
    d->set(DispIds::Decimals, "decimals", zol::Variant::fromInt32(decimals));
}
double Odometer::value() const { return d->core->value(); }
void Odometer::setValue(double value) { d->core->setValue(value); }
int Odometer::digitSeparation() const { return d->core->intProperty(DispIds::DigitSeparation); }
void Odometer::setDigitSeparation(int separation)
{
    d->set(DispIds::DigitSeparation, "digitSeparation", zol::Variant::fromInt32(separation));
}
QFont Odometer::font() const
{
    const zol::FontPtr font = d->core->font();
    return font ? font->toQFont() : QFont();
}
void Odometer::setFont(const QFont &font)
{
    d->fontSet = true;
    d->set(DispIds::Font, "font", zol::Variant::fromFont(zol::Font::create(zol::fontDescriptionOf(font))));
}
void Odometer::resetFont()
{
    if (!d->fontSet)
        return;
    d->fontSet = false;
    d->takeInheritedFont();
}
int Odometer::digitWidth() const { return d->core->intProperty(DispIds::DigitWidth); }
void Odometer::setDigitWidth(int width)
{
    d->set(DispIds::DigitWidth, "digitWidth", zol::Variant::fromInt32(width));
}
Odometer::DigitShape Odometer::digitShape() const
{
    return DigitShape(d->core->intProperty(DispIds::DigitShape));
}
void Odometer::setDigitShape(DigitShape shape)
{
    d->set(DispIds::DigitShape, "digitShape", zol::Variant::fromInt32(shape));
}
int Odometer::decayStep() const { return d->core->intProperty(DispIds::DecayStep); }
void Odometer::setDecayStep(int step)
{
    d->set(DispIds::DecayStep, "decayStep", zol::Variant::fromInt32(step));
}
int Odometer::wheelStep() const { return d->core->intProperty(DispIds::WheelStep); }
void Odometer::setWheelStep(int step)
{
    d->set(DispIds::WheelStep, "wheelStep", zol::Variant::fromInt32(step));
}
bool Odometer::decayEnabled() const { return d->core->boolProperty(DispIds::DecayEnabled); }
void Odometer::setDecayEnabled(bool enabled)
{
    d->set(DispIds::DecayEnabled, "decayEnabled", zol::Variant::fromBool(enabled));
}
int Odometer::decayRate() const { return d->core->intProperty(DispIds::DecayRate); }
void Odometer::setDecayRate(int milliseconds)
{
    d->set(DispIds::DecayRate, "decayRate", zol::Variant::fromInt32(milliseconds));
}
Odometer::DigitStyle Odometer::digitStyle() const
{
    return DigitStyle(d->core->intProperty(DispIds::DigitStyle));
}
void Odometer::setDigitStyle(DigitStyle style)
{
    d->set(DispIds::DigitStyle, "digitStyle", zol::Variant::fromInt32(style));
}
QColor Odometer::backColor() const { return d->colorOf(DispIds::BackColor); }
void Odometer::setBackColor(const QColor &color) { d->setColor(DispIds::BackColor, "backColor", color); }
QUrl Odometer::backSource() const { return d->sourceOf(DispIds::BackPicture, d->backSource); }
void Odometer::setBackSource(const QUrl &source)
{
    d->setSource(DispIds::BackPicture, "backSource", d->backSource, source);
}
bool Odometer::resetEnabled() const { return d->core->boolProperty(DispIds::ResetEnabled); }
void Odometer::setResetEnabled(bool enabled)
{
    d->set(DispIds::ResetEnabled, "resetEnabled", zol::Variant::fromBool(enabled));
}
QUrl Odometer::resetSource() const { return d->sourceOf(DispIds::ResetPicture, d->resetSource); }
void Odometer::setResetSource(const QUrl &source)
{
    d->setSource(DispIds::ResetPicture, "resetSource", d->resetSource, source);
}
QColor Odometer::resetColor() const { return d->colorOf(DispIds::ResetColor); }
void Odometer::setResetColor(const QColor &color) { d->setColor(DispIds::ResetColor, "resetColor", color); }
QString Odometer::displayedText() const { return d->core->displayedText(); }
bool Odometer::rolling() const { return d->core->isRolling(); }

Odometer::Motion Odometer::motion() const { return d->core->isSmoothMotion() ? SmoothMotion : SteppedMotion; }

void Odometer::setMotion(Motion motion)
{
    if (motion != SteppedMotion && motion != SmoothMotion) {
        qmlWarning(this) << "motion: " << int(motion)
                         << " is neither SteppedMotion nor SmoothMotion; ignored";
        return;
    }
    if (motion == this->motion())
        return;
    // A handler of a roll that ends with the switch may delete the item.
    const QPointer<Odometer> alive(this);
    d->core->setSmoothMotion(motion == SmoothMotion);
    if (alive)
        Q_EMIT motionChanged();
}

void Odometer::reset() { d->core->reset(); }

void Odometer::refresh() { d->core->refresh(); }

void Odometer::showAbout() { d->warn("showAbout()", d->core->showAbout()); }

void Odometer::showPropertyPages()
{
    const QString name = objectName().isEmpty() ? QStringLiteral("Odometer") : objectName();
    d->warn("showPropertyPages()", d->core->showPropertyPages(name));
}
