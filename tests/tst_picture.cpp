// SPDX-License-Identifier: LGPL-2.1-or-later
// Pictures loaded from files as the picture buttons load them: bitmap
// formats as they are, SVG documents and placeable Windows metafiles drawn
// once into an image of their own size at 96 pixels per inch, the
// metafiles by a helper process whose failures end only that process.

#include "formfile.h"
#include "metafileconverter.h"
#include "metafilewriter.h"
#include "picture.h"
#include "testsupport.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace zol;
using zol::test::MetafileWriter;

namespace {

// Colours are QRgb values with alpha in the top byte, so Red and Blue are fully opaque and
// Transparent has alpha zero; pixels read from images are compared against them through hex().
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Transparent = 0x00000000;

// Gives '#' and eight zero-padded lowercase hex digits, alpha first, so Red becomes "#ffff0000";
// comparing these strings makes a failing QCOMPARE print colours that can be read rather than raw
// integers.
QString hex(QRgb colour) { return QStringLiteral("#%1").arg(colour, 8, 16, QLatin1Char('0')); }

// A picture of 800 x 400 units at 480 units to the inch (160 x 80 pixels):
// a red square on the left, a blue circle on the right.
MetafileWriter clipart()
{
    // At 480 units to the inch and 96 pixels to the inch, five units make one pixel, so the
    // square's 400 units end at pixel 80 and the ellipse's box runs from pixel 80 to 160.
    MetafileWriter writer(800, 400, 480);
    writer.fillRectangle(QRect(0, 0, 400, 400), qRgb(255, 0, 0));
    writer.fillEllipse(QRect(400, 0, 400, 400), qRgb(0, 0, 255));
    return writer;
}

// The root declares both the SVG and the XLink namespaces, so content using xlink:href parses;
// rootAttributes go straight into the opening tag and may be empty, as the "no size" row of
// badSvg_data uses.
QByteArray svg(const QByteArray &rootAttributes, const QByteArray &content = {})
{
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        + rootAttributes + ">" + content + "</svg>\n";
}

// Sets an environment variable for the life of the object.
class ScopedVariable
{
public:
    // The old value and whether the variable existed are read before it is overwritten; qgetenv
    // alone returns an empty array both for an unset and for an empty variable, which m_wasSet
    // tells apart.
    ScopedVariable(const char *name, const QByteArray &value)
        : m_name(name)
        , m_old(qgetenv(name))
        , m_wasSet(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    // Puts back the earlier value if there was one, otherwise removes the variable, so a later
    // lookup finds it unset rather than set to an empty string.
    ~ScopedVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the string it points to must stay alive until the destructor
    // has run.
    const char *m_name;
    QByteArray m_old;
    bool m_wasSet;
};

// One value per way the helper process can go wrong; each row of helperFaultsEndOnlyTheHelper_data
// picks one, and the switch in that test builds the matching program.
enum class Helper { Crashes, Fails, Hangs, Floods, Missing };

// PNG bytes of a side x side picture of one colour.
QByteArray pngOf(int side, QRgb colour)
{
    // Different colours give different bytes, which the budget tests rely on: each call decodes as
    // a new picture unless its colour repeats an earlier one.
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

constexpr int budgetSide = 100;
// 100 x 100 pixels at four bytes each, 40000 bytes: the amount one decoded budgetSide picture is
// expected to add to Picture::decodedBytes().
constexpr qint64 budgetImageBytes = qint64(budgetSide) * budgetSide * 4;

// The budget of decoded pictures set for a test, and the default again after.
class BudgetOf
{
public:
    // The budget is set through a static call, so it applies to every picture decoded in the
    // process until the destructor runs.
    explicit BudgetOf(qint64 bytes) { zol::Picture::setDecodedBudget(bytes); }
    // Restores the default budget, converted from MiB to bytes, rather than the value in force
    // before the constructor; copying is deleted so the reset runs once for each budget set.
    ~BudgetOf() { zol::Picture::setDecodedBudget(zol::Picture::DefaultDecodedBudgetMiB * 1024 * 1024); }
    BudgetOf(const BudgetOf &) = delete;
    BudgetOf &operator=(const BudgetOf &) = delete;
};

} // namespace

// Registers Helper with the meta-type system, which QTest::addColumn<Helper> and QFETCH need to
// store the enum in a data row.
Q_DECLARE_METATYPE(Helper)

class TestPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void budgetOfDecodedPictures_data();
    void budgetOfDecodedPictures();
    void formAskingForMoreThanTheBudget();

