// SPDX-License-Identifier: LGPL-2.1-or-later
#include "geometry.h"

#include <QtTest>

using namespace zerezivu;

// Lets Metrics travel through QTest data columns.
Q_DECLARE_METATYPE(zerezivu::Metrics)

class TestGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controlSize_data();
    void controlSize();
    void places();
    void half_data();
    void half();
    void numeralOrigin();
    void resetHitTest_data();
    void resetHitTest();
    void decimalCells();
    void extremeMetrics_data();
    void extremeMetrics();
    void visibleCells_data();
    void visibleCells();
};

namespace {

// Each pixel counts as 15 twips here, so the expected twip sizes are the pixel sizes times 15.
constexpr int twipsPerPixel = 15;

// Ten cells 20 wide and 40 high, separation 1, and three frame parts of 1 that add up to a frame
// of 3, with no reset square.
Metrics defaults() { return Metrics { 10, 20, 40, 1, 1, 1, 1, false }; }

} // namespace

// The rows fit this rule. The width is two frames, plus every cell, plus one separation more than
// there are cells, plus the reset square (the cell height and a separation) when it is enabled.
// The height is two frames, the cell height and two separations. Defaults: 2·3 + 10·20 + 11·1 =
// 217 wide and 2·3 + 40 + 2 = 48 high; the reset square adds 40 + 1, for 258.
void TestGeometry::controlSize_data()
{
    QTest::addColumn<Metrics>("metrics");
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("widthTwips");
    QTest::addColumn<int>("heightTwips");
    QTest::newRow("defaults") << defaults() << 3 << 217 << 48 << 3255 << 720;
    Metrics withReset = defaults();
    withReset.resetEnabled = true;
    QTest::newRow("defaults with reset square") << withReset << 3 << 258 << 48 << 3870 << 720;
    QTest::newRow("six digits, reset square")
        << Metrics { 6, 25, 33, 2, 8, 0, 2, true } << 10 << 219 << 57 << 3285 << 855;
    // The frame is the sum of the fifth to seventh values: 3 + 1 + 5 = 9.
    QTest::newRow("wide frame") << Metrics { 10, 20, 40, 2, 3, 1, 5, false } << 9 << 240 << 62 << 3600 << 930;
    QTest::newRow("small digits") << Metrics { 10, 12, 19, 1, 1, 1, 1, false } << 3 << 137 << 27 << 2055
                                  << 405;
    QTest::newRow("no separation") << Metrics { 3, 10, 10, 0, 0, 0, 0, false } << 0 << 30 << 10 << 450 << 150;
}

void TestGeometry::controlSize()
{
    QFETCH(Metrics, metrics);
    QFETCH(int, frame);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, widthTwips);
    QFETCH(int, heightTwips);
    const Geometry geometry(metrics);
    QCOMPARE(geometry.frame(), frame);
    QCOMPARE(geometry.width(), width);
    QCOMPARE(geometry.height(), height);
    QCOMPARE(geometry.width() * twipsPerPixel, widthTwips);
    QCOMPARE(geometry.height() * twipsPerPixel, heightTwips);
}

void TestGeometry::places()
{
    Metrics metrics { 6, 25, 33, 2, 8, 0, 2, true };
    const Geometry geometry(metrics);
    // Frame 10, separation 2, reset square 33 wide plus a separation.
    QCOMPARE(geometry.resetSquare(), QRect(12, 12, 33, 33));
    // Cells step by the cell width plus the separation, 25 + 2 = 27.
    QCOMPARE(geometry.cellRect(0), QRect(47, 12, 25, 33));
    QCOMPARE(geometry.cellRect(5), QRect(47 + 5 * 27, 12, 25, 33));
    // The last cell ends one separation and the frame before the edge.
    QCOMPARE(geometry.cellRect(5).right() + 1 + 2 + 10, geometry.width());

    metrics.separation = 0;
    metrics.resetEnabled = false;
    const Geometry touching(metrics);
    // With no separation and no reset square, the first cell starts right at the frame, and each
    // cell begins on the pixel after the one before it ends.
    QCOMPARE(touching.cellRect(0).left(), 10);
    QCOMPARE(touching.cellRect(1).left(), touching.cellRect(0).right() + 1);
}

