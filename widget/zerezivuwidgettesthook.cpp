// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivuwidgettesthook.h"

#include "controlobject.h"
#include "font.h"
#include "skippederror.h"
#include "timer.h"
#include "variant.h"
#include "zerezivuids.h"
#include "zerezivuwidget.h"
#include "zerezivuwidget_p.h"

// Passed straight to the site; tests switch this on before driving ticks through deliverTick.
void ZerEzivuWidgetTestHook::setManualTicks(ZerEzivuWidget *widget, bool manual)
{
    widget->d->site->setManualTimers(manual);
}

bool ZerEzivuWidgetTestHook::deliverTick(ZerEzivuWidget *widget)
{
    zol::Timer *timer = widget->d->core->rollTimer();
    // False covers two cases: the core has no roll timer, or the timer itself declined to tick.
    return timer && timer->deliverTick();
}

bool ZerEzivuWidgetTestHook::isRolling(const ZerEzivuWidget *widget) { return widget->d->core->isRolling(); }

zol::ScreenFlush &ZerEzivuWidgetTestHook::screenFlush(ZerEzivuWidget *widget)
{
    return widget->d->site->screenFlush();
}

double ZerEzivuWidgetTestHook::wheelPosition(const ZerEzivuWidget *widget)
{
    return widget->d->core->wheelPosition();
}

QRect ZerEzivuWidgetTestHook::resetSquare(const ZerEzivuWidget *widget)
{
    return widget->d->core->resetSquare();
}

QFont ZerEzivuWidgetTestHook::controlFont(const ZerEzivuWidget *widget)
{
    // A core with no Font yields a default QFont rather than dereferencing null.
    const zol::FontPtr font = widget->d->core->font();
    return font ? font->toQFont() : QFont();
}

void ZerEzivuWidgetTestHook::setControlFont(ZerEzivuWidget *widget, const QFont &font)
{
    // The Font is built from the QFont's description and put through the control's dispatch as a
    // property put, the path the property pages take.
    const zol::ArgumentList arguments { zol::Variant::fromFont(
        zol::Font::create(zol::fontDescriptionOf(font))) };
    // A refused put is skipped under this note instead of being raised.
    zol::skipError(
        widget->d->core->object()->invoke(zerezivu::DispIds::Font, zol::InvokeKind::PropertyPut, arguments),
        "setting Font in a test");
}
