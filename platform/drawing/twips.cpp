// SPDX-License-Identifier: LGPL-2.1-or-later
#include "twips.h"

#include "rounding.h"

#include <QPaintDevice>

namespace zol {

namespace {

constexpr double fallbackDpi = 96.0;
constexpr double himetricPerInch = 2540.0;

} // namespace

double twipsPerPixel(double logicalDpi) { return TwipsPerInch / (logicalDpi > 0 ? logicalDpi : fallbackDpi); }

double pixelsToTwips(double pixels, double twipsPerPixel) { return roundHalfEven(pixels * twipsPerPixel); }

double twipsToPixels(double twips, double twipsPerPixel) { return roundHalfEven(twips / twipsPerPixel); }

double himetricToTwips(double himetric) { return roundHalfEven(himetric * TwipsPerInch / himetricPerInch); }

double twipsToHimetric(double twips) { return roundHalfEven(twips * himetricPerInch / TwipsPerInch); }

int twipsToPixelsX(const QPaintDevice *device, int twips)
{
    return int(twipsToPixels(twips, twipsPerPixel(device->logicalDpiX())));
}

int twipsToPixelsY(const QPaintDevice *device, int twips)
{
    return int(twipsToPixels(twips, twipsPerPixel(device->logicalDpiY())));
}

QPoint twipsToPixels(const QPaintDevice *device, QPoint twips)
{
    return QPoint(twipsToPixelsX(device, twips.x()), twipsToPixelsY(device, twips.y()));
}

QSize twipsToPixels(const QPaintDevice *device, QSize twips)
{
    return QSize(twipsToPixelsX(device, twips.width()), twipsToPixelsY(device, twips.height()));
}

QRect twipsToPixels(const QPaintDevice *device, const QRect &twips)
{
    return QRect(twipsToPixels(device, twips.topLeft()), twipsToPixels(device, twips.size()));
}

} // namespace zol
