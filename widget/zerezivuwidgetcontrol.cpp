// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivuwidgetcontrol.h"

#include "controldialogs.h"
#include "propertypage.h"
#include "zerezivuids.h"
#include "zerezivuwidget.h"
#include "zerezivuwidget_p.h"

// A null widget yields nullptr; otherwise the plain pointer held in the widget's private part is
// handed out, and the caller does not take it over.
zol::ControlObject *ZerEzivuWidgetControl::control(ZerEzivuWidget *widget)
{
    return widget ? widget->d->control.get() : nullptr;
}

QUuid ZerEzivuWidgetControl::classId() { return zerezivu::ControlClassId; }

std::unique_ptr<zol::PropertyPage> ZerEzivuWidgetControl::createPage(const QString &name)
{
    const zol::Result<const zerezivu::ControlDialogs *> dialogs = zerezivu::controlDialogs();
    // When the dialogs library cannot be had, the failed result gives an empty pointer instead of
    // a page.
    if (!dialogs)
        return nullptr;
    // The raw page is wrapped so the caller owns and deletes it.
    return std::unique_ptr<zol::PropertyPage>(dialogs.value()->createPage(name, nullptr));
}
