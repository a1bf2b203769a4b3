// SPDX-License-Identifier: LGPL-2.1-or-later
#include "controlfixture.h"
#include "widgetsite.h"

#include <QFile>
#include <QtTest>

using namespace zol;
using zol::test::ControlFixture;

namespace {

// One sampled row of a preset bitmap and the colour expected at both its leftmost and rightmost
// pixels.
struct Row
{
    int row;
    QRgb colour;
};

// Masks off the alpha byte, so comparisons see only the RGB value.
QRgb rgbAt(const QImage &image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

PicturePtr pictureOf(ControlFixture &fixture, const QString &name)
{
    // A failed conversion yields nullptr, so the later hasPicture checks fail instead of value()
    // being read on an error.
    return fixture.get(name).toPicture().valueOr(nullptr);
}

} // namespace

// Registers the row list so that it can be a QTest data column.
Q_DECLARE_METATYPE(QList<Row>)

class TestWheelPresets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bitmaps_data();
    void bitmaps();
    void presetBlocksWheelColourAndPicture();
    void presetPictureStaysAfterChoosingCustom();
    void outOfRangeIgnored_data();
    void outOfRangeIgnored();
    void savedPresetComesBackFromItsNumber();
    void decimalCellLooksAlikeUnderPreset();
    void presetShowsAtNextRepaintWithAutoRedrawOff();
};

// For each WheelLibrary value, gives the expected bitmap size and sampled rows, with both edge
// columns checked in each row.
void TestWheelPresets::bitmaps_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<Row>>("rows");
    QTest::newRow("black") << 1 << QSize(21, 39)
                           << QList<Row> { { 0, 0x000000 }, { 38, 0x000000 }, { 19, 0xF0F7F0 } };
    QTest::newRow("blue") << 2 << QSize(29, 38)
                          << QList<Row> { { 0, 0x0000BF }, { 36, 0x0000BF }, { 37, 0x0000BF },
                                 { 18, 0xE0E8F0 } };
    QTest::newRow("red") << 3 << QSize(23, 37)
                         << QList<Row> { { 0, 0xFF0000 }, { 36, 0xFF0000 }, { 18, 0xFFE8E0 } };
    QTest::newRow("yellow") << 4 << QSize(21, 35)
                            << QList<Row> { { 0, 0x000000 }, { 18, 0xE0E800 }, { 34, 0x101800 } };
}

void TestWheelPresets::bitmaps()
{
    QFETCH(int, preset);
    QFETCH(QSize, size);
    QFETCH(QList<Row>, rows);
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("WheelLibrary"), Variant::fromInt32(preset));
    const PicturePtr picture = pictureOf(fixture, QStringLiteral("WheelPicture"));
    QVERIFY(hasPicture(picture));
    QCOMPARE(picture->image().size(), size);
    for (const Row &row : rows) {
        for (int x : { 0, size.width() - 1 })
            QCOMPARE(rgbAt(picture->image(), x, row.row), row.colour);
    }
    // Each row brightens towards the middle one.
    const int middle = size.height() / 2 - 1;
    for (int y = 1; y <= middle; ++y)
        QVERIFY(qGray(picture->image().pixel(0, y)) >= qGray(picture->image().pixel(0, y - 1)));

    if (preset == 1) {
        // The grey profile on the red and blue channels, up to the middle and back.
        const QList<int> profile { 0, 15, 16, 32, 48, 63, 79, 80, 96, 112, 127, 143, 159, 160, 176, 191, 207,
            223, 224, 240 };
        for (int y = 0; y < size.height(); ++y) {
            // The profile mirrors around row 19: row 20 uses entry 18 and row 38 uses entry 0.
            const int level = profile[y <= 19 ? y : 38 - y];
            const QRgb colour = picture->image().pixel(3, y);
            QCOMPARE(qRed(colour), level);
            QCOMPARE(qBlue(colour), level);
        }
    }

    // Resources are 24-bit bitmaps numbered preset + 1.
    QFile resource(QStringLiteral(":/zerezivu/bitmaps/%1.bmp").arg(preset + 1));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    // The first 30 bytes cover the BMP file header and the info-header field at byte 28 that holds
    // bits per pixel, after the "BM" signature.
    const QByteArray header = resource.read(30);
    QCOMPARE(header.left(2), QByteArray("BM"));
    QCOMPARE(int(quint8(header[28])), 24);
}

