// SPDX-License-Identifier: LGPL-2.1-or-later
#include "propertystore.h"
#include "testsupport.h"

#include <QBuffer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace zol;

// Registering Variant and Variant::Type with the meta-type system is what lets them serve as
// columns in the data-driven tests below, through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(zol::Variant)
Q_DECLARE_METATYPE(zol::Variant::Type)

namespace {

// The error number that the conversions below report when a Variant is asked for a kind of value
// it does not hold; malformedEntryFailsAlone and fontWithoutSize compare against it.
constexpr int TypeMismatch = 13;

template<typename T>
int errorNumber(const Result<T> &result)
{
    // Folds a Result into one number, 0 on success and the error's number otherwise, so that a
    // single QCOMPARE checks both that a call failed and how it failed.
    return result.ok() ? 0 : result.error().number();
}

// The store as it comes back from its file text.
PropertyStore throughJsonText(const PropertyStore &store)
{
    // Compact text is written and then parsed back, so each round trip covers what a saved file
    // would hold and not just the QJsonObject in memory; a parse failure stops the whole run with
    // qFatal, because no later check could mean anything.
    const QByteArray text = QJsonDocument(store.toJson()).toJson(QJsonDocument::Compact);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("store wrote invalid JSON: %s", text.constData());
    return PropertyStore::fromJson(document.object());
}

Variant fontVariant(const FontDescription &description)
{
    // Builds a Font from the description and wraps it, so font values can be written as one
    // expression in test rows.
    return Variant::fromFont(Font::create(description));
}

FontDescription fullFont()
{
    // Each field that the font rows of equalsDefault_data change is set here, so altering any one
    // of them yields a font that differs from this one.
    FontDescription d;
    d.name = QStringLiteral("DejaVu Serif");
    d.size = 12.5;
    d.weight = 800;
    d.italic = true;
    d.underline = true;
    d.strikethrough = true;
    d.charset = 2;
    return d;
}

QImage smallImage()
{
    // Six distinct colours in a 3 by 2 image, so a lost, swapped or mirrored pixel shows up in the
    // pixel-by-pixel comparisons.
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 255, 0));
    image.setPixel(2, 0, qRgb(0, 0, 255));
    image.setPixel(0, 1, qRgb(1, 2, 3));
    image.setPixel(1, 1, qRgb(255, 255, 255));
    image.setPixel(2, 1, qRgb(128, 64, 32));
    return image;
}

} // namespace

class TestPropertyStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readAbsentKeyGivesDefault();
    void keysIgnoreCase();
    void keysFoundAfterEdits_data();
    void keysFoundAfterEdits();
    void writeSkipsDefault();
    void equalsDefault_data();
    void equalsDefault();
    void jsonRoundTrip_data();
    void jsonRoundTrip();
    void jsonRoundTripPicture();
    void jsonRoundTripEmptyPicture();
    void jsonRoundTripFont();
    void longPictures_data();
    void longPictures();
    void malformedEntryFailsAlone_data();
    void malformedEntryFailsAlone();
    void loadErrorsNameTheFile_data();
    void loadErrorsNameTheFile();
    void saveAndLoad();
    void notRegularFiles_data();
    void notRegularFiles();
    void fontWithoutSize_data();
    void fontWithoutSize();
};

void TestPropertyStore::readAbsentKeyGivesDefault()
{
    // The store holds another key, so the default below comes from the key being absent and not
    // from the store being empty.
    PropertyStore store;
    store.set(QStringLiteral("Other"), Variant::fromInt32(1));

    const Result<Variant> value = store.read(QStringLiteral("DigitNum"), Variant::fromInt32(7));
    QVERIFY(value);
    QCOMPARE(value.value().type(), Variant::Type::Int32);
    // The default is returned as given, keeping its Int32 type.
    QCOMPARE(value.value().toInt32().value(), 7);
}

