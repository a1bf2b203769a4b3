// SPDX-License-Identifier: LGPL-2.1-or-later
#include "drawingsurface.h"
#include "odometerpainter.h"
#include "picture.h"
#include "surfaceregion.h"
#include "systemcolor.h"
#include "widgetsite.h"
#include "zerezivu.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

using namespace zerezivu;

// Settings applied to a control before it is painted.
using Configure = std::function<void(ZerEzivu &)>;
Q_DECLARE_METATYPE(Configure)

namespace {

// HighDensity is the ratio handed to surfaces, while Scale is the same factor as an int for pixel
// indexing, so the two must change together or every device coordinate below goes wrong.
constexpr qreal HighDensity = 2.0;
constexpr int Scale = 2; // device pixels per logical pixel at HighDensity

// Colour values are 0x00BBGGRR.
constexpr zol::OleColor RedValue = 0x000000FF;
constexpr zol::OleColor GreenValue = 0x0000FF00;
constexpr zol::OleColor BlueValue = 0x00FF0000;
constexpr zol::OleColor WhiteValue = 0x00FFFFFF;

// Masks off the alpha byte so comparisons see only red, green and blue, whatever alpha the image
// format keeps.
QRgb rgb(const QImage &image, int x, int y) { return image.pixel(x, y) & 0x00FFFFFF; }
// Resolves an OleColor, system colours included, into the same alpha-free form as rgb so the two
// can be compared directly.
QRgb rgbOf(zol::OleColor color) { return zol::resolveColor(color).rgb() & 0x00FFFFFF; }
// Six zero-padded hex digits: for example 0xFF gives "#0000ff". Comparing these strings makes
// QCOMPARE print readable colours on failure.
QString name(QRgb colour) { return QStringLiteral("#%1").arg(colour, 6, 16, QLatin1Char('0')); }

// The first logical pixel whose four device pixels at ratio 2 do not all
// have its colour at ratio 1, skipping those `skip` accepts; empty if none.
QString firstBlockMismatch(
    const QImage &logical, const QImage &device, const std::function<bool(int, int)> &skip = {})
{
    // Scans logical pixels row by row and returns at the first bad block, so the message names the
    // top-most, then left-most, failing pixel. The device image must be Scale times the logical
    // size; callers check this before calling.
    for (int y = 0; y < logical.height(); ++y) {
        for (int x = 0; x < logical.width(); ++x) {
            if (skip && skip(x, y))
                continue;
            // Logical (3, 1) is checked against device (6, 2), (7, 2), (6, 3) and (7, 3); any one
            // differing is reported.
            const QRgb expected = rgb(logical, x, y);
            for (int dy = 0; dy < Scale; ++dy) {
                for (int dx = 0; dx < Scale; ++dx) {
                    const QRgb got = rgb(device, x * Scale + dx, y * Scale + dy);
                    if (got != expected) {
                        return QStringLiteral("logical (%1, %2) is %3, device (%4, %5) is %6")
                            .arg(x)
                            .arg(y)
                            .arg(name(expected))
                            .arg(x * Scale + dx)
                            .arg(y * Scale + dy)
                            .arg(name(got));
                    }
                }
            }
        }
    }
    // An empty string means every block that was not skipped matched; CHECK_BLOCKS treats it as
    // success.
    return {};
}

// Variadic so the optional skip predicate can be passed through. do/while(false) makes the macro
// one statement, and the mismatch text becomes the QVERIFY2 failure message.
#define CHECK_BLOCKS(...)                                                                                    \
    do {                                                                                                     \
        const QString mismatch = firstBlockMismatch(__VA_ARGS__);                                            \
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));                                                  \
    } while (false)

