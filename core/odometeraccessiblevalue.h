// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "odometerreading.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QObject>
#include <QString>
#include <QVariant>

// The read-only value that assistive technology reads of an odometer, the
// widget and the Qt Quick item alike: the number the wheels show, from 0 to
// the largest the wheels can show, in steps of one unit of the last decimal.
// Face is the face's class; the accessible interface gives its odometer.
template<typename Face>
class OdometerAccessibleValue : public QAccessibleValueInterface
{
public:
    QVariant currentValue() const override { return odometer()->displayedText().toDouble(); }
    // The odometer displays; assistive technology does not set it.
    void setCurrentValue(const QVariant &value) override { Q_UNUSED(value) }
    QVariant maximumValue() const override
    {
        return OdometerReading::maximumValue(odometer()->digitNum(), odometer()->decimals());
    }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return OdometerReading::stepSize(odometer()->decimals()); }

    // Tells assistive technology that the odometer shows text now: its value
    // changed, and so did whichever of name and description carries it.
    static void announceShownNumber(Face *odometer, const QString &text)
    {
        // Without assistive technology listening there is no one to tell.
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent valueEvent(odometer, text.toDouble());
        QAccessible::updateAccessibility(&valueEvent);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(odometer);
        if (!accessible)
            return;
        // Only what changed, so that a reader does not repeat a given name.
        if (accessible->text(QAccessible::Name) == text) {
            QAccessibleEvent nameEvent(odometer, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&nameEvent);
        } else if (accessible->text(QAccessible::Description) == text) {
            QAccessibleEvent descriptionEvent(odometer, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&descriptionEvent);
        }
    }

protected:
    virtual Face *odometer() const = 0;
};
