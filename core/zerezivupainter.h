// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zerezivu_core_export.h"

#include <QSize>
#include <QVariant>

#include <memory>

class QObject;
class QPainter;
class QPalette;
class QRect;
class ZerEzivuPainterPrivate;

/**
 * Paints odometers into any QPainter, without a widget: for item views,
 * printing and pictures of many values in one look.
 *
 * The look is an odometer's: its properties under the names ZerEzivuWidget
 * gives them (digitNum, decimals, digitColor, wheelLibrary, font, ...), with
 * the control's ranges and side effects, or copied from a widget or Qt Quick
 * item as it stands. Each paint shows one value at once, as an odometer at
 * rest shows it, at the density of the device painted on. Needs Qt Gui only.
 *
 * @code
 * ZerEzivuPainter odometer;
 * odometer.setProperty("digitNum", 6);
 * odometer.setProperty("decimals", 1);
 * QImage image(odometer.sizeHint(), QImage::Format_ARGB32_Premultiplied);
 * image.fill(Qt::white);
 * QPainter painter(&image);
 * odometer.paint(&painter, image.rect(), 1234.5);
 * @endcode
 *
 * @see ZerEzivuDelegate, ZerEzivuWidget, @ref painter "Painting odometers"
 * @since 3.0
 */
class ZEREZIVU_CORE_EXPORT ZerEzivuPainter
{
public:
    /** Creates a painter with the look of a new odometer. */
    ZerEzivuPainter();
    /** Destroys the painter. */
    ~ZerEzivuPainter();
    /**
     * A painter holds a control of its own and is not copied; share one or
     * copy the look with setLook().
     * @{
     */
    ZerEzivuPainter(const ZerEzivuPainter &) = delete;
    ZerEzivuPainter &operator=(const ZerEzivuPainter &) = delete;
    /** @} */

    /**
     * Sets a property of the look by its name on ZerEzivuWidget: a bool,
     * an int or enumeration, a QColor (or its 32-bit value under the
     * `...Value` name), a QPixmap or QImage, a QFont.
     * @return false when the name is not a property of the look (value,
     * decayEnabled and the input properties are not), or the control refuses
     * the value (out of range, a wheel colour while a preset is chosen).
     */
    bool setProperty(const char *name, const QVariant &value);
    /** The property of the look by its name; invalid for a name it lacks. */
    QVariant property(const char *name) const;
    /**
     * Takes the look of a ZerEzivuWidget or an Odometer item (any object
     * with those properties), property by property in the control's order.
     */
    void setLook(const QObject *odometer);
    /** The palette the system colours resolve through (the view's). */
    void setPalette(const QPalette &palette);

    /** The odometer's own size in logical pixels, as the control lays it out. */
    QSize sizeHint() const;
    /**
     * Paints the odometer showing `value` with its top left corner at the
     * rectangle's, clipped to the rectangle, at the device pixel ratio of
     * the painter's device. A value without digits (NaN, infinity) paints
     * nothing; a negative one shows 0, as the control shows it.
     */
    void paint(QPainter *painter, const QRect &rect, double value) const;

private:
    std::unique_ptr<ZerEzivuPainterPrivate> const d;
};