void TestPropertyStore::keysIgnoreCase()
{
    PropertyStore store;
    QVERIFY(store.write(QStringLiteral("DigitNum"), Variant::fromInt32(5), Variant::fromInt32(0)));
    // Written as "DigitNum" and read back as "digitnum": lookups ignore case.
    const Result<Variant> value = store.read(QStringLiteral("digitnum"), Variant::fromInt32(0));
    QVERIFY(value);
    QCOMPARE(value.value().toInt32().value(), 5);

    store.set(QStringLiteral("BackColor"), Variant::fromColor(0x00FF00));
    store.set(QStringLiteral("BACKCOLOR"), Variant::fromColor(0x8000000F));
    // The second set only replaces the first one's value, so the store still holds two entries,
    // DigitNum and BackColor, and the value is the later colour.
    QCOMPARE(store.size(), 2);
    QCOMPARE(store.value(QStringLiteral("backcolor")).toColor().value(), 0x8000000Fu);

    // Removal ignores case as well, and it leaves BackColor as the only entry.
    QVERIFY(store.remove(QStringLiteral("DIGITNUM")));
    QVERIFY(!store.contains(QStringLiteral("DigitNum")));
    QCOMPARE(store.size(), 1);
}

void TestPropertyStore::keysFoundAfterEdits_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QStringList>("kept");

    // Each row removes one of these four keys, spelled in another case. "Äpfel" checks that case
    // is ignored beyond ASCII, and the "none" row removes a key that was never set.
    const QStringList all { QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Äpfel"),
        QStringLiteral("Gamma") };
    QTest::newRow("first") << QStringLiteral("ALPHA") << all.mid(1);
    QTest::newRow("middle") << QStringLiteral("äPFEL") << QStringList { all[0], all[1], all[3] };
    QTest::newRow("last") << QStringLiteral("gamma") << all.mid(0, 3);
    QTest::newRow("none") << QStringLiteral("Delta") << all;
}

void TestPropertyStore::keysFoundAfterEdits()
{
    QFETCH(QString, removed);
    QFETCH(QStringList, kept);

    PropertyStore store;
    const QStringList names { QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Äpfel"),
        QStringLiteral("Gamma") };
    for (qsizetype i = 0; i < names.size(); ++i)
        store.set(names[i], Variant::fromInt32(qint32(i)));
    // remove reports true only when a key was really present, which is exactly when kept is
    // shorter than names; a second removal of the same key always reports false.
    QCOMPARE(store.remove(removed), kept.size() < names.size());
    QCOMPARE(store.remove(removed), false);

    // Every key left is found under any case, with its own value, in the
    // order the keys were set.
    QCOMPARE(store.keys(), kept);
    for (const QString &key : kept) {
        // Each key was set to its index in names, so "Beta" is expected to hold 1 and "Gamma" 3.
        const qint32 expected = qint32(names.indexOf(key));
        QCOMPARE(store.value(key.toUpper()).toInt32().value(), expected);
        QCOMPARE(store.value(key.toLower()).toInt32().value(), expected);
    }
    QVERIFY(!store.contains(removed));

    // A key set again after its removal comes last; setting it in another
    // case replaces its value and keeps its first spelling.
    store.set(removed, Variant::fromInt32(9));
    store.set(removed.toUpper(), Variant::fromInt32(10));
    QCOMPARE(store.keys(), kept + QStringList { removed });
    QCOMPARE(store.value(removed.toLower()).toInt32().value(), 10);
    // The key was set twice after its removal but is counted once.
    QCOMPARE(store.size(), kept.size() + 1);
}

void TestPropertyStore::writeSkipsDefault()
{
    PropertyStore store;
    // A value equal to its default is not stored at all.
    QVERIFY(store.write(QStringLiteral("Value"), Variant::fromInt32(0), Variant::fromInt32(0)));
    QVERIFY(!store.contains(QStringLiteral("Value")));

    QVERIFY(store.write(QStringLiteral("Value"), Variant::fromInt32(12), Variant::fromInt32(0)));
    QVERIFY(store.contains(QStringLiteral("Value")));

    // Writing the default again drops the earlier value, so the read gives the default.
    QVERIFY(store.write(QStringLiteral("value"), Variant::fromDouble(0.0), Variant::fromInt32(0)));
    // Double 0.0 equals the Int32 default 0, and the lowercase "value" matches the stored "Value",
    // so the entry is removed.
    QVERIFY(!store.contains(QStringLiteral("Value")));
    QVERIFY(store.isEmpty());

    // An empty picture is a value of its own, unlike no picture at all.
    QVERIFY(store.write(QStringLiteral("Picture"), Variant::fromPicture(Picture::createEmpty()),
        Variant::fromPicture(nullptr)));
    // The store keeps the entry because equalsDefault treats an empty picture and a null one as
    // different.
    QVERIFY(store.contains(QStringLiteral("Picture")));
}

