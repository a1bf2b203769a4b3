// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivuaccessible.h"

#include "zerezivuwidget.h"

#include <QtMath>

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

ZerEzivuAccessible::ZerEzivuAccessible(ZerEzivuWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Indicator)
{ }

void ZerEzivuAccessible::installFactory()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(createInterface); });
}

ZerEzivuWidget *ZerEzivuAccessible::odometer() const { return static_cast<ZerEzivuWidget *>(widget()); }

QString ZerEzivuAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        // A name the program gave wins; otherwise the widget is what it shows.
        if (!odometer()->accessibleName().isEmpty())
            return odometer()->accessibleName();
        return odometer()->displayedText();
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

QVariant ZerEzivuAccessible::currentValue() const { return odometer()->displayedText().toDouble(); }

void ZerEzivuAccessible::setCurrentValue(const QVariant &value)
{
    // The odometer displays; assistive technology does not set it.
    Q_UNUSED(value)
}

QVariant ZerEzivuAccessible::maximumValue() const
{
    return qPow(10.0, odometer()->digitNum() - odometer()->decimals()) - minimumStepSize().toDouble();
}

QVariant ZerEzivuAccessible::minimumValue() const { return 0.0; }

QVariant ZerEzivuAccessible::minimumStepSize() const { return qPow(10.0, -odometer()->decimals()); }
