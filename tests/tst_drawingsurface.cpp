// SPDX-License-Identifier: LGPL-2.1-or-later
#include "drawingsurface.h"
#include "surfaceregion.h"
#include "systemcolor.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>

using namespace zol;

namespace {

// Plain colours built with rgbColor; the tests turn them into expected pixels through rgbOf.
constexpr OleColor White = rgbColor(255, 255, 255);
constexpr OleColor Red = rgbColor(255, 0, 0);
constexpr OleColor Green = rgbColor(0, 255, 0);
constexpr OleColor Blue = rgbColor(0, 0, 255);

// The default client size for prepare and for the tests that fill the whole surface.
constexpr QSize SurfaceSize(20, 12);

// Resolves an OleColor the way the library does, so that the expected value compares directly with
// image().pixel.
QRgb rgbOf(OleColor color) { return resolveColor(color).rgb(); }

// Reads the image in device pixels; at the default ratio of 1 these are also logical pixels.
QRgb pixel(const DrawingSurface &surface, int x, int y) { return surface.image().pixel(x, y); }

// A surface of the usual test size, cleared to white.
void prepare(DrawingSurface &surface, QSize size = SurfaceSize)
{
    // The back colour is set before the resize, so any area the resize adds is white too, and
    // clear then makes every pixel white.
    surface.setBackColor(White);
    surface.setClientSize(size);
    surface.clear();
}

// The first pixel whose colour differs from expected(x, y), described; empty when all match.
template<typename Expected>
QString firstMismatch(const QImage &image, Expected expected)
{
    // Scans row by row and reports the first mismatch in that order; the alpha byte is masked off
    // and each colour printed as six zero-padded hex digits, so qRgb(255, 0, 0) reads ff0000.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb want = expected(x, y);
            const QRgb got = image.pixel(x, y);
            if (got != want) {
                return QStringLiteral("pixel (%1, %2) is #%3, expected #%4")
                    .arg(x)
                    .arg(y)
                    .arg(got & 0xffffff, 6, 16, QLatin1Char('0'))
                    .arg(want & 0xffffff, 6, 16, QLatin1Char('0'));
            }
        }
    }
    // An empty string means every pixel matched.
    return {};
}

// A macro rather than a function because QVERIFY2 returns from the function it sits in: inside a
// helper the failing test would carry on; do/while(false) makes it one statement after an if.
#define CHECK_PIXELS(image, expected)                                                                        \
    do {                                                                                                     \
        const QString mismatch = firstMismatch(image, expected);                                             \
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));                                                  \
    } while (false)

enum class Shape { Ellipse, RoundedRectangle };

// Passed as both the width and the height of the corner ellipse.
constexpr int CornerSize = 10; // the corner ellipse of the rounded cells

// Turns a cell given by corner and size into exclusive left, top, right and bottom: the cell (3,
// 2) of 20 x 12 becomes 3, 2, 23, 14, with right taken as x + width rather than QRect::right.
SurfaceRegion shapeRegion(Shape shape, const QRect &cell)
{
    const int right = cell.x() + cell.width();
    const int bottom = cell.y() + cell.height();
    if (shape == Shape::Ellipse)
        return SurfaceRegion::ellipse(cell.x(), cell.y(), right, bottom);
    return SurfaceRegion::roundedRectangle(cell.x(), cell.y(), right, bottom, CornerSize, CornerSize);
}

// Whether the centre (px, py) of a pixel lies inside or on the ellipse with
// the given centre and semi-axes. Every value is a multiple of a half, so
// the products are exact.
bool insideEllipse(double px, double py, double cx, double cy, double a, double b)
{
    // The ellipse test (dx / a)^2 + (dy / b)^2 <= 1 multiplied through by a^2 b^2 so no division
    // occurs; for a 20 x 12 cell at the origin, pixel (0, 6) gives 3249 + 25 = 3274 <= 3600 and
    // lies inside, pixel (0, 0) gives 3249 + 3025 = 6274 and lies outside.
    const double dx = px - cx;
    const double dy = py - cy;
    return dx * dx * b * b + dy * dy * a * a <= a * a * b * b;
}

// A pixel belongs to the shape when its centre lies inside it: for the
// ellipse, the ellipse inscribed in the cell; for the rounded rectangle, the
// cell less the four corners outside the quarter ellipses whose centres lie
// half a corner ellipse in from the cell's corners.
bool shapeCovers(Shape shape, const QRect &cell, int x, int y, int cornerSize = CornerSize)
{
    // Pixels outside the cell are never covered, whatever the shape.
    if (!cell.contains(x, y))
        return false;
    const double px = x + 0.5;
    const double py = y + 0.5;
    const double left = cell.x();
    const double top = cell.y();
    const double right = left + cell.width();
    const double bottom = top + cell.height();
    if (shape == Shape::Ellipse) {
        return insideEllipse(
            px, py, (left + right) / 2, (top + bottom) / 2, cell.width() / 2.0, cell.height() / 2.0);
    }
    // The corner ellipse shrinks to the cell: a cell 7 wide with corners of 10 gets a = 3.5, so
    // the two quarter ellipses on a side meet in the middle.
    const double a = std::min(cornerSize, cell.width()) / 2.0;
    const double b = std::min(cornerSize, cell.height()) / 2.0;
    // The pixel centre is clamped into the inner rectangle left + a .. right - a: along a straight
    // side the centre is used unchanged so dx is 0, and in a corner the nearest corner-ellipse
    // centre is used; with a = b = 5, pixel (1, 0) clamps to (5, 5), and 12.25 * 25 + 20.25 * 25 =
    // 812.5 > 625 puts it outside.
    const double cx = px < left + a ? left + a : px > right - a ? right - a : px;
    const double cy = py < top + b ? top + b : py > bottom - b ? bottom - b : py;
    return insideEllipse(px, py, cx, cy, a, b);
}

// Pixels that each of the given 10 x 10 corner squares of a shape leaves
// out, in the order top left, top right, bottom left, bottom right.
QList<int> cornerGaps(const QImage &image, const QRect &cell, QRgb background)
{
    // The square's left for the right-hand corners is right() - CornerSize + 1 because
    // QRect::right is the last column, x + width - 1; the bottom is found the same way.
    QList<int> gaps;
    for (const QPoint corner : { cell.topLeft(), QPoint(cell.right() - CornerSize + 1, cell.top()),
             QPoint(cell.left(), cell.bottom() - CornerSize + 1),
             QPoint(cell.right() - CornerSize + 1, cell.bottom() - CornerSize + 1) }) {
        int gap = 0;
        for (int y = corner.y(); y < corner.y() + CornerSize; ++y) {
            for (int x = corner.x(); x < corner.x() + CornerSize; ++x)
                gap += image.pixel(x, y) == background ? 1 : 0;
        }
        gaps.append(gap);
    }
    return gaps;
}

// Counts the pixels of exactly the ink colour across the full image width, not only inside the
// cell.
int rowWidth(const QImage &image, int y, QRgb ink)
{
    int width = 0;
    for (int x = 0; x < image.width(); ++x)
        width += image.pixel(x, y) == ink ? 1 : 0;
    return width;
}

enum class Operation { Clear, FillRectangle, FillPolygon, PaintPicture };

} // namespace

// Needed so that QTest::addColumn and QFETCH accept the two enums.
Q_DECLARE_METATYPE(Shape)
Q_DECLARE_METATYPE(Operation)