void TestPropertyStore::equalsDefault_data()
{
    // Each row gives a value, the default it is compared against, and whether equalsDefault should
    // call them equal.
    QTest::addColumn<Variant>("value");
    QTest::addColumn<Variant>("defaultValue");
    QTest::addColumn<bool>("equal");

    // Numbers are compared by value across their types: Int32 5 matches Double 5.0.
    QTest::newRow("int32 5, double 5") << Variant::fromInt32(5) << Variant::fromDouble(5.0) << true;
    // Despite the row's name, the default here is a UInt32 5, and it matches an Int16 5.
    QTest::newRow("int16 5, colour 5") << Variant::fromInt16(5) << Variant::fromUInt32(5) << true;
    // The double is not rounded before comparing, so 5.4 differs from 5.
    QTest::newRow("double 5.4, int32 5") << Variant::fromDouble(5.4) << Variant::fromInt32(5) << false;
    QTest::newRow("int32 5, int32 6") << Variant::fromInt32(5) << Variant::fromInt32(6) << false;
    // 0x8000000F as unsigned is 2147483663, and its bit pattern read as signed 32-bit is
    // -2147483633. The two are still unequal, so the comparison goes by numeric value and not by
    // bits.
    QTest::newRow("colour 0x8000000F, int32 -2147483633")
        << Variant::fromColor(0x8000000F) << Variant::fromInt32(-2147483633) << false;

    QTest::newRow("true, true") << Variant::fromBool(true) << Variant::fromBool(true) << true;
    QTest::newRow("false, true") << Variant::fromBool(false) << Variant::fromBool(true) << false;
    // A boolean false matches a numeric 0.
    QTest::newRow("false, int16 0") << Variant::fromBool(false) << Variant::fromInt16(0) << true;

    QTest::newRow("same text") << Variant::fromString(QStringLiteral("x"))
                               << Variant::fromString(QStringLiteral("x")) << true;
    QTest::newRow("other text") << Variant::fromString(QStringLiteral("x"))
                                << Variant::fromString(QStringLiteral("y")) << false;

    // One picture object is shared between rows, so the "same picture object" row compares a
    // pointer with itself.
    const PicturePtr picture = Picture::fromImage(smallImage());
    QTest::newRow("no picture, no picture")
        << Variant::fromPicture(nullptr) << Variant::fromPicture(nullptr) << true;
    // A null picture counts as equal to a Variant holding nothing at all.
    QTest::newRow("no picture, empty variant") << Variant::fromPicture(nullptr) << Variant() << true;
    // An empty picture and no picture differ in both orders of the arguments.
    QTest::newRow("empty picture, no picture")
        << Variant::fromPicture(Picture::createEmpty()) << Variant::fromPicture(nullptr) << false;
    QTest::newRow("no picture, empty picture")
        << Variant::fromPicture(nullptr) << Variant::fromPicture(Picture::createEmpty()) << false;
    QTest::newRow("picture, no picture")
        << Variant::fromPicture(picture) << Variant::fromPicture(nullptr) << false;
    QTest::newRow("same picture object")
        << Variant::fromPicture(picture) << Variant::fromPicture(picture) << true;

    const FontDescription base = fullFont();
    // The two Font objects are created separately from the same description, so fonts compare
    // equal by their attributes.
    QTest::newRow("fonts with equal attributes") << fontVariant(base) << fontVariant(base) << true;
    // Copies the full description, applies one change, and adds a row that expects the changed
    // font to differ from the unchanged default.
    const auto differing = [&](const char *name, auto change) {
        FontDescription other = base;
        change(other);
        QTest::newRow(name) << fontVariant(other) << fontVariant(base) << false;
    };
    differing("font name differs", [](FontDescription &d) { d.name = QStringLiteral("DejaVu Sans"); });
    differing("font size differs", [](FontDescription &d) { d.size = 12.0; });
    differing("font weight differs", [](FontDescription &d) { d.weight = FontDescription::BoldWeight; });
    differing("font italic differs", [](FontDescription &d) { d.italic = false; });
    differing("font underline differs", [](FontDescription &d) { d.underline = false; });
    differing("font strikethrough differs", [](FontDescription &d) { d.strikethrough = false; });
    differing("font charset differs", [](FontDescription &d) { d.charset = 0; });
}

