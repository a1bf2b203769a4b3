// SPDX-License-Identifier: LGPL-2.1-or-later
// Writes the seed corpora of the property store and form file targets:
// stores and forms as hosts save them, and stored sets that nobody here
// wrote: wrong types, huge and tiny numbers, deep nesting, pictures that are
// not base64 or not pictures, pictures that claim huge dimensions, odd fonts
// and places. Run by hand when the corpora need remaking:
//   build/bin/fuzz_makejsoncorpus fuzz/corpus

#include "zerezivuids.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <array>
#include <cstdio>

namespace {

// Nesting at Qt's JSON limit and just past it.
constexpr int deepestNesting = 1024;

// The control's class id with braces and in upper case; every control below that should load
// carries it in this form.
const QString classId = zerezivu::ControlClassId.toString(QUuid::WithBraces).toUpper();

// CRC-32 as PNG chunks use it, bit by bit over the reflected polynomial 0xEDB88320. The expression
// 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
// XORed in only then, without a branch: for crc = 1 the mask is 0xFFFFFFFF.
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Overwrites four existing bytes from at, highest byte first: 0x01020304 is written as 01 02 03
// 04. It never grows the array, so at + 3 must lie inside it.
void putBigEndian(QByteArray &bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (24 - 8 * i)) & 0xFF);
}

// Overwrites size existing bytes from at, lowest byte first: 0x0102 with size 2 is written as 02
// 01.
void putLittleEndian(QByteArray &bytes, qsizetype at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// The QBuffer writes into bytes, so the whole file in the given format ends up in memory; the
// result of save is not checked.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A 6 x 4 picture with three kinds of pixel: the left half opaque red, the top right 3 x 2
// half-transparent blue, the bottom right left transparent, so every encoded picture carries
// alpha.
QImage smallImage()
{
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(0, 0, 3, 4, QColor(200, 30, 30));
    painter.fillRect(3, 0, 3, 2, QColor(30, 30, 200, 128));
    return image;
}

// A PNG whose header claims the given size; the pixel data is the small image's.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = encoded(smallImage(), "PNG");
    // Signature (8), IHDR length (4), "IHDR" at 12, width at 16, height at 20,
    // the header's CRC over "IHDR" and its 13 bytes at 29.
    putBigEndian(png, 16, width);
    // The chunk CRC covers the type and the data, 4 + 13 = 17 bytes from offset 12, and sits right
    // after them at 12 + 17 = 29; without it a decoder could refuse the header before reading the
    // claimed size. The pixel data stays that of a 6 x 4 image.
    putBigEndian(png, 20, height);
    putBigEndian(png, 29, crc32(png.mid(12, 17)));
    return png;
}

// A BMP whose header claims the given size.
QByteArray bmpClaiming(qint32 width, qint32 height)
{
    QByteArray bmp = encoded(smallImage(), "BMP");
    // In the BMP info header the width and height are signed 32-bit values at offsets 18 and 22; a
    // negative height there means rows stored top down.
    putLittleEndian(bmp, 18, quint32(width), 4);
    putLittleEndian(bmp, 22, quint32(height), 4);
    return bmp;
}

// A GIF whose screen and image claim the given size.
QByteArray gifClaiming(quint16 width, quint16 height)
{
    QByteArray gif("GIF89a");
    gif += QByteArray(7, '\0');
    // The logical screen's width and height are 16-bit fields at offsets 6 and 8, right after the
    // six signature bytes, so 65535 is the most either can claim.
    putLittleEndian(gif, 6, width, 2);
    putLittleEndian(gif, 8, height, 2);
    gif[10] = char(0x80); // global colour table of 2 entries
    gif += QByteArray::fromHex("000000FFFFFF");
    // Ten bytes for the image descriptor: the ',' separator, left and top, then width at size - 5
    // and height at size - 3, then a flags byte left zero.
    gif += QByteArray(10, '\0');
    gif[gif.size() - 10] = ',';
    putLittleEndian(gif, gif.size() - 5, width, 2);
    putLittleEndian(gif, gif.size() - 3, height, 2);
    gif += QByteArray::fromHex("02024C01003B");
    return gif;
}

