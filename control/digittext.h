// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <string>

namespace zerezivu {

// A value written in whole units of its last decimal, as FormatDigits writes
// it, held without writing out its runs of zeros: an optional minus sign,
// leading zeros, the significant digits, then trailing zeros. A stored set
// may ask for billions of decimals while the wheels show a handful of
// characters from the right end, so those characters are read from here at a
// cost that does not depend on the number of decimals.
class DigitText
{
public:
    // The text of FormatDigits(value, decimals): rounded to `decimals` places
    // with halves away from zero, the point removed, at least one digit
    // before where the point stood. Not a number and the infinities give 0.
    static DigitText format(double value, qint32 decimals);

    // Number of characters of the whole text, sign included.
    qint64 size() const;
    // Character `index` of the whole text, 0 <= index < size().
    QChar at(qint64 index) const;
    // The whole text; its size is size(), so only for texts known to be short.
    QString toString() const;
    // The whole number the text writes; plus or minus infinity when it is
    // beyond the range of a double.
    double toDouble() const;

private:
    bool m_negative = false;
    qint64 m_leadingZeros = 0;
    // Starts with a digit other than 0, or is empty for the number 0.
    std::string m_significant;
    qint64 m_trailingZeros = 0;
};

} // namespace zerezivu
