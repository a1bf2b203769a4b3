// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "odometeraccessiblevalue.h"
#include "zerezivuwidget.h"

#include <QAccessibleWidget>

// What assistive technology learns of an odometer. It is one node: the
// widget, with no children (the site it draws on is an implementation
// detail and takes no focus), focusable when the widget is.
//
// Its name is the name the program gave (accessibleName) or the text of a
// label whose buddy it is; without either, the name is the number the wheels
// show. That number always reaches the reader: as the name, or else as the
// description (unless the program gave one) and always as the read-only
// value.
class ZerEzivuAccessible : public QAccessibleWidget, public OdometerAccessibleValue<ZerEzivuWidget>
{
public:
    explicit ZerEzivuAccessible(ZerEzivuWidget *widget);

    // Makes QAccessible use this interface for every ZerEzivuWidget.
    static void installFactory();
    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

protected:
    ZerEzivuWidget *odometer() const override;

private:
    // The name the program or a buddy label gives; empty when nothing does.
    QString givenName() const;
};