// A picture value is an object whose "picture" member holds the encoded file as base64 text.
QJsonObject picture(const QByteArray &bytes)
{
    return QJsonObject { { QStringLiteral("picture"), QString::fromLatin1(bytes.toBase64()) } };
}

// Puts the text in as it stands, for strings that base64 encoding could not produce.
QJsonObject pictureText(const QString &text) { return QJsonObject { { QStringLiteral("picture"), text } }; }

QJsonObject font(const QJsonObject &attributes)
{
    return QJsonObject { { QStringLiteral("font"), attributes } };
}

QJsonObject ordinaryFont()
{
    return QJsonObject { { QStringLiteral("name"), QStringLiteral("DejaVu Sans") },
        { QStringLiteral("size"), 9.75 }, { QStringLiteral("weight"), 700 }, { QStringLiteral("bold"), true },
        { QStringLiteral("italic"), false }, { QStringLiteral("underline"), true },
        { QStringLiteral("strikethrough"), false }, { QStringLiteral("charset"), 134 } };
}

// A set as the control saves it after a few changes.
QJsonObject ordinaryStore()
{
    // BackColor and the other colours are cast to double because values such as 0x8000000F do not
    // fit a signed int, and JSON numbers are doubles anyway.
    return QJsonObject {
        { QStringLiteral("_ExtentX"), 5292 },
        { QStringLiteral("_ExtentY"), 1323 },
        { QStringLiteral("BackColor"), double(0x8000000F) },
        { QStringLiteral("Font"), font(ordinaryFont()) },
        { QStringLiteral("Value"), 1234.5 },
        { QStringLiteral("Decimals"), 2 },
        { QStringLiteral("DigitNum"), 8 },
        { QStringLiteral("DigitColor"), double(0x00FFFFFF) },
        { QStringLiteral("WheelColor"), double(0x00800000) },
        { QStringLiteral("DecayEnabled"), true },
        { QStringLiteral("DecayRate"), 50 },
        { QStringLiteral("DecayStep"), 4 },
        { QStringLiteral("WheelStep"), 3 },
        { QStringLiteral("ResetEnabled"), true },
        { QStringLiteral("ResetColor"), double(0x0000FF00) },
        { QStringLiteral("BorderWidth"), 3 },
        { QStringLiteral("InLineStyle"), 1 },
        { QStringLiteral("MousePointer"), 2 },
    };
}

QJsonObject picturesStore()
{
    const QByteArray png = encoded(smallImage(), "PNG");
    // The wheel picture is the small image stretched to 20 x 400, and the reset picture is a BMP
    // rather than a PNG.
    return QJsonObject {
        { QStringLiteral("BackPicture"), picture(png) },
        { QStringLiteral("WheelPicture"), picture(encoded(smallImage().scaled(20, 400), "PNG")) },
        { QStringLiteral("ResetPicture"), picture(encoded(smallImage(), "BMP")) },
        { QStringLiteral("MouseIcon"), picture(png) },
        { QStringLiteral("MousePointer"), 99 },
        { QStringLiteral("DigitStyle"), 2 },
        { QStringLiteral("DigitShape"), 1 },
    };
}

// The property names that everyProperty and wrongTypes fill; only wrongTypes uses the bool list.
const std::array intProperties { "BorderWidth", "InLineStyle", "OutLineStyle", "InLineWidth", "OutLineWidth",
    "DigitNum", "WheelLibrary", "DigitHeight", "DigitSeparation", "DigitWidth", "DigitShape", "DecayStep",
    "WheelStep", "DecayRate", "DigitStyle", "MousePointer", "_ExtentX", "_ExtentY" };
const std::array colorProperties { "BorderColor", "BorderLight", "BorderShadow", "DigitColor", "WheelColor",
    "BackColor", "ResetColor" };
const std::array boolProperties { "AutoRedraw", "Enabled", "DecayEnabled", "ResetEnabled" };

