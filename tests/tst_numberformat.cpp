// SPDX-License-Identifier: LGPL-2.1-or-later
#include "numberformat.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QtTest>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

using namespace zerezivu;

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
// The largest decimal count a 32-bit number can hold. A digit text with that many places runs past
// two billion characters, so the tests that use it read only its ends.
constexpr qint32 mostDecimals = std::numeric_limits<qint32>::max();

// The digit text written out in full the plain way: the value's shortest
// round-trip digits placed in positional notation with every zero written,
// cut after `decimals` places with halves away from zero, the point dropped.
QString plainDigits(double value, int decimals)
{
    // Any negative count acts as zero, so the value is cut to whole units: 12.7 with -2 decimals
    // gives "13", as the formatDigits rows expect.
    const int places = std::max(decimals, 0);
    // NaN and the infinities are written as zero, which gives "00" for NaN with one decimal and
    // "0" for infinity with none.
    if (!std::isfinite(value))
        value = 0;
    // "d.ddde+XX": digits and exponent of the shortest form.
    const QString scientific = QString::number(std::fabs(value), 'e', QLocale::FloatingPointShortest);
    // Only the magnitude is split here, and the sign comes back at the end. For 1234.5678 the text
    // is "1.2345678e+03", which gives digits "12345678" and exponent 3.
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    QString digits = scientific.left(e).remove(QLatin1Char('.'));
    const int exponent = scientific.mid(e + 1).toInt();
    // Integer part and fraction, each written out.
    QString whole;
    QString fraction;
    // Zero, negative zero included, has no digits worth placing: the fraction stays empty and the
    // padding below fills it.
    if (value == 0) {
        whole = QStringLiteral("0");
    } else if (exponent >= 0) {
        digits += QString(std::max<qsizetype>(exponent + 1 - digits.size(), 0), QLatin1Char('0'));
        whole = digits.left(exponent + 1);
        fraction = digits.mid(exponent + 1);
    } else {
        whole = QStringLiteral("0");
        fraction = QString(-exponent - 1, QLatin1Char('0')) + digits;
    }
    // Padding to places+1 characters makes sure the first dropped digit exists, even with no
    // decimals or with a fraction shorter than asked for.
    fraction += QString(std::max<qsizetype>(places + 1 - fraction.size(), 0), QLatin1Char('0'));
    // Only the first dropped digit decides, and it is applied to the magnitude, so halves go away
    // from zero. Because the digits are the shortest decimal text, 2.675 with two decimals rounds
    // up to "268" even though its double lies just below 2.675.
    const bool roundsUp = fraction.at(places) >= QLatin1Char('5');
    QString units = whole + fraction.left(places);
    if (roundsUp) {
        // A carry turns trailing nines into zeros and raises the first other digit, or adds a
        // leading 1 when every digit was a nine. 9.96 with one decimal goes from "99" to "00" to
        // "100".
        qsizetype i = units.size() - 1;
        for (; i >= 0 && units.at(i) == QLatin1Char('9'); --i)
            units[i] = QLatin1Char('0');
        if (i < 0)
            units.prepend(QLatin1Char('1'));
        else
            units[i] = QChar(units.at(i).unicode() + 1);
    }
    // Leading zeros are dropped, but never below places+1 characters, so one digit stays before
    // the dropped point. 0.007 with three decimals keeps "0007", and 0.05 with one gives "01".
    while (units.size() > places + 1 && units.startsWith(QLatin1Char('0')))
        units.remove(0, 1);
    // The sign is written only when some digit is not zero, so -0.01 with one decimal gives "00",
    // not "-00".
    const bool isZero = units.count(QLatin1Char('0')) == units.size();
    if (value < 0 && !isZero)
        units.prepend(QLatin1Char('-'));
    return units;
}

