// SPDX-License-Identifier: LGPL-2.1-or-later
#include "odometertesthook.h"

#include "frameclock.h"
#include "timer.h"
#include "zerezivuwidget.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <utility>
#include <vector>

namespace {

// A colour saturated no more than this is grey to the eye.
constexpr int GreySaturation = 40;
// Above any z a test scene gives.
constexpr qreal RaisedZ = 1e6;

// findChild searches the owner's children recursively and returns the first Timer; both
// setManualTicks and tick go through this, so an object without one is ignored.
zol::Timer *rollTimer(QObject *owner) { return owner ? owner->findChild<zol::Timer *>() : nullptr; }

} // namespace

OdometerTestHook::OdometerTestHook() = default;

OdometerTestHook::~OdometerTestHook() = default;

void OdometerTestHook::setManualTicks(QObject *odometerOrWidget)
{
    if (zol::Timer *timer = rollTimer(odometerOrWidget))
        timer->setManualTicks(true);
}

bool OdometerTestHook::tick(QObject *odometerOrWidget)
{
    zol::Timer *timer = rollTimer(odometerOrWidget);
    // False both when no timer is found and when deliverTick() reports no tick.
    return timer && timer->deliverTick();
}

void OdometerTestHook::setManualFrames(QQuickItem *item)
{
    // An item without a FrameClock child is left as it is.
    if (auto *clock = item ? item->findChild<zol::FrameClock *>() : nullptr)
        clock->setManual(true);
}

bool OdometerTestHook::frame(QQuickItem *item, double milliseconds)
{
    constexpr double NanosecondsPerMillisecond = 1e6;
    auto *clock = item ? item->findChild<zol::FrameClock *>() : nullptr;
    // A clock not switched to manual by setManualFrames() is refused, so frame() never moves a
    // running clock.
    if (!clock || !clock->isManual())
        return false;
    // 16.5 ms becomes 16,500,000 ns; any fraction of a nanosecond is truncated by the conversion
    // to qint64.
    clock->advance(qint64(milliseconds * NanosecondsPerMillisecond));
    return clock->deliverFrame();
}

QImage OdometerTestHook::itemImage(QQuickItem *item)
{
    QQuickWindow *const window = item ? item->window() : nullptr;
    if (!window)
        return {};
    // The item and each of its parents raised above their siblings for the
    // grab, so that nothing else of the scene covers it.
    std::vector<std::pair<QQuickItem *, qreal>> raised;
    // The walk stops below the content item, which keeps its z; each original z is kept so it can
    // be restored after the grab.
    for (QQuickItem *up = item; up && up != window->contentItem(); up = up->parentItem()) {
        raised.emplace_back(up, up->z());
        up->setZ(RaisedZ);
    }
    // The window as the scene graph renders it, at its density: a window
    // never shown is rendered at one pixel per logical pixel by some
    // backends, so it is shown for the grab.
    const bool hidden = !window->isVisible();
    if (hidden) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return {};
    }
    const QImage shot = window->grabWindow();
    if (hidden)
        window->hide();
    for (const auto &[up, z] : raised)
        up->setZ(z);
    // Guards the division below against a window of no width.
    if (window->width() <= 0)
        return {};
    // Device pixels per logical pixel as grabbed: a 400-wide window grabbed 800 pixels wide gives
    // 2.
    const qreal ratio = qreal(shot.width()) / window->width();
    const QRectF scene = item->mapRectToScene(item->boundingRect());
    // toAlignedRect() rounds outward to whole device pixels: scene rectangle (10.5, 4, 30, 20) at
    // ratio 2 becomes (21, 8, 60, 40).
    const QRect device = QRectF(scene.topLeft() * ratio, scene.size() * ratio).toAlignedRect();
    // An item reaching outside the window gives an empty image rather than a partial one.
    if (!shot.rect().contains(device))
        return {};
    QImage image = shot.copy(device).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, imageSize(), pixelColor() and differenceIn() can work in logical pixels.
    image.setDevicePixelRatio(ratio);
    return image;
}

qreal OdometerTestHook::windowRatio(QQuickItem *item)
{
    // 1.0 when there is no item or it has no window.
    return item && item->window() ? item->window()->effectiveDevicePixelRatio() : 1.0;
}

QString OdometerTestHook::graphicsApi(QQuickItem *item)
{
    const QQuickWindow *window = item ? item->window() : nullptr;
    const QSGRendererInterface *renderer = window ? window->rendererInterface() : nullptr;
    if (!renderer)
        return {};
    switch (renderer->graphicsApi()) {
    case QSGRendererInterface::Software:
        return QStringLiteral("software");
    case QSGRendererInterface::OpenGL:
        return QStringLiteral("opengl");
    default:
        return QStringLiteral("other");
    }
}

QString OdometerTestHook::expectedGraphicsApi() { return qEnvironmentVariable("ZOL_TEST_GRAPHICS_API"); }

