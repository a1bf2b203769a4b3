// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QtGlobal>

namespace zerezivu {

// A 64-bit place or size held to what a pixel coordinate can be.
int clampToInt(qint64 value);

// The metrics that decide the control's size and the places inside it.
// Stored sets are read without range checks, so any 32-bit value may turn up.
struct Metrics
{
    qint32 digitNum = 0;
    qint32 digitWidth = 0;
    qint32 digitHeight = 0;
    qint32 separation = 0;
    qint32 outLineWidth = 0;
    qint32 borderWidth = 0;
    qint32 inLineWidth = 0;
    bool resetEnabled = false;

    friend bool operator==(const Metrics &, const Metrics &) = default;
};

// Every figure of the control's layout, in pixels of the client area. The
// layout step, painting, rolling and the reset hit test all use these.
// Figures are worked out in 64 bits and stay at the ends of that range, so
// that out-of-range stored metrics cannot overflow.
class Geometry
{
public:
    explicit Geometry(const Metrics &metrics);

    // v / 2 rounded to the nearest integer, halves to even: half(35) = 18, half(37) = 18.
    static qint64 half(double value);

    const Metrics &metrics() const { return m_metrics; }
    // Frame thickness F: outer line, border and inner line.
    qint64 frame() const;
    // Room the reset square takes on the left, R.
    qint64 resetAllowance() const;
    // The size the control gives itself, W x H.
    qint64 width() const;
    qint64 height() const;

    qint64 cellLeft(qint64 index) const;
    qint64 cellTop() const;
    // Right and bottom edges excluded.
    QRect cellRect(qint64 index) const;
    QRect resetSquare() const;
    // Whether a press at (x, y) hits the reset square; both bounds included.
    bool hitsResetSquare(double x, double y) const;
    // Top-left of a numeral's character cell, from the text extent of "0".
    QPoint numeralOrigin(qint64 index, double textWidth, double textHeight) const;

    // The cells that lie at least partly inside an image of the given width,
    // indexes first to end - 1; cells wholly left of it are skipped, however
    // many. Cells that do not advance to the right count from the first, as
    // many as the image has columns, plus one.
    struct CellRange
    {
        qint64 first = 0;
        qint64 end = 0;
    };
    CellRange visibleCells(qint64 imageWidth) const;

    // Whether cell i shows a decimal (the last `decimals` cells).
    static bool isDecimalCell(qint64 index, qint64 digitNum, qint64 decimals);

private:
    Metrics m_metrics;
};

} // namespace zerezivu