    void bitmapFormats_data();
    void bitmapFormats();

    void svgOwnSize_data();
    void svgOwnSize();
    void svgDrawsInPixelsAt96Dpi();
    void svgLinksLoadNothing();
    void badSvg_data();
    void badSvg();

    void metafileLoads_data();
    void metafileLoads();
    void badMetafiles_data();
    void badMetafiles();
    void helperFaultsEndOnlyTheHelper_data();
    void helperFaultsEndOnlyTheHelper();
    void metafileHelperFaultIsThePictureError();

    void storedDataStaysBitmap();

private:
    QString write(const QString &name, const QByteArray &bytes);
    QString script(const QString &name, const QByteArray &body);

    // One temporary directory for the whole run; tests reuse names such as bad.svg and
    // clipart.wmf, so each write replaces the file an earlier test left there.
    QTemporaryDir m_dir;
};

// Every other test writes into m_dir, so a directory that could not be created stops the run here
// before anything else is tried.
void TestPicture::initTestCase() { QVERIFY(m_dir.isValid()); }

QString TestPicture::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    // qFatal ends the whole test process rather than failing one test, since no later step can run
    // without the file.
    if (!zol::test::writeFile(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A stand-in for the metafile helper: a shell script.
QString TestPicture::script(const QString &name, const QByteArray &body)
{
    // The first line makes the system run the file with the shell, so body is plain shell
    // commands.
    const QString path = write(name, "#!/bin/sh\n" + body + "\n");
    // Only the owner may read, write and execute; without the execute bit the converter could not
    // start the script.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

void TestPicture::bitmapFormats_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("name");

    QTest::newRow("BMP") << QByteArray("bmp") << QStringLiteral("picture.bmp");
    QTest::newRow("JPEG") << QByteArray("jpg") << QStringLiteral("picture.jpg");
    QTest::newRow("icon") << QByteArray("ico") << QStringLiteral("picture.ico");
    QTest::newRow("PNG") << QByteArray("png") << QStringLiteral("picture.png");
    // The content decides, not the name.
    QTest::newRow("PNG named .wmf") << QByteArray("png") << QStringLiteral("png-inside.wmf");
}

void TestPicture::bitmapFormats()
{
    QFETCH(QByteArray, format);
    QFETCH(QString, name);
    // Formats this Qt build cannot write are skipped rather than failed, since the file under test
    // could not be produced.
    if (!QImageWriter::supportedImageFormats().contains(format))
        QSKIP("Qt cannot write this format here");
    // Not square, so a width and height swapped anywhere on the way would fail the size check
    // below.
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(qRgb(30, 60, 90));
    const QString path = m_dir.filePath(name);
    QImageWriter writer(path, format);
    QVERIFY2(writer.write(image), qPrintable(writer.errorString()));

    // The file is loaded as the picture buttons load it; a bitmap must come back at its stored
    // size with no scaling.
    const Result<PicturePtr> picture = Picture::fromFile(path);
    // The ternary reads picture.error() only when the result failed, so a passing check never
    // touches the error.
    QVERIFY2(picture.ok(), picture.ok() ? "" : qPrintable(picture.error().message));
    QVERIFY(hasPicture(picture.value()));
    QCOMPARE(picture.value()->image().size(), QSize(7, 5));
}

void TestPicture::svgOwnSize_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<QSize>("size");

    QTest::newRow("pixels without unit") << QByteArray("width=\"40\" height=\"20\"") << QSize(40, 20);
    QTest::newRow("px") << QByteArray("width=\"40px\" height=\"20px\"") << QSize(40, 20);
    // Absolute units convert at 96 pixels to the inch: 1in gives 96 and 0.5in gives 48.
    QTest::newRow("inches at 96 dpi") << QByteArray("width=\"1in\" height=\"0.5in\"") << QSize(96, 48);
    // 2.54cm and 25.4mm are both exactly one inch, so both sides become 96 pixels.
    QTest::newRow("centimetres and millimetres")
        << QByteArray("width=\"2.54cm\" height=\"25.4mm\"") << QSize(96, 96);
    // 72pt is one inch, 96 pixels; 2pc is 24 points, a third of an inch, 32 pixels.
    QTest::newRow("points and picas") << QByteArray("width=\"72pt\" height=\"2pc\"") << QSize(96, 32);
    QTest::newRow("view box alone") << QByteArray("viewBox=\"0 0 30 10\"") << QSize(30, 10);
    // With one side given, the other follows the view box's proportions: 60 wide over a 30 x 10
    // box gives 60 * 10 / 30 = 20 high; the box's origin and its comma separators make no
    // difference.
    QTest::newRow("width and view box") << QByteArray("width=\"60\" viewBox=\"5,5,30,10\"") << QSize(60, 20);
    // Here the height is given: 5 high over a 30 x 10 box gives 5 * 30 / 10 = 15 wide.
    QTest::newRow("height and view box") << QByteArray("height=\"5\" viewBox=\"0 0 30 10\"") << QSize(15, 5);
    // Percentages have nothing to resolve against, so the view box's own 30 x 10 becomes the size.
    QTest::newRow("percentages take the view box")
        << QByteArray("width=\"100%\" height=\"100%\" viewBox=\"0 0 30 10\"") << QSize(30, 10);
    // Sizes round half to even: 10.5 gives 10 and 3.5 gives 4.
    QTest::newRow("halves to even") << QByteArray("width=\"10.5\" height=\"3.5\"") << QSize(10, 4);
    // A side never drops below one pixel, however small the given size.
    QTest::newRow("below a pixel") << QByteArray("width=\"0.2\" height=\"0.2\"") << QSize(1, 1);
}

void TestPicture::svgOwnSize()
{
    QFETCH(QByteArray, attributes);
    QFETCH(QSize, size);
    // The rect of 100% fills whatever size the attributes give, so every row draws something,
    // whatever size it comes to.
    const Result<PicturePtr> picture = Picture::fromFile(write(
        QStringLiteral("sized.svg"), svg(attributes, "<rect width=\"100%\" height=\"100%\" fill=\"red\"/>")));
    QVERIFY2(picture.ok(), picture.ok() ? "" : qPrintable(picture.error().message));
    QCOMPARE(picture.value()->image().size(), size);
}

void TestPicture::svgLinksLoadNothing()
{
    // A hyperlink loads nothing, so it is drawn like any group.
    const Result<PicturePtr> picture = Picture::fromFile(write(QStringLiteral("link.svg"),
        svg("width=\"4\" height=\"4\"",
            "<a xlink:href=\"https://example.org/\"><rect width=\"4\" height=\"4\" fill=\"red\"/></a>")));
    QVERIFY2(picture.ok(), picture.ok() ? "" : qPrintable(picture.error().message));
    // Pixel (2, 2) is the middle of the 4 x 4 picture; red there shows the group inside the link
    // was drawn.
    QCOMPARE(hex(picture.value()->image().pixel(2, 2)), hex(Red));
}

void TestPicture::svgDrawsInPixelsAt96Dpi()
{
    // Without a view box, user units are pixels of a 96 dpi inch: the blue
    // half starts at the inch's middle, pixel 48.
    const Result<PicturePtr> inch = Picture::fromFile(write(QStringLiteral("inch.svg"),
        svg("width=\"1in\" height=\"1in\"",
            "<rect x=\"48\" y=\"0\" width=\"48\" height=\"96\" fill=\"#0000ff\"/>")));
    QVERIFY2(inch.ok(), inch.ok() ? "" : qPrintable(inch.error().message));
    // Converted to ARGB32 so pixel() returns alpha and colour in one known layout, whatever format
    // the loader produced.
    const QImage image = inch.value()->image().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(96, 96));
    // Pixels 47 and 49 lie on either side of the edge at 48, so the check leaves out the edge
    // pixel itself.
    QCOMPARE(hex(image.pixel(47, 48)), hex(Transparent));
    QCOMPARE(hex(image.pixel(49, 48)), hex(Blue));
    QCOMPARE(hex(image.pixel(95, 95)), hex(Blue));

    // With a view box, the box fills the picture; what is not drawn stays transparent.
    const Result<PicturePtr> boxed = Picture::fromFile(write(QStringLiteral("boxed.svg"),
        svg("width=\"40\" height=\"20\" viewBox=\"0 0 4 2\"",
            "<rect width=\"2\" height=\"2\" fill=\"red\"/>")));
    QVERIFY2(boxed.ok(), boxed.ok() ? "" : qPrintable(boxed.error().message));
    const QImage halves = boxed.value()->image().convertToFormat(QImage::Format_ARGB32);
    // The 4 x 2 box is stretched over 40 x 20 pixels, ten to the unit, so the 2-unit rect covers
    // pixels 0 to 20: 18 is inside it and 22 outside.
    QCOMPARE(hex(halves.pixel(5, 10)), hex(Red));
    QCOMPARE(hex(halves.pixel(18, 10)), hex(Red));
    QCOMPARE(hex(halves.pixel(22, 10)), hex(Transparent));
}

void TestPicture::badSvg_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("reason");

