// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivuaccessible.h"

#include "odometerreading.h"
#include "zerezivuwidget.h"

#include <mutex>

namespace {

QAccessibleInterface *createInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(ZerEzivuWidget::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new ZerEzivuAccessible(static_cast<ZerEzivuWidget *>(object));
    return nullptr;
}

} // namespace

// The role is StaticText, which AT-SPI announces as a label: the odometer
// shows a number and nothing more, and a label is read out as the text it
// holds. The roles that describe it better get no hearing: Qt's AT-SPI
// bridge maps Indicator and Clock to "unknown", which tells a listener
// nothing. ProgressBar is announced, but as a share of its range:
// a reader would say "0 percent" for 12.3 on ten wheels, and promise a task
// that completes. Slider, Dial and SpinBox would promise that the user can
// change the number, which the odometer does not allow.
ZerEzivuAccessible::ZerEzivuAccessible(ZerEzivuWidget *widget)
    : QAccessibleWidget(widget, QAccessible::StaticText)
{ }

void ZerEzivuAccessible::installFactory()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(createInterface); });
}

ZerEzivuWidget *ZerEzivuAccessible::odometer() const { return static_cast<ZerEzivuWidget *>(widget()); }

QString ZerEzivuAccessible::givenName() const { return QAccessibleWidget::text(QAccessible::Name); }

QString ZerEzivuAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        // The program's name or the buddy label's text.
        return OdometerReading::name(givenName(), odometer()->displayedText());
    case QAccessible::Description:
        return OdometerReading::description(
            QAccessibleWidget::text(QAccessible::Description), givenName(), odometer()->displayedText());
    case QAccessible::Value:
        return odometer()->displayedText();
    default:
        return QAccessibleWidget::text(t);
    }
}

void *ZerEzivuAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

// The site the control draws on is part of the odometer, not a node of its
// own: readers would otherwise find an unnamed child there.
int ZerEzivuAccessible::childCount() const { return 0; }

QAccessibleInterface *ZerEzivuAccessible::child(int index) const
{
    Q_UNUSED(index)
    return nullptr;
}

int ZerEzivuAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    Q_UNUSED(child)
    return -1;
}

QAccessibleInterface *ZerEzivuAccessible::childAt(int x, int y) const
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    return nullptr;
}