class TestDrawingSurface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clearFillsWithBackColor();
    void clearResolvesSystemColor();
    void givenPaletteResolvesSystemColors();
    void imageAtAnotherRatioLeavesTheSurface();
    void fillRectangle_data();
    void fillRectangle();
    void fillPolygon();
    void clipLimitsDrawing_data();
    void clipLimitsDrawing();
    void regionShapes_data();
    void regionShapes();
    void regionShapesFollowPixelCentres_data();
    void regionShapesFollowPixelCentres();
    void roundedCornersAndEllipseEndsMatch();
    void hugeRegionsStayBounded();
    void regionsBeyondThePixelRange_data();
    void regionsBeyondThePixelRange();
    void removingTheClip();
    void selectingReleasedRegionFails();
    void surfaceKeepsItsOwnClipCopy();
    void paintPictureStretches();
    void paintPictureAtTheEndOfTheRange();
    void paintEmptyPictureFails();
    void textOutStaysInItsCell_data();
    void textOutStaysInItsCell();
    void resizeKeepsContent();
    void hugeClientIsCapped_data();
    void hugeClientIsCapped();
    void lowerPixelLimit_data();
    void lowerPixelLimit();
    void hugeClientKeepsItsSize();
    void showCallsHandler();
    void keptShapesMatchDirectPainting_data();
    void keptShapesMatchDirectPainting();
    void cachesStayWithinTheirCaps();
    void changedRectHoldsWhatChanged_data();
    void changedRectHoldsWhatChanged();
    void changedRegionLeavesOutWhatWasNotDrawn_data();
    void changedRegionLeavesOutWhatWasNotDrawn();
    void piecesHoldWhatTheImageShows_data();
    void piecesHoldWhatTheImageShows();
    void baseAndPiecesMakeTheImage_data();
    void baseAndPiecesMakeTheImage();
    void tilesPutBackWhatWasKept();
};

// Without prepare: the size is set first, then a custom back colour, and clear must paint every
// pixel with it.
void TestDrawingSurface::clearFillsWithBackColor()
{
    DrawingSurface surface;
    surface.setClientSize(SurfaceSize);
    QCOMPARE(surface.image().size(), SurfaceSize);

    surface.setBackColor(rgbColor(10, 20, 30));
    surface.clear();
    CHECK_PIXELS(surface.image(), [](int, int) { return qRgb(10, 20, 30); });
}

void TestDrawingSurface::clearResolvesSystemColor()
{
    // The application palette is shared by the whole process, so the scope guard puts it back even
    // when a check below returns early.
    const QPalette original = QGuiApplication::palette();
    const auto restore = qScopeGuard([&] { QGuiApplication::setPalette(original); });
    QPalette palette = original;
    // Only the Active group's Button colour changes; the expected pixels show that the system
    // colour below resolves through it.
    palette.setColor(QPalette::Active, QPalette::Button, QColor(12, 34, 56));
    QGuiApplication::setPalette(palette);

    DrawingSurface surface;
    prepare(surface);
    // A system colour value; the pixels expected below are the Button colour set above.
    surface.setBackColor(0x8000000F);
    surface.clear();
    CHECK_PIXELS(surface.image(), [](int, int) { return qRgb(12, 34, 56); });
}

void TestDrawingSurface::givenPaletteResolvesSystemColors()
{
    DrawingSurface surface;
    prepare(surface);
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Button, QColor(12, 34, 56));
    palette.setColor(QPalette::Dark, QColor(78, 90, 12));
    // The surface's own palette, set before the colours, takes over from the application palette.
    surface.setPalette(palette);
    surface.setBackColor(0x8000000F);
    surface.clear();
    CHECK_PIXELS(surface.image(), [](int, int) { return qRgb(12, 34, 56); });
    // Outline and fill both use a second system colour; pixel (1, 1) of the filled 4 x 4 square
    // shows the palette's Dark colour set above.
    surface.setForeColor(0x80000010);
    surface.setFillColor(0x80000010);
    surface.fillRectangle(0, 0, 4, 4);
    QCOMPARE(pixel(surface, 1, 1), qRgb(78, 90, 12));
    // The application's palette no longer reaches it.
    QCOMPARE(surface.resolve(0x8000000F), QColor(12, 34, 56));
    // The free function still resolves through the application palette, which keeps its own Button
    // colour.
    QVERIFY(resolveColor(0x8000000F) != QColor(12, 34, 56));
    // Plain colours stay what they are.
    QCOMPARE(surface.resolve(Red), QColor(255, 0, 0));
}

// imageAt(ratio, steps) runs the steps on the surface drawn at another device pixel ratio and
// returns what they made, then puts back the image, ratio, colours and clip as they were, and
// calls no show handler for a show made inside it.
void TestDrawingSurface::imageAtAnotherRatioLeavesTheSurface()
{
    DrawingSurface surface;
    prepare(surface);
    surface.setForeColor(Red);
    surface.setFillColor(Blue);
    surface.fillRectangle(2, 2, 8, 8);
    const QImage before = surface.image();
    const SurfaceRegion clip = SurfaceRegion::rectangle(0, 0, 5, 5);
    QVERIFY(surface.selectClip(&clip));
    int shown = 0;
    surface.setShowHandler([&shown] { ++shown; });

    // Inside the steps the ratio is 2, the clip is removed and the whole surface filled green, so
    // the returned image is entirely green.
    const QImage dense = surface.imageAt(2.0, [&surface] {
        QCOMPARE(surface.devicePixelRatio(), 2.0);
        QVERIFY(surface.selectClip(nullptr));
        surface.setForeColor(Green);
        surface.setFillColor(Green);
        surface.fillRectangle(0, 0, SurfaceSize.width(), SurfaceSize.height());
        surface.show();
    });
    QCOMPARE(dense.size(), SurfaceSize * 2);
    QCOMPARE(dense.devicePixelRatio(), 2.0);
    // Device pixel (30, 20) at ratio 2 is logical pixel (15, 10), inside the green fill.
    QCOMPARE(dense.pixel(30, 20), rgbOf(Green));
    // The surface is as it was: image, ratio, colours and clip, and nothing
    // was shown.
    QCOMPARE(surface.image(), before);
    QCOMPARE(surface.devicePixelRatio(), 1.0);
    QCOMPARE(surface.foreColor(), Red);
    QCOMPARE(surface.fillColor(), Blue);
    QVERIFY(surface.hasClip());
    QCOMPARE(surface.clipRegion(), clip.region());
    QCOMPARE(shown, 0);
    // The handler still works once imageAt has returned.
    surface.show();
    QCOMPARE(shown, 1);
}

// Right and bottom are exclusive: (1, 1, 4, 4) covers pixels 1 to 3, so only (2, 2) is inside the
// outline, and a rectangle whose left equals its right covers no pixel.
void TestDrawingSurface::fillRectangle_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");

    QTest::newRow("regular") << 2 << 3 << 8 << 7;
    QTest::newRow("3x3, one inside pixel") << 1 << 1 << 4 << 4;
    QTest::newRow("2x2, all edge") << 0 << 0 << 2 << 2;
    QTest::newRow("one pixel wide") << 4 << 2 << 5 << 9;
    QTest::newRow("one pixel high") << 3 << 5 << 11 << 6;
    QTest::newRow("empty") << 5 << 5 << 5 << 9;
    // Sides beyond the image draw only the part that lies on it.
    QTest::newRow("past the bottom right") << 15 << 8 << 25 << 20;
    QTest::newRow("past the top left") << -4 << -3 << 5 << 4;
    // Stored metrics far out of range ask for such sides.
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    QTest::newRow("the whole pixel range") << least << least << most << most;
    QTest::newRow("from the far top left") << least << least << 5 << 4;
    QTest::newRow("to the far right") << 10 << 2 << most << 6;
    // Lies wholly outside the image, so the surface stays white.
    QTest::newRow("at the far bottom right") << most - 1 << most - 1 << most << most;
}

void TestDrawingSurface::fillRectangle()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);

    DrawingSurface surface;
    prepare(surface);
    surface.setForeColor(Red);
    surface.setFillColor(Green);
    surface.fillRectangle(left, top, right, bottom);

    // Outside the half-open rectangle the surface stays white, its first and last column and row
    // take the fore colour as outline, and the rest takes the fill colour; for the whole pixel
    // range x == right - 1 is never a pixel of the image, so every pixel is green.
    CHECK_PIXELS(surface.image(), [&](int x, int y) {
        if (x < left || x >= right || y < top || y >= bottom)
            return rgbOf(White);
        const bool edge = x == left || x == right - 1 || y == top || y == bottom - 1;
        return rgbOf(edge ? Red : Green);
    });
}