// A control on a bare site whose surface has the given ratio, as a site on
// a screen of that density gives it.
struct Odometer
{
    // The ratio is set on the surface before the control is attached, so the one paint from
    // sizeChanged happens at that ratio. Configuration runs while AutoRedraw is off, and it is
    // switched back on before that final call.
    explicit Odometer(qreal ratio, const Configure &configure = {})
    {
        site.surface().setDevicePixelRatio(ratio);
        site.setControl(&control);
        control.setSite(&site);
        control.initNew();
        control.setAutoRedraw(false);
        // No decimal cell: the digit colour then shows only in numerals.
        control.setDecimals(0);
        // This value has ten different digits, so numerals with ink show in the cells the tests
        // inspect.
        control.setValue(1234567890.0);
        if (configure)
            configure(control);
        control.setAutoRedraw(true);
        control.sizeChanged();
    }
    // Members are destroyed in reverse order, control before site, so the site's pointer to the
    // control is cleared first.
    ~Odometer() { site.setControl(nullptr); }

    // The backing image is in device pixels, for example twice the logical size at HighDensity.
    // The reference lives only as long as this Odometer.
    const QImage &image() const { return site.surface().image(); }

    // The surface is only reached through a non-const accessor.
    mutable zol::WidgetSite site;
    // Declared after site, so it is built once the site exists and destroyed before it.
    ZerEzivu control;
};

// Pixels of a cell face at ratio 1 in the rows where either image has ink
// of the numerals: text is drawn at each resolution on its own.
std::function<bool(int, int)> numeralArea(const Odometer &logical, const Odometer &device)
{
    // Marks a logical row if ink appears in it at either ratio; device row y counts for logical
    // row y / Scale, so device rows 10 and 11 both mark row 5. A pixel is skipped only in a marked
    // row and only if its ratio-1 colour is ink or face, so frame and separation pixels in those
    // rows are still checked.
    const QRgb ink = rgbOf(logical.control.digitColor());
    const QRgb face = rgbOf(logical.control.wheelColor());
    // Shared so the returned predicate can keep the row flags after this function returns.
    auto rows = std::make_shared<QList<bool>>(logical.image().height(), false);
    for (int y = 0; y < device.image().height(); ++y) {
        for (int x = 0; x < device.image().width(); ++x) {
            if (rgb(device.image(), x, y) == ink)
                (*rows)[y / Scale] = true;
        }
    }
    for (int y = 0; y < logical.image().height(); ++y) {
        for (int x = 0; x < logical.image().width(); ++x) {
            if (rgb(logical.image(), x, y) == ink)
                (*rows)[y] = true;
        }
    }
    // The predicate keeps its own copy of the image, so it does not depend on the Odometer
    // reference.
    const QImage image = logical.image();
    return [rows, image, ink, face](int x, int y) {
        const QRgb colour = rgb(image, x, y);
        return rows->at(y) && (colour == ink || colour == face);
    };
}

// Both bounds are inclusive because QRect::right() and bottom() are the last column and row.
// Callers also count face pixels with it by passing a different colour.
int inkInside(const QImage &image, QRect area, QRgb ink)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += rgb(image, x, y) == ink ? 1 : 0;
    }
    return count;
}

// Widths above one pixel and three distinct frame colours, so a line drawn at the wrong device
// offset shows up as a wrongly coloured block.
void thickFrame(ZerEzivu &control)
{
    control.setOutLineWidth(3);
    control.setBorderWidth(2);
    control.setInLineWidth(5);
    control.setDigitSeparation(2);
    control.setBorderLight(RedValue);
    control.setBorderShadow(GreenValue);
    control.setBorderColor(WhiteValue);
    control.setOutLineStyle(1);
    control.setInLineStyle(2);
}

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void imageAtDeviceResolution();
    void oneLogicalPixelLineIsTwoDevicePixels();
    void shapesCoverWholeLogicalPixels_data();
    void shapesCoverWholeLogicalPixels();
    void curvedCellsAreCutAtDeviceResolution_data();
    void curvedCellsAreCutAtDeviceResolution();
    void numeralsAreSharpAtDeviceResolution();
    void cellShapesAreMirrorSymmetric_data();
    void cellShapesAreMirrorSymmetric();
    void surfaceScalesClipAndPicture();
    void ratioChangeKeepsLogicalSize();
    void siteDrawsImageAtLogicalSize();
};

