// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QPaintDevice;

namespace zol {

// Every conversion between twips (1/1440 inch), pixels and HIMETRIC
// (1/100 mm) goes through here, so that sizes and places round the same way
// wherever they are converted: to the nearest whole unit, halves to the even
// neighbour (roundHalfEven).

inline constexpr double TwipsPerInch = 1440.0;

// Twips in one pixel at a logical resolution in dots per inch; an unknown
// resolution (0 or less) counts as 96 dpi.
ZOLPLATFORM_EXPORT double twipsPerPixel(double logicalDpi);

// Whole twips for a length in pixels, and whole pixels for a length in
// twips. The results are doubles so that callers can check the range of
// the type they store them in.
ZOLPLATFORM_EXPORT double pixelsToTwips(double pixels, double twipsPerPixel);
ZOLPLATFORM_EXPORT double twipsToPixels(double twips, double twipsPerPixel);

// Whole twips for a length in HIMETRIC, as stored extents give it, and back.
ZOLPLATFORM_EXPORT double himetricToTwips(double himetric);
ZOLPLATFORM_EXPORT double twipsToHimetric(double twips);

// Layouts given in twips, converted with a paint device's (a widget's)
// logical resolution on each axis.
ZOLPLATFORM_EXPORT int twipsToPixelsX(const QPaintDevice *device, int twips);
ZOLPLATFORM_EXPORT int twipsToPixelsY(const QPaintDevice *device, int twips);
ZOLPLATFORM_EXPORT QPoint twipsToPixels(const QPaintDevice *device, QPoint twips);
ZOLPLATFORM_EXPORT QSize twipsToPixels(const QPaintDevice *device, QSize twips);
ZOLPLATFORM_EXPORT QRect twipsToPixels(const QPaintDevice *device, const QRect &twips);

} // namespace zol