void TestPropertyStore::equalsDefault()
{
    QFETCH(Variant, value);
    QFETCH(Variant, defaultValue);
    QFETCH(bool, equal);

    // equalsDefault is called without a store, as a static function of the two values alone.
    QCOMPARE(PropertyStore::equalsDefault(value, defaultValue), equal);
}

void TestPropertyStore::jsonRoundTrip_data()
{
    QTest::addColumn<Variant>("value");
    // readType is the type the value has after the trip through JSON text, which need not be the
    // type it was set with.
    QTest::addColumn<Variant::Type>("readType");

    QTest::newRow("int32") << Variant::fromInt32(42) << Variant::Type::Int32;
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int, so negating
    // it would not give an int; this is the smallest Int32.
    QTest::newRow("negative int32") << Variant::fromInt32(-2147483647 - 1) << Variant::Type::Int32;
    // An Int16 comes back as Int32, so the == check in jsonRoundTrip must hold between two
    // different types.
    QTest::newRow("int16") << Variant::fromInt16(-1) << Variant::Type::Int32;
    // 0x8000000F is above the Int32 maximum and comes back as UInt32, as does 0xFFFFFFFF in the
    // next row.
    QTest::newRow("system colour") << Variant::fromColor(0x8000000F) << Variant::Type::UInt32;
    QTest::newRow("largest colour") << Variant::fromColor(0xFFFFFFFF) << Variant::Type::UInt32;
    QTest::newRow("0.1") << Variant::fromDouble(0.1) << Variant::Type::Double;
    QTest::newRow("1e300") << Variant::fromDouble(1e300) << Variant::Type::Double;
    QTest::newRow("-2.5") << Variant::fromDouble(-2.5) << Variant::Type::Double;
    QTest::newRow("true") << Variant::fromBool(true) << Variant::Type::Bool;
    QTest::newRow("false") << Variant::fromBool(false) << Variant::Type::Bool;
    // Non-ASCII text and embedded double quotes must survive JSON escaping.
    QTest::newRow("text") << Variant::fromString(QStringLiteral("h\u00e9llo \"x\"")) << Variant::Type::String;
    // Text that looks like a number stays a string and is not read back as Int32.
    QTest::newRow("numeric text stays text")
        << Variant::fromString(QStringLiteral("12")) << Variant::Type::String;
}

void TestPropertyStore::jsonRoundTrip()
{
    QFETCH(Variant, value);
    QFETCH(Variant::Type, readType);

    PropertyStore store;
    store.set(QStringLiteral("Key"), value);
    const PropertyStore back = throughJsonText(store);

    // Exactly one key comes back, spelled as it was set.
    QCOMPARE(back.keys(), QStringList { QStringLiteral("Key") });
    const Variant read = back.value(QStringLiteral("Key"));
    QCOMPARE(read.type(), readType);
    // On failure, the message shows the value read back as text, or "?" when it has no text form.
    QVERIFY2(read == value, qPrintable(read.toString().valueOr(QStringLiteral("?"))));
}

void TestPropertyStore::jsonRoundTripPicture()
{
    const QImage image = smallImage();
    PropertyStore store;
    store.set(QStringLiteral("Picture"), Variant::fromPicture(Picture::fromImage(image)));

    const Result<PicturePtr> read = throughJsonText(store).value(QStringLiteral("Picture")).toPicture();
    QVERIFY(read);
    QVERIFY(hasPicture(read.value()));
    // Both images are converted to RGB32, so only pixel colours are compared and not the storage
    // format of the decoded image.
    const QImage back = read.value()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(back.size(), image.size());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(back.pixel(x, y), image.pixel(x, y));
    }
}