// Sets every int and colour property and Value to the one value given. Decimals stays at 2, so an
// extreme Value is still shown with a fixed number of decimals, and the bool properties are left
// out.
QJsonObject everyProperty(const QJsonValue &value)
{
    QJsonObject store;
    for (const char *name : intProperties)
        store.insert(QLatin1String(name), value);
    for (const char *name : colorProperties)
        store.insert(QLatin1String(name), value);
    store.insert(QStringLiteral("Value"), value);
    store.insert(QStringLiteral("Decimals"), 2);
    return store;
}

// Gives each property a value of a type it does not take. The index i runs on across the three
// lists, so each list starts at a different wrong value: the 18 ints use i = 0 to 17, BorderColor
// gets i = 18, 18 % 5 = 3, the object {"x": 1}, and AutoRedraw gets i = 25, 25 % 5 = 0, the string
// "12".
QJsonObject wrongTypes()
{
    QJsonObject store;
    const QJsonArray wrong { QStringLiteral("12"), true, QJsonArray { 1, 2 },
        QJsonObject { { QStringLiteral("x"), 1 } }, QJsonValue(QJsonValue::Null) };
    int i = 0;
    for (const char *name : intProperties)
        store.insert(QLatin1String(name), wrong[i++ % wrong.size()]);
    for (const char *name : colorProperties)
        store.insert(QLatin1String(name), wrong[i++ % wrong.size()]);
    for (const char *name : boolProperties)
        store.insert(QLatin1String(name), wrong[i++ % wrong.size()]);
    store.insert(QStringLiteral("Decimals"), QStringLiteral("2"));
    store.insert(QStringLiteral("Value"), QStringLiteral("1e3"));
    // Font and BackPicture get each other's shapes: a picture object where a font is read and a
    // font object where a picture is read.
    store.insert(QStringLiteral("Font"), picture(encoded(smallImage(), "PNG")));
    store.insert(QStringLiteral("BackPicture"), font(ordinaryFont()));
    store.insert(QStringLiteral("WheelPicture"), 7);
    store.insert(QStringLiteral("ResetPicture"), QStringLiteral("picture"));
    store.insert(QStringLiteral("MouseIcon"), true);
    return store;
}

// {"KEY": [[[...1...]]]} or {"KEY": {"a":{"a":...1...}}} at the given depth.
QByteArray nestedText(const QByteArray &key, int depth, char open, char close)
{
    // The outer object adds one level to depth: depth 2 with '[' gives {"Value": [[1]]}, and with
    // '{' gives {"Font": {"a":{"a":1}}}.
    QByteArray text = "{\"" + key + "\": ";
    for (int i = 0; i < depth; ++i) {
        text += open;
        if (open == '{')
            text += "\"a\":";
    }
    text += "1";
    for (int i = 0; i < depth; ++i)
        text += close;
    return text + "}";
}

QJsonObject badPictures()
{
    const QByteArray png = encoded(smallImage(), "PNG");
    // Four ways for a picture to be wrong: text that is not base64, the first half of a real PNG,
    // valid base64 of bytes that are no picture, and a short piece of text given as it stands.
    return QJsonObject {
        { QStringLiteral("BackPicture"), pictureText(QStringLiteral("!!not base64 at all!!")) },
        { QStringLiteral("WheelPicture"), picture(png.left(png.size() / 2)) },
        { QStringLiteral("ResetPicture"), picture(QByteArray("not a picture")) },
        { QStringLiteral("MouseIcon"), pictureText(QStringLiteral("iVBORw0KGgo")) },
    };
}

QJsonObject hugePictures()
{
    // Headers that claim far more pixels than the data holds: a PNG at 0x7FFFFFFF on each side,
    // the largest size PNG allows, an 8192 x 8192 PNG, a BMP 100000 wide with a negative height,
    // and a GIF at the 16-bit maximum.
    return QJsonObject {
        { QStringLiteral("BackPicture"), picture(pngClaiming(0x7FFFFFFF, 0x7FFFFFFF)) },
        { QStringLiteral("WheelPicture"), picture(pngClaiming(8192, 8192)) },
        { QStringLiteral("ResetPicture"), picture(bmpClaiming(100000, -100000)) },
        { QStringLiteral("MouseIcon"), picture(gifClaiming(65535, 65535)) },
    };
}

