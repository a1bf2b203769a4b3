// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "products.h"
#include "result.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The order form's arithmetic, apart from its widgets: how a quantity box is
// read, what a row costs, how amounts are shown and how they add up.
namespace spinview::orderpricing {

// The number at the start of a text: leading white space, an optional sign,
// ASCII digits with "." as the decimal point and an optional exponent.
// Whatever follows is ignored; text that does not start with a number reads
// 0. A number too large for a double reads as an infinity.
double leadingNumber(QStringView text);

// A quantity box's text as a quantity: its leading number rounded half to
// even; a number outside the 32-bit range reads 0.
qint32 readQuantity(QStringView text);

// The amount of a volume-discount row for a quantity and a unit price. Up
// to one unit it is the 32-bit integer product, an overflow error outside
// the 32-bit range; from two units on the bands apply, computed in double
// and kept as a 32-bit float.
zol::Result<float> calcAmount(qint32 quantity, qint32 unitPrice);

// "##0.00": at least one integer digit, exactly two decimals, no grouping and
// a point whatever the locale; halves go away from zero.
QString formatAmount(double amount);

// The text of a row's amount label for a quantity. The pack is priced per
// set and shows "0" for more sets than the form prices; a component fails
// when calcAmount() does, and its label then keeps its text.
zol::Result<QString> amountText(const Product &product, qint32 quantity);

// The total of the amount labels as they read: the sum of their leading
// numbers in double. Fails when the sum is not a finite number.
zol::Result<double> orderTotal(const QStringList &amountTexts);

} // namespace spinview::orderpricing