void TestDrawingSurface::fillPolygon()
{
    DrawingSurface surface;
    prepare(surface);
    surface.setForeColor(Red);
    surface.setFillColor(Green);
    // Apex at (10, 1), base from (2, 10) to (18, 10).
    const std::array vertices { QPoint(10, 1), QPoint(18, 10), QPoint(2, 10) };
    surface.fillPolygon(vertices);

    // The outline in the fore colour passes through each vertex, and the points along the base are
    // outline too.
    for (const QPoint &vertex : vertices)
        QCOMPARE(pixel(surface, vertex.x(), vertex.y()), rgbOf(Red));
    QCOMPARE(pixel(surface, 10, 10), rgbOf(Red)); // on the bottom edge
    QCOMPARE(pixel(surface, 6, 10), rgbOf(Red));
    QCOMPARE(pixel(surface, 10, 7), rgbOf(Green)); // inside
    QCOMPARE(pixel(surface, 10, 4), rgbOf(Green));
    QCOMPARE(pixel(surface, 10, 0), rgbOf(White)); // above the apex
    QCOMPARE(pixel(surface, 10, 11), rgbOf(White)); // below the bottom edge
    QCOMPARE(pixel(surface, 3, 3), rgbOf(White)); // beside the slanted edges
    QCOMPARE(pixel(surface, 17, 3), rgbOf(White));
}

void TestDrawingSurface::clipLimitsDrawing_data()
{
    QTest::addColumn<Operation>("operation");

    QTest::newRow("clear") << Operation::Clear;
    QTest::newRow("fillRectangle") << Operation::FillRectangle;
    QTest::newRow("fillPolygon") << Operation::FillPolygon;
    QTest::newRow("paintPicture") << Operation::PaintPicture;
}

void TestDrawingSurface::clipLimitsDrawing()
{
    QFETCH(Operation, operation);

    DrawingSurface surface;
    prepare(surface);
    // QRect with two corners is inclusive, 5 x 4 pixels; the same pixels as the region below,
    // whose right and bottom are exclusive.
    const QRect clip(QPoint(5, 2), QPoint(9, 5)); // pixels 5 <= x < 10, 2 <= y < 6
    const SurfaceRegion region = SurfaceRegion::rectangle(5, 2, 10, 6);
    QVERIFY(surface.selectClip(&region));
    QVERIFY(surface.hasClip());

    // Every colour the same, so that whatever the operation paints inside the clip is red.
    surface.setBackColor(Red);
    surface.setForeColor(Red);
    surface.setFillColor(Red);
    QImage redImage(2, 2, QImage::Format_RGB32);
    redImage.fill(resolveColor(Red));
    // A quadrilateral that encloses the whole 20 x 12 surface.
    const std::array around { QPoint(-5, -5), QPoint(30, -5), QPoint(30, 20), QPoint(-5, 20) };

    switch (operation) {
    case Operation::Clear:
        surface.clear();
        break;
    case Operation::FillRectangle:
        surface.fillRectangle(0, 0, SurfaceSize.width(), SurfaceSize.height());
        break;
    case Operation::FillPolygon:
        surface.fillPolygon(around);
        break;
    case Operation::PaintPicture:
        // The 2 x 2 red picture stretched over the whole surface.
        QVERIFY(surface.paintPicture(Picture(redImage), 0, 0, SurfaceSize.width(), SurfaceSize.height()));
        break;
    }

    CHECK_PIXELS(surface.image(), [&](int x, int y) { return rgbOf(clip.contains(x, y) ? Red : White); });
}

void TestDrawingSurface::regionShapes_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<QList<QPoint>>("painted");
    QTest::addColumn<QList<QPoint>>("unpainted");

    // The surface's corner pixels and the middle pixel of each side, for the 20 x 12 cell at the
    // origin.
    const QList<QPoint> corners { { 0, 0 }, { 19, 0 }, { 0, 11 }, { 19, 11 } };
    const QList<QPoint> edgeCentres { { 10, 0 }, { 10, 11 }, { 0, 6 }, { 19, 6 } };

    QTest::newRow("ellipse") << Shape::Ellipse << (QList<QPoint> { { 10, 6 } } + edgeCentres) << corners;
    // For the rounded rectangle (5, 0), (0, 5) and (14, 0) lie where the straight sides begin and
    // end, while (1, 0) and (0, 1) fall in the cut-off corners; shapeCovers gives 506.25 <= 625
    // for (5, 0) and 812.5 for (1, 0).
    QTest::newRow("rounded rectangle")
        << Shape::RoundedRectangle
        << (QList<QPoint> { { 10, 6 }, { 5, 0 }, { 0, 5 }, { 14, 0 }, { 19, 6 } } + edgeCentres)
        << (corners + QList<QPoint> { { 1, 0 }, { 0, 1 } });
}

void TestDrawingSurface::regionShapes()
{
    QFETCH(Shape, shape);
    QFETCH(QList<QPoint>, painted);
    QFETCH(QList<QPoint>, unpainted);

    // The same cell as the data, with corners of 10.
    const SurfaceRegion region = [&] {
        if (shape == Shape::Ellipse)
            return SurfaceRegion::ellipse(0, 0, 20, 12);
        return SurfaceRegion::roundedRectangle(0, 0, 20, 12, 10, 10);
    }();

    DrawingSurface surface;
    prepare(surface);
    QVERIFY(surface.selectClip(&region));
    surface.setBackColor(Red);
    surface.clear();

    for (const QPoint &point : std::as_const(painted))
        QVERIFY2(pixel(surface, point.x(), point.y()) == rgbOf(Red),
            qPrintable(QStringLiteral("(%1, %2) not painted").arg(point.x()).arg(point.y())));
    for (const QPoint &point : std::as_const(unpainted))
        QVERIFY2(pixel(surface, point.x(), point.y()) == rgbOf(White),
            qPrintable(QStringLiteral("(%1, %2) painted").arg(point.x()).arg(point.y())));
}

// Ten sizes, two shapes and two ratios give forty rows.
void TestDrawingSurface::regionShapesFollowPixelCentres_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");

    // Even and odd sides, cells narrower or lower than the corner ellipse,
    // and slivers.
    const QList<QSize> sizes { { 20, 40 }, { 20, 12 }, { 21, 41 }, { 40, 20 }, { 7, 3 }, { 9, 30 }, { 3, 3 },
        { 2, 2 }, { 1, 5 }, { 100, 11 } };
    for (const qreal ratio : { 1.0, 2.0 }) {
        for (const QSize &size : sizes) {
            for (const Shape shape : { Shape::Ellipse, Shape::RoundedRectangle }) {
                QTest::addRow("%s %dx%d at ratio %g", shape == Shape::Ellipse ? "ellipse" : "rounded",
                    size.width(), size.height(), ratio)
                    << shape << size << ratio;
            }
        }
    }
}

void TestDrawingSurface::regionShapesFollowPixelCentres()
{
    QFETCH(Shape, shape);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);

    // Away from the origin, so that the shape's centre is no whole number.
    const QRect cell(QPoint(3, 2), size);
    DrawingSurface surface;
    // Set before prepare, so the image that prepare sizes and clears is already at the device
    // ratio.
    surface.setDevicePixelRatio(ratio);
    prepare(surface, size + QSize(7, 5));
    const SurfaceRegion region = shapeRegion(shape, cell);
    QVERIFY(surface.selectClip(&region));
    surface.setBackColor(Red);
    surface.clear();

    // The shape is cut at the device's resolution: at a ratio of 2 it is the
    // shape of the cell twice as large, its curves as fine as the device.
    const int scale = int(ratio);
    const QRect device(cell.topLeft() * scale, cell.size() * scale);
    CHECK_PIXELS(surface.image(), [&](int x, int y) {
        return rgbOf(shapeCovers(shape, device, x, y, CornerSize * scale) ? Red : White);
    });
    // Mirrored about both axes through the cell's centre, device pixel by device pixel.
    const QImage &image = surface.image();
    CHECK_PIXELS(image, [&](int x, int y) {
        if (!device.contains(x, y))
            return image.pixel(x, y);
        return image.pixel(device.left() + device.right() - x, y);
    });
    CHECK_PIXELS(image, [&](int x, int y) {
        if (!device.contains(x, y))
            return image.pixel(x, y);
        return image.pixel(x, device.top() + device.bottom() - y);
    });
}

