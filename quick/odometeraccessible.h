// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "odometer.h"
#include "odometeraccessiblevalue.h"

#include <QAccessibleObject>

// What assistive technology learns of an Odometer item, by the widget's
// rules: one node with the role of a label (StaticText), whose name is the
// name the QML document gives (Accessible.name) or else the number the
// wheels show; a named odometer has the number as its description (unless
// the document gives one), and the number is always its read-only value.
//
// Qt Quick's own interface for items offers no value, so the item has this
// one; the item joins Qt Quick's accessibility tree as an item with an
// Accessible attached object does.
class OdometerAccessible : public QAccessibleObject, public OdometerAccessibleValue<Odometer>
{
public:
    explicit OdometerAccessible(Odometer *item);

    // Makes QAccessible use this interface for every Odometer.
    static void installFactory();
    // Puts the item into Qt Quick's accessibility tree.
    static void makeAccessible(Odometer *item);

    QWindow *window() const override;
    QRect rect() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

protected:
    Odometer *odometer() const override;

private:
    // What the document's Accessible attached object says; empty without one.
    QString attachedText(const char *property) const;
};