    // Each row pairs a document with a word its error message must contain; badSvg checks that
    // word together with the file's path.
    QTest::newRow("not well-formed") << svg("width=\"4\" height=\"4\"", "<rect")
                                     << QStringLiteral("well-formed");
    QTest::newRow("no size") << svg("", "<rect width=\"4\" height=\"4\"/>") << QStringLiteral("no size");
    // A percentage width has nothing to resolve against without a view box, so no size can be
    // worked out.
    QTest::newRow("relative size, no view box")
        << svg("width=\"50%\" height=\"4\"") << QStringLiteral("no size");
    // Both the XLink form and the plain SVG 2 href form of an image link are refused, so no
    // outside file is read while drawing.
    QTest::newRow("linked image file") << svg("width=\"4\" height=\"4\"",
        "<image xlink:href=\"/usr/share/pixmaps/debian-logo.png\" width=\"4\" height=\"4\"/>")
                                       << QStringLiteral("outside file");
    QTest::newRow("linked image, SVG 2 href")
        << svg("width=\"4\" height=\"4\"", "<image href=\"picture.png\" width=\"4\" height=\"4\"/>")
        << QStringLiteral("outside file");
    // A document of 100000 x 100000 pixels, refused before any drawing is done.
    QTest::newRow("too large") << svg("width=\"100000\" height=\"100000\"") << QStringLiteral("too large");
    // Three hundred nested empty groups make a document that is well-formed and sized, failing
    // only for its depth.
    QByteArray deep;
    for (int i = 0; i < 300; ++i)
        deep += "<g>";
    for (int i = 0; i < 300; ++i)
        deep += "</g>";
    QTest::newRow("nested too deep") << svg("width=\"4\" height=\"4\"", deep) << QStringLiteral("nest");
}

