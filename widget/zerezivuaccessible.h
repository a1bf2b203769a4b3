// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class ZerEzivuWidget;

// What assistive technology learns of an odometer: its name and value are
// the number the wheels show, with its decimal point. The value is read
// only; a program sets it through the widget.
class ZerEzivuAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ZerEzivuAccessible(ZerEzivuWidget *widget);

    // Makes QAccessible use this interface for every ZerEzivuWidget.
    static void installFactory();

    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    ZerEzivuWidget *odometer() const;
};
