// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zerezivu_widget_export.h"

#include <QStyledItemDelegate>

#include <memory>

class ZerEzivuDelegatePrivate;

/**
 * Shows a column of an item view as odometers, painted: no widget per
 * cell, so that views of many thousands of rows scroll as any other.
 *
 * Each cell shows the number of its value role (Qt::DisplayRole unless set;
 * a number, or a string holding one) in the look the delegate is given,
 * over the background, selection and focus Qt's own delegates draw.
 * Cells without a number show only those. Editing goes to
 * QStyledItemDelegate's editors.
 *
 * @code
 * auto *readings = new ZerEzivuDelegate(view);
 * readings->setLookProperty("digitNum", 6);
 * readings->setLook(odometerDesignedInAForm); // or take a widget's whole look
 * view->setItemDelegateForColumn(1, readings);
 * @endcode
 *
 * @see ZerEzivuPainter, @ref painter "Painting odometers"
 * @since 3.0
 */
class ZEREZIVU_WIDGET_EXPORT ZerEzivuDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    /** Creates a delegate with the look of a new odometer, showing Qt::DisplayRole. */
    explicit ZerEzivuDelegate(QObject *parent = nullptr);
    /** Destroys the delegate. */
    ~ZerEzivuDelegate() override;

    /**
     * Sets a property of the odometers' look by its ZerEzivuWidget name,
     * as ZerEzivuPainter::setProperty() does.
     * @code
     * readings->setLookProperty("digitNum", 6);
     * readings->setLookProperty("wheelLibrary", ZerEzivuWidget::BlueWheels);
     * @endcode
     * @return false for a name that is not of the look, or a value the
     * control refuses.
     * @see lookProperty(), setLook()
     */
    bool setLookProperty(const char *name, const QVariant &value);
    /**
     * The property of the odometers' look by its ZerEzivuWidget name;
     * invalid for a name the look lacks.
     */
    QVariant lookProperty(const char *name) const;
    /**
     * Takes the look of a ZerEzivuWidget or an Odometer item, as
     * ZerEzivuPainter::setLook() does.
     */
    void setLook(const QObject *odometer);

    /**
     * The item data role the value comes from: Qt::DisplayRole unless set.
     * @{
     */
    void setValueRole(int role);
    int valueRole() const;
    /** @} */

    /**
     * Paints the background, selection and focus frame as
     * QStyledItemDelegate does, and the cell's value as an odometer centred
     * over them.
     */
    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    /**
     * The odometer's own size, as the control lays it out, with the room
     * the style's focus frame takes around it.
     */
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    std::unique_ptr<ZerEzivuDelegatePrivate> const d;
};