void TestPicture::badSvg()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, reason);
    const QString path = write(QStringLiteral("bad.svg"), document);
    const Result<PicturePtr> picture = Picture::fromFile(path);
    // Every rejected document must report InvalidPicture with a message naming both the file's
    // path and the reason.
    QVERIFY(!picture.ok());
    QCOMPARE(picture.error().code, ErrorCode::InvalidPicture);
    QVERIFY2(picture.error().message.contains(path), qPrintable(picture.error().message));
    QVERIFY2(picture.error().message.contains(reason), qPrintable(picture.error().message));
}

void TestPicture::metafileLoads_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("clipart.wmf") << QStringLiteral("clipart.wmf");
    QTest::newRow("any name") << QStringLiteral("clipart.bin");
    // The file is written into m_dir under this name; a name beginning with dashes must load like
    // any other.
    QTest::newRow("name that looks like an option") << QStringLiteral("--help");
}

void TestPicture::metafileLoads()
{
    QFETCH(QString, name);
    // Without the converter program no metafile can load at all, so the test fails with setup
    // guidance instead of a load error.
    if (MetafileConverter().program().isEmpty())
        QFAIL("wmf2svg (Debian package libwmf-bin) is not installed; scripts/setup.sh installs it");
    // placeable() gives the metafile with its placeable header, which carries the size and the
    // units per inch used for the pixel size below.
    const Result<PicturePtr> picture = Picture::fromFile(write(name, clipart().placeable()));
    QVERIFY2(picture.ok(), picture.ok() ? "" : qPrintable(picture.error().message));
    const QImage image = picture.value()->image().convertToFormat(QImage::Format_ARGB32);
    // 800 x 400 units at 480 to the inch, at 96 pixels per inch.
    QCOMPARE(image.size(), QSize(160, 80));
    // (40, 40) is the middle of the red square spanning pixels 0 to 80, (5, 5) shows the square is
    // filled up to its corner, and (120, 40) is the circle's centre.
    QCOMPARE(hex(image.pixel(40, 40)), hex(Red));
    QCOMPARE(hex(image.pixel(5, 5)), hex(Red));
    QCOMPARE(hex(image.pixel(120, 40)), hex(Blue));
    // Outside the circle nothing is drawn.
    QCOMPARE(hex(image.pixel(82, 2)), hex(Transparent));
    // (82, 2) and (158, 77) lie about 53 pixels from the circle's centre at (120, 40), beyond its
    // 40-pixel radius, yet inside its bounding box.
    QCOMPARE(hex(image.pixel(158, 77)), hex(Transparent));
}