// Values of many magnitudes and shapes: exact halves, typed decimals, powers
// of ten, long fractions and random bit patterns, each also negated.
QList<double> sampleValues(const QString &family)
{
    QList<double> values;
    if (family == QLatin1String("halves and typed decimals")) {
        // Exact halves such as 2.5 and 0.125 sit next to typed decimals such as 0.15 and 2.675,
        // whose doubles lie off the half, so the rounding must follow the decimal text.
        values = { 0.5, 1.5, 2.5, 0.05, 0.15, 0.25, 0.35, 1.005, 2.675, 9.995, 99.95, 0.125, 1234.5678 };
    } else if (family == QLatin1String("powers of ten")) {
        // Steps of seven from 1e-320, below the smallest normal double, up to 1e303.
        for (int exponent = -320; exponent <= 308; exponent += 7)
            values.append(std::pow(10.0, exponent));
    } else if (family == QLatin1String("nines")) {
        // Runs of nines whose rounding carries through every digit once few enough decimals are
        // kept.
        for (int exponent = -30; exponent <= 30; exponent += 3)
            values.append(9.99999 * std::pow(10.0, exponent));
    } else if (family == QLatin1String("extremes")) {
        values = { 0.0, notANumber, infinity, std::numeric_limits<double>::max(),
            std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(), 9007199254740993.0,
            1e16 + 4, 1e17 + 32, 1.8e208 };
    } else if (family == QLatin1String("random")) {
        // A fixed seed, so every run draws the same 120 values.
        QRandomGenerator random(14);
        while (values.size() < 120) {
            const quint64 bits = random.generate64();
            double value = 0;
            // The 64 random bits are read as a double. NaN and infinity patterns are skipped, and
            // only magnitudes are kept because the loop below adds the negatives.
            std::memcpy(&value, &bits, sizeof value);
            if (std::isfinite(value))
                values.append(std::fabs(value));
        }
    }
    // The count is taken first, so only the original values are negated and the list exactly
    // doubles; 0.0 adds -0.0.
    const qsizetype count = values.size();
    for (qsizetype i = 0; i < count; ++i)
        values.append(-values.at(i));
    return values;
}

} // namespace

class TestNumberFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void digitPattern_data();
    void digitPattern();
    void formatDigits_data();
    void formatDigits();
    void formatDigitsIgnoresLocale();
    void formatDigitsHugeValues();
    void fitDigits_data();
    void fitDigits();
    void digitTextMatchesPlainFormatting_data();
    void digitTextMatchesPlainFormatting();
    void storedDecimalExtremes_data();
    void storedDecimalExtremes();
};

void TestNumberFormat::digitPattern_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("none") << 0 << QStringLiteral("###0");
    // A negative count gives the same pattern as zero decimals.
    QTest::newRow("negative") << -3 << QStringLiteral("###0");
    QTest::newRow("one") << 1 << QStringLiteral("###0.0");
    QTest::newRow("two") << 2 << QStringLiteral("###0.00");
}

void TestNumberFormat::digitPattern()
{
    QFETCH(int, decimals);
    QFETCH(QString, pattern);
    QCOMPARE(DigitPattern(decimals), pattern);
}

void TestNumberFormat::formatDigits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("point removed") << 12.34 << 1 << QStringLiteral("123");
    // Rows are judged on the value's shortest decimal text. By that text 0.05 and 0.15 are exact
    // halves, so they round up to "01" and "02" whatever their doubles hold.
    QTest::newRow("half rounds up") << 0.05 << 1 << QStringLiteral("01");
    QTest::newRow("half away from zero") << 2.5 << 0 << QStringLiteral("3");
    QTest::newRow("half away from zero, odd") << 3.5 << 0 << QStringLiteral("4");
    QTest::newRow("negative half") << -2.5 << 0 << QStringLiteral("-3");
    QTest::newRow("typed half") << 0.15 << 1 << QStringLiteral("02");
    QTest::newRow("carry") << 9.96 << 1 << QStringLiteral("100");
    QTest::newRow("rounding long fraction") << 1234.5678 << 2 << QStringLiteral("123457");
    QTest::newRow("more decimals than digits") << 98.76 << 1 << QStringLiteral("988");
    QTest::newRow("zero") << 0.0 << 1 << QStringLiteral("00");
    QTest::newRow("zero, no decimals") << 0.0 << 0 << QStringLiteral("0");
    QTest::newRow("small padded") << 0.007 << 3 << QStringLiteral("0007");
    QTest::newRow("negative") << -12.3 << 1 << QStringLiteral("-123");
    QTest::newRow("negative rounding to zero") << -0.01 << 1 << QStringLiteral("00");
    QTest::newRow("negative decimals") << 12.7 << -2 << QStringLiteral("13");
    QTest::newRow("large integer") << 123456789012.0 << 0 << QStringLiteral("123456789012");
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1 << QStringLiteral("00");
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0 << QStringLiteral("0");
}

