// SPDX-License-Identifier: LGPL-2.1-or-later
#include "twips.h"

#include "rounding.h"

#include <QWidget>

namespace zol {

namespace {

// Used whenever the logical DPI given is zero or negative.
constexpr double fallbackDpi = 96.0;
// A himetric is a hundredth of a millimetre, so an inch is 2540 of them.
constexpr double himetricPerInch = 2540.0;

} // namespace

// At 96 dpi and at a reported DPI of 0 alike, a pixel is TwipsPerInch / 96 twips.
double twipsPerPixel(double logicalDpi) { return TwipsPerInch / (logicalDpi > 0 ? logicalDpi : fallbackDpi); }

double pixelsToTwips(double pixels, double twipsPerPixel) { return roundHalfEven(pixels * twipsPerPixel); }

double twipsToPixels(double twips, double twipsPerPixel) { return roundHalfEven(twips / twipsPerPixel); }

// For example, 2540 himetric gives exactly TwipsPerInch twips. Results are rounded to whole units.
double himetricToTwips(double himetric) { return roundHalfEven(himetric * TwipsPerInch / himetricPerInch); }

double twipsToHimetric(double twips) { return roundHalfEven(twips * himetricPerInch / TwipsPerInch); }

int twipsToPixelsX(const QWidget *widget, int twips)
{
    // The value is already rounded before the cast, so the cast does not truncate a fraction.
    return int(twipsToPixels(twips, twipsPerPixel(widget->logicalDpiX())));
}

int twipsToPixelsY(const QWidget *widget, int twips)
{
    return int(twipsToPixels(twips, twipsPerPixel(widget->logicalDpiY())));
}

QPoint twipsToPixels(const QWidget *widget, QPoint twips)
{
    return QPoint(twipsToPixelsX(widget, twips.x()), twipsToPixelsY(widget, twips.y()));
}

QSize twipsToPixels(const QWidget *widget, QSize twips)
{
    return QSize(twipsToPixelsX(widget, twips.width()), twipsToPixelsY(widget, twips.height()));
}

QRect twipsToPixels(const QWidget *widget, const QRect &twips)
{
    // The corner and the size are rounded on their own, so the right edge can differ by a pixel
    // from converting it directly.
    return QRect(twipsToPixels(widget, twips.topLeft()), twipsToPixels(widget, twips.size()));
}

} // namespace zol
