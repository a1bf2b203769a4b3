// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pagefactory.h"

#include "componentloader.h"
#include "componentregistry.h"
#include "disperror.h"
#include "propertypage.h"

namespace zol {

PageFactory::~PageFactory() = default;

Result<std::unique_ptr<PropertyPage>> PageFactory::createRegistered(const QUuid &classId, QWidget *parent)
{
    // A failure to get a class factory for the identifier is returned as it is, so the caller sees
    // why the class could not be loaded.
    const Result<ClassFactory *> factory = ComponentLoader::classFactory(classId);
    if (!factory)
        return factory.error();
    // A factory that is not a PageFactory, and one whose createPage gives nullptr, both end in the
    // same not-a-property-page error naming the class.
    auto *pages = dynamic_cast<PageFactory *>(factory.value());
    std::unique_ptr<PropertyPage> page = pages ? pages->createPage(parent) : nullptr;
    if (!page)
        return DispError { ErrorCode::ComponentNotRegistered,
            QStringLiteral("class %1 is not a property page").arg(ComponentRegistry::idText(classId)) };
    return page;
}

} // namespace zol