void TestPicture::badMetafiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QByteArray placeable = clipart().placeable();
    // plain() gives the metafile without the placeable header, which carries the size the loader
    // needs.
    QTest::newRow("no placeable header") << clipart().plain() << QStringLiteral("placeable header");
    // Twelve bytes are fewer than the 22-byte placeable header.
    QTest::newRow("header cut short") << placeable.left(12) << QStringLiteral("cut short");
    QByteArray noInch = placeable;
    // Zeroes the header's units-per-inch field, the two bytes at offsets 14 and 15, so no pixel
    // size can be worked out.
    noInch[14] = 0;
    noInch[15] = 0;
    QTest::newRow("no units per inch") << noInch << QStringLiteral("no size");
    // 32000 units at one unit to the inch make 32000 inches, 3072000 pixels a side at 96 dpi.
    MetafileWriter huge(32000, 32000, 1);
    QTest::newRow("too large") << huge.placeable() << QStringLiteral("too large");
    // A valid header, then records that are nothing of the kind.
    QTest::newRow("garbage records") << placeable.left(22) + QByteArray(200, '\xA5')
                                     << QStringLiteral("wmf2svg");
}

void TestPicture::badMetafiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString path = write(QStringLiteral("bad.wmf"), bytes);
    const Result<PicturePtr> picture = Picture::fromFile(path);
    QVERIFY(!picture.ok());
    QCOMPARE(picture.error().code, ErrorCode::InvalidPicture);
    QVERIFY2(picture.error().message.contains(path), qPrintable(picture.error().message));
    QVERIFY2(picture.error().message.contains(reason), qPrintable(picture.error().message));
}

void TestPicture::helperFaultsEndOnlyTheHelper_data()
{
    QTest::addColumn<Helper>("helper");
    QTest::addColumn<QString>("reason");

    QTest::newRow("crashes") << Helper::Crashes << QStringLiteral("crashed");
    // The expected texts repeat the script's exit status 3 and the limits set further down, 200 ms
    // and 65536 bytes.
    QTest::newRow("fails") << Helper::Fails << QStringLiteral("exit code 3");
    QTest::newRow("hangs") << Helper::Hangs << QStringLiteral("took longer than 200 ms");
    QTest::newRow("writes without end") << Helper::Floods << QStringLiteral("wrote more than 65536 bytes");
    QTest::newRow("missing") << Helper::Missing << QStringLiteral("cannot run");
}

void TestPicture::helperFaultsEndOnlyTheHelper()
{
    QFETCH(Helper, helper);
    QFETCH(QString, reason);
    // Built directly rather than reached through Picture::fromFile, so its program and limits can
    // be changed for this test alone.
    MetafileConverter converter;
    switch (helper) {
    case Helper::Crashes:
        // The shell sends itself a segmentation fault signal, so the process ends by a signal
        // rather than with an exit code.
        converter.setProgram(script(QStringLiteral("crashes"), "kill -SEGV $$"));
        break;
    case Helper::Fails:
        converter.setProgram(script(QStringLiteral("fails"), "exit 3"));
        break;
    // exec replaces the shell with sleep, so the process stopped at the time limit is the sleep
    // itself and no child is left running.
    case Helper::Hangs:
        // A helper that never ends, stopped at the time limit.
        converter.setProgram(script(QStringLiteral("hangs"), "exec sleep 600"));
        break;
    // yes prints its line without end, far past the output limit; exec again makes it the process
    // the converter watches.
    case Helper::Floods:
        converter.setProgram(script(QStringLiteral("floods"), "exec yes '<svg/>'"));
        break;
    case Helper::Missing:
        // A path in m_dir that nothing ever writes, so the converter cannot start it.
        converter.setProgram(m_dir.filePath(QStringLiteral("no-such-program")));
        break;
    }
    // The limits are in milliseconds and bytes, as the expected messages read them back.
    converter.setTimeLimit(200);
    converter.setOutputLimit(65536);
    const QString path = write(QStringLiteral("clipart.wmf"), clipart().placeable());
    // Only the failure matters here, so the SVG text is never turned into a picture.
    const Result<QByteArray> svg = converter.toSvg(path);
    QVERIFY(!svg.ok());
    QCOMPARE(svg.error().code, ErrorCode::InvalidPicture);
    QVERIFY2(svg.error().message.contains(reason), qPrintable(svg.error().message));
}

