// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

#include <QUuid>

#include <memory>

namespace zol {

class ControlObject;

// Makes the instances of one class of a component library. A library hands
// out its factories through DllGetClassObject; they live as long as the library.
class ZOLPLATFORM_EXPORT ClassFactory
{
public:
    virtual ~ClassFactory();

    virtual QUuid classId() const = 0;
    // Null when the class is not a control.
    virtual std::unique_ptr<ControlObject> createControl();
};

} // namespace zol