// A rounded cell leaves 5 background pixels in each 10 x 10 corner square: with a = b = 5 only the
// offsets (4.5, 4.5), (4.5, 3.5), (3.5, 4.5), (4.5, 2.5) and (2.5, 4.5) lie beyond 25.
void TestDrawingSurface::roundedCornersAndEllipseEndsMatch()
{
    // The digit cell of a new odometer: 20 x 40 pixels.
    const QRect cell(0, 0, 20, 40);
    DrawingSurface surface;
    prepare(surface, cell.size());
    const SurfaceRegion rounded = shapeRegion(Shape::RoundedRectangle, cell);
    QVERIFY(surface.selectClip(&rounded));
    surface.setBackColor(Red);
    surface.clear();
    QCOMPARE(cornerGaps(surface.image(), cell, rgbOf(White)), (QList<int> { 5, 5, 5, 5 }));

    // The clip is removed before the surface is whitened, so clear reaches every pixel.
    QVERIFY(surface.selectClip(nullptr));
    surface.setBackColor(White);
    surface.clear();
    const SurfaceRegion ellipse = shapeRegion(Shape::Ellipse, cell);
    QVERIFY(surface.selectClip(&ellipse));
    surface.setBackColor(Red);
    surface.clear();
    const QImage &image = surface.image();
    // Ellipse rows 0 and 39 are 4 pixels wide: at dy = 19.5 a centre fits only for dx^2 <= 4.9375,
    // which the offsets 0.5 and 1.5 on each side meet; the two middle rows span all 20.
    QCOMPARE(rowWidth(image, 0, rgbOf(Red)), 4);
    QCOMPARE(rowWidth(image, 39, rgbOf(Red)), 4);
    QCOMPARE(rowWidth(image, 19, rgbOf(Red)), 20);
    QCOMPARE(rowWidth(image, 20, rgbOf(Red)), 20);
}

void TestDrawingSurface::hugeRegionsStayBounded()
{
    // Cells of a stored set that no setter would accept: the regions are
    // made at once and still cut drawing to the shape where the image is.
    const int huge = std::numeric_limits<int>::max();
    // From minus to plus the largest int, so the centre is the origin and the surface lies well
    // inside.
    const SurfaceRegion ellipse = SurfaceRegion::ellipse(-huge, -huge, huge, huge);
    const SurfaceRegion rounded = SurfaceRegion::roundedRectangle(0, 0, huge, huge, 10, 10);
    for (const SurfaceRegion *region : { &ellipse, &rounded }) {
        DrawingSurface surface;
        prepare(surface);
        QVERIFY(surface.selectClip(region));
        surface.setBackColor(Red);
        surface.clear();
        // The surface's last pixel must still be painted, so the regions cover where the image is.
        QCOMPARE(pixel(surface, 19, 11), rgbOf(Red));
    }
    // The ellipse's centre is the origin; the rounded rectangle's corner is.
    QCOMPARE(rounded.region().boundingRect().topLeft(), QPoint(0, 0));
    QVERIFY(ellipse.region().contains(QPoint(0, 0)));
}

// Each row gives left, top, right and bottom at int limits and whether the origin must lie in the
// region.
void TestDrawingSurface::regionsBeyondThePixelRange_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<bool>("coversOrigin");
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    QTest::newRow("whole range") << least << least << most << most << true;
    QTest::newRow("all at the smallest") << least << least << least << least << false;
    QTest::newRow("all at the largest") << most << most << most << most << false;
    // Corners given in reverse must still give a region over the origin, as the whole range does.
    QTest::newRow("reversed whole range") << most << most << least << least << true;
}

void TestDrawingSurface::regionsBeyondThePixelRange()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    QFETCH(bool, coversOrigin);
    // Cells and frames of stored metrics far out of range ask for such regions.
    QCOMPARE(
        SurfaceRegion::rectangle(left, top, right, bottom).region().contains(QPoint(0, 0)), coversOrigin);
    QCOMPARE(
        SurfaceRegion::roundedRectangle(left, top, right, bottom, 10, 10).region().contains(QPoint(0, 0)),
        coversOrigin);
}

void TestDrawingSurface::removingTheClip()
{
    DrawingSurface surface;
    prepare(surface);
    const SurfaceRegion region = SurfaceRegion::rectangle(5, 2, 10, 6);
    QVERIFY(surface.selectClip(&region));
    // Passing nullptr succeeds and removes the clip, so the clear below reaches every pixel.
    QVERIFY(surface.selectClip(nullptr));
    QVERIFY(!surface.hasClip());

    surface.setBackColor(Red);
    surface.clear();
    CHECK_PIXELS(surface.image(), [](int, int) { return rgbOf(Red); });
}

void TestDrawingSurface::selectingReleasedRegionFails()
{
    DrawingSurface surface;
    prepare(surface);

    SurfaceRegion region = SurfaceRegion::rectangle(5, 2, 10, 6);
    // A released region is null, and selecting it fails.
    region.release();
    QVERIFY(region.isNull());
    QVERIFY(!surface.selectClip(&region));

    // A default-constructed region fails as well, and neither failure leaves a clip.
    const SurfaceRegion never;
    QVERIFY(!surface.selectClip(&never));
    QVERIFY(!surface.hasClip());
}

void TestDrawingSurface::surfaceKeepsItsOwnClipCopy()
{
    DrawingSurface surface;
    prepare(surface);
    SurfaceRegion region = SurfaceRegion::rectangle(5, 2, 10, 6);
    QVERIFY(surface.selectClip(&region));
    // The clip survives the caller's release, so the surface holds its own copy.
    region.release();

    surface.setBackColor(Red);
    surface.clear();
    const QRect clip(QPoint(5, 2), QPoint(9, 5));
    CHECK_PIXELS(surface.image(), [&](int x, int y) { return rgbOf(clip.contains(x, y) ? Red : White); });
}

void TestDrawingSurface::paintPictureStretches()
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 0, 255));

    DrawingSurface surface;
    prepare(surface);
    // The 2 x 1 picture stretched to 10 x 4 at (5, 4): each source pixel becomes a 5 x 4 block,
    // red for x from 5 to 9 and blue for 10 to 14.
    QVERIFY(surface.paintPicture(Picture(image), 5, 4, 10, 4));

    CHECK_PIXELS(surface.image(), [](int x, int y) {
        if (x < 5 || x >= 15 || y < 4 || y >= 8)
            return rgbOf(White);
        return rgbOf(x < 10 ? Red : Blue);
    });
}

void TestDrawingSurface::paintPictureAtTheEndOfTheRange()
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    constexpr int most = std::numeric_limits<int>::max();

    DrawingSurface surface;
    prepare(surface);
    // Destinations near the end of the int range lie wholly outside the image; the calls still
    // succeed and draw nothing.
    QVERIFY(surface.paintPicture(Picture(image), most - 5, most - 5, 100, 100));
    QVERIFY(surface.paintPicture(Picture(image), 5, most - 5, 10, most));
    CHECK_PIXELS(surface.image(), [](int, int) { return rgbOf(White); });
}

void TestDrawingSurface::paintEmptyPictureFails()
{
    DrawingSurface surface;
    prepare(surface);
    // A picture with no image fails with InvalidPicture and leaves the surface white.
    const Status status = surface.paintPicture(Picture(), 0, 0, 10, 10);
    QVERIFY(!status);
    QCOMPARE(status.error().code, ErrorCode::InvalidPicture);
    CHECK_PIXELS(surface.image(), [](int, int) { return rgbOf(White); });
}