void TestPicture::metafileHelperFaultIsThePictureError()
{
    // What the helper makes passes the same checks as an SVG file.
    const QString outside = script(QStringLiteral("outside"),
        "echo '<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">"
        "<image href=\"/usr/share/pixmaps/debian-logo.png\" width=\"4\" height=\"4\"/></svg>'");
    const QString crashes = script(QStringLiteral("crashes"), "kill -SEGV $$");
    const QString path = write(QStringLiteral("clipart.wmf"), clipart().placeable());
    // Each pass sets the program variable for one helper; the ScopedVariable is destroyed at the
    // end of the pass, so the next pass and later tests see the earlier value.
    for (const QString &helper : { outside, crashes }) {
        const ScopedVariable variable(MetafileConverter::ProgramVariable, helper.toLocal8Bit());
        // fromFile finds the helper through the environment variable, so the first pass reaches
        // the image-link check on the helper's output and the second pass the crash.
        const Result<PicturePtr> picture = Picture::fromFile(path);
        QVERIFY(!picture.ok());
        QCOMPARE(picture.error().code, ErrorCode::InvalidPicture);
        // Whichever way the helper goes wrong, the error names the metafile the user chose, not
        // the helper.
        QVERIFY2(picture.error().message.contains(path), qPrintable(picture.error().message));
    }
}

void TestPicture::storedDataStaysBitmap()
{
    // Stores keep pictures as PNG; bytes of another kind of document are
    // not drawn from a store.
    const Result<PicturePtr> fromSvg = Picture::fromData(svg("width=\"4\" height=\"4\""));
    // SVG bytes given as data are refused outright rather than drawn.
    QVERIFY(!fromSvg.ok());
    QCOMPARE(fromSvg.error().code, ErrorCode::InvalidPicture);
    // A placeable metafile given as data is refused as well.
    const Result<PicturePtr> fromMetafile = Picture::fromData(clipart().placeable());
    QVERIFY(!fromMetafile.ok());

    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgb(1, 2, 3));
    // toPng() gives the stored form, and reading it back must keep the 3 x 2 size.
    const Result<PicturePtr> fromPng = Picture::fromData(Picture(image).toPng());
    QVERIFY(fromPng.ok());
    QCOMPARE(fromPng.value()->image().size(), QSize(3, 2));
}

void TestPicture::budgetOfDecodedPictures_data()
{
    QTest::addColumn<int>("distinct");
    QTest::addColumn<int>("sharedUses");
    QTest::addColumn<int>("refused");

    // A budget of three images of budgetSide x budgetSide.
    QTest::newRow("three distinct fit") << 3 << 0 << 0;
    // Each decoded picture beyond three is refused: four give one refusal, six give three.
    QTest::newRow("the fourth is refused") << 4 << 0 << 1;
    QTest::newRow("six, three refused") << 6 << 0 << 3;
    // Identical bytes return the picture already decoded, so twenty more uses add nothing to the
    // count.
    QTest::newRow("one picture used twenty times counts once") << 1 << 20 << 0;
    QTest::newRow("shared uses beside two distinct") << 3 << 20 << 0;
}

