// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivuwidgetcontrol.h"

#include "propertypage.h"
#include "zerezivuids.h"
#include "zerezivupages.h"
#include "zerezivuwidget.h"
#include "zerezivuwidget_p.h"

zol::ControlObject *ZerEzivuWidgetControl::control(ZerEzivuWidget *widget)
{
    return widget ? widget->d->control.get() : nullptr;
}

QUuid ZerEzivuWidgetControl::classId() { return zerezivu::ControlClassId; }

std::unique_ptr<zol::PropertyPage> ZerEzivuWidgetControl::createPage(const QString &name)
{
    return zerezivu::createPropertyPage(name);
}
