// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QCursor>
#include <QImage>

namespace zerezivu {

// The control's icon: 32 x 32 pixels in 16 colours, a framed dark panel
// showing three light digits.
QImage controlIcon();

// A pointing hand, 32 x 32, with its hot spot at the fingertip (12, 1).
QCursor handCursor();

} // namespace zerezivu
