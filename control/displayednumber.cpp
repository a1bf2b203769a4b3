// SPDX-License-Identifier: LGPL-2.1-or-later
#include "displayednumber.h"

#include "numberformat.h"
#include "zerezivu.h"

namespace zerezivu {

QString displayedNumber(const ZerEzivu &control)
{
    const qint32 decimals = control.decimals();
    const RollState &roll = control.rollState();
    // A rolling control counts in units of its last decimal.
    QString digits = roll.rolling ? FormatDigits(roll.current, 0) : FormatDigits(control.value(), decimals);
    // The wheels show only the rightmost DigitNum digits of a number too long.
    if (control.digitNum() > 0 && digits.size() > control.digitNum())
        digits = FitDigits(digits, control.digitNum());
    // At least one digit before the point.
    const qsizetype minimumLength = qsizetype(decimals) + 1;
    if (digits.size() < minimumLength)
        digits = FitDigits(digits, qint32(minimumLength));
    qsizetype leadingZeros = 0;
    while (leadingZeros < digits.size() - minimumLength && digits.at(leadingZeros) == u'0')
        ++leadingZeros;
    digits.remove(0, leadingZeros);
    if (decimals > 0)
        digits.insert(digits.size() - decimals, u'.');
    return digits;
}

} // namespace zerezivu