// While preset 3 is active, writes to WheelColor and WheelPicture are ignored: the colour reads
// back 0x00FF0000, the picture stays the same object and the image is unchanged.
void TestWheelPresets::presetBlocksWheelColourAndPicture()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("WheelLibrary"), Variant::fromInt32(3));
    const PicturePtr preset = pictureOf(fixture, QStringLiteral("WheelPicture"));
    // copy() makes a deep snapshot, so the later comparison does not use data that a repaint could
    // change.
    const QImage shown = fixture.image().copy();
    PUT(fixture, QStringLiteral("WheelColor"), Variant::fromColor(0x0000FF00));
    PUT(fixture, QStringLiteral("WheelPicture"), Variant::fromPicture(nullptr));
    QCOMPARE(fixture.get(QStringLiteral("WheelColor")).toColor().value(), OleColor(0x00FF0000));
    QCOMPARE(pictureOf(fixture, QStringLiteral("WheelPicture")), preset);
    QCOMPARE(fixture.image(), shown);
}

void TestWheelPresets::presetPictureStaysAfterChoosingCustom()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("WheelLibrary"), Variant::fromInt32(3));
    const PicturePtr preset = pictureOf(fixture, QStringLiteral("WheelPicture"));
    // Switching to 0 keeps the preset picture as a saved property, and a later WheelColor write
    // clears that picture and paints the colour.
    PUT(fixture, QStringLiteral("WheelLibrary"), Variant::fromInt32(0));
    QCOMPARE(pictureOf(fixture, QStringLiteral("WheelPicture")), preset);
    // Saved now as the control's own wheel picture.
    QVERIFY(hasPicture(fixture.save().value(QStringLiteral("WheelPicture")).toPicture().valueOr(nullptr)));
    PUT(fixture, QStringLiteral("WheelColor"), Variant::fromColor(0x0000FF00));
    QVERIFY(!hasPicture(pictureOf(fixture, QStringLiteral("WheelPicture"))));
    QCOMPARE(rgbAt(fixture.image(), 5, 5), QRgb(0x00FF00));
}

void TestWheelPresets::outOfRangeIgnored_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("5") << 5;
    QTest::newRow("-1") << -1;
}

void TestWheelPresets::outOfRangeIgnored()
{
    QFETCH(int, value);
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("WheelLibrary"), Variant::fromInt32(2));
    const int shows = fixture.shows;
    // Out-of-range values leave WheelLibrary at 2 and fixture.shows unchanged.
    PUT(fixture, QStringLiteral("WheelLibrary"), Variant::fromInt32(value));
    QCOMPARE(fixture.get(QStringLiteral("WheelLibrary")).toInt32().value(), 2);
    QCOMPARE(fixture.shows, shows);
}

void TestWheelPresets::savedPresetComesBackFromItsNumber()
{
    PropertyStore saved;
    {
        ControlFixture fixture;
        REQUIRE_FIXTURE(fixture);
        PUT(fixture, QStringLiteral("WheelLibrary"), Variant::fromInt32(2));
        saved = fixture.save();
    }
    QVERIFY(!saved.contains(QStringLiteral("WheelPicture")));
    QCOMPARE(saved.value(QStringLiteral("WheelLibrary")).toInt32().value(), 2);
    // Start::Nothing leaves the control for restore() to set up; its 29x38 picture matches preset
    // 2.
    ControlFixture restored(ControlFixture::Start::Nothing);
    REQUIRE_FIXTURE(restored);
    restored.container().restore(&restored.hosted(), saved);
    const PicturePtr picture = pictureOf(restored, QStringLiteral("WheelPicture"));
    QVERIFY(hasPicture(picture));
    QCOMPARE(picture->image().size(), QSize(29, 38));
}

void TestWheelPresets::decimalCellLooksAlikeUnderPreset()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("WheelLibrary"), Variant::fromInt32(2));
    const QImage &image = fixture.image();
    // Same wheel face in the first and the last (decimal) cell, away from the numeral.
    for (int y = 4; y < 44; y += 5)
        QCOMPARE(rgbAt(image, 4 + 1, y), rgbAt(image, 4 + 21 * 9 + 1, y));
}

void TestWheelPresets::presetShowsAtNextRepaintWithAutoRedrawOff()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // With AutoRedraw off, a preset change leaves the image as it was until Refresh is called.
    PUT(fixture, QStringLiteral("AutoRedraw"), Variant::fromBool(false));
    const QImage before = fixture.image().copy();
    PUT(fixture, QStringLiteral("WheelLibrary"), Variant::fromInt32(4));
    QCOMPARE(fixture.image(), before);
    QVERIFY(fixture.call(QStringLiteral("Refresh")).ok());
    QVERIFY(fixture.image() != before);
}

QTEST_MAIN(TestWheelPresets)
#include "tst_wheelpresets.moc"
