// SPDX-License-Identifier: LGPL-2.1-or-later
#include "classfactory.h"

#include "controlobject.h"

namespace zol {

ClassFactory::~ClassFactory() = default;

// The default for non-control classes; ComponentLoader::createControl turns this null into an
// error.
std::unique_ptr<ControlObject> ClassFactory::createControl() { return nullptr; }

} // namespace zol
