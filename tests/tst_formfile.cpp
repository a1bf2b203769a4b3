// SPDX-License-Identifier: LGPL-2.1-or-later
#include "formfile.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace zol;

// Reads and writes form files through FormFile: control places at the edges of the int range,
// paths that are not regular files, and a font whose size is null.
class TestFormFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void places_data();
    void places();
    void notRegularFiles_data();
    void notRegularFiles();
    void fontWithoutSize();
};

namespace {

// The ends of the int range, used to write the expected rectangles in the edge rows.
constexpr int most = std::numeric_limits<int>::max();
constexpr int least = std::numeric_limits<int>::min();

// Builds a form with one control named Odometer1 whose place array holds `place` exactly as given,
// so each row varies only the place text.
QByteArray formWithPlace(const QByteArray &place)
{
    return "{\"controls\": [{\"name\": \"Odometer1\", \"classId\": "
           "\"{691A0470-AD0C-4771-AF62-B24CCA3BBAEA}\", "
           "\"place\": ["
        + place + "], \"properties\": {\"Value\": 5}}]}";
}

} // namespace

// The four place numbers are left, top, width and height. The rows expect a place to be refused
// when a size is negative or when its right or bottom edge, left + width - 1 or top + height - 1,
// would pass the int maximum. With left 2147483647 and width 2 the right edge would be 2147483648,
// so that row fails. With top 1 and height 2147483647 the bottom edge is exactly the int maximum,
// so that place is kept.
void TestFormFile::places_data()
{
    QTest::addColumn<QByteArray>("place");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QRect>("placeTwips");
    QTest::newRow("ordinary") << QByteArray("120, 240, 3000, 750") << true << QRect(120, 240, 3000, 750);
    QTest::newRow("no size") << QByteArray("0, 0, 0, 0") << true << QRect(0, 0, 0, 0);
    QTest::newRow("largest size") << QByteArray("0, 0, 2147483647, 2147483647") << true
                                  << QRect(0, 0, most, most);
    QTest::newRow("far left and top")
        << QByteArray("-2147483648, -2147483648, 10, 10") << true << QRect(least, least, 10, 10);
    QTest::newRow("right edge past the range") << QByteArray("2147483647, 0, 2, 1") << false << QRect();
    QTest::newRow("bottom edge at the end of the range")
        << QByteArray("0, 1, 10, 2147483647") << true << QRect(QPoint(0, 1), QPoint(9, most));
    QTest::newRow("bottom edge past the range") << QByteArray("0, 2, 10, 2147483647") << false << QRect();
    QTest::newRow("largest everything")
        << QByteArray("2147483647, 2147483647, 2147483647, 2147483647") << false << QRect();
    QTest::newRow("negative width") << QByteArray("0, 0, -1, 10") << false << QRect();
    QTest::newRow("smallest height") << QByteArray("0, 0, 10, -2147483648") << false << QRect();
}

void TestFormFile::places()
{
    QFETCH(QByteArray, place);
    QFETCH(bool, read);
    QFETCH(QRect, placeTwips);
    const Result<FormFile> form = FormFile::fromJson(formWithPlace(place), QStringLiteral("form"));
    QCOMPARE(form.ok(), read);
    if (!read) {
        // A refused place names the control it belongs to in the error message.
        QVERIFY(form.error().message.contains(QLatin1String("Odometer1")));
        return;
    }
    QCOMPARE(form.value().controls().size(), 1);
    QCOMPARE(form.value().controls().first().placeTwips, placeTwips);
    // The place is written back as it was read.
    const Result<FormFile> again = FormFile::fromJson(form.value().toJson(), QStringLiteral("saved"));
    QVERIFY(again.ok());
    QCOMPARE(again.value().controls().first().placeTwips, placeTwips);
}

void TestFormFile::notRegularFiles_data()
{
    QTest::addColumn<zol::test::NonRegularFile>("kind");

    QTest::newRow("FIFO") << zol::test::NonRegularFile::Fifo;
    QTest::newRow("link to a FIFO") << zol::test::NonRegularFile::LinkToFifo;
    QTest::newRow("device") << zol::test::NonRegularFile::Device;
    QTest::newRow("link to a device") << zol::test::NonRegularFile::LinkToDevice;
}

// Builds each kind of special file, or a link to one, at the form path. Loading and saving must
// both refuse it with the same message, and saving must leave the path's kind as it was rather
// than replace it.
void TestFormFile::notRegularFiles()
{
    QFETCH(zol::test::NonRegularFile, kind);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("form.json"));
    const QString made = zol::test::makeNonRegularFile(kind, path);
    // makeNonRegularFile returns an empty string on success and a reason otherwise, which becomes
    // the failure text.
    QVERIFY2(made.isEmpty(), qPrintable(made));
    // Taken before the load and the save, so the last check can see that the save neither replaced
    // the file nor wrote into it.
    const QString before = zol::test::fileKind(path);

    const Result<FormFile> loaded = FormFile::load(path);
    QVERIFY(!loaded);
    QCOMPARE(loaded.error().message, QStringLiteral("%1: not a regular file").arg(path));
    const Status saved = FormFile().save(path);
    QVERIFY(!saved);
    QCOMPARE(saved.error().message, QStringLiteral("%1: not a regular file").arg(path));
    QCOMPARE(zol::test::fileKind(path), before);
}

void TestFormFile::fontWithoutSize()
{
    const QByteArray form
        = "{\"controls\": [{\"name\": \"Odometer1\", \"classId\": "
          "\"{691A0470-AD0C-4771-AF62-B24CCA3BBAEA}\", \"place\": [0, 0, 10, 10], "
          "\"properties\": {\"Font\": {\"font\": {\"name\": \"Arial\", \"size\": null}}}}]}";
    // The second argument heads the error message, followed by the control name and the property,
    // as the expected text shows; a null size is refused, not defaulted.
    const Result<FormFile> read = FormFile::fromJson(form, QStringLiteral("form"));
    QVERIFY(!read);
    QCOMPARE(read.error().message,
        QStringLiteral("form: Odometer1: Font: a font needs a size in points above 0, not null"));
}

QTEST_APPLESS_MAIN(TestFormFile)
#include "tst_formfile.moc"