void TestPropertyStore::jsonRoundTripEmptyPicture()
{
    PropertyStore store;
    store.set(QStringLiteral("Picture"), Variant::fromPicture(Picture::createEmpty()));

    const QJsonObject json = store.toJson();
    // An empty picture is written as an object whose "picture" member holds empty text.
    QCOMPARE(json.value(QLatin1String("Picture")).toObject(),
        QJsonObject({ { QLatin1String("picture"), QString() } }));

    const Result<PicturePtr> read
        = PropertyStore::fromJson(json).value(QStringLiteral("Picture")).toPicture();
    QVERIFY(read);
    // Reading that object gives a non-null picture that is empty, not the missing picture that a
    // null PicturePtr stands for.
    QVERIFY(read.value());
    QVERIFY(read.value()->isEmpty());
}

void TestPropertyStore::jsonRoundTripFont()
{
    PropertyStore store;
    store.set(QStringLiteral("Font"), fontVariant(fullFont()));

    const Result<FontPtr> read = throughJsonText(store).value(QStringLiteral("Font")).toFont();
    QVERIFY(read);
    // Name, size and weight are checked one by one so that a failure names the attribute; the
    // comparison of the whole description then covers the rest.
    QCOMPARE(read.value()->name(), fullFont().name);
    QCOMPARE(read.value()->size(), fullFont().size);
    QCOMPARE(read.value()->weight(), fullFont().weight);
    QVERIFY(read.value()->description() == fullFont());
}

void TestPropertyStore::longPictures_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("loads");
    // The rows sit at Picture::MaxSide and one past it, along each axis; the last row uses width
    // 2, so its height alone exceeds the limit.
    QTest::newRow("a million pixels wide") << QSize(Picture::MaxSide, 1) << true;
    QTest::newRow("a million pixels high") << QSize(1, Picture::MaxSide) << true;
    QTest::newRow("one pixel wider") << QSize(Picture::MaxSide + 1, 1) << false;
    QTest::newRow("one pixel higher") << QSize(2, Picture::MaxSide + 1) << false;
}

void TestPropertyStore::longPictures()
{
    QFETCH(QSize, size);
    QFETCH(bool, loads);
    // A BMP can hold what a PNG cannot: a picture that loads must save and
    // read back as itself, not as an empty picture.
    QImage image(size, QImage::Format_RGB32);
    // One solid colour throughout, so the final comparison of whole images catches any lost row or
    // column.
    image.fill(qRgb(10, 200, 30));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(image.save(&buffer, "BMP"));
    // The entry is built as a file would hold it, base64 BMP under "picture", so reading starts
    // from stored JSON and not from set().
    const QJsonObject stored { { QStringLiteral("Picture"),
        QJsonObject { { QStringLiteral("picture"), QString::fromLatin1(bmp.toBase64()) } } } };

    const PropertyStore store = PropertyStore::fromJson(stored);
    const Result<PicturePtr> picture = store.value(QStringLiteral("Picture")).toPicture();
    // The conversion succeeds only for sizes within MaxSide.
    QCOMPARE(picture.ok(), loads);
    if (!loads)
        return;
    // The loaded picture goes through JSON text once more, so what is written for it must read
    // back as a picture.
    const PicturePtr back = throughJsonText(store).value(QStringLiteral("Picture")).toPicture().value();
    QVERIFY(hasPicture(back));
    QCOMPARE(back->image().convertToFormat(QImage::Format_RGB32), image);
}

void TestPropertyStore::malformedEntryFailsAlone_data()
{
    // Each row is the JSON value of the "Bad" entry; none of them has a form that the store reads
    // as a typed value.
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("picture that is not PNG") << QByteArray(R"({"picture": "!!!notbase64png"})");
    QTest::newRow("picture that is not text") << QByteArray(R"({"picture": 5})");
    QTest::newRow("array") << QByteArray(R"([1, 2])");
    QTest::newRow("array of one number") << QByteArray(R"([5])");
    QTest::newRow("font without a name") << QByteArray(R"({"font": {"size": 9}})");
    QTest::newRow("unknown object") << QByteArray(R"({"colour": 5})");
}

