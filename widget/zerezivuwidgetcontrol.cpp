#include "zerezivuwidgetcontrol.h"

#include "zerezivuids.h"
#include "zerezivuwidget.h"
#include "zerezivuwidget_p.h"

zol::ControlObject *ZerEzivuWidgetControl::control(ZerEzivuWidget *widget)
{
    return widget ? &widget->d->control : nullptr;
}

QUuid ZerEzivuWidgetControl::classId() { return zerezivu::ControlClassId; }
