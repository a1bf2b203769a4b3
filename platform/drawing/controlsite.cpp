// SPDX-License-Identifier: LGPL-2.1-or-later
#include "controlsite.h"

namespace zol {

ControlSite::~ControlSite() = default;

} // namespace zol
