// SPDX-License-Identifier: LGPL-2.1-or-later
#include "odometeraccessible.h"

#include "odometer.h"
#include "odometerreading.h"

#include <QMetaType>
#include <QQuickWindow>
#include <QtQml/qqml.h>

#include <mutex>

namespace {

QAccessibleInterface *createInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(Odometer::staticMetaObject.className()) && object)
        return new OdometerAccessible(static_cast<Odometer *>(object));
    return nullptr;
}

// Qt Quick's Accessible attached type, by its registered name: an item is
// in Qt Quick's accessibility tree when it has one, and the document's
// Accessible.name and Accessible.description live there.
QQmlAttachedPropertiesFunc accessibleAttachedFunction(QObject *item)
{
    static const QMetaObject *const meta = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    return meta ? qmlAttachedPropertiesFunction(item, meta) : nullptr;
}

QObject *accessibleAttached(QObject *item, bool create)
{
    const QQmlAttachedPropertiesFunc function = accessibleAttachedFunction(item);
    return function ? qmlAttachedPropertiesObject(item, function, create) : nullptr;
}

} // namespace

// StaticText, as for the widget: AT-SPI reads a label as the text it holds,
// while the roles that describe an odometer better are announced as
// "unknown" or promise a range or an input.
OdometerAccessible::OdometerAccessible(Odometer *item)
    : QAccessibleObject(item)
{ }

void OdometerAccessible::installFactory()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(createInterface); });
}

void OdometerAccessible::makeAccessible(Odometer *item)
{
    installFactory();
    if (QObject *attached = accessibleAttached(item, true))
        attached->setProperty("role", int(QAccessible::StaticText));
}

Odometer *OdometerAccessible::odometer() const { return static_cast<Odometer *>(object()); }

QString OdometerAccessible::attachedText(const char *property) const
{
    const QObject *attached = accessibleAttached(odometer(), false);
    return attached ? attached->property(property).toString() : QString();
}

QWindow *OdometerAccessible::window() const { return odometer()->window(); }

QRect OdometerAccessible::rect() const
{
    const QQuickWindow *window = odometer()->window();
    if (!window)
        return {};
    const QRectF scene = odometer()->mapRectToScene(odometer()->boundingRect());
    return QRect(window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

QAccessibleInterface *OdometerAccessible::parent() const
{
    // The nearest ancestor in the tree, else the window.
    for (QQuickItem *ancestor = odometer()->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (odometer()->window() && ancestor == odometer()->window()->contentItem())
            break;
        if (accessibleAttached(ancestor, false))
            return QAccessible::queryAccessibleInterface(ancestor);
    }
    return odometer()->window() ? QAccessible::queryAccessibleInterface(odometer()->window()) : nullptr;
}

// One node: the wheels are not parts a reader visits one by one.
QAccessibleInterface *OdometerAccessible::child(int index) const
{
    Q_UNUSED(index)
    return nullptr;
}

int OdometerAccessible::childCount() const { return 0; }

int OdometerAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    Q_UNUSED(child)
    return -1;
}

QAccessibleInterface *OdometerAccessible::childAt(int x, int y) const
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    return nullptr;
}

QString OdometerAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return OdometerReading::name(attachedText("name"), odometer()->displayedText());
    case QAccessible::Description:
        return OdometerReading::description(
            attachedText("description"), attachedText("name"), odometer()->displayedText());
    case QAccessible::Value:
        return odometer()->displayedText();
    default:
        return {};
    }
}

QAccessible::Role OdometerAccessible::role() const { return QAccessible::StaticText; }

QAccessible::State OdometerAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !odometer()->isVisible();
    state.disabled = !odometer()->isEnabled();
    state.focusable = odometer()->activeFocusOnTab();
    state.focused = odometer()->hasActiveFocus();
    return state;
}

void *OdometerAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleObject::interface_cast(type);
}
