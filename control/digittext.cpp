// SPDX-License-Identifier: LGPL-2.1-or-later
#include "digittext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace zerezivu {

namespace {

// More digits than the largest finite double has before its point.
constexpr qint64 BeyondDoubleRange = 400;
// Doubles below 2^53 hold every whole number exactly; those have at most
// 16 digits.
constexpr double WholeDoubles = 9007199254740992.0;
constexpr int WholeDoubleDigits = 20;

// The shortest decimal digits that read back as the value, and the position
// of the decimal point relative to their start.
struct DecimalDigits
{
    std::string digits;
    qint64 pointPosition = 0;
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

DigitText DigitText::format(double value, qint32 decimals)
{
    const qint64 places = decimals > 0 ? decimals : 0;
    DigitText text;
    // Rounding works on the shortest decimal form of the value, so 0.15
    // rounds as the 0.15 a user typed, not as its binary neighbour. The
    // units are that form's digits up to `places` after the point; places
    // beyond its last digit are zeros, counted rather than written.
    if (std::isfinite(value) && value != 0.0 && std::fabs(value) < WholeDoubles
        && value == std::trunc(value)) {
        // A whole number below 2^53: its shortest form is its own digits,
        // and no place after the point needs rounding. Roll ticks format
        // whole units at every tick.
        char buffer[WholeDoubleDigits];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, qint64(std::fabs(value)));
        const char *end = result.ptr;
        while (end > buffer && end[-1] == '0')
            --end;
        text.m_significant.assign(buffer, std::size_t(end - buffer));
        text.m_trailingZeros = qint64(result.ptr - end) + places;
        text.m_negative = value < 0;
    } else if (std::isfinite(value) && value != 0.0) {
        const DecimalDigits d = shortestDigits(std::fabs(value));
        const qint64 keep = d.pointPosition + places;
        const qint64 available = qint64(d.digits.size());
        if (keep > 0) {
            text.m_significant = d.digits.substr(0, std::size_t(std::min(keep, available)));
            text.m_trailingZeros = std::max<qint64>(keep - available, 0);
        }
        if (keep >= 0 && keep < available && d.digits[std::size_t(keep)] >= '5')
            increment(text.m_significant);
        const auto firstNonZero = text.m_significant.find_first_not_of('0');
        if (firstNonZero == std::string::npos) {
            text.m_significant.clear();
            text.m_trailingZeros = 0;
        } else {
            text.m_significant.erase(0, firstNonZero);
        }
        // A value that rounds to 0 loses its sign.
        text.m_negative = value < 0 && !text.m_significant.empty();
    }
    // At least one integer digit: "###0.0" writes 0.05 as 0.1, so "01".
    const qint64 minimum = places + 1;
    const qint64 written = qint64(text.m_significant.size()) + text.m_trailingZeros;
    text.m_leadingZeros = std::max<qint64>(minimum - written, 0);
    return text;
}

qint64 DigitText::size() const
{
    return (m_negative ? 1 : 0) + m_leadingZeros + qint64(m_significant.size()) + m_trailingZeros;
}

QChar DigitText::at(qint64 index) const
{
    if (m_negative) {
        if (index == 0)
            return QLatin1Char('-');
        --index;
    }
    index -= m_leadingZeros;
    if (index >= 0 && index < qint64(m_significant.size()))
        return QLatin1Char(m_significant[std::size_t(index)]);
    return QLatin1Char('0');
}

QString DigitText::toString() const
{
    QString text;
    text.reserve(qsizetype(size()));
    if (m_negative)
        text += QLatin1Char('-');
    text += QString(qsizetype(m_leadingZeros), QLatin1Char('0'));
    text += QLatin1String(m_significant.data(), qsizetype(m_significant.size()));
    text += QString(qsizetype(m_trailingZeros), QLatin1Char('0'));
    return text;
}

double DigitText::toDouble() const
{
    if (m_significant.empty())
        return 0.0;
    const double sign = m_negative ? -1.0 : 1.0;
    // Every significant part starts with a digit other than 0, so this many
    // digits is beyond any double.
    if (qint64(m_significant.size()) + m_trailingZeros > BeyondDoubleRange)
        return sign * std::numeric_limits<double>::infinity();
    // The digits with the trailing zeros as a power of ten, read with
    // correct rounding.
    const std::string scientific = m_significant + 'e' + std::to_string(m_trailingZeros);
    double magnitude = 0;
    const auto result = std::from_chars(scientific.data(), scientific.data() + scientific.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range)
        return sign * std::numeric_limits<double>::infinity();
    return sign * magnitude;
}

} // namespace zerezivu