// Client size, client pixel size and site extent stay logical and match at both ratios; only the
// backing image doubles. imageClientSize reports that image in logical pixels.
void TestHiDpi::imageAtDeviceResolution()
{
    const Odometer logical(1.0);
    const Odometer device(HighDensity);
    QCOMPARE(device.site.surface().clientSize(), logical.site.surface().clientSize());
    QCOMPARE(device.site.surface().clientPixelSize(), logical.site.surface().clientPixelSize());
    QCOMPARE(device.site.extentPixels(), logical.site.extentPixels());
    QCOMPARE(device.image().size(), logical.image().size() * Scale);
    QCOMPARE(device.image().devicePixelRatio(), HighDensity);
    QCOMPARE(device.site.surface().imageClientSize(), logical.image().size());
    QCOMPARE(logical.image().devicePixelRatio(), 1.0);
}

// At ratio 2 a one-logical-pixel line spans device offsets 0 and 1 from each edge, and the border
// starts at offset Scale. Sampling at mid-width and mid-height keeps away from the corners, which
// are checked last.
void TestHiDpi::oneLogicalPixelLineIsTwoDevicePixels()
{
    // The default frame: one-pixel outer line, border and inner line.
    const Odometer device(HighDensity);
    const QImage &image = device.image();
    const QRgb shadow = rgbOf(zol::SystemColor::ButtonShadow);
    const QRgb face = rgbOf(zol::SystemColor::ButtonFace);
    const QRgb highlight = rgbOf(WhiteValue); // the light side of a sunken line
    const int midX = image.width() / 2;
    const int midY = image.height() / 2;
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    // Left, top (sunken: shadow), right and bottom (highlight) outer line,
    // each followed by the border.
    for (int i = 0; i < Scale; ++i) {
        // Left and top use the shadow colour; right and bottom, counted inward from the last
        // pixel, use the highlight.
        QCOMPARE(name(rgb(image, i, midY)), name(shadow));
        QCOMPARE(name(rgb(image, midX, i)), name(shadow));
        QCOMPARE(name(rgb(image, right - i, midY)), name(highlight));
        QCOMPARE(name(rgb(image, midX, bottom - i)), name(highlight));
    }
    // Device offset Scale is the first device pixel of the second logical pixel, which is the
    // border band.
    QCOMPARE(name(rgb(image, Scale, midY)), name(face));
    QCOMPARE(name(rgb(image, midX, Scale)), name(face));
    QCOMPARE(name(rgb(image, right - Scale, midY)), name(face));
    QCOMPARE(name(rgb(image, midX, bottom - Scale)), name(face));
    // The corner device pixels belong to the outer line too.
    QCOMPARE(name(rgb(image, 0, 0)), name(shadow));
    // (0, 0) and (1, 1) lie in the same logical corner pixel, so the whole 2x2 corner block takes
    // the outer line's colour, and the same holds at the opposite corner.
    QCOMPARE(name(rgb(image, 1, 1)), name(shadow));
    QCOMPARE(name(rgb(image, right, bottom)), name(highlight));
    QCOMPARE(name(rgb(image, right - 1, bottom - 1)), name(highlight));
}

void TestHiDpi::shapesCoverWholeLogicalPixels_data()
{
    // An empty Configure leaves the defaults, because Odometer calls configure only when it is
    // set.
    QTest::addColumn<Configure>("configure");
    QTest::newRow("default") << Configure();
    QTest::newRow("thick frame") << Configure(thickFrame);
    QTest::newRow("ellipse cells") << Configure([](ZerEzivu &control) {
        thickFrame(control);
        control.setDigitShape(1);
    });
    QTest::newRow("rounded cells and reset square") << Configure([](ZerEzivu &control) {
        control.setDigitShape(2);
        control.setResetEnabled(true);
        control.setResetColor(RedValue);
    });
    QTest::newRow("sunken outer line, raised inner line") << Configure([](ZerEzivu &control) {
        thickFrame(control);
        control.setOutLineStyle(2);
        control.setInLineStyle(1);
        control.setBackColor(BlueValue);
    });
}

