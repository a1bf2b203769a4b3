// SPDX-License-Identifier: LGPL-2.1-or-later
#include "font.h"
#include "picture.h"
#include "variant.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

using namespace zol;

// Registers Variant with Qt's meta-type system so that it can be used as a QTest data column type
// in addColumn and QFETCH.
Q_DECLARE_METATYPE(zol::Variant)

namespace {

// Gives 0 on success and the error's number otherwise, so every test row can state its outcome as
// one int compared with Ok, Overflow or TypeMismatch.
template<typename T>
int errorNumber(const Result<T> &result)
{
    return result.ok() ? 0 : result.error().number();
}

// Rows compare errorNumber against these values; Ok has to be 0 because errorNumber returns 0 for
// any successful Result.
constexpr int Ok = 0;
constexpr int Overflow = 6;
constexpr int TypeMismatch = 13;

// Builds a string Variant from a Latin-1 literal, so the conversion rows can feed text input to
// the same checks as numeric input.
Variant text(const char *value) { return Variant::fromString(QString::fromLatin1(value)); }

// Each call creates a new 2x2 red Picture, so two calls give distinct objects with equal pixels,
// which the equality rows rely on.
Variant somePicture()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    return Variant::fromPicture(Picture::fromImage(image));
}

} // namespace

class TestVariant : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toInteger_data();
    void toInteger();
    void toBool_data();
    void toBool();
    void toColor_data();
    void toColor();
    void toFloat_data();
    void toFloat();
    void doubleToStringIsShortestRoundTrip_data();
    void doubleToStringIsShortestRoundTrip();
    void toPicture();
    void equality_data();
    void equality();
};

// Each row gives the expected value and error for both the 16-bit and the 32-bit conversion of one
// input; the expected value is only checked where its error column is Ok.
void TestVariant::toInteger_data()
{
    QTest::addColumn<Variant>("input");
    QTest::addColumn<int>("expected16");
    QTest::addColumn<int>("error16");
    QTest::addColumn<int>("expected32");
    QTest::addColumn<int>("error32");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();

    // Halves go to the even neighbour, everything else to the nearest integer.
    QTest::newRow("2.5") << Variant::fromDouble(2.5) << 2 << Ok << 2 << Ok;
    QTest::newRow("3.5") << Variant::fromDouble(3.5) << 4 << Ok << 4 << Ok;
    QTest::newRow("-2.5") << Variant::fromDouble(-2.5) << -2 << Ok << -2 << Ok;
    QTest::newRow("-3.5") << Variant::fromDouble(-3.5) << -4 << Ok << -4 << Ok;
    QTest::newRow("0.5") << Variant::fromDouble(0.5) << 0 << Ok << 0 << Ok;
    QTest::newRow("1.5") << Variant::fromDouble(1.5) << 2 << Ok << 2 << Ok;
    // 2.500001 lies above the halfway point, so it rounds up to 3 whatever the tie rule is.
    QTest::newRow("2.500001") << Variant::fromDouble(2.500001) << 3 << Ok << 3 << Ok;
    // -0.7 gives -1, not 0, so the conversion rounds to the nearest integer rather than truncating
    // toward zero.
    QTest::newRow("-0.7") << Variant::fromDouble(-0.7) << -1 << Ok << -1 << Ok;
    // A float input follows the same tie rule as a double.
    QTest::newRow("float 2.5") << Variant::fromFloat(2.5f) << 2 << Ok << 2 << Ok;

    // Range limits, checked after rounding.
    QTest::newRow("32767") << Variant::fromInt32(32767) << 32767 << Ok << 32767 << Ok;
    // 32768 is one past the qint16 maximum of 32767, so only the 16-bit conversion overflows.
    QTest::newRow("32768") << Variant::fromInt32(32768) << 0 << Overflow << 32768 << Ok;
    QTest::newRow("-32768") << Variant::fromInt32(-32768) << -32768 << Ok << -32768 << Ok;
    QTest::newRow("-32769") << Variant::fromInt32(-32769) << 0 << Overflow << -32769 << Ok;
    // The tie 32767.5 goes to the even 32768, which is outside the 16-bit range, so range is
    // checked on the rounded value, not the input.
    QTest::newRow("32767.5 rounds to 32768") << Variant::fromDouble(32767.5) << 0 << Overflow << 32768 << Ok;
    // The tie -32768.5 goes to the even -32768, which is exactly the 16-bit minimum and so is
    // accepted.
    QTest::newRow("-32768.5 rounds to -32768")
        << Variant::fromDouble(-32768.5) << -32768 << Ok << -32768 << Ok;
    QTest::newRow("2147483647") << Variant::fromUInt32(2147483647u) << 0 << Overflow << 2147483647 << Ok;
    QTest::newRow("2^31") << Variant::fromDouble(2147483648.0) << 0 << Overflow << 0 << Overflow;
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int before it
    // is negated.
    QTest::newRow("-2^31") << Variant::fromDouble(-2147483648.0) << 0 << Overflow << int(-2147483647 - 1)
                           << Ok;
    QTest::newRow("-2^31 - 1") << Variant::fromDouble(-2147483649.0) << 0 << Overflow << 0 << Overflow;
    // 0x8000000F is 2147483663 as an unsigned value, above the int32 maximum, so it overflows
    // rather than wrapping to a negative number.
    QTest::newRow("colour 0x8000000F") << Variant::fromUInt32(0x8000000Fu) << 0 << Overflow << 0 << Overflow;
    // Non-finite doubles report Overflow, not TypeMismatch.
    QTest::newRow("NaN") << Variant::fromDouble(nan) << 0 << Overflow << 0 << Overflow;
    QTest::newRow("infinity") << Variant::fromDouble(infinity) << 0 << Overflow << 0 << Overflow;

    // Text is parsed as a number, then rounded like one.
    QTest::newRow("text \" 12.5 \"") << text(" 12.5 ") << 12 << Ok << 12 << Ok;
    // "True" and lowercase "false" are both accepted, and true converts to -1, just like a boolean
    // Variant does.
    QTest::newRow("text True") << text("True") << -1 << Ok << -1 << Ok;
    QTest::newRow("text false") << text("false") << 0 << Ok << 0 << Ok;
    QTest::newRow("text 40000") << text("40000") << 0 << Overflow << 40000 << Ok;
    // Text must parse in full: "12abc" fails rather than yielding 12, and empty text fails too,
    // unlike the empty Variant below.
    QTest::newRow("text abc") << text("abc") << 0 << TypeMismatch << 0 << TypeMismatch;
    QTest::newRow("text 12abc") << text("12abc") << 0 << TypeMismatch << 0 << TypeMismatch;
    QTest::newRow("empty text") << text("") << 0 << TypeMismatch << 0 << TypeMismatch;

    QTest::newRow("boolean true") << Variant::fromBool(true) << -1 << Ok << -1 << Ok;
    // An empty Variant converts to 0 without error.
    QTest::newRow("empty") << Variant() << 0 << Ok << 0 << Ok;
    QTest::newRow("picture") << somePicture() << 0 << TypeMismatch << 0 << TypeMismatch;
    QTest::newRow("font") << Variant::fromFont(Font::create()) << 0 << TypeMismatch << 0 << TypeMismatch;
}

