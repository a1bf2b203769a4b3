// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "classfactory.h"
#include "result.h"
#include "zolhost_export.h"

#include <QUuid>

#include <memory>

class QWidget;

namespace zol {

class PropertyPage;

// The class factory of a property page class. Pages are widgets, so they
// are made here, beside the widget host, and never by the component runtime.
class ZOLHOST_EXPORT PageFactory : public ClassFactory
{
public:
    ~PageFactory() override;

    virtual std::unique_ptr<PropertyPage> createPage(QWidget *parent) = 0;

    // The page of a registered class: registry look-up, library load, class
    // factory, page; every failure is an error naming what is missing.
    static Result<std::unique_ptr<PropertyPage>> createRegistered(
        const QUuid &classId, QWidget *parent = nullptr);
};

} // namespace zol