void TestHiDpi::shapesCoverWholeLogicalPixels()
{
    QFETCH(Configure, configure);
    // Both controls get the same settings, so the ratio is the only difference between the
    // compared images.
    const Odometer logical(1.0, configure);
    const Odometer device(HighDensity, configure);
    QCOMPARE(device.image().size(), logical.image().size() * Scale);
    // Frame lines, their mitred corners, the border band, the separations,
    // square cell faces and the reset square: every logical pixel is a
    // block of one colour, the same as at ratio 1. Curved cells are cut at
    // the device's resolution (below), so their cells are left out here.
    const auto numerals = numeralArea(logical, device);
    // Any shape other than 0 is treated as curved, and those cells are skipped whole. For shape 0
    // the list stays empty and any_of is always false.
    QList<QRect> curvedCells;
    if (logical.control.digitShape() != 0) {
        for (int i = 0; i < logical.control.digitNum(); ++i)
            curvedCells.append(logical.control.geometry().cellRect(i));
    }
    // A pixel is skipped if it lies in the numeral rows or inside any curved cell's rectangle.
    CHECK_BLOCKS(logical.image(), device.image(), [&](int x, int y) {
        return numerals(x, y)
            || std::any_of(curvedCells.cbegin(), curvedCells.cend(),
                [x, y](const QRect &cell) { return cell.contains(x, y); });
    });
}

void TestHiDpi::curvedCellsAreCutAtDeviceResolution_data()
{
    QTest::addColumn<int>("shape");
    QTest::newRow("ellipse") << 1;
    QTest::newRow("rounded rectangle") << 2;
}

void TestHiDpi::curvedCellsAreCutAtDeviceResolution()
{
    QFETCH(int, shape);
    const Odometer device(HighDensity, [shape](ZerEzivu &control) { control.setDigitShape(shape); });
    const QImage &image = device.image();
    // Checks only the first cell; its logical rectangle is turned into device edges below.
    const QRect cell = device.control.geometry().cellRect(0);
    const int left = cell.left() * Scale;
    const int top = cell.top() * Scale;
    // right() is the last column, so right() + 1 is the edge just past the cell. A cell at x 5, 20
    // wide, spans device 10 to 50.
    const int right = (cell.right() + 1) * Scale;
    const int bottom = (cell.bottom() + 1) * Scale;
    // The painter's corner size is in logical pixels, so it is doubled like the other edges.
    const int corner = OdometerPainter::RoundedCornerSize * Scale;
    const zol::SurfaceRegion expected = shape == 1
        ? zol::SurfaceRegion::ellipse(left, top, right, bottom)
        : zol::SurfaceRegion::roundedRectangle(left, top, right, bottom, corner, corner);
    const QRgb face = rgbOf(device.control.wheelColor());
    const QRgb ink = rgbOf(device.control.digitColor());
    // The cell's face covers exactly the shape of a cell twice as large.
    bool partialBlock = false;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const QRgb colour = rgb(image, x, y);
            // Ink counts as face because the numerals are painted over the face, inside the shape.
            const bool onFace = colour == face || colour == ink;
            // Every device pixel in the rectangle must be on the face exactly where the
            // device-sized region contains it.
            QVERIFY2(onFace == expected.region().contains(QPoint(x, y)),
                qPrintable(QStringLiteral("device (%1, %2) is %3").arg(x).arg(y).arg(name(colour))));
            // At the top-left of each 2x2 block it counts the face pixels. A count of 1 to 3 means
            // the curve passes through a logical pixel, which a shape stretched from ratio 1 could
            // never do.
            if (x % Scale == 0 && y % Scale == 0) {
                int faceInBlock = 0;
                for (const QPoint d : { QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1) })
                    faceInBlock += rgb(image, x + d.x(), y + d.y()) == face ? 1 : 0;
                partialBlock = partialBlock || (faceInBlock > 0 && faceInBlock < Scale * Scale);
            }
        }
    }
    // Not stretched from the logical shape: some logical pixel on the curve
    // is only partly face.
    QVERIFY(partialBlock);
}