void TestVariant::toInteger()
{
    QFETCH(Variant, input);
    QFETCH(int, expected16);
    QFETCH(int, error16);
    QFETCH(int, expected32);
    QFETCH(int, error32);

    // Both widths are converted from the same input, and each value is compared only when the
    // Result tests true.
    const Result<qint16> value16 = input.toInt16();
    QCOMPARE(errorNumber(value16), error16);
    if (value16)
        QCOMPARE(int(value16.value()), expected16);

    const Result<qint32> value32 = input.toInt32();
    QCOMPARE(errorNumber(value32), error32);
    if (value32)
        QCOMPARE(int(value32.value()), expected32);
}

void TestVariant::toBool_data()
{
    QTest::addColumn<Variant>("input");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("error");

    QTest::newRow("int32 0") << Variant::fromInt32(0) << false << Ok;
    QTest::newRow("int32 5") << Variant::fromInt32(5) << true << Ok;
    QTest::newRow("int16 -1") << Variant::fromInt16(-1) << true << Ok;
    // 0.1 becomes true, so nonzero is tested on the double itself; rounding it first would give 0
    // and so false.
    QTest::newRow("double 0.1 is not rounded first") << Variant::fromDouble(0.1) << true << Ok;
    // -0.0 compares equal to zero and therefore gives false.
    QTest::newRow("double -0.0") << Variant::fromDouble(-0.0) << false << Ok;
    // Any nonzero bit pattern is true, including one whose top bit is set.
    QTest::newRow("colour 0x80000000") << Variant::fromUInt32(0x80000000u) << true << Ok;
    QTest::newRow("text 0") << text("0") << false << Ok;
    QTest::newRow("text True") << text("True") << true << Ok;
    QTest::newRow("text abc") << text("abc") << false << TypeMismatch;
    QTest::newRow("picture") << somePicture() << false << TypeMismatch;
}