void TestGeometry::half_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("half");
    QTest::newRow("35") << 35.0 << qint64(18);
    QTest::newRow("37") << 37.0 << qint64(18);
    QTest::newRow("21") << 21.0 << qint64(10);
    QTest::newRow("40") << 40.0 << qint64(20);
    QTest::newRow("7.4") << 7.4 << qint64(4);
    QTest::newRow("5") << 5.0 << qint64(2);
    QTest::newRow("past the range") << 1e300 << std::numeric_limits<qint64>::max();
    QTest::newRow("below the range") << -qInf() << std::numeric_limits<qint64>::min();
    QTest::newRow("not a number") << qQNaN() << qint64(0);
}

void TestGeometry::half()
{
    QFETCH(double, value);
    QFETCH(qint64, half);
    QCOMPARE(Geometry::half(value), half);
}

void TestGeometry::numeralOrigin()
{
    const Geometry geometry(defaults());
    // Cell 0 starts at (4, 4); half(20) - half(7) = 10 - 4, half(40) - half(13) = 20 - 6.
    QCOMPARE(geometry.numeralOrigin(0, 7.0, 13.0), QPoint(4 + 6, 4 + 14));
    // Cell 2 moves the origin right by two strides of 20 + 1; the vertical offset does not depend
    // on the cell.
    QCOMPARE(geometry.numeralOrigin(2, 7.0, 13.0), QPoint(4 + 2 * 21 + 6, 4 + 14));
}

// With the defaults, the reset square starts at 4, 4 and is 40 on a side. The rows treat it as
// closed at both ends, so 4 and 44 hit while 3, 44.5 and 45 miss.
void TestGeometry::resetHitTest_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("hits");
    QTest::newRow("top left corner") << 4.0 << 4.0 << true;
    QTest::newRow("bottom right, included") << 44.0 << 44.0 << true;
    QTest::newRow("bottom left, included") << 4.0 << 44.0 << true;
    QTest::newRow("left of the square") << 3.0 << 10.0 << false;
    QTest::newRow("right of the square") << 45.0 << 10.0 << false;
    QTest::newRow("below the square") << 10.0 << 45.0 << false;
    QTest::newRow("just past the far edge") << 44.5 << 4.0 << false;
}

void TestGeometry::resetHitTest()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, hits);
    Metrics metrics = defaults();
    metrics.resetEnabled = true;
    QCOMPARE(Geometry(metrics).hitsResetSquare(x, y), hits);
}

// The arguments read as cell, cell count and decimals. The last `decimals` cells are decimal
// cells, all of them when decimals is at least the count, and none when it is 0 or below.
void TestGeometry::decimalCells()
{
    QVERIFY(!Geometry::isDecimalCell(8, 10, 1));
    QVERIFY(Geometry::isDecimalCell(9, 10, 1));
    QVERIFY(Geometry::isDecimalCell(0, 10, 10));
    QVERIFY(Geometry::isDecimalCell(0, 10, 12));
    QVERIFY(!Geometry::isDecimalCell(9, 10, 0));
    QVERIFY(!Geometry::isDecimalCell(9, 10, -1));
}

void TestGeometry::extremeMetrics_data()
{
    QTest::addColumn<Metrics>("metrics");
    QTest::addColumn<qint64>("width");
    constexpr qint32 most = std::numeric_limits<qint32>::max();
    constexpr qint32 least = std::numeric_limits<qint32>::min();
    // Stored sets are read without range checks: a size past the 64-bit
    // range stays at its end instead of wrapping round to the other sign.
    QTest::newRow("largest") << Metrics { most, most, most, most, most, most, most, true }
                             << std::numeric_limits<qint64>::max();
    QTest::newRow("negative cells and frame") << Metrics { least, most, 40, most, least, least, least, false }
                                              << std::numeric_limits<qint64>::min();
    // 2147483647 cells 20 wide, with no separation or frame, give 20 · 2147483647, which fits in
    // 64 bits exactly.
    QTest::newRow("many cells in range") << Metrics { most, 20, 40, 0, 0, 0, 0, false } << 20 * qint64(most);
}

