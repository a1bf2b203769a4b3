// SPDX-License-Identifier: LGPL-2.1-or-later
#include "numberformat.h"

namespace zerezivu {

namespace {

constexpr QLatin1Char zero('0');

} // namespace

QString DigitPattern(qint32 decimals)
{
    QString pattern = QStringLiteral("###0");
    if (decimals > 0)
        pattern += QLatin1Char('.') + QString(decimals, zero);
    return pattern;
}

QString FormatDigits(double value, qint32 decimals) { return DigitText::format(value, decimals).toString(); }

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

QString FitDigits(const DigitText &text, qint32 count)
{
    if (count <= 0)
        return QString();
    // Character i of the result is character i + offset of the text: a
    // positive offset drops the text's leading characters, a negative one
    // puts zeros in front.
    const qint64 offset = text.size() - count;
    QString fitted;
    fitted.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        fitted += i + offset < 0 ? zero : text.at(i + offset);
    return fitted;
}

} // namespace zerezivu
