// SPDX-License-Identifier: LGPL-2.1-or-later
// The images a look is painted from, shared by every odometer of that look:
// what the painter copies from them must be exactly what it would draw,
// turning wheels at every offset within a cell included, and the shared
// entries must stay within their capacity and go with their last user.

#include "drawingsurface.h"
#include "geometry.h"
#include "lookcache.h"
#include "odometerenums.h"
#include "odometerlook.h"
#include "odometerpainter.h"
#include "paintrecord.h"
#include "picture.h"
#include "wheelimages.h"

#include <QGuiApplication>
#include <QtTest>

#include <memory>

using namespace zerezivu;

namespace {

// Colour values are 0x00BBGGRR; the last two are system colours (window
// text, button face), which resolve through the palette.
constexpr zol::OleColor NavyValue = 0x00400000;
constexpr zol::OleColor CreamValue = 0x00C0F0FF;
constexpr zol::OleColor WindowTextColor = 0x80000008;
constexpr zol::OleColor ButtonFaceColor = 0x8000000F;
constexpr zol::OleColor RedValue = 0x000000FF;
constexpr qreal FontPoints = 13;

struct Case
{
    Metrics metrics;
    OdometerLook look;
};

Metrics fourCells(qint32 digitHeight)
{
    Metrics metrics;
    metrics.digitNum = 4;
    metrics.digitWidth = 16;
    metrics.digitHeight = digitHeight;
    metrics.separation = 3;
    metrics.outLineWidth = 1;
    metrics.borderWidth = 2;
    metrics.inLineWidth = 1;
    return metrics;
}

OdometerLook lookOf(DigitShape shape, DigitStyle style)
{
    OdometerLook look;
    look.decimals = 1;
    look.digitShape = shape;
    look.digitStyle = style;
    look.digitColor = CreamValue;
    look.wheelColor = NavyValue;
    look.borderColor = ButtonFaceColor;
    look.borderLight = CreamValue;
    look.borderShadow = WindowTextColor;
    look.resetColor = RedValue;
    return look;
}

// A surface the size of the control at a device pixel ratio.
std::unique_ptr<zol::DrawingSurface> surfaceFor(const Metrics &metrics, qreal ratio)
{
    auto surface = std::make_unique<zol::DrawingSurface>();
    surface->setDevicePixelRatio(ratio);
    surface->setBackColor(ButtonFaceColor);
    QFont font = QGuiApplication::font();
    font.setPointSizeF(FontPoints);
    surface->setFont(font);
    const Geometry geometry(metrics);
    surface->setClientSize(QSize(int(geometry.width()), int(geometry.height())));
    return surface;
}

// Paints with or without the look's images: a whole repaint, then `step`.
template<typename Step>
QImage painted(
    const Metrics &metrics, const OdometerLook &look, qreal ratio, bool cached, double value, Step step)
{
    LookCache::setEnabled(cached);
    const std::unique_ptr<zol::DrawingSurface> surface = surfaceFor(metrics, ratio);
    PaintRecord record;
    OdometerPainter(metrics, look, *surface, &record).redraw(value, OdometerPainter::Repaint::Whole);
    step(*surface, record);
    LookCache::setEnabled(true);
    return surface->image().copy();
}

void addLooks()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("digitHeight");
    QTest::addColumn<bool>("resetEnabled");
    QTest::newRow("rectangle, plain")
        << 1.0 << int(DigitShape::Rectangle) << int(DigitStyle::Plain) << 24 << false;
    QTest::newRow("ellipse, raised, reset square")
        << 1.0 << int(DigitShape::Ellipse) << int(DigitStyle::Raised) << 24 << true;
    QTest::newRow("rounded, sunken, odd height")
        << 1.0 << int(DigitShape::RoundedRectangle) << int(DigitStyle::Sunken) << 25 << false;
    QTest::newRow("rectangle, raised, ratio 2")
        << 2.0 << int(DigitShape::Rectangle) << int(DigitStyle::Raised) << 24 << false;
    QTest::newRow("ellipse, sunken, ratio 2, odd height")
        << 2.0 << int(DigitShape::Ellipse) << int(DigitStyle::Sunken) << 25 << true;
}

Case fetchCase()
{
    QFETCH(int, shape);
    QFETCH(int, style);
    QFETCH(int, digitHeight);
    QFETCH(bool, resetEnabled);
    Case result { fourCells(digitHeight), lookOf(DigitShape(shape), DigitStyle(style)) };
    result.metrics.resetEnabled = resetEnabled;
    return result;
}

} // namespace

class TestLookCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { LookCache::setEnabled(true); }
    void wholeRepaintsMatchDrawing_data() { addLooks(); }
    void wholeRepaintsMatchDrawing();
    void turningWheelsMatchDrawing_data() { addLooks(); }
    void turningWheelsMatchDrawing();
    void smoothMotionMatchesDrawing_data() { addLooks(); }
    void smoothMotionMatchesDrawing();
    void picturesMatchDrawing_data();
    void picturesMatchDrawing();
    void entriesGoWithTheirLastUser_data() { addLooks(); }
    void entriesGoWithTheirLastUser();
    void capacityIsKept_data();
    void capacityIsKept();
};

void TestLookCache::wholeRepaintsMatchDrawing()
{
    QFETCH(qreal, ratio);
    const Case c = fetchCase();
    const auto none = [](zol::DrawingSurface &, PaintRecord &) {};
    // A value with every kind of cell: whole units and a decimal.
    for (const double value : { 901.2, 345.6, -7.8 }) {
        const QImage drawn = painted(c.metrics, c.look, ratio, false, value, none);
        const QImage copied = painted(c.metrics, c.look, ratio, true, value, none);
        QCOMPARE(copied, drawn);
        // A second repaint of the same look reads the images it left.
        const auto again = [&](zol::DrawingSurface &surface, PaintRecord &record) {
            OdometerPainter(c.metrics, c.look, surface, &record)
                .redraw(value, OdometerPainter::Repaint::Whole);
        };
        QCOMPARE(painted(c.metrics, c.look, ratio, true, value, again), drawn);
    }
}

void TestLookCache::turningWheelsMatchDrawing()
{
    QFETCH(qreal, ratio);
    const Case c = fetchCase();
    // Two wheels turn at once, one of them from 9 to 0, up and down.
    struct Turn
    {
        double current;
        double next;
        bool up;
    };
    for (const Turn turn : { Turn { 129, 130, true }, Turn { 130, 129, false }, Turn { 899, 900, true } }) {
        for (qint32 offset = 0; offset <= c.metrics.digitHeight; ++offset) {
            const auto tick = [&](zol::DrawingSurface &surface, PaintRecord &record) {
                OdometerPainter painter(c.metrics, c.look, surface, &record);
                QVERIFY(painter.showTurningWheels(turn.next, turn.current, offset, turn.up));
            };
            const QImage drawn = painted(c.metrics, c.look, ratio, false, turn.current / 10, tick);
            const QImage copied = painted(c.metrics, c.look, ratio, true, turn.current / 10, tick);
            QVERIFY2(copied == drawn,
                qPrintable(
                    QStringLiteral("%1 to %2 at offset %3").arg(turn.current).arg(turn.next).arg(offset)));
        }
    }
}

void TestLookCache::smoothMotionMatchesDrawing()
{
    QFETCH(qreal, ratio);
    const Case c = fetchCase();
    // Frame after frame, as smooth motion paints them: the cells that
    // turned in the last frame stand still again in the next.
    const auto frames = [&](zol::DrawingSurface &surface, PaintRecord &record) {
        for (const double units : { 1299.0, 1299.0, 1300.0, 1301.0 }) {
            for (qint32 offset = 0; offset < c.metrics.digitHeight; offset += 3) {
                OdometerPainter painter(c.metrics, c.look, surface, &record);
                QVERIFY(painter.showWheelsAt(units, offset));
            }
        }
    };
    QCOMPARE(painted(c.metrics, c.look, ratio, true, 129.9, frames),
        painted(c.metrics, c.look, ratio, false, 129.9, frames));
}

void TestLookCache::picturesMatchDrawing_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("translucent");
    QTest::newRow("background") << QStringLiteral("back") << false;
    // Drawn over what the image held: repaints pile up.
    QTest::newRow("translucent background") << QStringLiteral("back") << true;
    QTest::newRow("reset square") << QStringLiteral("reset") << false;
    QTest::newRow("translucent reset square") << QStringLiteral("reset") << true;
}