void TestGeometry::extremeMetrics()
{
    QFETCH(Metrics, metrics);
    QFETCH(qint64, width);
    const Geometry geometry(metrics);
    QCOMPARE(geometry.width(), width);
    // Places of cells far out stay at the ends too, and what painting is
    // handed is held to what a pixel coordinate can be.
    const qint64 farCell = std::numeric_limits<qint64>::max();
    // A cell far past the end lands at the end of the range that matches the sign of the stride,
    // digit width plus separation, instead of wrapping.
    QCOMPARE(geometry.cellLeft(farCell) > 0, qint64(metrics.digitWidth) + metrics.separation > 0);
    const qint64 lastCell = qint64(metrics.digitNum) - 1;
    const QRect cell = geometry.cellRect(lastCell);
    // Whatever the metrics, the last cell's rectangle is never inverted. A numeral far larger than
    // the cell starts no further right than the cell's left edge, unless that edge is already held
    // at the int maximum.
    QVERIFY(qint64(cell.left()) <= qint64(cell.right()) + 1);
    const QPoint origin = geometry.numeralOrigin(lastCell, 1e300, 1e300);
    QVERIFY(origin.x() <= cell.left() || cell.left() == std::numeric_limits<int>::max());
}

// visibleCells gives the half-open range of cells that reach into an image of the given width.
void TestGeometry::visibleCells_data()
{
    QTest::addColumn<Metrics>("metrics");
    QTest::addColumn<qint64>("imageWidth");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("end");
    constexpr qint32 most = std::numeric_limits<qint32>::max();
    constexpr qint32 least = std::numeric_limits<qint32>::min();
    QTest::newRow("all inside") << defaults() << qint64(217) << qint64(0) << qint64(10);
    // Cells start at 4, 25 and 46, 21 apart.
    QTest::newRow("three reach a narrow image") << defaults() << qint64(50) << qint64(0) << qint64(3);
    // An empty range sits where the row is: a row that starts right of the image gives 0 to 0, and
    // a row wholly left of it gives the cell count twice, as the last row shows.
    QTest::newRow("row right of the image")
        << Metrics { 10, 20, 40, 1, 1000, 0, 0, false } << qint64(217) << qint64(0) << qint64(0);
    QTest::newRow("no cells") << Metrics { 0, 20, 40, 1, 1, 1, 1, false } << qint64(217) << qint64(0)
                              << qint64(0);
    // Cells of width 0 with no separation or frame all sit at 0, and all 100 count as visible.
    QTest::newRow("cells in one place")
        << Metrics { 100, 0, 40, 0, 0, 0, 0, false } << qint64(217) << qint64(0) << qint64(100);
    // A frame of -2^31 puts cell 0 at -2147483647; cell 102261126 is the
    // first to reach 0 and cell 102261136, at 209, the last to start inside.
    QTest::newRow("row from far left of the image") << Metrics { most, 20, 40, 1, least, 0, 0, false }
                                                    << qint64(217) << qint64(102261126) << qint64(102261137);
    QTest::newRow("every cell left of the image")
        << Metrics { 1000, 20, 40, 1, least, 0, 0, false } << qint64(217) << qint64(1000) << qint64(1000);
}

void TestGeometry::visibleCells()
{
    QFETCH(Metrics, metrics);
    QFETCH(qint64, imageWidth);
    QFETCH(qint64, first);
    QFETCH(qint64, end);
    const Geometry::CellRange cells = Geometry(metrics).visibleCells(imageWidth);
    QCOMPARE(cells.first, first);
    QCOMPARE(cells.end, end);
}

QTEST_APPLESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
