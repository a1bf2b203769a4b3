// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivuwidgettesthook.h"

#include "font.h"
#include "skippederror.h"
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

QFont ZerEzivuWidgetTestHook::controlFont(const ZerEzivuWidget *widget)
{
    const zol::FontPtr font = widget->d->control->font();
    return font ? font->toQFont() : QFont();
}

void ZerEzivuWidgetTestHook::setControlFont(ZerEzivuWidget *widget, const QFont &font)
{
    zol::skipError(widget->d->control->setFont(zol::Font::create(zol::fontDescriptionOf(font))),
        "setting Font in a test");
}
