// SPDX-License-Identifier: LGPL-2.1-or-later
#include "controlfixture.h"
#include "drawingsurface.h"
#include "propertystore.h"
#include "systemcolor.h"
#include "widgetsite.h"

#include <QtTest>

using namespace zol;
using zol::test::ControlFixture;

namespace {

// Pixels are compared without their alpha byte.
constexpr QRgb black = 0x000000;
// These are the colours as pixel() returns them, with the alpha byte masked away.
constexpr QRgb red = 0xFF0000;
constexpr QRgb green = 0x00FF00;
constexpr QRgb blue = 0x0000FF;
constexpr QRgb yellow = 0xFFFF00;
constexpr QRgb white = 0xFFFFFF;

// Colour values are 0x00BBGGRR.
constexpr quint32 redValue = 0x000000FF;
// Green sits in the middle byte in both layouts, so greenValue and green share their digits.
constexpr quint32 greenValue = 0x0000FF00;
constexpr quint32 blueValue = 0x00FF0000;

// Masking the alpha byte makes comparisons depend only on red, green and blue.
QRgb pixel(const QImage &image, int x, int y) { return image.pixel(x, y) & 0x00FFFFFF; }

// Six hex digits padded with zeros, so 0x0000FF becomes "#0000ff"; comparing these names gives
// readable failure messages.
QString name(QRgb rgb) { return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')); }

// Colours of a run of pixels, for readable failures.
QStringList run(const QImage &image, QPoint from, QPoint step, int count)
{
    // Sample i is taken at from + i * step, so step {1, 0} walks a row and {0, 1} walks a column.
    QStringList colours;
    for (int i = 0; i < count; ++i)
        colours.append(name(pixel(image, from.x() + i * step.x(), from.y() + i * step.y())));
    return colours;
}

QStringList expected(std::initializer_list<std::pair<QRgb, int>> bands)
{
    // Expands (colour, width) bands into one name per pixel; for example {{red, 3}, {blue, 1}}
    // gives four names, ready to compare with run().
    QStringList colours;
    for (const auto &[colour, width] : bands) {
        for (int i = 0; i < width; ++i)
            colours.append(name(colour));
    }
    return colours;
}

} // namespace

class TestRendering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultOdometer();
    void frameBands();
    void defaultFrameIsSunken();
    void ellipseCellsLeaveCorners();
    void wheelPictureFillsCells();
    void resetSquare();
    void zeroDigitsDrawNothing();
    void tallFontIsCutAtCellEdges();
    void hugeMetricsStayBounded();
    void storedMetricsBeyondTheirRanges_data();
    void storedMetricsBeyondTheirRanges();
};

void TestRendering::defaultOdometer()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    const QImage &image = fixture.image();
    // The default is 217 by 48: ten cells 20 wide with nine 1-pixel separations make 209, plus 4
    // on each side.
    QCOMPARE(image.size(), QSize(217, 48));
    // Cell i starts at x = 4 + 21 i, y = 4; sample just inside its top-left corner.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(name(pixel(image, 4 + 21 * i + 1, 5)), name(blue));
    // The decimal cell swaps wheel and digit colours.
    QCOMPARE(name(pixel(image, 4 + 21 * 9 + 1, 5)), name(yellow));
    // Separations between cells show the black background.
    QCOMPARE(name(pixel(image, 24, 20)), name(black));
    // The row at y = 3, just above the first cell, is black as well.
    QCOMPARE(name(pixel(image, 3 + 1, 3)), name(black));
}