void TestPropertyStore::malformedEntryFailsAlone()
{
    QFETCH(QByteArray, json);

    // The bad entry sits between well-formed ones, so entries both before and after it are
    // checked.
    const QByteArray text = R"({"Before": 3, "Bad": )" + json + R"(, "Good": {"picture": ""}, "Zed": 7})";
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);

    const PropertyStore store = PropertyStore::fromJson(document.object());
    // All four entries are kept, including the bad one; a malformed entry is not dropped.
    QCOMPARE(store.size(), 4);

    const Variant bad = store.value(QStringLiteral("Bad"));
    // Every conversion of the bad entry fails with the type-mismatch number, rather than producing
    // some default value.
    QCOMPARE(errorNumber(bad.toInt32()), TypeMismatch);
    QCOMPARE(errorNumber(bad.toPicture()), TypeMismatch);
    QCOMPARE(errorNumber(bad.toFont()), TypeMismatch);

    QCOMPARE(store.value(QStringLiteral("Before")).toInt32().value(), 3);
    QCOMPARE(store.value(QStringLiteral("Zed")).toInt32().value(), 7);
    const Result<PicturePtr> good = store.value(QStringLiteral("Good")).toPicture();
    // The neighbouring empty picture still reads as a non-null, empty picture.
    QVERIFY(good && good.value() && good.value()->isEmpty());
}

void TestPropertyStore::loadErrorsNameTheFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");

    // The three ways a load can fail: no file, text that is not JSON, and JSON whose top level is
    // an array rather than an object.
    QTest::newRow("missing file") << false << QByteArray();
    QTest::newRow("invalid JSON") << true << QByteArray(R"({"Value": 1,)");
    QTest::newRow("JSON array") << true << QByteArray(R"([{"Value": 1}])");
}

void TestPropertyStore::loadErrorsNameTheFile()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The temporary directory and the file in it are removed when dir goes out of scope.
    const QString path = dir.filePath(QStringLiteral("control.zps"));
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is closed when the block ends, before load opens it.
        file.write(content);
    }

    const Result<PropertyStore> loaded = PropertyStore::load(path);
    QVERIFY(!loaded);
    // The error message must contain the full path, whichever way the load failed.
    QVERIFY2(loaded.error().message.contains(path), qPrintable(loaded.error().message));
}

void TestPropertyStore::saveAndLoad()
{
    QImage image = smallImage();
    PropertyStore store;
    // One entry of each kind of value the store holds, so a single save and load covers every
    // writer and reader.
    store.set(QStringLiteral("DigitNum"), Variant::fromInt32(6));
    store.set(QStringLiteral("BackColor"), Variant::fromColor(0x8000000F));
    store.set(QStringLiteral("Speed"), Variant::fromDouble(0.1));
    store.set(QStringLiteral("AutoSize"), Variant::fromBool(false));
    store.set(QStringLiteral("Format"), Variant::fromString(QStringLiteral("0.00")));
    store.set(QStringLiteral("Picture"), Variant::fromPicture(Picture::fromImage(image)));
    store.set(QStringLiteral("Font"), fontVariant(fullFont()));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("control.zps"));
    const Status saved = store.saveTo(path);
    QVERIFY2(saved, qPrintable(saved.error().message));

    const Result<PropertyStore> loaded = PropertyStore::load(path);
    QVERIFY2(loaded, qPrintable(loaded.ok() ? QString() : loaded.error().message));
    const PropertyStore &back = loaded.value();

    QStringList keys = back.keys();
    QStringList expectedKeys = store.keys();
    // Both lists are sorted, so the comparison does not depend on the key order a loaded file
    // gives.
    keys.sort();
    expectedKeys.sort();
    QCOMPARE(keys, expectedKeys);

    QCOMPARE(back.value(QStringLiteral("DigitNum")).toInt32().value(), 6);
    // The colour's type survives the file, and not only its bits.
    QCOMPARE(back.value(QStringLiteral("BackColor")).type(), Variant::Type::UInt32);
    QCOMPARE(back.value(QStringLiteral("BackColor")).toColor().value(), 0x8000000Fu);
    // An exact == rather than a fuzzy compare: 0.1 must come back bit for bit.
    QVERIFY(back.value(QStringLiteral("Speed")).toDouble().value() == 0.1);
    QVERIFY(back.value(QStringLiteral("AutoSize")) == Variant::fromBool(false));
    QCOMPARE(back.value(QStringLiteral("Format")).toString().value(), QStringLiteral("0.00"));
    const PicturePtr picture = back.value(QStringLiteral("Picture")).toPicture().value();
    QVERIFY(hasPicture(picture));
    QCOMPARE(picture->image().convertToFormat(QImage::Format_RGB32), image);
    QVERIFY(back.value(QStringLiteral("Font")).toFont().value()->description() == fullFont());
}

