// SPDX-License-Identifier: LGPL-2.1-or-later
#include "designeraccess.h"

#include "controldialogs.h"
#include "odometercore.h"
#include "propertypage.h"
#include "zerezivuids.h"
#include "zerezivuwidget.h"
#include "zerezivuwidget_p.h"

zol::ControlObject *DesignerAccess::control(ZerEzivuWidget *widget)
{
    // A null widget gives nullptr; otherwise the control object is reached through the widget's
    // private core.
    return widget ? widget->d->core->object() : nullptr;
}

QUuid DesignerAccess::classId() { return zerezivu::ControlClassId; }

std::unique_ptr<zol::PropertyPage> DesignerAccess::createPage(const QString &name)
{
    const zerezivu::ControlDialogs *dialogs = OdometerCore::dialogs();
    // Without the control's dialogs library no page can be made, so nullptr is returned.
    if (!dialogs)
        return nullptr;
    // Ownership of the page that is made passes to the returned unique_ptr.
    return std::unique_ptr<zol::PropertyPage>(dialogs->createPage(name, nullptr));
}