void TestRendering::frameBands()
{
    // Outer line 3 (raised: light on the top and left), border 1, inner line
    // 5 (sunken), separation 2: each band exactly its width on every side.
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // AutoRedraw is off while the metrics change and is turned back on at the end, after which the
    // image is checked.
    PUT(fixture, QStringLiteral("AutoRedraw"), Variant::fromBool(false));
    PUT(fixture, QStringLiteral("DigitSeparation"), Variant::fromInt32(2));
    PUT(fixture, QStringLiteral("OutLineWidth"), Variant::fromInt32(3));
    PUT(fixture, QStringLiteral("InLineWidth"), Variant::fromInt32(5));
    PUT(fixture, QStringLiteral("BorderLight"), Variant::fromColor(redValue));
    PUT(fixture, QStringLiteral("BorderShadow"), Variant::fromColor(greenValue));
    PUT(fixture, QStringLiteral("BorderColor"), Variant::fromColor(blueValue));
    PUT(fixture, QStringLiteral("OutLineStyle"), Variant::fromInt32(1));
    PUT(fixture, QStringLiteral("InLineStyle"), Variant::fromInt32(2));
    PUT(fixture, QStringLiteral("AutoRedraw"), Variant::fromBool(true));
    const QImage &image = fixture.image();
    // The frame is now 3 + 1 + 5 + 2 = 11 on each side, and the cells span 10 × 20 + 9 × 2 = 218,
    // so the width is 240; the height is 40 + 22 = 62.
    QCOMPARE(image.size(), QSize(240, 62));

    const int midY = 31;
    const int midX = 120;
    // From the left edge: raised outer line in its light colour (red), border (blue), sunken inner
    // line in its shadow colour (green), then the black separation.
    QCOMPARE(run(image, { 0, midY }, { 1, 0 }, 11),
        expected({ { red, 3 }, { blue, 1 }, { green, 5 }, { black, 2 } }));
    // 229 is 240 - 11. The right side mirrors the left, and each line shows its other colour
    // there, so the sunken inner line is red.
    QCOMPARE(run(image, { 229, midY }, { 1, 0 }, 11),
        expected({ { black, 2 }, { red, 5 }, { blue, 1 }, { green, 3 } }));
    QCOMPARE(run(image, { midX, 0 }, { 0, 1 }, 11),
        expected({ { red, 3 }, { blue, 1 }, { green, 5 }, { black, 2 } }));
    // 51 is 62 - 11, the start of the bottom 11 bands.
    QCOMPARE(run(image, { midX, 51 }, { 0, 1 }, 11),
        expected({ { black, 2 }, { red, 5 }, { blue, 1 }, { green, 3 } }));
}

void TestRendering::defaultFrameIsSunken()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    const QImage &image = fixture.image();
    const QRgb shadow = resolveColor(SystemColor::ButtonShadow).rgb() & 0xFFFFFF;
    const QRgb face = resolveColor(SystemColor::ButtonFace).rgb() & 0xFFFFFF;
    // The default frame's four pixels from the left: shadow, face, shadow, then the black
    // separation, which matches a sunken look.
    QCOMPARE(run(image, { 0, 24 }, { 1, 0 }, 4),
        expected({ { shadow, 1 }, { face, 1 }, { shadow, 1 }, { black, 1 } }));
    // 213 is 217 - 4; the right side shows separation, white, face, white.
    QCOMPARE(run(image, { 213, 24 }, { 1, 0 }, 4),
        expected({ { black, 1 }, { white, 1 }, { face, 1 }, { white, 1 } }));
}

void TestRendering::ellipseCellsLeaveCorners()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("DigitShape"), Variant::fromInt32(1));
    const QImage &image = fixture.image();
    // Cell 0 covers (4, 4) to (23, 43); its corners lie outside the ellipse.
    QCOMPARE(name(pixel(image, 4, 4)), name(black));
    QCOMPARE(name(pixel(image, 23, 43)), name(black));
    QCOMPARE(name(pixel(image, 6, 24)), name(blue));
    QCOMPARE(name(pixel(image, 14, 5)), name(blue));

    // With shape 2 the corner is still black, but the middle of the left edge and of the top edge
    // are filled.
    PUT(fixture, QStringLiteral("DigitShape"), Variant::fromInt32(2));
    QCOMPARE(name(pixel(image, 4, 4)), name(black));
    QCOMPARE(name(pixel(image, 4, 24)), name(blue));
    QCOMPARE(name(pixel(image, 14, 4)), name(blue));
}