void TestNumberFormat::formatDigits()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(FormatDigits(value, decimals), text);
}

void TestNumberFormat::formatDigitsIgnoresLocale()
{
    // A locale with a comma as decimal separator must not change the digits.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The C locale name is copied into a std::string before it is changed, because the pointer
    // setlocale returns may be overwritten by the next call.
    const char *cLocale = std::setlocale(LC_ALL, nullptr);
    const std::string saved = cLocale ? cLocale : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const QString text = FormatDigits(1234.56, 1);
    // Both locales are restored before the comparison. A failing QCOMPARE returns at once, so
    // comparing first could leave the process in the German locale.
    std::setlocale(LC_ALL, saved.c_str());
    QLocale::setDefault(previous);
    QCOMPARE(text, QStringLiteral("12346"));
}

void TestNumberFormat::formatDigitsHugeValues()
{
    const QString big = FormatDigits(1e300, 0);
    // With no decimals, 1e300 is a 1 followed by 300 zeros.
    QCOMPARE(big.size(), 301);
    QVERIFY(big.startsWith(QLatin1Char('1')));
    const QString bigWithDecimals = FormatDigits(1e300, 100);
    QCOMPARE(bigWithDecimals.size(), 401);
    QCOMPARE(FormatDigits(1e-300, 100), QString(101, QLatin1Char('0')));
    // Only the rightmost ten characters reach the wheels, and here they are all decimal zeros.
    QCOMPARE(FitDigits(bigWithDecimals, 10), QString(10, QLatin1Char('0')));
}

void TestNumberFormat::fitDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("fitted");
    QTest::newRow("padded") << QStringLiteral("123") << 10 << QStringLiteral("0000000123");
    QTest::newRow("rolled over") << QStringLiteral("988") << 2 << QStringLiteral("88");
    QTest::newRow("exact") << QStringLiteral("12") << 2 << QStringLiteral("12");
    QTest::newRow("empty") << QString() << 3 << QStringLiteral("000");
    QTest::newRow("no cells") << QStringLiteral("5") << 0 << QString();
    // The minus sign is just another character: it is kept when the cells have room for it.
    QTest::newRow("minus kept when it fits") << QStringLiteral("-12") << 4 << QStringLiteral("0-12");
}

void TestNumberFormat::fitDigits()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, fitted);
    QCOMPARE(FitDigits(text, count), fitted);
}

void TestNumberFormat::digitTextMatchesPlainFormatting_data()
{
    QTest::addColumn<QString>("family");
    for (const char *family : { "halves and typed decimals", "powers of ten", "nines", "extremes", "random" })
        QTest::newRow(family) << QString::fromLatin1(family);
}

void TestNumberFormat::digitTextMatchesPlainFormatting()
{
    // For every number of decimals a setter accepts and beyond, the compact
    // text reads as the fully written one, and the wheels show the same.
    QFETCH(QString, family);
    const QList<double> values = sampleValues(family);
    QVERIFY(!values.isEmpty());
    // Negative counts, every count up to 130, and one far beyond.
    QList<int> decimalCounts { -5, -1 };
    for (int d = 0; d <= 130; ++d)
        decimalCounts.append(d);
    decimalCounts.append(400);
    for (double value : values) {
        for (int decimals : decimalCounts) {
            const QString plain = plainDigits(value, decimals);
            const DigitText text = DigitText::format(value, decimals);
            // Seventeen significant digits identify any double, so a failing row names its value
            // exactly.
            const QByteArray where
                = QByteArray::number(value, 'g', 17) + " with " + QByteArray::number(decimals);
            QVERIFY2(FormatDigits(value, decimals) == plain,
                (where + ": " + FormatDigits(value, decimals).toLatin1() + " != " + plain.toLatin1())
                    .constData());
            QCOMPARE(text.size(), plain.size());
            for (int cells : { 1, 4, 10, 100 })
                QVERIFY2(FitDigits(text, cells) == FitDigits(plain, cells), where.constData());
            // The roll counts in the number the text writes.
            const double expected = std::strtod(plain.toLatin1().constData(), nullptr);
            QVERIFY2(text.toDouble() == expected, where.constData());
        }
    }
}