void TestDrawingSurface::textOutStaysInItsCell_data()
{
    QTest::addColumn<QChar>("character");

    QTest::newRow("0") << QChar(u'0');
    QTest::newRow("8") << QChar(u'8');
    QTest::newRow("H") << QChar(u'H');
    QTest::newRow("g") << QChar(u'g');
}

void TestDrawingSurface::textOutStaysInItsCell()
{
    QFETCH(QChar, character);

    DrawingSurface surface;
    prepare(surface, QSize(60, 50));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    surface.setFont(font);
    // The cell is textWidth by textHeight rounded up, so a width of 11.2 makes it 12 pixels wide.
    const double width = surface.textWidth(QString(character));
    const double height = surface.textHeight(QString(character));
    // A width of zero or less is taken as no usable font, and the test is skipped.
    if (width <= 0)
        QSKIP("No usable font");

    const int x = 17;
    const int y = 9;
    surface.setForeColor(Blue);
    // The x and y given to textOut are the cell's top left, which the checks below rely on.
    surface.textOut(x, y, character);

    const QRect cell(x, y, int(std::ceil(width)), int(std::ceil(height)));
    int inked = 0;
    int bare = 0;
    const QImage &image = surface.image();
    for (int py = 0; py < image.height(); ++py) {
        for (int px = 0; px < image.width(); ++px) {
            const QRgb colour = image.pixel(px, py);
            if (!cell.contains(px, py)) {
                QVERIFY2(colour == rgbOf(White),
                    qPrintable(QStringLiteral("(%1, %2) painted outside the cell").arg(px).arg(py)));
                continue;
            }
            // No antialiasing: every pixel is either ink or untouched background.
            QVERIFY2(colour == rgbOf(Blue) || colour == rgbOf(White),
                qPrintable(QStringLiteral("(%1, %2) is a blend").arg(px).arg(py)));
            // Counts the pixel as ink or as bare background, whichever it is.
            ++(colour == rgbOf(Blue) ? inked : bare);
        }
    }
    QVERIFY(inked > 0);
    QVERIFY(bare > 0); // the background of the cell is left alone
}

void TestDrawingSurface::resizeKeepsContent()
{
    DrawingSurface surface;
    prepare(surface);
    surface.setForeColor(Red);
    surface.setFillColor(Green);
    surface.fillRectangle(2, 3, 18, 11);
    const QImage before = surface.image();

    surface.setBackColor(Blue);
    // Wider but lower: columns below 20 keep the old rows 0 to 7, and the new columns take the
    // back colour in force at the resize.
    surface.setClientSize(QSize(30, 8));
    QCOMPARE(surface.image().size(), QSize(30, 8));
    CHECK_PIXELS(surface.image(), [&](int x, int y) { return x < 20 ? before.pixel(x, y) : rgbOf(Blue); });

    // Rows 8 to 15 come back blue, not as before: the rows cut off by the shrink to 8 are gone.
    surface.setClientSize(QSize(30, 16));
    QCOMPARE(surface.image().size(), QSize(30, 16));
    CHECK_PIXELS(
        surface.image(), [&](int x, int y) { return x < 20 && y < 8 ? before.pixel(x, y) : rgbOf(Blue); });
}

// From a small client to sides and areas beyond the image limits.
void TestDrawingSurface::hugeClientIsCapped_data()
{
    QTest::addColumn<QSize>("client");

    QTest::newRow("small") << QSize(20, 12);
    QTest::newRow("widest side") << QSize(DrawingSurface::MaxImageSide, 10);
    QTest::newRow("wide and low") << QSize(117000, 7000);
    QTest::newRow("narrow and tall") << QSize(7000, 117000);
    QTest::newRow("huge square") << QSize(50000, 50000);
}

// cappedImageSize gives positive sides, each no larger than the client or MaxImageSide, with an
// area within MaxImagePixels; the height is kept up to the side limit, so the width takes any cut,
// and a client within every limit is kept whole.
void TestDrawingSurface::hugeClientIsCapped()
{
    QFETCH(QSize, client);

    const QSize capped = DrawingSurface::cappedImageSize(client);
    QVERIFY(capped.width() > 0 && capped.height() > 0);
    QVERIFY(capped.width() <= std::min(client.width(), DrawingSurface::MaxImageSide));
    QVERIFY(capped.height() <= std::min(client.height(), DrawingSurface::MaxImageSide));
    QVERIFY(qint64(capped.width()) * capped.height() <= DrawingSurface::MaxImagePixels);
    // A row of wheels is wide and low: the height is kept as far as the side limit allows.
    QCOMPARE(capped.height(), std::min(client.height(), DrawingSurface::MaxImageSide));
    if (client.width() <= DrawingSurface::MaxImageSide && client.height() <= DrawingSurface::MaxImageSide
        && qint64(client.width()) * client.height() <= DrawingSurface::MaxImagePixels)
        QCOMPARE(capped, client);
}

// The limit asked for and the limit held: a limit below MaxImageSide rises to it, one above
// MaxImagePixels drops to it.
void TestDrawingSurface::lowerPixelLimit_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<qint64>("heldLimit");
    QTest::newRow("a million pixels") << qint64(1 << 20) << qint64(1 << 20);
    QTest::newRow("below one column of the tallest image")
        << qint64(1000) << qint64(DrawingSurface::MaxImageSide);
    QTest::newRow("above the largest image")
        << DrawingSurface::MaxImagePixels * 2 << DrawingSurface::MaxImagePixels;
}

void TestDrawingSurface::lowerPixelLimit()
{
    QFETCH(qint64, limit);
    QFETCH(qint64, heldLimit);
    // The limit is static, shared by every surface, so the guard restores the default for the
    // tests that follow.
    DrawingSurface::setImagePixelLimit(limit);
    const auto restore
        = qScopeGuard([] { DrawingSurface::setImagePixelLimit(DrawingSurface::MaxImagePixels); });
    QCOMPARE(DrawingSurface::imagePixelLimit(), heldLimit);

    DrawingSurface surface;
    surface.setClientSize(QSize(117000, 7000));
    // clientPixelSize keeps the size asked for while the image itself is cut to the limit.
    QCOMPARE(surface.clientPixelSize(), QSize(117000, 7000));
    const QSize held = surface.image().size();
    // The height of 7000 is kept, so the width takes the cut.
    QCOMPARE(held.height(), 7000);
    QVERIFY(qint64(held.width()) * held.height() <= heldLimit);
    QVERIFY(held.width() >= 1);
    // A client that fits is held whole.
    surface.setClientSize(QSize(30, 8));
    QCOMPARE(surface.image().size(), QSize(30, 8));
}

void TestDrawingSurface::hugeClientKeepsItsSize()
{
    DrawingSurface surface;
    surface.setClientSize(QSize(117000, 7000));
    // The logical client size is kept in full too, as a QSizeF.
    QCOMPARE(surface.clientSize(), QSizeF(117000, 7000));
    QCOMPARE(surface.clientPixelSize(), QSize(117000, 7000));
    QCOMPARE(surface.image().size(), DrawingSurface::cappedImageSize(QSize(117000, 7000)));
}

void TestDrawingSurface::showCallsHandler()
{
    DrawingSurface surface;
    int calls = 0;
    // show calls the handler once for each call.
    surface.setShowHandler([&] { ++calls; });
    surface.show();
    QCOMPARE(calls, 1);
}

void TestDrawingSurface::keptShapesMatchDirectPainting_data()
{
    // Whether the drawing runs inside a Batch and whether the font is underlined and struck out.
    QTest::addColumn<bool>("batched");
    QTest::addColumn<bool>("decorated");
    QTest::newRow("one painter per operation") << false << false;
    QTest::newRow("in a batch") << true << false;
    QTest::newRow("underlined and struck out") << true << true;
}