void TestRendering::wheelPictureFillsCells()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    QImage stripes(1, 2, QImage::Format_RGB32);
    stripes.setPixel(0, 0, red);
    stripes.setPixel(0, 1, green);
    // The 1 by 2 image is stretched over a 20 by 40 cell, so rows 4 to 23 take its top pixel and
    // rows 24 to 43 its bottom one.
    PUT(fixture, QStringLiteral("DigitShape"), Variant::fromInt32(1));
    PUT(fixture, QStringLiteral("WheelPicture"), Variant::fromPicture(Picture::fromImage(stripes)));
    const QImage &image = fixture.image();
    // Stretched over the cell's rectangle, shown only inside the ellipse;
    // the decimal cell looks like the others.
    QCOMPARE(name(pixel(image, 6, 20)), name(red));
    QCOMPARE(name(pixel(image, 6, 30)), name(green));
    QCOMPARE(name(pixel(image, 4, 4)), name(black));
    // x = 195 lies in the decimal cell, which shows the picture like the others rather than the
    // swapped colours seen in defaultOdometer.
    QCOMPARE(name(pixel(image, 4 + 21 * 9 + 2, 20)), name(red));
}

void TestRendering::resetSquare()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("ResetEnabled"), Variant::fromBool(true));
    const QImage &image = fixture.image();
    // The reset square adds 41 pixels: a 40-pixel square plus one separation, so 217 + 41 = 258.
    QCOMPARE(image.size(), QSize(258, 48));
    // The square covers (4, 4) to (43, 43); the first cell follows a separation later.
    QCOMPARE(name(pixel(image, 4, 4)), name(red));
    QCOMPARE(name(pixel(image, 43, 43)), name(red));
    QCOMPARE(name(pixel(image, 44, 20)), name(black));
    QCOMPARE(name(pixel(image, 45, 5)), name(blue));
}

void TestRendering::zeroDigitsDrawNothing()
{
    // Started with Start::Nothing, the control gets its state only from the store restored below.
    ControlFixture fixture(ControlFixture::Start::Nothing);
    REQUIRE_FIXTURE(fixture);
    PropertyStore store;
    // 100 x 40 pixels, in HIMETRIC.
    store.set(HostContainer::ExtentXKey, Variant::fromInt32(2646));
    store.set(HostContainer::ExtentYKey, Variant::fromInt32(1058));
    store.set(QStringLiteral("DigitNum"), Variant::fromInt32(0));
    store.set(QStringLiteral("BackColor"), Variant::fromColor(redValue));
    fixture.container().restore(&fixture.hosted(), store);
    QCOMPARE(fixture.site().extentPixels(), QSize(100, 40));
    // With no digits, nothing is ever shown, so the red background must not appear anywhere in the
    // image.
    QCOMPARE(fixture.shows, 0);
    const QImage &image = fixture.image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QVERIFY(pixel(image, x, y) != red);
    }
}

void TestRendering::tallFontIsCutAtCellEdges()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("Decimals"), Variant::fromInt32(0));
    // With no decimals, this value puts a numeral in every cell, so each cell has a tall glyph to
    // clip.
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(8888888888.0));
    FontDescription tall;
    tall.size = 60;
    PUT(fixture, QStringLiteral("Font"), Variant::fromFont(Font::create(tall)));
    const QImage &image = fixture.image();
    int inside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (pixel(image, x, y) != yellow)
                continue;
            // Cells start at x = 4 and repeat every 21 pixels, so x = 24 gives (24 - 4) % 21 = 20,
            // which is a separation pixel and not in a cell.
            const bool inCell = y >= 4 && y < 44 && x >= 4 && (x - 4) % 21 < 20;
            QVERIFY2(
                inCell, qPrintable(QStringLiteral("numeral pixel outside its cell at %1,%2").arg(x).arg(y)));
            ++inside;
        }
    }
    // At least one numeral pixel must remain, so passing cannot come from drawing nothing.
    QVERIFY(inside > 0);
}