QJsonObject oddFonts(double size, const QString &name, int weight, int charset)
{
    return QJsonObject { { QStringLiteral("Font"),
        font(QJsonObject { { QStringLiteral("name"), name }, { QStringLiteral("size"), size },
            { QStringLiteral("weight"), weight }, { QStringLiteral("charset"), charset } }) } };
}

// Indented, so that the seeds stay readable by hand.
QByteArray text(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Indented); }

// One entry of a form's controls array: a name, a class id, a place of four numbers and the stored
// set of properties.
QJsonObject control(const QString &name, const QString &id, const QJsonArray &place, const QJsonObject &store)
{
    return QJsonObject { { QStringLiteral("name"), name }, { QStringLiteral("classId"), id },
        { QStringLiteral("place"), place }, { QStringLiteral("properties"), store } };
}

QByteArray form(const QJsonArray &controls)
{
    return text(QJsonObject { { QStringLiteral("controls"), controls } });
}

// The four numbers in the order left, top, width, height.
QJsonArray place(double left, double top, double width, double height)
{
    return QJsonArray { left, top, width, height };
}

bool write(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    // Truncate so that remaking the corpus replaces the old files; a short write counts as a
    // failure just as a failed open does.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Set unconditionally and before the application is made, so the corpus can be written without
    // a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_makejsoncorpus CORPUS_FOLDER\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists, so the tool can be run again over an
    // existing corpus.
    if (!root.mkpath(QStringLiteral("propertystore")) || !root.mkpath(QStringLiteral("formfile"))) {
        std::fprintf(stderr, "cannot create the corpus folders\n");
        return 1;
    }
    const QDir stores(root.filePath(QStringLiteral("propertystore")));
    const QDir forms(root.filePath(QStringLiteral("formfile")));
    // The signed 32-bit limits as doubles, the form in which JSON stores them.
    const double maxInt = 2147483647.0;
    const double minInt = -2147483648.0;

    // ok collects every write's result with &=, so every file is still tried after one fails and
    // the exit status reports any failure.
    bool ok = true;
    ok &= write(stores, QStringLiteral("empty.json"), "{}");
    ok &= write(stores, QStringLiteral("not-an-object.json"), "[1, 2, 3]");
    ok &= write(stores, QStringLiteral("ordinary.json"), text(ordinaryStore()));
    ok &= write(stores, QStringLiteral("pictures.json"), text(picturesStore()));
    ok &= write(stores, QStringLiteral("wrong-types.json"), text(wrongTypes()));
    ok &= write(stores, QStringLiteral("largest-int.json"), text(everyProperty(maxInt)));
    ok &= write(stores, QStringLiteral("smallest-int.json"), text(everyProperty(minInt)));
    // 4294967296 is 2^32, one past the largest unsigned 32-bit value.
    ok &= write(stores, QStringLiteral("past-uint.json"), text(everyProperty(4294967296.0)));
    ok &= write(stores, QStringLiteral("largest-double.json"), text(everyProperty(1.7976931348623157e308)));
    ok &= write(stores, QStringLiteral("lowest-double.json"), text(everyProperty(-1.7976931348623157e308)));
    ok &= write(stores, QStringLiteral("zero.json"), text(everyProperty(0)));
    ok &= write(stores, QStringLiteral("fractions.json"), text(everyProperty(2.5)));
    // The smallest positive subnormal double.
    ok &= write(stores, QStringLiteral("tiny.json"), text(everyProperty(4.9406564584124654e-324)));
    // Written as raw text because these numbers cannot come from a QJsonObject: 1e400 and -1e400
    // lie beyond any double, 1e-400 is below the smallest one, and the 30-digit integer is wider
    // than 64 bits.
    ok &= write(stores, QStringLiteral("overflowing-text.json"),
        "{\"Value\": 1e400, \"Decimals\": -1e400, \"DigitNum\": 1e-400, \"DecayRate\": "
        "123456789012345678901234567890}");
    // Every layout size at the largest int, so the sum of any two of them already leaves the int
    // range.
    ok &= write(stores, QStringLiteral("huge-layout.json"),
        text(QJsonObject { { QStringLiteral("DigitNum"), maxInt }, { QStringLiteral("DigitWidth"), maxInt },
            { QStringLiteral("DigitHeight"), maxInt }, { QStringLiteral("DigitSeparation"), maxInt },
            { QStringLiteral("BorderWidth"), maxInt }, { QStringLiteral("InLineWidth"), maxInt },
            { QStringLiteral("OutLineWidth"), maxInt } }));
    // At 1e17 neighbouring doubles lie 16 apart, so adding a step smaller than 8 leaves Value
    // unchanged; the zero steps make the same true of any value.
    ok &= write(stores, QStringLiteral("stuck-roll.json"),
        text(QJsonObject { { QStringLiteral("DecayEnabled"), true }, { QStringLiteral("DecayStep"), 0 },
            { QStringLiteral("WheelStep"), 0 }, { QStringLiteral("DecayRate"), 1 },
            { QStringLiteral("Value"), 1e17 } }));
    // deepestNesting - 1 arrays inside the outer object make exactly deepestNesting levels.
    ok &= write(
        stores, QStringLiteral("deep-arrays.json"), nestedText("Value", deepestNesting - 1, '[', ']'));
    ok &= write(
        stores, QStringLiteral("deep-objects.json"), nestedText("Font", deepestNesting - 1, '{', '}'));
    // deepestNesting + 1 arrays plus the outer object make 1026 levels, two past the limit.
    ok &= write(stores, QStringLiteral("too-deep.json"), nestedText("Value", deepestNesting + 1, '[', ']'));
    ok &= write(stores, QStringLiteral("bad-pictures.json"), text(badPictures()));
    ok &= write(stores, QStringLiteral("huge-pictures.json"), text(hugePictures()));
    // Each of the two claims a million pixels, in a single row or in a single column.
    ok &= write(stores, QStringLiteral("huge-png.json"),
        text(QJsonObject { { QStringLiteral("BackPicture"), picture(pngClaiming(1000000, 1)) },
            { QStringLiteral("WheelPicture"), picture(pngClaiming(1, 1000000)) } }));
    // An empty picture text for two pictures and null for the third.
    ok &= write(stores, QStringLiteral("empty-pictures.json"),
        text(QJsonObject { { QStringLiteral("BackPicture"), pictureText(QString()) },
            { QStringLiteral("WheelPicture"), QJsonValue(QJsonValue::Null) },
            { QStringLiteral("MouseIcon"), pictureText(QString()) },
            { QStringLiteral("MousePointer"), 99 } }));
    ok &= write(stores, QStringLiteral("odd-font-huge.json"),
        text(oddFonts(1.7976931348623157e308, QString(300, QLatin1Char('W')), 100000, 100000)));
    // The smallest size a double can hold, an empty name, and a negative weight and charset.
    ok &= write(stores, QStringLiteral("odd-font-tiny.json"), text(oddFonts(4.9e-324, QString(), -5, -5)));
    // A negative size with a non-Latin name.
    ok &= write(stores, QStringLiteral("odd-font-negative.json"),
        text(oddFonts(-12, QStringLiteral("\u5B8B\u4F53"), 0, 134)));
    ok &= write(stores, QStringLiteral("wheel-presets.json"),
        text(QJsonObject { { QStringLiteral("WheelLibrary"), 3 }, { QStringLiteral("DigitStyle"), 1 } }));
    // Raw text with keys that differ only in case: a JSON object keeps every one of them as a
    // separate key.
    ok &= write(stores, QStringLiteral("keys-in-any-case.json"),
        "{\"value\": 1, \"VALUE\": 2, \"Value\": 3, \"decimals\": 3, \"DIGITNUM\": 4}");
    ok &= write(stores, QStringLiteral("extent.json"),
        text(QJsonObject { { QStringLiteral("_ExtentX"), maxInt }, { QStringLiteral("_ExtentY"), minInt } }));

    const QJsonArray ordinaryPlace = place(120, 240, 3000, 750);
    ok &= write(forms, QStringLiteral("empty.json"), "{\"controls\": []}");
    ok &= write(forms, QStringLiteral("ordinary.json"),
        form(QJsonArray { control(QStringLiteral("Odometer1"), classId, ordinaryPlace, ordinaryStore()),
            control(QStringLiteral("Odometer2"), classId, place(120, 1200, 4500, 900), picturesStore()) }));
    // A well-formed id of no known class, the general page's id in QUuid's default form (braces,
    // lower case), and a string that is no id.
    ok &= write(forms, QStringLiteral("unknown-classes.json"),
        form(QJsonArray { control(QStringLiteral("Other"),
                              QStringLiteral("{00000000-1111-2222-3333-444444444444}"), ordinaryPlace, {}),
            control(QStringLiteral("Page"), zerezivu::GeneralPageClassId.toString(), ordinaryPlace, {}),
            control(QStringLiteral("Bad"), QStringLiteral("not a class"), ordinaryPlace, {}) }));
    // A place of three numbers, and one of four values that are not numbers.
    ok &= write(forms, QStringLiteral("bad-places.json"),
        form(QJsonArray { control(QStringLiteral("Short"), classId, QJsonArray { 1, 2, 3 }, {}),
            control(QStringLiteral("Texts"), classId,
                QJsonArray { QStringLiteral("1"), true, QJsonValue(QJsonValue::Null), QJsonArray {} },
                {}) }));
    ok &= write(forms, QStringLiteral("huge-places.json"),
        form(QJsonArray { control(QStringLiteral("Huge"), classId, place(maxInt, maxInt, maxInt, maxInt), {}),
            control(QStringLiteral("Negative"), classId, place(minInt, minInt, minInt, minInt), {}),
            control(QStringLiteral("Beyond"), classId, place(1e300, -1e300, 1e10, 2.5), {}),
            control(QStringLiteral("Zero"), classId, place(0, 0, 0, 0), {}) }));
    ok &= write(forms, QStringLiteral("wrong-types.json"),
        form(QJsonArray { control(QStringLiteral("Wrong"), classId, ordinaryPlace, wrongTypes()) }));
    ok &= write(forms, QStringLiteral("extremes.json"),
        form(QJsonArray { control(QStringLiteral("Largest"), classId, ordinaryPlace, everyProperty(maxInt)),
            control(QStringLiteral("Smallest"), classId, ordinaryPlace, everyProperty(minInt)),
            control(QStringLiteral("Double"), classId, ordinaryPlace, everyProperty(1.7976931348623157e308)),
            control(
                QStringLiteral("Tiny"), classId, ordinaryPlace, everyProperty(4.9406564584124654e-324)) }));
    ok &= write(forms, QStringLiteral("pictures.json"),
        form(QJsonArray { control(QStringLiteral("Bad"), classId, ordinaryPlace, badPictures()),
            control(QStringLiteral("Huge"), classId, ordinaryPlace, hugePictures()) }));
    // Two names that differ only in case.
    ok &= write(forms, QStringLiteral("duplicate-names.json"),
        form(QJsonArray { control(QStringLiteral("Same"), classId, ordinaryPlace, {}),
            control(QStringLiteral("SAME"), classId, ordinaryPlace, ordinaryStore()) }));
    // Forms broken in shape: controls as an object rather than an array, entries that are not
    // objects, and properties given as an array.
    ok &= write(forms, QStringLiteral("not-a-form.json"), "{\"controls\": {\"name\": \"x\"}}");
    ok &= write(forms, QStringLiteral("entries-not-objects.json"), "{\"controls\": [1, \"two\", null, [3]]}");
    ok &= write(forms, QStringLiteral("properties-not-object.json"),
        "{\"controls\": [{\"name\": \"A\", \"classId\": \"" + classId.toLatin1()
            + "\", \"place\": [0, 0, 100, 100], \"properties\": [1, 2]}]}");
    // The root object, the controls array, the control object and the properties object come
    // before the 1018 arrays that nestedText adds, 1022 levels in all, just under deepestNesting.
    QByteArray deep = nestedText("Value", deepestNesting - 6, '[', ']');
    ok &= write(forms, QStringLiteral("deep-properties.json"),
        "{\"controls\": [{\"name\": \"A\", \"classId\": \"" + classId.toLatin1()
            + "\", \"place\": [0, 0, 100, 100], \"properties\": " + deep + "}]}");
    // 0 only when every file was written in full.
    return ok ? 0 : 1;
}