QObject *OdometerTestHook::createWidget(const QStringList &names, const QVariantMap &settings)
{
    auto widget = std::make_unique<ZerEzivuWidget>();
    // Set in the order of names, so a property set later sees the earlier ones; a name missing
    // from settings gets settings.value()'s empty QVariant.
    for (const QString &name : names)
        widget->setProperty(name.toLatin1().constData(), settings.value(name));
    // Kept by the hook: QML would otherwise collect a parentless object.
    QQmlEngine::setObjectOwnership(widget.get(), QQmlEngine::CppOwnership);
    // The hook owns each widget it makes until the hook itself is destroyed.
    m_widgets.push_back(std::move(widget));
    return m_widgets.back().get();
}

QImage OdometerTestHook::widgetImage(QObject *widget)
{
    auto *odometer = qobject_cast<ZerEzivuWidget *>(widget);
    // A null object or one that is not a ZerEzivuWidget gives a null image.
    return odometer ? odometer->grab().toImage() : QImage();
}

QString OdometerTestHook::difference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size()) {
        return QStringLiteral("sizes differ: %1x%2 and %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    }
    // Both are converted so that the same colours stored in different formats compare equal; the
    // comparison is exact, with no tolerance.
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (first.pixel(x, y) != second.pixel(x, y)) {
                // Each pixel is printed as ARGB in hexadecimal, in a field eight characters wide.
                return QStringLiteral("pixel (%1, %2): %3 and %4")
                    .arg(x)
                    .arg(y)
                    .arg(first.pixel(x, y), 8, 16)
                    .arg(second.pixel(x, y), 8, 16);
            }
        }
    }
    return {};
}

QString OdometerTestHook::differenceIn(const QImage &a, const QImage &b, const QRect &area)
{
    // The area is scaled by a's ratio alone, so b is taken to have the same density: area (5, 5,
    // 10, 10) at ratio 2 compares device rectangle (10, 10, 20, 20).
    const qreal ratio = a.devicePixelRatio();
    const QRect device = QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect();
    if (!a.rect().contains(device) || !b.rect().contains(device))
        return QStringLiteral("the area lies outside an image");
    return difference(a.copy(device), b.copy(device));
}

QUrl OdometerTestHook::writeWheelPicture(const QString &fileName)
{
    constexpr int Width = 20;
    constexpr int Height = 40;
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(QColor(0x30, 0x60, 0x90));
    const QString path = m_dir.filePath(fileName);
    // The file lives in the hook's temporary directory, which QTemporaryDir removes with the hook;
    // an empty URL means the save failed.
    if (!image.save(path))
        return {};
    return QUrl::fromLocalFile(path);
}

bool OdometerTestHook::showsColor(const QImage &image, const QColor &color)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            // QColor::rgb() makes alpha opaque on both sides, so only red, green and blue must
            // match.
            if (argb.pixelColor(x, y).rgb() == color.rgb())
                return true;
        }
    }
    return false;
}

QColor OdometerTestHook::pixelColor(const QImage &image, int x, int y)
{
    const qreal ratio = image.devicePixelRatio();
    // The logical point is scaled and truncated: (3, 7) at ratio 1.5 reads device pixel (4, 10).
    return image.pixelColor(int(x * ratio), int(y * ratio)).toRgb();
}

int OdometerTestHook::saturatedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).hsvSaturation() > GreySaturation ? 1 : 0;
    }
    return count;
}

QVariantMap OdometerTestHook::accessibleFacts(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible)
        return {};
    QVariantMap facts;
    // The role is passed as a plain int so that QML can read it from the map.
    facts[QStringLiteral("role")] = int(accessible->role());
    facts[QStringLiteral("name")] = accessible->text(QAccessible::Name);
    facts[QStringLiteral("description")] = accessible->text(QAccessible::Description);
    facts[QStringLiteral("value")] = accessible->text(QAccessible::Value);
    if (QAccessibleValueInterface *value = accessible->valueInterface())
        facts[QStringLiteral("currentValue")] = value->currentValue();
    facts[QStringLiteral("childCount")] = accessible->childCount();
    bool listed = false;
    auto *item = qobject_cast<QQuickItem *>(object);
    QAccessibleInterface *window
        = item && item->window() ? QAccessible::queryAccessibleInterface(item->window()) : nullptr;
    // Down the tree from the window, as a screen reader walks it.
    QList<QAccessibleInterface *> pending;
    if (window)
        pending.append(window);
    // Breadth-first from the window's accessible node, stopping once the object is found; an
    // object that is not an item in a window stays unlisted.
    while (!pending.isEmpty() && !listed) {
        QAccessibleInterface *node = pending.takeFirst();
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            if (!child)
                continue;
            if (child->object() == object)
                listed = true;
            pending.append(child);
        }
    }
    facts[QStringLiteral("listed")] = listed;
    return facts;
}
