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

void OdometerAccessible::announceShownNumber(Odometer *item, const QString &text)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent valueEvent(item, text.toDouble());
    QAccessible::updateAccessibility(&valueEvent);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    if (!accessible)
        return;
    if (accessible->text(QAccessible::Name) == text) {
        QAccessibleEvent nameEvent(item, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameEvent);
    } else if (accessible->text(QAccessible::Description) == text) {
        QAccessibleEvent descriptionEvent(item, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&descriptionEvent);
    }
}

Odometer *OdometerAccessible::item() const { return static_cast<Odometer *>(object()); }

QString OdometerAccessible::attachedText(const char *property) const
{
    const QObject *attached = accessibleAttached(item(), false);
    return attached ? attached->property(property).toString() : QString();
}

QWindow *OdometerAccessible::window() const { return item()->window(); }

QRect OdometerAccessible::rect() const
{
    const QQuickWindow *window = item()->window();
    if (!window)
        return {};
    const QRectF scene = item()->mapRectToScene(item()->boundingRect());
    return QRect(window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

QAccessibleInterface *OdometerAccessible::parent() const
{
    // The nearest ancestor in the tree, else the window.
    for (QQuickItem *ancestor = item()->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (item()->window() && ancestor == item()->window()->contentItem())
            break;
        if (accessibleAttached(ancestor, false))
            return QAccessible::queryAccessibleInterface(ancestor);
    }
    return item()->window() ? QAccessible::queryAccessibleInterface(item()->window()) : nullptr;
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
        return OdometerReading::name(attachedText("name"), item()->displayedText());
    case QAccessible::Description:
        return OdometerReading::description(
            attachedText("description"), attachedText("name"), item()->displayedText());
    case QAccessible::Value:
        return item()->displayedText();
    default:
        return {};
    }
}

QAccessible::Role OdometerAccessible::role() const { return QAccessible::StaticText; }

QAccessible::State OdometerAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !item()->isVisible();
    state.disabled = !item()->isEnabled();
    state.focusable = item()->activeFocusOnTab();
    state.focused = item()->hasActiveFocus();
    return state;
}

void *OdometerAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleObject::interface_cast(type);
}

QVariant OdometerAccessible::currentValue() const { return item()->displayedText().toDouble(); }

void OdometerAccessible::setCurrentValue(const QVariant &value)
{
    // The odometer displays; assistive technology does not set it.
    Q_UNUSED(value)
}

QVariant OdometerAccessible::maximumValue() const
{
    return OdometerReading::maximumValue(item()->digitNum(), item()->decimals());
}

QVariant OdometerAccessible::minimumValue() const { return 0.0; }

QVariant OdometerAccessible::minimumStepSize() const { return OdometerReading::stepSize(item()->decimals()); }