void TestPicture::budgetOfDecodedPictures()
{
    QFETCH(int, distinct);
    QFETCH(int, sharedUses);
    QFETCH(int, refused);

    // The budget is set relative to bytes already decoded in this process, since pictures from
    // earlier tests may still be counted.
    const qint64 before = Picture::decodedBytes();
    // Room for exactly three budgetSide pictures above what was already counted.
    BudgetOf budget(before + 3 * budgetImageBytes);
    QList<PicturePtr> held;
    QStringList refusals;
    for (int i = 0; i < distinct; ++i) {
        // qRgb(i, 0, 0) differs for every i, so each pass decodes a new picture; i = 0 is black,
        // the same colour as shared below.
        const Result<PicturePtr> picture = Picture::fromData(pngOf(budgetSide, qRgb(i, 0, 0)));
        // The result tests true when it holds a picture; a refused one leaves only its message.
        if (picture)
            held.append(picture.value());
        else
            refusals.append(picture.error().message);
    }
    // The same stored bytes again, as a store holding one picture in many
    // properties gives them: the first picture itself.
    const QByteArray shared = pngOf(budgetSide, qRgb(0, 0, 0));
    // Runs only when distinct is at least one, since each pass compares against held.first().
    for (int i = 0; i < sharedUses; ++i) {
        const Result<PicturePtr> picture = Picture::fromData(shared);
        QVERIFY(picture);
        // Comparing the pointers checks that the same object comes back, not just equal content.
        QCOMPARE(picture.value(), held.first());
        held.append(picture.value());
    }
    // Copies of one image count once as well.
    held.append(Picture::fromImage(held.first()->image()));

    // Every refusal must carry the same message, naming the refused picture's pixel size.
    QCOMPARE(refusals.size(), refused);
    for (const QString &message : std::as_const(refusals))
        QCOMPARE(message,
            QStringLiteral("Invalid picture: picture data: the picture is too large (100 x 100 pixels)"));
    // Only accepted pictures count: six distinct with three refused grow the count by 3 * 40000 =
    // 120000 bytes, and the shared uses and the fromImage copy add nothing.
    QCOMPARE(Picture::decodedBytes() - before, (distinct - refused) * budgetImageBytes);

    // What is let go makes room again.
    held.clear();
    // Clearing held drops the last references, so the count falls back to its value before the
    // test.
    QCOMPARE(Picture::decodedBytes(), before);
    // A new blue picture now fits under the same budget.
    QVERIFY(Picture::fromData(pngOf(budgetSide, qRgb(0, 0, 255))));
}

void TestPicture::formAskingForMoreThanTheBudget()
{
    // Two odometers of two pictures each, all four different, where the
    // budget holds three: the form loads, and one picture is refused.
    const qint64 before = Picture::decodedBytes();
    BudgetOf budget(before + 3 * budgetImageBytes);
    QJsonArray controls;
    // Two controls with two picture properties each; qRgb(c, p, 9) differs for every pair, so all
    // four decode separately.
    for (int c = 0; c < 2; ++c) {
        QJsonObject properties;
        for (int p = 0; p < 2; ++p)
            properties.insert(p == 0 ? QStringLiteral("BackPicture") : QStringLiteral("WheelPicture"),
                QJsonObject { { QStringLiteral("picture"),
                    QString::fromLatin1(pngOf(budgetSide, qRgb(c, p, 9)).toBase64()) } });
        controls.append(QJsonObject { { QStringLiteral("name"), QStringLiteral("ZerEzivu%1").arg(c + 1) },
            { QStringLiteral("classId"), QStringLiteral("{691A0470-AD0C-4771-AF62-B24CCA3BBAEA}") },
            { QStringLiteral("place"), QJsonArray { 0, c * 800, 3000, 700 } },
            { QStringLiteral("properties"), properties } });
    }
    const QByteArray json = QJsonDocument(QJsonObject { { QStringLiteral("controls"), controls } }).toJson();
    // The form loads despite the refusal; the over-budget property simply yields no picture.
    const Result<FormFile> form = FormFile::fromJson(json, QStringLiteral("form"));
    QVERIFY(form);
    int pictures = 0;
    for (const FormControl &control : form.value().controls()) {
        for (const QString &key : { QStringLiteral("BackPicture"), QStringLiteral("WheelPicture") })
            pictures += control.properties.value(key).toPicture().ok() ? 1 : 0;
    }
    // Three of the four properties hold a picture; which one was refused is not checked.
    QCOMPARE(pictures, 3);
    // The growth stays within the three pictures the budget allows.
    QVERIFY(Picture::decodedBytes() - before <= 3 * budgetImageBytes);
}

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