void TestDrawingSurface::keptShapesMatchDirectPainting()
{
    // Characters and polygons drawn from what the surface keeps of earlier
    // drawings leave the pixels QPainter leaves, also cut by a clip and
    // partly outside the image.
    QFETCH(bool, batched);
    QFETCH(bool, decorated);
    const QSize size(48, 36);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    // Without antialiasing the expected image and the surface can be compared pixel for pixel.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setUnderline(decorated);
    font.setStrikeOut(decorated);
    const SurfaceRegion ellipse = SurfaceRegion::ellipse(3, 2, 43, 32);
    const QRegion clip = ellipse.region();
    // A polygon partly outside the 48 x 36 image.
    const std::array slanted { QPoint(-3, 4), QPoint(30, 1), QPoint(44, 20), QPoint(20, 40), QPoint(6, 30),
        QPoint(2, 18) };
    // The first place comes again at the end, and two places lie partly outside the image.
    const std::array places { QPoint(5, 3), QPoint(-6, 20), QPoint(38, -9), QPoint(5, 3) };
    const QString characters = QStringLiteral("1gW1");
    // Each pixel a different colour, so a stretch that is off by a pixel shows.
    QImage stripes(5, 7, QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y) {
        for (int x = 0; x < stripes.width(); ++x)
            stripes.setPixel(x, y, qRgb(40 * x, 30 * y, 200));
    }
    // One picture is used in both rounds, so the second round can draw from what the first kept.
    const PicturePtr picture = Picture::fromImage(stripes);
    const QRect stretched(4, 6, 30, 20);

    // Built with QPainter alone in the surface's order: the unclipped polygon with an odd-even
    // fill, a cosmetic pen one pixel wide and its vertices as points, then the picture and the
    // characters under the ellipse clip.
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        QPen pen(QColor(rgbOf(Green)), 1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(QColor(rgbOf(Red)));
        painter.drawPolygon(slanted.data(), int(slanted.size()), Qt::OddEvenFill);
        painter.drawPoints(slanted.data(), int(slanted.size()));
        painter.setClipRegion(clip);
        painter.drawImage(QRectF(stretched), stripes);
        painter.setFont(font);
        painter.setPen(QColor(rgbOf(Blue)));
        // drawText takes a baseline, so the ascent is added to each place to match textOut's
        // top-left position.
        const double ascent = QFontMetricsF(font).ascent();
        for (qsizetype i = 0; i < characters.size(); ++i)
            painter.drawText(QPointF(places[i].x(), places[i].y() + ascent), QString(characters.at(i)));
    }

    DrawingSurface surface;
    prepare(surface, size);
    surface.setFont(font);
    // Twice: the second round draws from what the first one kept.
    for (int round = 0; round < 2; ++round) {
        // When present, the Batch spans the round's drawing; reset ends it before the pixels are
        // read.
        std::optional<DrawingSurface::Batch> batch;
        if (batched)
            batch.emplace(surface);
        // The clip is removed before clear so that each round starts from a wholly white image.
        QVERIFY(surface.selectClip(nullptr));
        surface.clear();
        surface.setForeColor(Green);
        surface.setFillColor(Red);
        surface.fillPolygon(slanted);
        QVERIFY(surface.selectClip(&ellipse));
        QVERIFY(surface.paintPicture(
            *picture, stretched.x(), stretched.y(), stretched.width(), stretched.height()));
        surface.setForeColor(Blue);
        for (qsizetype i = 0; i < characters.size(); ++i)
            surface.textOut(places[i].x(), places[i].y(), characters.at(i));
        batch.reset();
        CHECK_PIXELS(surface.image(), [&](int x, int y) { return expected.pixel(x, y); });
    }
    // After two rounds every cache holds at least one entry.
    QVERIFY(surface.cacheUse().glyphs > 0);
    QVERIFY(surface.cacheUse().polygons > 0);
    QVERIFY(surface.cacheUse().pictures > 0);
}

void TestDrawingSurface::cachesStayWithinTheirCaps()
{
    // A thousand fonts, colours, polygons and pictures: the surface keeps only as
    // much as its caps allow, dropping what it used least recently.
    constexpr int Rounds = 1000;
    DrawingSurface surface;
    prepare(surface, QSize(80, 60));
    QFont font(QStringLiteral("DejaVu Sans"));
    qsizetype mostGlyphKiB = 0;
    qsizetype mostRectangles = 0;
    qsizetype mostPictureKiB = 0;
    qsizetype mostTileKiB = 0;
    for (int i = 0; i < Rounds; ++i) {
        // A new point size in each round, so glyphs keep coming in new sizes; colours, polygons,
        // pictures and tile keys change with i as well.
        font.setPointSizeF(8.0 + 0.05 * i);
        surface.setFont(font);
        surface.setForeColor(rgbColor(i % 256, (i * 7) % 256, (i * 13) % 256));
        surface.textOut(10, 5, QChar(u'0' + i % 10));
        surface.setFillColor(rgbColor((i * 3) % 256, i % 256, 0));
        const std::array polygon { QPoint(i % 70, 0), QPoint(79, i % 50), QPoint(40, 59), QPoint(0, 30),
            QPoint(5, 5), QPoint(i % 20, i % 30) };
        surface.fillPolygon(polygon);
        QImage plain(3, 3, QImage::Format_RGB32);
        plain.fill(QColor(i % 256, 80, 120));
        QVERIFY(surface.paintPicture(*Picture::fromImage(plain), i % 40, i % 30, 10 + i % 30, 10 + i % 30));
        // Tile keys run from 0 to 999, so each round keeps a new tile.
        surface.keepTile(quint64(i), QRect(i % 40, i % 30, 40, 30));
        // The largest use seen after any round is kept, so a cap exceeded and later trimmed still
        // fails below.
        const DrawingSurface::CacheUse use = surface.cacheUse();
        mostPictureKiB = std::max(mostPictureKiB, use.pictureKiB);
        mostTileKiB = std::max(mostTileKiB, use.tileKiB);
        mostGlyphKiB = std::max(mostGlyphKiB, use.glyphKiB);
        mostRectangles = std::max(mostRectangles, use.polygonRectangles);
    }
    const DrawingSurface::CacheUse use = surface.cacheUse();
    QVERIFY2(
        mostGlyphKiB <= DrawingSurface::GlyphCacheCapacityKiB, qPrintable(QString::number(mostGlyphKiB)));
    QVERIFY2(
        mostRectangles <= DrawingSurface::PolygonCacheCapacity, qPrintable(QString::number(mostRectangles)));
    QVERIFY2(mostPictureKiB <= DrawingSurface::PictureCacheCapacityKiB,
        qPrintable(QString::number(mostPictureKiB)));
    QVERIFY2(mostTileKiB <= DrawingSurface::TileCacheCapacityKiB, qPrintable(QString::number(mostTileKiB)));
    // Every cache was in use and had to drop entries.
    QVERIFY(use.pictures > 0 && use.pictures < Rounds);
    QVERIFY(use.tiles > 0 && use.tiles < Rounds);
    QVERIFY(use.glyphs > 0 && use.glyphs < Rounds);
    QVERIFY(use.polygons > 0 && use.polygons < Rounds);
}

using SurfaceStep = std::function<void(DrawingSurface &)>;

