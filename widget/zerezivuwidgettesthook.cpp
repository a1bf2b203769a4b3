// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivuwidgettesthook.h"

#include "timer.h"
#include "zerezivuwidget.h"
#include "zerezivuwidget_p.h"

void ZerEzivuWidgetTestHook::setManualTicks(ZerEzivuWidget *widget, bool manual)
{
    widget->d->site->setManualTimers(manual);
}

bool ZerEzivuWidgetTestHook::deliverTick(ZerEzivuWidget *widget)
{
    zol::Timer *timer = widget->d->control->timer();
    return timer && timer->deliverTick();
}

bool ZerEzivuWidgetTestHook::isRolling(const ZerEzivuWidget *widget)
{
    return widget->d->control->rollState().rolling;
}

QRect ZerEzivuWidgetTestHook::resetSquare(const ZerEzivuWidget *widget)
{
    return widget->d->control->geometry().resetSquare();
}
