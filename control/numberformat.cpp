#include "numberformat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace zerezivu {

namespace {

constexpr QLatin1Char zero('0');

// The shortest decimal digits that read back as the value, and the position
// of the decimal point relative to their start.
struct DecimalDigits
{
    std::string digits;
    long long pointPosition = 0;
};

DecimalDigits shortestDigits(double magnitude)
{
    char buffer[64];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    const auto exponentAt = text.find('e');
    DecimalDigits out;
    for (std::size_t i = 0; i < exponentAt; ++i) {
        if (text[i] != '.')
            out.digits += text[i];
    }
    out.pointPosition = std::strtoll(text.c_str() + exponentAt + 1, nullptr, 10) + 1;
    return out;
}

// Adds one to a string of decimal digits.
void increment(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

QString DigitPattern(qint32 decimals)
{
    QString pattern = QStringLiteral("###0");
    if (decimals > 0)
        pattern += QLatin1Char('.') + QString(decimals, zero);
    return pattern;
}

QString FormatDigits(double value, qint32 decimals)
{
    const long long places = decimals > 0 ? decimals : 0;
    // Rounding works on the shortest decimal form of the value, so 0.15
    // rounds as the 0.15 a user typed, not as its binary neighbour.
    std::string units;
    bool negative = false;
    if (std::isfinite(value) && value != 0.0) {
        negative = value < 0;
        const DecimalDigits d = shortestDigits(std::fabs(value));
        // The digits that stay: everything before the point plus `places` after it.
        const long long keep = d.pointPosition + places;
        const long long available = static_cast<long long>(d.digits.size());
        if (keep > 0) {
            units = d.digits.substr(0, static_cast<std::size_t>(std::min(keep, available)));
            if (keep > available)
                units.append(static_cast<std::size_t>(keep - available), '0');
        }
        if (keep >= 0 && keep < available && d.digits[static_cast<std::size_t>(keep)] >= '5')
            increment(units);
    }
    // At least one integer digit: "###0.0" writes 0.05 as 0.1, so "01".
    const std::size_t minimum = static_cast<std::size_t>(places) + 1;
    const auto firstNonZero = units.find_first_not_of('0');
    units = firstNonZero == std::string::npos ? std::string() : units.substr(firstNonZero);
    if (units.size() < minimum)
        units.insert(0, minimum - units.size(), '0');
    const bool isZero = units.find_first_not_of('0') == std::string::npos;
    QString text = QString::fromLatin1(units.data(), qsizetype(units.size()));
    if (negative && !isZero)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString FitDigits(const QString &text, qint32 count)
{
    if (count <= 0)
        return QString();
    if (text.size() > count)
        return text.right(count);
    if (text.size() < count)
        return QString(count - text.size(), zero) + text;
    return text;
}

} // namespace zerezivu