// Each row is a drawing step and whether it changes less than the whole 60 x 30 surface.
void TestDrawingSurface::changedRectHoldsWhatChanged_data()
{
    QTest::addColumn<SurfaceStep>("step");
    QTest::addColumn<bool>("local");
    // clear changes every pixel, so its rectangle is the whole surface.
    QTest::newRow("clear") << SurfaceStep([](DrawingSurface &s) {
        s.setBackColor(Red);
        s.clear();
    }) << false;
    QTest::newRow("rectangle") << SurfaceStep([](DrawingSurface &s) {
        s.setForeColor(Red);
        s.setFillColor(Green);
        s.fillRectangle(3, 4, 9, 8);
    }) << true;
    QTest::newRow("rectangle far past the image") << SurfaceStep([](DrawingSurface &s) {
        s.setForeColor(Red);
        s.setFillColor(Green);
        // A right side far past the image: only the part on the image counts.
        s.fillRectangle(30, 2, 2'000'000'000, 5);
    }) << true;
    QTest::newRow("polygon") << SurfaceStep([](DrawingSurface &s) {
        s.setForeColor(Blue);
        s.setFillColor(Red);
        const std::array<QPoint, 3> triangle { QPoint(2, 2), QPoint(12, 2), QPoint(2, 9) };
        s.fillPolygon(triangle);
    }) << true;
    QTest::newRow("picture under a clip") << SurfaceStep([](DrawingSurface &s) {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // The ellipse clip bounds the change though the picture asks for 40 x 40.
        const SurfaceRegion clip = SurfaceRegion::ellipse(5, 1, 15, 9);
        QVERIFY(s.selectClip(&clip));
        QVERIFY(s.paintPicture(Picture(image), 0, 0, 40, 40));
    }) << true;
    QTest::newRow("character") << SurfaceStep([](DrawingSurface &s) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(14);
        font.setItalic(true);
        font.setUnderline(true);
        s.setFont(font);
        s.setForeColor(Red);
        s.textOut(30, 3, QLatin1Char('W'));
    }) << true;
}

void TestDrawingSurface::changedRectHoldsWhatChanged()
{
    QFETCH(SurfaceStep, step);
    QFETCH(bool, local);
    for (const qreal ratio : { 1.0, 2.0 }) {
        DrawingSurface surface;
        surface.setDevicePixelRatio(ratio);
        prepare(surface, QSize(60, 30));
        (void)surface.takeChangedRect();
        // The take just above drops what prepare's clear changed, so the rectangle taken after the
        // step holds only the step's changes.
        const QImage before = surface.image().copy();
        step(surface);
        const QRect changed = surface.takeChangedRect();
        // Taking empties it: a second take right away gives an empty rectangle.
        QVERIFY(surface.takeChangedRect().isEmpty());
        // Every device pixel that changed lies in the rectangle.
        const QImage &after = surface.image();
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    // Device pixels map to logical ones by dividing by the ratio, so at ratio 2
                    // device pixel (7, 9) is logical (3, 4).
                    const QPoint logical(int(x / ratio), int(y / ratio));
                    QVERIFY2(changed.contains(logical),
                        qPrintable(QStringLiteral("(%1, %2) changed outside %3,%4 %5x%6 at ratio %7")
                                       .arg(logical.x())
                                       .arg(logical.y())
                                       .arg(changed.x())
                                       .arg(changed.y())
                                       .arg(changed.width())
                                       .arg(changed.height())
                                       .arg(ratio)));
                }
            }
        }
        QVERIFY(!changed.isEmpty());
        // Local steps must give an area under 60 x 30 = 1800; clear gives the whole surface.
        QCOMPARE(changed.width() * changed.height() < 60 * 30, local);
    }
}

void TestDrawingSurface::changedRegionLeavesOutWhatWasNotDrawn_data()
{
    // How many one-pixel rectangles are drawn, and whether the pixel between the first two stays
    // out of the region.
    QTest::addColumn<int>("rectangles");
    QTest::addColumn<bool>("gapLeftOut");
    QTest::newRow("two") << 2 << true;
    QTest::newRow("a few dozen") << 30 << true;
    // Beyond that the bounds stand for them.
    QTest::newRow("many") << 40 << false;
}

// Pixels drawn apart leave the gaps between them out of the region, though
// not out of the rectangle; the region holds every pixel drawn.
void TestDrawingSurface::changedRegionLeavesOutWhatWasNotDrawn()
{
    QFETCH(int, rectangles);
    QFETCH(bool, gapLeftOut);
    // at(i) puts rectangle i at x = 2 + 2 * (i % 28), y = 2 + i / 28, so x runs from 2 to 56
    // inside the 60 columns and at(29) is (4, 3); 40 rectangles fill row 2 and start row 3.
    constexpr int PerRow = 28;
    DrawingSurface surface;
    prepare(surface, QSize(60, 30));
    (void)surface.takeChangedRegion();
    surface.setForeColor(Red);
    surface.setFillColor(Green);
    // Every other pixel along rows.
    const auto at = [](int i) { return QPoint(2 + 2 * (i % PerRow), 2 + i / PerRow); };
    for (int i = 0; i < rectangles; ++i)
        surface.fillRectangle(at(i).x(), at(i).y(), at(i).x() + 1, at(i).y() + 1);
    const QRegion region = surface.takeChangedRegion();
    for (int i = 0; i < rectangles; ++i)
        QVERIFY(region.contains(at(i)));
    // (3, 2) lies between the first two rectangles and is never drawn.
    QCOMPARE(!region.contains(at(0) + QPoint(1, 0)), gapLeftOut);
    // A surface that keeps no rectangles gives the bounds.
    surface.setChangedRegionKept(false);
    for (int i = 0; i < rectangles; ++i)
        surface.fillRectangle(at(i).x(), at(i).y(), at(i).x() + 1, at(i).y() + 1);
    const QRegion bounds = surface.takeChangedRegion();
    // Without kept rectangles the region is one rectangle, their bounds.
    QCOMPARE(bounds.rectCount(), 1);
    QVERIFY(bounds.contains(at(0) + QPoint(1, 0)) || rectangles == 1);
    surface.setChangedRegionKept(true);
    // Taken: both start empty again.
    QVERIFY(surface.takeChangedRect().isEmpty());
    surface.fillRectangle(2, 2, 4, 4);
    QVERIFY(!surface.takeChangedRect().isEmpty());
    // Taking the rectangle empties the region too.
    QVERIFY(surface.takeChangedRegion().isEmpty());
}

// The same steps as changedRectHoldsWhatChanged.
void TestDrawingSurface::piecesHoldWhatTheImageShows_data() { changedRectHoldsWhatChanged_data(); }

// A scene shows a piece's source rows instead of the image: a piece must go
// as soon as anything else is drawn over any of it, and only a put that
// covers its cell whole makes one.
void TestDrawingSurface::piecesHoldWhatTheImageShows()
{
    QFETCH(SurfaceStep, step);
    constexpr int Cell = 10;
    // Rows in the strip, in logical pixels; the strip is scaled by the ratio below.
    constexpr int StripRows = 40;
    // Cells all over the surface: each step draws over some of them.
    const std::array<QRect, 6> cells { QRect(0, 0, Cell, Cell), QRect(10, 0, Cell, Cell),
        QRect(20, 5, Cell, Cell), QRect(30, 0, Cell, Cell), QRect(40, 10, Cell, Cell),
        QRect(50, 20, Cell, Cell) };
    for (const qreal ratio : { 1.0, 2.0 }) {
        DrawingSurface surface;
        surface.setDevicePixelRatio(ratio);
        prepare(surface, QSize(60, 30));
        const auto whole = int(ratio);
        QImage strip(Cell * whole, StripRows * whole, QImage::Format_RGB32);
        // Each row of its own colour.
        for (int y = 0; y < strip.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(strip.scanLine(y));
            // A different colour for each row, so a piece showing the wrong rows is caught; at
            // ratio 2 y stays below 80, within each channel.
            std::fill(line, line + strip.width(), qRgb(y, 255 - y, y / 2));
        }
        const QRegion wholeCell(0, 0, Cell * whole, Cell * whole);
        // Cell i takes the strip's rows from 3 * i device rows on, so no two pieces show the same
        // rows; the region covers the whole cell and the last argument asks for a piece.
        for (std::size_t i = 0; i < cells.size(); ++i)
            QVERIFY(surface.putPixels(strip, int(i) * 3 * whole, cells[i], wholeCell, true));
        // Part of a cell, or a put not to be noted, leaves no piece.
        QVERIFY(surface.putPixels(strip, 0, QRect(0, 20, Cell, Cell), QRegion(0, 0, whole, whole), true));
        // Without the last argument the put makes no piece.
        QVERIFY(surface.putPixels(strip, 0, QRect(10, 20, Cell, Cell), wholeCell));
        QCOMPARE(surface.pieces().size(), cells.size());
        step(surface);
        // Every step in the data draws over at least one cell, so at least one piece must go.
        QVERIFY(surface.pieces().size() < cells.size());
        const QImage &image = surface.image();
        // Targets are in device pixels: the image's scan lines are indexed with them directly and
        // compared with the source rows from sourceTop on.
        for (const DrawingSurface::Piece &piece : surface.pieces()) {
            for (int y = 0; y < piece.target.height(); ++y) {
                const auto *shown
                    = reinterpret_cast<const QRgb *>(image.constScanLine(piece.target.top() + y))
                    + piece.target.left();
                const auto *source
                    = reinterpret_cast<const QRgb *>(piece.source.constScanLine(piece.sourceTop + y));
                QVERIFY2(std::equal(shown, shown + piece.target.width(), source),
                    qPrintable(QStringLiteral("piece at %1,%2 row %3, ratio %4")
                                   .arg(piece.target.x())
                                   .arg(piece.target.y())
                                   .arg(y)
                                   .arg(ratio)));
            }
        }
        // A new size makes a new image: no piece holds.
        surface.setClientSize(QSize(61, 30));
        QVERIFY(surface.pieces().empty());
    }
}