void TestPropertyStore::notRegularFiles_data()
{
    // NonRegularFile and the helpers used below come from testsupport.h.
    QTest::addColumn<zol::test::NonRegularFile>("kind");

    QTest::newRow("FIFO") << zol::test::NonRegularFile::Fifo;
    QTest::newRow("link to a FIFO") << zol::test::NonRegularFile::LinkToFifo;
    QTest::newRow("device") << zol::test::NonRegularFile::Device;
    QTest::newRow("link to a device") << zol::test::NonRegularFile::LinkToDevice;
}

void TestPropertyStore::notRegularFiles()
{
    QFETCH(zol::test::NonRegularFile, kind);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("control.json"));
    const QString made = zol::test::makeNonRegularFile(kind, path);
    // The helper returns empty text on success; otherwise its text becomes the failure message.
    QVERIFY2(made.isEmpty(), qPrintable(made));
    // The file's kind is recorded so the end of the test can check that the save did not replace
    // it.
    const QString before = zol::test::fileKind(path);

    // Read without waiting for a writer of the FIFO; neither read nor
    // replaced.
    const Result<PropertyStore> loaded = PropertyStore::load(path);
    QVERIFY(!loaded);
    // The exact message, naming the path and the reason.
    QCOMPARE(loaded.error().message, QStringLiteral("cannot open %1: not a regular file").arg(path));
    PropertyStore store;
    store.set(QStringLiteral("DigitNum"), Variant::fromInt32(6));
    // Saving onto the same path is refused in the same way, with its own message.
    const Status saved = store.saveTo(path);
    QVERIFY(!saved);
    QCOMPARE(saved.error().message, QStringLiteral("cannot write %1: not a regular file").arg(path));
    // The path is still the same kind of file, so saveTo neither replaced the FIFO or device nor
    // followed the link to overwrite its target.
    QCOMPARE(zol::test::fileKind(path), before);
}

void TestPropertyStore::fontWithoutSize_data()
{
    // size is a JSON fragment put in front of "name", and told is how the error message quotes the
    // size it rejected.
    QTest::addColumn<QByteArray>("size");
    QTest::addColumn<QString>("told");

    // What a size that is not a finite number was saved as, and sizes that
    // give no font either.
    QTest::newRow("null") << QByteArray(R"("size": null, )") << QStringLiteral("null");
    QTest::newRow("zero") << QByteArray(R"("size": 0, )") << QStringLiteral("0");
    QTest::newRow("negative") << QByteArray(R"("size": -3, )") << QStringLiteral("-3");
    QTest::newRow("text") << QByteArray(R"("size": "9", )") << QStringLiteral("\"9\"");
    // A missing size is reported the same way as an explicit null.
    QTest::newRow("missing") << QByteArray() << QStringLiteral("null");
}

void TestPropertyStore::fontWithoutSize()
{
    QFETCH(QByteArray, size);
    QFETCH(QString, told);

    // The font entry follows a valid one, so the parse checks the whole text, and fromJson below
    // can show how each entry fares alone.
    const QByteArray json = R"({"DigitNum": 6, "Font": {"font": {)" + size + R"("name": "Arial"}}})";
    // parse fails as a whole, and its message names the file given here and the key of the bad
    // entry.
    const Result<PropertyStore> parsed = PropertyStore::parse(json, QStringLiteral("store.json"));
    QVERIFY(!parsed);
    QCOMPARE(parsed.error().message,
        QStringLiteral("store.json: Font: a font needs a size in points above 0, not ") + told);

    // Taken apart entry by entry, the font alone fails to read: it never
    // turns into some default font.
    const PropertyStore store = PropertyStore::fromJson(QJsonDocument::fromJson(json).object());
    // The font entry alone fails with the type-mismatch number, while DigitNum next to it still
    // reads as 6.
    QCOMPARE(errorNumber(store.value(QStringLiteral("Font")).toFont()), TypeMismatch);
    QCOMPARE(store.value(QStringLiteral("DigitNum")).toInt32().value(), 6);
}

// QTEST_MAIN provides main, which runs each private slot with each of its data rows.
QTEST_MAIN(TestPropertyStore)
#include "tst_propertystore.moc"
