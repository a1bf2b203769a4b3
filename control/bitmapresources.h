// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "picture.h"
#include "result.h"

namespace zerezivu {

// Loads one of the control library's own bitmap resources by number; a
// number the library does not hold is an error.
zol::Result<zol::PicturePtr> loadBitmapResource(int number);

} // namespace zerezivu
