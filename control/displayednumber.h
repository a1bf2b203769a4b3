// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QString>

namespace zerezivu {

class ZerEzivu;

// The number the wheels of a control show, as text with its decimal point
// and without the padding zeros in front: "12.3" for 12.34 with one decimal.
// While a roll runs it is the number the wheels have reached so far.
QString displayedNumber(const ZerEzivu &control);

} // namespace zerezivu