void TestNumberFormat::storedDecimalExtremes_data()
{
    // A stored set may hold any 32-bit number of decimals; the text is as
    // long as ever, but only its right end is read for the wheels.
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("wheels");
    QTest::addColumn<double>("units");

    // Widened to 64 bits so that most + 309 cannot overflow.
    const qint64 most = qint64(mostDecimals);
    QTest::newRow("0, most decimals")
        << 0.0 << mostDecimals << most + 1 << QStringLiteral("0000") << QStringLiteral("0000000000") << 0.0;
    QTest::newRow("1, most decimals") << 1.0 << mostDecimals << most + 1 << QStringLiteral("1000")
                                      << QStringLiteral("0000000000") << infinity;
    // The sign adds one character to the single integer digit and all the decimals.
    QTest::newRow("-2.5, most decimals") << -2.5 << mostDecimals << most + 2 << QStringLiteral("-250")
                                         << QStringLiteral("0000000000") << -infinity;
    // Written out to that many places, 1e-300 still reaches nonzero digits far along, so the count
    // read back is infinite even though the text starts with zeros.
    QTest::newRow("1e-300, most decimals") << 1e-300 << mostDecimals << most + 1 << QStringLiteral("0000")
                                           << QStringLiteral("0000000000") << infinity;
    QTest::newRow("largest double, most decimals")
        << std::numeric_limits<double>::max() << mostDecimals << most + 309 << QStringLiteral("1797")
        << QStringLiteral("0000000000") << infinity;
    QTest::newRow("not a number, most decimals")
        << notANumber << mostDecimals << most + 1 << QStringLiteral("0000") << QStringLiteral("0000000000")
        << 0.0;
    QTest::newRow("1.5, a million decimals") << 1.5 << 1000000 << qint64(1000001) << QStringLiteral("1500")
                                             << QStringLiteral("0000000000") << infinity;
    QTest::newRow("123.456, 400 decimals") << 123.456 << 400 << qint64(403) << QStringLiteral("1234")
                                           << QStringLiteral("0000000000") << infinity;
    // 1.8e208 times 10 to the 100th is 1.8e308, past the largest double, so it reads as infinity;
    // the 1.7e308 of the next row fits and is read back.
    QTest::newRow("1.8e208, 100 decimals") << 1.8e208 << 100 << qint64(309) << QStringLiteral("1800")
                                           << QStringLiteral("0000000000") << infinity;
    QTest::newRow("1.7e208, 100 decimals")
        << 1.7e208 << 100 << qint64(309) << QStringLiteral("1700") << QStringLiteral("0000000000") << 1.7e308;
    // The least count acts as zero decimals, and the fitted wheels pad the two digits on the left.
    QTest::newRow("least decimals") << 12.7 << std::numeric_limits<qint32>::min() << qint64(2)
                                    << QStringLiteral("13") << QStringLiteral("0000000013") << 13.0;
}

void TestNumberFormat::storedDecimalExtremes()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(qint64, size);
    QFETCH(QString, start);
    QFETCH(QString, wheels);
    QFETCH(double, units);

    const DigitText text = DigitText::format(value, decimals);
    QCOMPARE(text.size(), size);
    // Positions are 64-bit because the text may run past the range of int; only the first few
    // characters are read.
    QString head;
    for (qint64 i = 0; i < start.size(); ++i)
        head += text.at(i);
    QCOMPARE(head, start);
    QCOMPARE(FitDigits(text, 10), wheels);
    QCOMPARE(text.toDouble(), units);
    // The last wheel shows the text's last character.
    QCOMPARE(text.at(size - 1), wheels.back());
}

// No application object is made, since these tests only format text.
QTEST_APPLESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
