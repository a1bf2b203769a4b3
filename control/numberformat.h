// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "digittext.h"

#include <QString>
#include <QtGlobal>

namespace zerezivu {

// The format pattern for a number of decimals: "###0" or "###0." and that
// many zeros.
QString DigitPattern(qint32 decimals);

// The value in whole units of its last decimal, as text without a decimal
// point: rounded to `decimals` places with halves away from zero, a point as
// separator whatever the locale, then the first point removed.
// FormatDigits(12.34, 1) is "123", FormatDigits(0.05, 1) is "01".
// The text has at least decimals + 1 characters; DigitText::format gives the
// same text without writing it out.
QString FormatDigits(double value, qint32 decimals);

// Brings a text to exactly `count` characters: its rightmost ones, or "0"s
// put in front.
QString FitDigits(const QString &text, qint32 count);
// The same for a text held by DigitText, at a cost in proportion to `count`
// however long the text is.
QString FitDigits(const DigitText &text, qint32 count);

} // namespace zerezivu
