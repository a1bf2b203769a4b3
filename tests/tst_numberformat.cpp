#include "numberformat.h"

#include <QLocale>
#include <QtTest>

#include <clocale>
#include <cmath>
#include <limits>

using namespace zerezivu;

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
};

void TestNumberFormat::digitPattern_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("none") << 0 << QStringLiteral("###0");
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
    const char *cLocale = std::setlocale(LC_ALL, nullptr);
    const std::string saved = cLocale ? cLocale : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const QString text = FormatDigits(1234.56, 1);
    std::setlocale(LC_ALL, saved.c_str());
    QLocale::setDefault(previous);
    QCOMPARE(text, QStringLiteral("12346"));
}

void TestNumberFormat::formatDigitsHugeValues()
{
    const QString big = FormatDigits(1e300, 0);
    QCOMPARE(big.size(), 301);
    QVERIFY(big.startsWith(QLatin1Char('1')));
    const QString bigWithDecimals = FormatDigits(1e300, 100);
    QCOMPARE(bigWithDecimals.size(), 401);
    QCOMPARE(FormatDigits(1e-300, 100), QString(101, QLatin1Char('0')));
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
    QTest::newRow("minus kept when it fits") << QStringLiteral("-12") << 4 << QStringLiteral("0-12");
}

void TestNumberFormat::fitDigits()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, fitted);
    QCOMPARE(FitDigits(text, count), fitted);
}

QTEST_APPLESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