void TestLookCache::picturesMatchDrawing()
{
    QFETCH(QString, which);
    QFETCH(bool, translucent);
    constexpr int side = 6;
    constexpr int seeThrough = 100;
    QImage image(side, side, translucent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgba(200, 40, 40, seeThrough) : qRgba(20, 160, 60, 255));
    }
    Metrics metrics = fourCells(24);
    metrics.resetEnabled = true;
    OdometerLook look = lookOf(DigitShape::Ellipse, DigitStyle::Plain);
    (which == QLatin1String("back") ? look.backPicture : look.resetPicture) = zol::Picture::fromImage(image);
    const auto repaints = [&](zol::DrawingSurface &surface, PaintRecord &record) {
        for (const double value : { 1.0, 2.0, 2.0 })
            OdometerPainter(metrics, look, surface, &record).redraw(value, OdometerPainter::Repaint::Whole);
    };
    QCOMPARE(
        painted(metrics, look, 1.0, true, 0.5, repaints), painted(metrics, look, 1.0, false, 0.5, repaints));
}

void TestLookCache::entriesGoWithTheirLastUser()
{
    QFETCH(qreal, ratio);
    const Case c = fetchCase();
    LookCache &cache = LookCache::instance();
    const qsizetype before = cache.liveEntries();
    const qint64 bytesBefore = cache.liveBytes();
    {
        const std::unique_ptr<zol::DrawingSurface> first = surfaceFor(c.metrics, ratio);
        const std::unique_ptr<zol::DrawingSurface> second = surfaceFor(c.metrics, ratio);
        auto firstRecord = std::make_unique<PaintRecord>();
        PaintRecord secondRecord;
        OdometerPainter(c.metrics, c.look, *first, firstRecord.get()).redraw(12.3);
        // The frame and the two kinds of cell (whole units, decimals).
        const qsizetype made = cache.liveEntries() - before;
        QCOMPARE(made, 3);
        QVERIFY(cache.liveBytes() > bytesBefore);
        // A second odometer of the same look shares them.
        OdometerPainter(c.metrics, c.look, *second, &secondRecord).redraw(45.6);
        QCOMPARE(cache.liveEntries() - before, made);
        QCOMPARE(secondRecord.frameImage, firstRecord->frameImage);
        QCOMPARE(secondRecord.wheelImages, firstRecord->wheelImages);
        firstRecord.reset();
        QCOMPARE(cache.liveEntries() - before, made);
        // Another colour of the numerals: the second odometer lets go of
        // the first look's cells; the frame, of the same colours, stays.
        const std::weak_ptr<WheelImages> oldCells = secondRecord.wheelImages[0];
        const std::weak_ptr<const QImage> frame = secondRecord.frameImage;
        OdometerLook other = c.look;
        other.digitColor = RedValue;
        OdometerPainter(c.metrics, other, *second, &secondRecord).redraw(45.6);
        QVERIFY(oldCells.expired());
        QVERIFY(!frame.expired());
        QCOMPARE(cache.liveEntries() - before, made);
    }
    QCOMPARE(cache.liveEntries(), before);
    QCOMPARE(cache.liveBytes(), bytesBefore);
}

void TestLookCache::capacityIsKept_data()
{
    QTest::addColumn<qint64>("capacity");
    QTest::newRow("nothing") << qint64(0);
    QTest::newRow("a frame alone") << qint64(16 * 1024);
    QTest::newRow("everything") << LookCache::DefaultCapacityBytes;
}

void TestLookCache::capacityIsKept()
{
    QFETCH(qint64, capacity);
    const Metrics metrics = fourCells(24);
    const OdometerLook look = lookOf(DigitShape::Ellipse, DigitStyle::Raised);
    LookCache &cache = LookCache::instance();
    const qint64 saved = cache.capacity();
    const qint64 before = cache.liveBytes();
    cache.setCapacity(before + capacity);
    const auto tick = [&](zol::DrawingSurface &surface, PaintRecord &record) {
        OdometerPainter painter(metrics, look, surface, &record);
        QVERIFY(painter.showTurningWheels(130, 129, 5, true));
        QVERIFY(cache.liveBytes() <= before + capacity);
    };
    // What cannot be kept is drawn: the pixels are the same.
    const QImage copied = painted(metrics, look, 1.0, true, 12.9, tick);
    cache.setCapacity(saved);
    QCOMPARE(copied, painted(metrics, look, 1.0, false, 12.9, tick));
}

QTEST_MAIN(TestLookCache)
#include "tst_lookcache.moc"
