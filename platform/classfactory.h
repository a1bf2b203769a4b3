// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

#include <QUuid>

#include <memory>

class QWidget;

namespace zol {

class ControlObject;
class PropertyPage;

// Makes the instances of one class of a component library. A library hands
// out its factories through DllGetClassObject; they live as long as the library.
class ZOLPLATFORM_EXPORT ClassFactory
{
public:
    virtual ~ClassFactory();

    virtual QUuid classId() const = 0;
    // Null when the class is not a control.
    virtual std::unique_ptr<ControlObject> createControl();
    // Null when the class is not a property page.
    virtual std::unique_ptr<PropertyPage> createPage(QWidget *parent);
};

} // namespace zol