// Compares the first cell at both ratios.
void TestHiDpi::numeralsAreSharpAtDeviceResolution()
{
    const Odometer logical(1.0);
    const Odometer device(HighDensity);
    const QRgb ink = rgbOf(logical.control.digitColor());
    const QRgb face = rgbOf(logical.control.wheelColor());
    const QRect cell = logical.control.geometry().cellRect(0);
    // The cell's position and size are both scaled, so deviceCell covers the same area in device
    // pixels.
    const QRect deviceCell(cell.topLeft() * Scale, cell.size() * Scale);
    const int logicalInk = inkInside(logical.image(), cell, ink);
    const int deviceInk = inkInside(device.image(), deviceCell, ink);
    QVERIFY(logicalInk > 0);
    // More ink pixels at ratio 2 than at ratio 1 shows the glyphs are drawn with more device
    // pixels than at ratio 1.
    QVERIFY2(deviceInk > logicalInk, qPrintable(QStringLiteral("%1 <= %2").arg(deviceInk).arg(logicalInk)));
    // Not antialiased: every device pixel of the cell is ink or cell face.
    QCOMPARE(
        inkInside(device.image(), deviceCell, face) + deviceInk, deviceCell.width() * deviceCell.height());
    // Drawn at device resolution rather than stretched: some logical pixel
    // is only partly inked.
    bool partial = false;
    // Both loops stop at the first logical pixel whose 2x2 block is partly inked.
    for (int y = cell.top(); y <= cell.bottom() && !partial; ++y) {
        for (int x = cell.left(); x <= cell.right() && !partial; ++x) {
            const int inked = inkInside(device.image(), QRect(x * Scale, y * Scale, Scale, Scale), ink);
            partial = inked > 0 && inked < Scale * Scale;
        }
    }
    QVERIFY(partial);
}

void TestHiDpi::cellShapesAreMirrorSymmetric_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<qreal>("ratio");

    // Twelve rows: two ratios, three sizes and two shapes. The odd 21x41 puts the centre on a
    // pixel rather than between two, and 33x12 is wider than tall.
    for (const qreal ratio : { 1.0, HighDensity }) {
        for (const QSize cell : { QSize(20, 40), QSize(21, 41), QSize(33, 12) }) {
            for (const int shape : { 1, 2 }) {
                QTest::addRow("%s %dx%d at ratio %g", shape == 1 ? "ellipse" : "rounded", cell.width(),
                    cell.height(), ratio)
                    << shape << cell << ratio;
            }
        }
    }
}

void TestHiDpi::cellShapesAreMirrorSymmetric()
{
    QFETCH(int, shape);
    QFETCH(QSize, cell);
    QFETCH(qreal, ratio);

    const Odometer odometer(ratio, [&](ZerEzivu &control) {
        control.setDigitShape(shape);
        control.setDigitWidth(cell.width());
        control.setDigitHeight(cell.height());
    });
    const QImage &image = odometer.image();
    const QRgb background = rgbOf(odometer.control.backColor());
    // Only the integral ratios 1 and 2 are used here, so the truncation is exact.
    const int scale = int(ratio);
    // Where the background shows inside each cell's rectangle, mirrored about
    // both axes through the cell's centre; the numerals, which are not
    // symmetric, are painted over the face and never show the background.
    for (int i = 0; i < odometer.control.digitNum(); ++i) {
        const QRect logical = odometer.control.geometry().cellRect(i);
        const QRect device(logical.topLeft() * scale, logical.size() * scale);
        int corners = 0;
        for (int y = device.top(); y <= device.bottom(); ++y) {
            for (int x = device.left(); x <= device.right(); ++x) {
                const bool bare = rgb(image, x, y) == background;
                corners += bare ? 1 : 0;
                // Mirrors about the centre. With device left 10 and right 49, x 10 maps to 49 and
                // x 12 maps to 47.
                const int mirroredX = device.left() + device.right() - x;
                const int mirroredY = device.top() + device.bottom() - y;
                const auto where = [&](int px, int py) {
                    return QStringLiteral("cell %1: (%2, %3) and (%4, %5) differ")
                        .arg(i)
                        .arg(x)
                        .arg(y)
                        .arg(px)
                        .arg(py);
                };
                // Background must show at the same place in the horizontal mirror and in the
                // vertical one.
                QVERIFY2(bare == (rgb(image, mirroredX, y) == background), qPrintable(where(mirroredX, y)));
                QVERIFY2(bare == (rgb(image, x, mirroredY) == background), qPrintable(where(x, mirroredY)));
            }
        }
        // Some background inside the rectangle shows that the cell's corners are cut.
        QVERIFY2(corners > 0, "the cell's corners are not cut");
    }
}

