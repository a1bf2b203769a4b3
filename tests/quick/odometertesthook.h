// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QQuickItem;
class ZerEzivuWidget;

// What the QML tests cannot do from QML: tick an Odometer's roll timer by
// hand, read what the scene shows of it, and make a ZerEzivuWidget with the same
// settings to compare frames with.
class OdometerTestHook : public QObject
{
    Q_OBJECT
public:
    OdometerTestHook();
    ~OdometerTestHook() override;

    // Both an Odometer and a ZerEzivuWidget: their roll timers then tick
    // only when told to.
    Q_INVOKABLE void setManualTicks(QObject *odometerOrWidget);
    // Delivers one tick; false when the timer would not tick.
    Q_INVOKABLE bool tick(QObject *odometerOrWidget);
    // Smooth motion's clock of an Odometer stands still and its frames wait
    // for frame(); advancing the clock by `milliseconds`, frame() delivers
    // the frame asked for. False when none was.
    Q_INVOKABLE void setManualFrames(QQuickItem *item);
    Q_INVOKABLE bool frame(QQuickItem *item, double milliseconds);
    // What the window's scene graph shows of the item, at its size and the
    // window's density: the window grabbed with the item on top, cut to it.
    Q_INVOKABLE QImage itemImage(QQuickItem *item);
    // A widget with the given properties, set in the order of `names`.
    Q_INVOKABLE QObject *createWidget(const QStringList &names, const QVariantMap &settings);
    Q_INVOKABLE QImage widgetImage(QObject *widget);
    // Empty when the two images are the same pixel for pixel, else the
    // first difference.
    Q_INVOKABLE QString difference(const QImage &a, const QImage &b);
    // The same for one area of both, in logical pixels.
    Q_INVOKABLE QString differenceIn(const QImage &a, const QImage &b, const QRect &area);
    // In logical pixels.
    Q_INVOKABLE QSize imageSize(const QImage &image) { return image.deviceIndependentSize().toSize(); }
    // Device pixels per logical pixel of the item's window.
    Q_INVOKABLE qreal windowRatio(QQuickItem *item);
    // The scene graph the item's window renders with ("software",
    // "opengl", ...), and the one the test was started to run under (the
    // environment's ZOL_TEST_GRAPHICS_API; empty for any).
    Q_INVOKABLE QString graphicsApi(QQuickItem *item);
    Q_INVOKABLE QString expectedGraphicsApi();
    // A 20 x 40 wheel picture written to a file of its own.
    Q_INVOKABLE QUrl writeWheelPicture(const QString &fileName);
    // What assistive technology learns of an object: role, name,
    // description, value (text and number), child count, and whether its
    // window's node counts it among its children.
    Q_INVOKABLE QVariantMap accessibleFacts(QObject *object);
    // Whether an item's image shows the colour somewhere.
    Q_INVOKABLE bool showsColor(const QImage &image, const QColor &color);
    // The colour at a point given in logical pixels.
    Q_INVOKABLE QColor pixelColor(const QImage &image, int x, int y);
    // How many pixels are coloured rather than grey.
    Q_INVOKABLE int saturatedPixels(const QImage &image);

private:
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<ZerEzivuWidget>> m_widgets;
};