void TestVariant::toBool()
{
    QFETCH(Variant, input);
    QFETCH(bool, expected);
    QFETCH(int, error);

    const Result<bool> value = input.toBool();
    QCOMPARE(errorNumber(value), error);
    if (value)
        QCOMPARE(value.value(), expected);
}

void TestVariant::toColor_data()
{
    QTest::addColumn<Variant>("input");
    QTest::addColumn<quint32>("expected");
    QTest::addColumn<int>("error");

    // Negative integers map to their two's-complement bit pattern: 2^32 - 2147483633 = 2147483663
    // = 0x8000000F.
    QTest::newRow("int32 -2147483633") << Variant::fromInt32(-2147483633) << 0x8000000Fu << Ok;
    QTest::newRow("int32 -1") << Variant::fromInt32(-1) << 0xFFFFFFFFu << Ok;
    // A 16-bit -1 is sign-extended to all 32 bits set.
    QTest::newRow("int16 -1") << Variant::fromInt16(-1) << 0xFFFFFFFFu << Ok;
    QTest::newRow("uint32 0x8000000F") << Variant::fromUInt32(0x8000000Fu) << 0x8000000Fu << Ok;
    // Doubles are accepted from -2^31 up to 2^32 - 1; the rows one step past each end overflow.
    QTest::newRow("double 4294967295") << Variant::fromDouble(4294967295.0) << 0xFFFFFFFFu << Ok;
    QTest::newRow("double 4294967296") << Variant::fromDouble(4294967296.0) << 0u << Overflow;
    QTest::newRow("double -2147483648") << Variant::fromDouble(-2147483648.0) << 0x80000000u << Ok;
    QTest::newRow("double -2147483649") << Variant::fromDouble(-2147483649.0) << 0u << Overflow;
    // The tie 255.5 rounds to the even 256.
    QTest::newRow("double 255.5") << Variant::fromDouble(255.5) << 256u << Ok;
    // Text above the int32 maximum is still accepted while it fits the unsigned 32-bit range.
    QTest::newRow("text 2147483663") << text("2147483663") << 0x8000000Fu << Ok;
    QTest::newRow("text abc") << text("abc") << 0u << TypeMismatch;
    QTest::newRow("NaN") << Variant::fromDouble(std::numeric_limits<double>::quiet_NaN()) << 0u << Overflow;
}

void TestVariant::toColor()
{
    QFETCH(Variant, input);
    QFETCH(quint32, expected);
    QFETCH(int, error);

    const Result<OleColor> value = input.toColor();
    QCOMPARE(errorNumber(value), error);
    if (value)
        QCOMPARE(value.value(), expected);
}

void TestVariant::toFloat_data()
{
    QTest::addColumn<Variant>("input");
    QTest::addColumn<int>("error");

    // 1e300 is far beyond the largest finite float (about 3.4e38), whereas 3e38 still fits.
    QTest::newRow("1e300") << Variant::fromDouble(1e300) << Overflow;
    QTest::newRow("-1e300") << Variant::fromDouble(-1e300) << Overflow;
    QTest::newRow("text 1e300") << text("1e300") << Overflow;
    QTest::newRow("3e38") << Variant::fromDouble(3e38) << Ok;
    QTest::newRow("0.1") << Variant::fromDouble(0.1) << Ok;
    // The int32 maximum loses precision as a float but still succeeds, so precision loss is not
    // treated as Overflow.
    QTest::newRow("int32 max") << Variant::fromInt32(std::numeric_limits<qint32>::max()) << Ok;
}

void TestVariant::toFloat()
{
    QFETCH(Variant, input);
    QFETCH(int, error);

    const Result<float> value = input.toFloat();
    QCOMPARE(errorNumber(value), error);
    if (value)
        QCOMPARE(value.value(), float(input.toDouble().value()));
}

void TestVariant::doubleToStringIsShortestRoundTrip_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0.1") << 0.1 << QStringLiteral("0.1");
    // 0.1 + 0.2 needs 17 significant digits to read back exactly, while 0.1 needs only one; this
    // tells shortest round-trip formatting apart from a fixed precision.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << QStringLiteral("0.30000000000000004");
    QTest::newRow("1/3") << 1.0 / 3.0 << QStringLiteral("0.3333333333333333");
    QTest::newRow("2.5") << 2.5 << QStringLiteral("2.5");
    QTest::newRow("100") << 100.0 << QStringLiteral("100");
    QTest::newRow("-123456.789") << -123456.789 << QStringLiteral("-123456.789");
    // Large magnitudes use exponent form with an explicit sign, as in "1e+300".
    QTest::newRow("1e300") << 1e300 << QStringLiteral("1e+300");
    // 5e-324 is the smallest subnormal double, and a single digit is enough to read it back.
    QTest::newRow("smallest subnormal") << 5e-324 << QStringLiteral("5e-324");
}