void TestHiDpi::surfaceScalesClipAndPicture()
{
    // The same drawing goes on both surfaces: a clip, a stretched picture, the clip removed, then
    // a filled rectangle and a triangle.
    const auto draw = [](zol::DrawingSurface &surface) {
        surface.setBackColor(WhiteValue);
        surface.setClientSize(QSize(20, 12));
        surface.clear();
        // A square clip stays whole logical pixels; curved ones are finer.
        const zol::SurfaceRegion clip = zol::SurfaceRegion::rectangle(2, 1, 18, 11);
        QVERIFY(surface.selectClip(&clip));
        // Two pixels, red on the left and blue on the right. Stretched 18 logical pixels wide,
        // each half covers 9.
        QImage image(2, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(255, 0, 0));
        image.setPixel(1, 0, qRgb(0, 0, 255));
        // The picture goes at logical (1, 1), 18 wide, so the halves meet at logical x 10, which
        // is device x 20.
        QVERIFY(surface.paintPicture(zol::Picture(image), 1, 1, 18, 10));
        QVERIFY(surface.selectClip(nullptr));
        surface.setForeColor(GreenValue);
        surface.setFillColor(RedValue);
        surface.fillRectangle(0, 0, 3, 4);
        const std::array<QPoint, 3> triangle { QPoint(19, 0), QPoint(13, 0), QPoint(19, 6) };
        surface.fillPolygon(triangle);
    };
    zol::DrawingSurface logical;
    draw(logical);
    zol::DrawingSurface device;
    // The ratio is set before draw, so setClientSize(20, 12) produces a 40x24 image.
    device.setDevicePixelRatio(HighDensity);
    draw(device);
    QCOMPARE(device.image().size(), QSize(40, 24));
    QCOMPARE(device.clientSize(), logical.clientSize());
    // No skip predicate: every pixel must be a whole block of its ratio-1 colour.
    CHECK_BLOCKS(logical.image(), device.image());
    // The picture's halves meet in the middle of the logical rectangle.
    QCOMPARE(name(rgb(device.image(), 19, 12)), name(qRgb(255, 0, 0) & 0xFFFFFF));
    QCOMPARE(name(rgb(device.image(), 20, 12)), name(qRgb(0, 0, 255) & 0xFFFFFF));
}

void TestHiDpi::ratioChangeKeepsLogicalSize()
{
    const Odometer logical(1.0, thickFrame);
    Odometer odometer(1.0, thickFrame);
    // Changes the ratio on a control that has already painted at ratio 1.
    odometer.site.surface().setDevicePixelRatio(HighDensity);
    // As the site does when its screen's density changes.
    odometer.control.sizeChanged();
    // The extent in logical pixels is unchanged while the image doubles.
    QCOMPARE(odometer.site.extentPixels(), logical.site.extentPixels());
    QCOMPARE(odometer.image().size(), logical.image().size() * Scale);
    const Odometer device(HighDensity, thickFrame);
    // Repainting after the change gives the same image as a control built at ratio 2 from the
    // start.
    QCOMPARE(odometer.image(), device.image());

    // Going back to ratio 1 restores the original image exactly.
    odometer.site.surface().setDevicePixelRatio(1.0);
    odometer.control.sizeChanged();
    QCOMPARE(odometer.image(), logical.image());
}

void TestHiDpi::siteDrawsImageAtLogicalSize()
{
    Odometer device(HighDensity, thickFrame);
    // The site's size is logical and equals its extent. The target below holds Scale times as many
    // device pixels.
    const QSize logicalSize = device.site.size();
    QCOMPARE(logicalSize, device.site.extentPixels());
    QImage target(logicalSize * Scale, QImage::Format_RGB32);
    target.setDevicePixelRatio(HighDensity);
    // Magenta fills the target first, so any pixel render leaves unpainted fails the comparison.
    target.fill(Qt::magenta);
    device.site.render(&target);
    // Both images are converted to one format, so only pixel values are compared.
    QCOMPARE(
        target.convertToFormat(QImage::Format_RGB32), device.image().convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