// The same steps as changedRectHoldsWhatChanged.
void TestDrawingSurface::baseAndPiecesMakeTheImage_data() { changedRectHoldsWhatChanged_data(); }

// A scene shows the base with the pieces over it instead of the image: the
// two must be the image pixel for pixel while there is a base, and the
// base must go once anything but a whole piece is drawn.
void TestDrawingSurface::baseAndPiecesMakeTheImage()
{
    QFETCH(SurfaceStep, step);
    constexpr int Cell = 10;
    const QSize client(60, 30);
    for (const qreal ratio : { 1.0, 2.0 }) {
        DrawingSurface surface;
        surface.setDevicePixelRatio(ratio);
        prepare(surface, client);
        const auto whole = int(ratio);
        // A frame at the surface's device size with the surface's ratio, each pixel a different
        // colour.
        QImage frame(client * whole, QImage::Format_RGB32);
        frame.setDevicePixelRatio(ratio);
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x)
                frame.setPixel(x, y, qRgb(x * 4 % 256, y * 8 % 256, 90));
        }
        QImage strip(Cell * whole, 4 * Cell * whole, QImage::Format_RGB32);
        for (int y = 0; y < strip.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(strip.scanLine(y));
            std::fill(line, line + strip.width(), qRgb(y, 255 - y, y / 2));
        }
        const QRegion wholeCell(0, 0, Cell * whole, Cell * whole);
        QVERIFY(surface.base().isNull());
        // putImage makes the frame the base; the equal cacheKey shows the base shares the frame's
        // data.
        QVERIFY(surface.putImage(frame));
        QCOMPARE(surface.base().cacheKey(), frame.cacheKey());
        // A piece over a piece, and pieces side by side.
        QVERIFY(surface.putPixels(strip, 0, QRect(10, 5, Cell, Cell), wholeCell, true));
        // A second put on the same cell replaces the first piece, so two pieces remain after the
        // third put.
        QVERIFY(surface.putPixels(strip, 7 * whole, QRect(10, 5, Cell, Cell), wholeCell, true));
        QVERIFY(surface.putPixels(strip, 3 * whole, QRect(20, 5, Cell, Cell), wholeCell, true));
        QVERIFY(!surface.base().isNull());
        QCOMPARE(surface.pieces().size(), std::size_t(2));
        // Copies the base and writes each piece's rows over it, four bytes a pixel in RGB32; the
        // result must be the image itself.
        QImage composed = surface.base().copy();
        for (const DrawingSurface::Piece &piece : surface.pieces()) {
            for (int y = 0; y < piece.target.height(); ++y) {
                std::memcpy(composed.scanLine(piece.target.top() + y) + piece.target.left() * 4,
                    piece.source.constScanLine(piece.sourceTop + y), std::size_t(piece.target.width()) * 4);
            }
        }
        QCOMPARE(composed, surface.image());
        // A piece that takes another's place keeps its place in the list.
        const QRect firstPlace = surface.pieces().front().target;
        // A third put on the first cell replaces the piece in place: it stays first in the list
        // with the new sourceTop.
        QVERIFY(surface.putPixels(strip, 11 * whole, QRect(10, 5, Cell, Cell), wholeCell, true));
        QCOMPARE(surface.pieces().size(), std::size_t(2));
        QCOMPARE(surface.pieces().front().target, firstPlace);
        QCOMPARE(surface.pieces().front().sourceTop, 11 * whole);
        // Every step in the data draws something other than a whole piece, so the base must be
        // gone.
        step(surface);
        QVERIFY2(surface.base().isNull(), qPrintable(QStringLiteral("ratio %1").arg(ratio)));
        // Part of a cell leaves pixels of both: no base either.
        QVERIFY(surface.putImage(frame));
        // Only one device pixel of the cell: the cell now shows pixels of both the frame and the
        // strip, so no base.
        QVERIFY(surface.putPixels(strip, 0, QRect(10, 5, Cell, Cell), QRegion(0, 0, whole, whole), true));
        QVERIFY(surface.base().isNull());
    }
}

void TestDrawingSurface::tilesPutBackWhatWasKept()
{
    // In logical pixels; at ratio 2 the device rectangle is (6, 4) of 12 x 10.
    const QRect piece(3, 2, 6, 5);
    for (const qreal ratio : { 1.0, 2.0 }) {
        DrawingSurface surface;
        surface.setDevicePixelRatio(ratio);
        prepare(surface);
        surface.setForeColor(Red);
        surface.setFillColor(Green);
        surface.fillRectangle(2, 1, 8, 6);
        // keepTile stores the pixels under the logical rectangle with key 1, taken here after the
        // green fill with its red outline.
        surface.keepTile(1, piece);
        const QImage kept = surface.image().copy();

        surface.setForeColor(Blue);
        surface.setFillColor(Blue);
        // Blue over everything, so only a restored tile shows anything else.
        surface.fillRectangle(0, 0, SurfaceSize.width(), SurfaceSize.height());
        // A clip elsewhere neither cuts the piece nor what it reports.
        const SurfaceRegion elsewhere = SurfaceRegion::rectangle(15, 0, 20, 12);
        QVERIFY(surface.selectClip(&elsewhere));
        (void)surface.takeChangedRect();
        const quint64 serial = surface.contentSerial();
        // No tile was kept under key 2, so the restore fails.
        QVERIFY(!surface.restoreTile(2));
        QVERIFY(surface.restoreTile(1));
        // A restore changes the content serial and reports the tile's logical rectangle as
        // changed, though the clip lies elsewhere.
        QVERIFY(surface.contentSerial() != serial);
        QCOMPARE(surface.takeChangedRect(), piece);
        const QRect device(piece.topLeft() * ratio, piece.size() * ratio);
        CHECK_PIXELS(surface.image(),
            [&](int x, int y) { return device.contains(x, y) ? kept.pixel(x, y) : rgbOf(Blue); });

        // Gone once dropped, and with the image they were taken from.
        surface.dropTiles();
        QVERIFY(!surface.restoreTile(1));
        surface.keepTile(1, piece);
        // One tile kept after the drop.
        QCOMPARE(surface.cacheUse().tiles, 1);
        // A new ratio discards tiles kept under the old one.
        surface.setDevicePixelRatio(ratio + 1);
        QVERIFY(!surface.restoreTile(1));
        surface.keepTile(1, piece);
        // A new client size discards them too.
        surface.setClientSize(SurfaceSize * 2);
        QVERIFY(!surface.restoreTile(1));
    }
}

// Creates the application the font and palette tests need and runs the slots above in order.
QTEST_MAIN(TestDrawingSurface)
#include "tst_drawingsurface.moc"
