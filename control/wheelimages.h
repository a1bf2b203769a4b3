// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>

#include <map>

namespace zerezivu {

// The pixels of one kind of cell (its size and shape, relief, face and
// numeral colours, font and device pixel ratio) as the painter draws them,
// made once and copied into the image wherever such a cell is painted.
// Faces are of one colour and numerals are drawn without antialiasing, so
// a cell's pixels depend on nothing but these and what it shows.
struct WheelImages
{
    // The strip: the digits 0 to 9 and the next 0, one a cell's height.
    static constexpr int StripSlots = 11;
    // The characters standing still kept at the most; others are drawn.
    static constexpr int MaxCells = 16;

    // What the entry may cost at the most, in bytes, for a cell of that
    // many device pixels: the strip and every character kept.
    static qint64 maxBytes(QSize deviceCell)
    {
        constexpr qint64 bytesPerPixel = 4;
        return qint64(deviceCell.width()) * deviceCell.height() * bytesPerPixel * (StripSlots + MaxCells);
    }

    // The cell's shape in device pixels, from its top-left corner.
    QRegion mask;
    // Whether the strip was tried; a null strip after a try cannot stand
    // for drawing (a numeral reaches into its neighbour's place).
    bool stripTried = false;
    QImage strip;
    // Each character standing still in a cell, drawn as a whole repaint
    // draws it; a null image for one that cannot be kept.
    std::map<char16_t, QImage> cells;
};

} // namespace zerezivu
