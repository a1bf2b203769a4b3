// SPDX-License-Identifier: LGPL-2.1-or-later
#include "classfactory.h"

#include "controlobject.h"
#include "propertypage.h"

namespace zol {

ClassFactory::~ClassFactory() = default;

// Both creators return null by default, so a factory overrides only the one that fits its class.
std::unique_ptr<ControlObject> ClassFactory::createControl() { return nullptr; }

std::unique_ptr<PropertyPage> ClassFactory::createPage(QWidget *parent)
{
    Q_UNUSED(parent)
    return nullptr;
}

} // namespace zol