void TestRendering::hugeMetricsStayBounded()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("AutoRedraw"), Variant::fromBool(false));
    for (const char *metric : { "DigitWidth", "DigitHeight", "BorderWidth", "InLineWidth", "OutLineWidth" })
        PUT(fixture, QLatin1String(metric), Variant::fromInt32(1000));
    PUT(fixture, QStringLiteral("DigitNum"), Variant::fromInt32(100));
    PUT(fixture, QStringLiteral("DigitSeparation"), Variant::fromInt32(100));
    PUT(fixture, QStringLiteral("Decimals"), Variant::fromInt32(100));
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(1e300));
    PUT(fixture, QStringLiteral("AutoRedraw"), Variant::fromBool(true));
    // 2 * 3000 + 100 * 1000 + 101 * 100 wide, 2 * 3000 + 1000 + 200 high.
    QCOMPARE(fixture.site().extentPixels(), QSize(116100, 7200));
    // The extent is 116100 wide, yet the image must still be non-null and within both the side
    // limit and the pixel limit.
    const QImage &image = fixture.image();
    QVERIFY(!image.isNull());
    QVERIFY(image.width() <= DrawingSurface::MaxImageSide);
    QVERIFY(qint64(image.width()) * image.height() <= DrawingSurface::MaxImagePixels);
    // Value keeps 1e300 even though it cannot be shown in the cells.
    QCOMPARE(fixture.get(QStringLiteral("Value")).toDouble().value(), 1e300);
}

void TestRendering::storedMetricsBeyondTheirRanges_data()
{
    QTest::addColumn<QByteArray>("store");
    // Stored sets are read without range checks; cells, numerals and frame
    // bands whose places pass the pixel range are painted at its ends.
    QTest::newRow("widest frame, cells without width")
        << QByteArray(R"({"BorderWidth": 2147483647, "InLineWidth": 2147483647, "OutLineWidth": 2147483647,
            "DigitHeight": 2147483647, "DigitNum": 2147483647, "DigitWidth": 2147483648,
            "DigitSeparation": 4294967293})");
    QTest::newRow("every metric at the largest")
        << QByteArray(R"({"BorderWidth": 2147483647, "InLineWidth": 2147483647, "OutLineWidth": 2147483647,
            "DigitHeight": 2147483647, "DigitNum": 2147483647, "DigitWidth": 2147483647,
            "DigitSeparation": 2147483647, "ResetEnabled": true, "DigitStyle": 1})");
    QTest::newRow("every metric at the smallest")
        << QByteArray(R"({"BorderWidth": -2147483648, "InLineWidth": -2147483648, "OutLineWidth": -2147483648,
            "DigitHeight": -2147483648, "DigitNum": -2147483648, "DigitWidth": -2147483648,
            "DigitSeparation": -2147483648, "ResetEnabled": true, "DigitStyle": 2})");
    // DigitHeight 0.5 is not a whole number, which is another value that the store accepts
    // unchecked.
    QTest::newRow("millions of cells left of the image")
        << QByteArray(R"({"DigitNum": 47483648, "OutLineWidth": -2147483648, "DigitHeight": 0.5})");
    QTest::newRow("many cells, negative separation")
        << QByteArray(R"({"DigitNum": 2147483647, "DigitWidth": 20, "DigitSeparation": -2147483648,
            "DigitStyle": 1, "DecayEnabled": true})");
}

void TestRendering::storedMetricsBeyondTheirRanges()
{
    QFETCH(QByteArray, store);
    const Result<PropertyStore> stored = PropertyStore::parse(store, QStringLiteral("store"));
    QVERIFY(stored.ok());
    // Images of a few megabytes paint the same places as the largest ones, faster.
    constexpr qint64 pixelLimit = qint64(1) << 20;
    DrawingSurface::setImagePixelLimit(pixelLimit);
    // The scope guard restores the limit even when a QVERIFY leaves the function early, so later
    // tests draw with MaxImagePixels again.
    const auto restoreLimit
        = qScopeGuard([] { DrawingSurface::setImagePixelLimit(DrawingSurface::MaxImagePixels); });
    ControlFixture fixture(ControlFixture::Start::Nothing);
    REQUIRE_FIXTURE(fixture);
    fixture.container().restore(&fixture.hosted(), stored.value());
    // Refresh must succeed with these metrics instead of reporting an error.
    QVERIFY(fixture.call(QStringLiteral("Refresh")).ok());
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(98765.4));
    // Timer ticks are delivered, so drawing driven by the timer also runs with the stored metrics.
    fixture.hosted().deliverTimerTicks();
    QVERIFY(fixture.shows > 0);
    const QImage &image = fixture.image();
    // However large the metrics, the image stays within the lowered limit.
    QVERIFY(qint64(image.width()) * image.height() <= pixelLimit);
}

QTEST_MAIN(TestRendering)
#include "tst_rendering.moc"