void TestVariant::doubleToStringIsShortestRoundTrip()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    const Result<QString> textValue = Variant::fromDouble(value).toString();
    // Converting a double to text must always succeed before its digits are checked.
    QVERIFY(textValue);
    QCOMPARE(textValue.value(), expected);

    // The text reads back as exactly the same number.
    const Result<double> back = Variant::fromString(textValue.value()).toDouble();
    QVERIFY(back);
    // Exact comparison: QCOMPARE would forgive a difference in the last digits.
    QVERIFY(back.value() == value);
}

void TestVariant::toPicture()
{
    // An empty Variant converts successfully to a null picture pointer rather than failing.
    const Result<PicturePtr> fromEmpty = Variant().toPicture();
    QVERIFY(fromEmpty);
    QVERIFY(!fromEmpty.value());

    // The conversion returns the very same picture object that was stored, as the pointer
    // comparison checks.
    const PicturePtr picture = Picture::fromImage(QImage(1, 1, QImage::Format_RGB32));
    const Result<PicturePtr> same = Variant::fromPicture(picture).toPicture();
    QVERIFY(same);
    QCOMPARE(same.value(), picture);

    // A picture created empty is still a non-null object, and it comes back as that same object.
    const PicturePtr empty = Picture::createEmpty();
    const Result<PicturePtr> emptyBack = Variant::fromPicture(empty).toPicture();
    QVERIFY(emptyBack);
    QCOMPARE(emptyBack.value(), empty);

    // Numbers, even 0, empty text and fonts all fail with TypeMismatch, unlike the empty Variant.
    QCOMPARE(errorNumber(Variant::fromInt32(0).toPicture()), TypeMismatch);
    QCOMPARE(errorNumber(text("").toPicture()), TypeMismatch);
    QCOMPARE(errorNumber(Variant::fromFont(Font::create()).toPicture()), TypeMismatch);
}

void TestVariant::equality_data()
{
    QTest::addColumn<Variant>("a");
    QTest::addColumn<Variant>("b");
    QTest::addColumn<bool>("equal");

    const Variant picture = somePicture();
    const FontPtr font = Font::create();

    // Numeric Variants of different types compare by numeric value.
    QTest::newRow("int16 5 == int32 5") << Variant::fromInt16(5) << Variant::fromInt32(5) << true;
    QTest::newRow("int32 5 == double 5") << Variant::fromInt32(5) << Variant::fromDouble(5.0) << true;
    QTest::newRow("uint32 5 == float 5") << Variant::fromUInt32(5) << Variant::fromFloat(5.0f) << true;
    QTest::newRow("double 5.5 != int32 5") << Variant::fromDouble(5.5) << Variant::fromInt32(5) << false;
    // 0xFFFFFFFF and -1 share a bit pattern but differ in value, so they are unequal.
    QTest::newRow("uint32 max != int32 -1")
        << Variant::fromUInt32(0xFFFFFFFFu) << Variant::fromInt32(-1) << false;
    // Text is not parsed for comparison, and an empty Variant does not equal 0 even though it
    // converts to 0.
    QTest::newRow("text 5 != int32 5") << text("5") << Variant::fromInt32(5) << false;
    QTest::newRow("empty != int32 0") << Variant() << Variant::fromInt32(0) << false;
    QTest::newRow("empty == empty") << Variant() << Variant() << true;
    QTest::newRow("same text") << text("abc") << text("abc") << true;
    // Text comparison is case-sensitive.
    QTest::newRow("text differs in case") << text("abc") << text("ABC") << false;
    // Pictures and fonts compare by object identity: equal content in distinct objects is unequal.
    QTest::newRow("same picture object") << picture << picture << true;
    QTest::newRow("equal pictures, distinct objects") << picture << somePicture() << false;
    QTest::newRow("same font object") << Variant::fromFont(font) << Variant::fromFont(font) << true;
    QTest::newRow("equal fonts, distinct objects")
        << Variant::fromFont(font) << Variant::fromFont(font->clone()) << false;
}

void TestVariant::equality()
{
    QFETCH(Variant, a);
    QFETCH(Variant, b);
    QFETCH(bool, equal);

    // Both operand orders are checked, so equality must be symmetric across mixed types.
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
}

QTEST_MAIN(TestVariant)
#include "tst_variant.moc"
