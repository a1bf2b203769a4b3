// SPDX-License-Identifier: LGPL-2.1-or-later
#include "odometerpainter.h"

#include "digittext.h"
#include "drawingsurface.h"
#include "odometerenums.h"
#include "rounding.h"
#include "skippederror.h"
#include "surfaceregion.h"

#include <QPoint>

#include <algorithm>
#include <array>
#include <optional>

namespace zerezivu {

using zol::Status;

namespace {

const QString measuredText = QStringLiteral("0");

int roundedCoordinate(double value) { return clampToInt(qint64(zol::roundHalfEven(value))); }

} // namespace

OdometerPainter::OdometerPainter(
    const Metrics &metrics, const OdometerLook &look, zol::DrawingSurface &surface, PaintRecord *record)
    : m_look(look)
    , m_surface(surface)
    , m_geometry(metrics)
    , m_record(record)
{ }

Geometry::CellRange OdometerPainter::visibleCells() const
{
    return m_geometry.visibleCells(m_surface.imageClientSize().width());
}

QString OdometerPainter::digitsFor(double value, qint32 decimals) const
{
    // FitDigits(text, DigitNum), cut to the cells that can show: padding
    // zeros in front, or the text's rightmost DigitNum characters. Only the
    // characters shown are read, whatever the number of decimals.
    const DigitText text = DigitText::format(value, decimals);
    const qint64 offset = text.size() - m_geometry.metrics().digitNum;
    const Geometry::CellRange shown = visibleCells();
    QString row;
    row.reserve(qsizetype(shown.end - shown.first));
    for (qint64 i = shown.first; i < shown.end; ++i)
        row += i + offset < 0 ? QLatin1Char('0') : text.at(i + offset);
    return row;
}

OdometerPainter::CellColors OdometerPainter::colorsOf(qint64 index) const
{
    if (Geometry::isDecimalCell(index, m_geometry.metrics().digitNum, m_look.decimals))
        return { m_look.digitColor, m_look.wheelColor };
    return { m_look.wheelColor, m_look.digitColor };
}

void OdometerPainter::drawCharacter(QChar character, qint64 x, qint64 y, zol::OleColor color)
{
    m_surface.setForeColor(color);
    m_surface.textOut(clampToInt(x), clampToInt(y), character);
}

void OdometerPainter::redraw(double value, Repaint repaint)
{
    const zol::DrawingSurface::Batch batch(m_surface);
    const QString digits = digitsFor(value, m_look.decimals);
    if (repaint == Repaint::Changes && recordHolds()) {
        // The background, the frame and the reset square are there already;
        // the steps and their clips are those of a whole repaint.
        const Status cleared = m_surface.selectClip(nullptr);
        zol::skipError(cleared, "removing the clip");
        const Status painted = paintDigits(digits, &m_record->cells, m_record->firstCell);
        zol::skipError(painted, "painting the digits");
        const Status unclipped = m_surface.selectClip(nullptr);
        zol::skipError(unclipped, "removing the clip");
        noteCells(!cleared ? cleared : !painted ? painted : unclipped, digits);
        m_surface.show();
        return;
    }
    forgetRecord();
    bool everyStep = true;
    const auto step = [&everyStep](const Status &status, const char *what) {
        everyStep = everyStep && bool(status);
        zol::skipError(status, what);
    };
    const qint64 frame = m_geometry.frame();
    // A roll tick leaves the clip of its last cell in force; the background
    // is always repainted whole.
    step(m_surface.selectClip(nullptr), "removing the clip");
    const zol::PicturePtr &background = m_look.backPicture;
    if (zol::hasPicture(background)) {
        const QSizeF client = m_surface.clientSize();
        step(m_surface.paintPicture(*background, clampToInt(frame), clampToInt(frame),
                 roundedCoordinate(client.width() - 2.0 * double(frame)),
                 roundedCoordinate(client.height() - 2.0 * double(frame))),
            "painting the background picture");
    } else {
        m_surface.clear();
    }
    step(paintDigits(digits, nullptr, 0), "painting the digits");
    step(m_surface.selectClip(nullptr), "removing the clip");
    step(drawFrame(), "painting the frame");
    if (everyStep)
        noteWhole(digits);
    m_surface.show();
}

Status OdometerPainter::drawDigits(const QString &digits)
{
    if (!recordHolds()) {
        forgetRecord();
        return paintDigits(digits, nullptr, 0);
    }
    const Status painted = paintDigits(digits, &m_record->cells, m_record->firstCell);
    noteCells(painted, digits);
    return painted;
}

Status OdometerPainter::paintDigits(const QString &digits, const QString *before, qint64 firstBefore)
{
    if (m_geometry.metrics().resetEnabled && !before) {
        const Status square = drawResetSquare();
        if (!square)
            return square;
    }
    const double textWidth = m_surface.textWidth(measuredText);
    const double textHeight = m_surface.textHeight(measuredText);
    const Geometry::CellRange shown = visibleCells();
    const qint64 end = std::min<qint64>(shown.end, shown.first + digits.size());
    const DigitStyle style = m_look.digitStyle;
    for (qint64 i = shown.first; i < end; ++i) {
        const QChar character = digits.at(qsizetype(i - shown.first));
        if (before) {
            const qint64 at = i - firstBefore;
            if (at >= 0 && at < before->size() && before->at(qsizetype(at)) == character)
                continue;
        }
        // Repainting cells alone, each (cell, character) is painted once;
        // later it is put back as it was left.
        const quint64 tile = before ? tileKey(i, character) : 0;
        if (before && m_surface.restoreTile(tile))
            continue;
        const CellColors colors = colorsOf(i);
        if (const Status painted = drawCellFace(i, colors); !painted)
            return painted;
        const QPoint origin = m_geometry.numeralOrigin(i, textWidth, textHeight);
        const qint64 x = origin.x();
        const qint64 y = origin.y();
        if (style == DigitStyle::Raised) {
            drawCharacter(character, x + 1, y + 1, ReliefDark);
            drawCharacter(character, x - 1, y - 1, ReliefLight);
        } else if (style == DigitStyle::Sunken) {
            drawCharacter(character, x + 1, y + 1, ReliefLight);
            drawCharacter(character, x - 1, y - 1, ReliefDark);
        }
        drawCharacter(character, x, y, colors.numeral);
        if (before)
            m_surface.keepTile(tile, m_geometry.cellRect(i));
    }
    return {};
}

PaintRecord::ResolvedColours OdometerPainter::resolvedColours() const
{
    const auto rgb = [this](zol::OleColor color) { return m_surface.resolve(color).rgb(); };
    return { rgb(m_look.digitColor), rgb(m_look.wheelColor), rgb(m_look.borderColor), rgb(m_look.borderLight),
        rgb(m_look.borderShadow), rgb(m_look.resetColor), rgb(m_surface.backColor()) };
}

bool OdometerPainter::recordHolds() const
{
    // The serial also stands for the client size, the font and the
    // surface's own palette; the application's palette, through which
    // system colours may resolve, is compared colour by colour.
    return m_record && m_record->valid && m_record->serial == m_surface.contentSerial()
        && m_record->metrics == m_geometry.metrics() && m_record->holdsLook(m_look)
        && m_record->colours == resolvedColours();
}

bool OdometerPainter::cellsStandApart() const
{
    switch (m_look.digitShape) {
    case DigitShape::Rectangle:
    case DigitShape::Ellipse:
    case DigitShape::RoundedRectangle:
        break;
    default:
        return false; // the numerals are drawn unclipped and may reach anywhere
    }
    // A face that lets through what lies under it would show the old cell
    // instead of the background.
    const zol::PicturePtr &wheel = m_look.wheelPicture;
    if (zol::hasPicture(wheel) && wheel->image().hasAlphaChannel())
        return false;
    // The frame's polygons cover the pixels up to its thickness from each
    // edge; one more pixel is kept free as a margin.
    const qint64 frame = m_geometry.frame();
    const QSize client = m_surface.clientPixelSize();
    const auto inside = [&](const QRect &rect) {
        return rect.isValid() && rect.left() > frame && rect.top() > frame
            && qint64(rect.right()) < client.width() - frame - 1
            && qint64(rect.bottom()) < client.height() - frame - 1;
    };
    std::optional<QRect> left;
    if (m_geometry.metrics().resetEnabled) {
        left = m_geometry.resetSquare();
        if (!inside(*left))
            return false;
    }
    const Geometry::CellRange shown = visibleCells();
    for (qint64 i = shown.first; i < shown.end; ++i) {
        const QRect cell = m_geometry.cellRect(i);
        // At a fractional device pixel ratio neighbouring logical pixels
        // share device pixels: a free one between keeps the cells apart.
        if (!inside(cell) || (left && qint64(left->right()) + 1 >= cell.left()))
            return false;
        left = cell;
    }
    return true;
}

void OdometerPainter::noteWhole(const QString &digits)
{
    if (!m_record || !cellsStandApart())
        return;
    m_record->valid = true;
    m_record->metrics = m_geometry.metrics();
    m_record->noteLook(m_look);
    m_record->colours = resolvedColours();
    m_record->firstCell = visibleCells().first;
    noteCells({}, digits);
}

void OdometerPainter::noteCells(const Status &painted, const QString &digits)
{
    if (!m_record)
        return;
    if (!painted) {
        forgetRecord();
        return;
    }
    // The digits are those of the shown cells, one a cell.
    m_record->cells = digits;
    m_record->serial = m_surface.contentSerial();
}

void OdometerPainter::forgetRecord()
{
    if (!m_record)
        return;
    m_record->valid = false;
    // The cells kept lie on what the image held; the next record starts
    // from a whole repaint.
    m_surface.dropTiles();
}

quint64 OdometerPainter::tileKey(qint64 index, QChar character)
{
    constexpr int characterBits = 16;
    return (quint64(index) << characterBits) | character.unicode();
}

Status OdometerPainter::fillClipped(const zol::SurfaceRegion *clip, const zol::PicturePtr &picture,
    zol::OleColor color, int left, int top, int right, int bottom)
{
    // The clip stays in force afterwards.
    if (const Status selected = m_surface.selectClip(clip); !selected)
        return selected;
    if (zol::hasPicture(picture))
        return m_surface.paintPicture(
            *picture, left, top, clampToInt(qint64(right) - left), clampToInt(qint64(bottom) - top));
    m_surface.setForeColor(color);
    m_surface.setFillColor(color);
    m_surface.fillRectangle(left, top, right, bottom);
    return {};
}

Status OdometerPainter::drawCell(int left, int top, int right, int bottom, zol::OleColor color)
{
    zol::SurfaceRegion region;
    switch (m_look.digitShape) {
    case DigitShape::Rectangle:
        region = zol::SurfaceRegion::rectangle(left, top, right, bottom);
        break;
    case DigitShape::Ellipse:
        region = zol::SurfaceRegion::ellipse(left, top, right, bottom);
        break;
    case DigitShape::RoundedRectangle:
        region = zol::SurfaceRegion::roundedRectangle(
            left, top, right, bottom, RoundedCornerSize, RoundedCornerSize);
        break;
    default:
        break; // a stored number without a shape: the cell is painted unclipped
    }
    return fillClipped(
        region.isNull() ? nullptr : &region, m_look.wheelPicture, color, left, top, right, bottom);
}

Status OdometerPainter::drawCellFace(qint64 index, const CellColors &colors)
{
    const QRect cell = m_geometry.cellRect(index);
    return drawCell(cell.left(), cell.top(), clampToInt(qint64(cell.right()) + 1),
        clampToInt(qint64(cell.bottom()) + 1), colors.cell);
}

Status OdometerPainter::drawResetSquare()
{
    const qint64 corner = m_geometry.frame() + m_geometry.metrics().separation;
    const int near = clampToInt(corner);
    const int far = clampToInt(corner + m_geometry.metrics().digitHeight);
    const zol::SurfaceRegion region = zol::SurfaceRegion::rectangle(near, near, far, far);
    return fillClipped(&region, m_look.resetPicture, m_look.resetColor, near, near, far, far);
}

Status OdometerPainter::drawFrame()
{
    const double w = m_geometry.metrics().outLineWidth;
    const double b = m_geometry.metrics().borderWidth;
    const double n = m_geometry.metrics().inLineWidth;
    const double a = w + b;
    const double F = w + b + n;
    const QSizeF client = m_surface.clientSize();
    const double W = client.width();
    const double H = client.height();
    using Polygon = std::array<QPoint, 6>;
    const auto polygon = [](std::initializer_list<std::pair<double, double>> points) {
        Polygon result;
        std::size_t i = 0;
        for (const auto &[x, y] : points)
            result[i++] = QPoint(roundedCoordinate(x), roundedCoordinate(y));
        return result;
    };
    const auto fill = [this](const Polygon &vertices, zol::OleColor color) {
        m_surface.setForeColor(color);
        m_surface.setFillColor(color);
        m_surface.fillPolygon(vertices);
    };
    const zol::OleColor light = m_look.borderLight;
    const zol::OleColor shadow = m_look.borderShadow;
    // A line of any other stored style is not painted.
    const auto painted
        = [](LineStyle style) { return style == LineStyle::Raised || style == LineStyle::Sunken; };
    const auto topLeftColor = [&](LineStyle style) { return style == LineStyle::Raised ? light : shadow; };
    const auto bottomRightColor
        = [&](LineStyle style) { return style == LineStyle::Raised ? shadow : light; };

    const LineStyle outStyle = m_look.outLineStyle;
    if (w > 0 && painted(outStyle)) {
        // A: outer line, top and left.
        fill(polygon({ { 0, 0 }, { W, 0 }, { W - w + 1, w - 1 }, { w - 1, w - 1 }, { w - 1, H - w },
                 { 0, H - 1 } }),
            topLeftColor(outStyle));
        // B: outer line, bottom and right.
        fill(polygon({ { 0, H }, { W, H }, { W, 0 }, { W - w, w }, { W - w, H - w }, { w, H - w } }),
            bottomRightColor(outStyle));
    }
    const LineStyle inStyle = m_look.inLineStyle;
    if (n > 0 && painted(inStyle)) {
        // C: inner line, bottom and right.
        fill(polygon({ { a, H - a - 1 }, { W - a - 1, H - a - 1 }, { W - a - 1, a }, { W - F, F - 1 },
                 { W - F, H - F }, { F, H - F } }),
            bottomRightColor(inStyle));
        // D: inner line, top and left.
        fill(polygon({ { a, a }, { W - a, a }, { W - F + 1, F - 1 }, { F - 1, F - 1 }, { F - 1, H - F },
                 { a, H - a - 1 } }),
            topLeftColor(inStyle));
    }
    if (b > 0) {
        const zol::OleColor border = m_look.borderColor;
        // E: border, top and left.
        fill(polygon({ { w, w }, { W - w, w }, { W - a, a - 1 }, { a - 1, a - 1 }, { a - 1, H - a },
                 { w, H - w - 1 } }),
            border);
        // G: border, bottom and right.
        fill(polygon({ { w, H - w - 1 }, { W - w - 1, H - w - 1 }, { W - w - 1, w }, { W - a, a },
                 { W - a, H - a }, { a, H - a } }),
            border);
    }
    return {};
}

Status OdometerPainter::drawWheels(const QString &next, const QString &current, qint32 offset, bool up)
{
    const double textWidth = m_surface.textWidth(measuredText);
    const double textHeight = m_surface.textHeight(measuredText);
    const qint64 digitHeight = m_geometry.metrics().digitHeight;
    const Geometry::CellRange shown = visibleCells();
    const qint64 end
        = std::min<qint64>({ shown.end, shown.first + next.size(), shown.first + current.size() });
    const DigitStyle style = m_look.digitStyle;
    // Cells caught between two characters match no character a repaint
    // asks for, so the next one paints them again.
    const bool recorded = recordHolds();
    if (!recorded)
        forgetRecord();
    for (qint64 i = shown.first; i < end; ++i) {
        const QChar nextCharacter = next.at(qsizetype(i - shown.first));
        const QChar currentCharacter = current.at(qsizetype(i - shown.first));
        if (nextCharacter == currentCharacter)
            continue;
        const CellColors colors = colorsOf(i);
        if (recorded && i >= m_record->firstCell && i - m_record->firstCell < m_record->cells.size())
            m_record->cells[qsizetype(i - m_record->firstCell)] = PaintRecord::TurningCell;
        if (const Status painted = drawCellFace(i, colors); !painted) {
            forgetRecord();
            return painted;
        }
        const QPoint origin = m_geometry.numeralOrigin(i, textWidth, textHeight);
        const qint64 x = origin.x();
        const qint64 y0 = origin.y();
        qint64 currentY;
        qint64 nextY;
        if (up) {
            currentY = y0 - offset;
            nextY = currentY + digitHeight;
        } else {
            currentY = y0 + offset;
            nextY = m_geometry.cellTop() - Geometry::half(double(digitHeight)) - Geometry::half(textHeight)
                + offset;
        }
        const qint64 yc = clampToInt(currentY);
        const qint64 yn = clampToInt(nextY);
        if (style == DigitStyle::Raised) {
            drawCharacter(currentCharacter, x - 1, yc - 1, ReliefLight);
            drawCharacter(nextCharacter, x - 1, yn - 1, ReliefLight);
            drawCharacter(currentCharacter, x + 1, yc + 1, ReliefDark);
            drawCharacter(nextCharacter, x + 1, yn + 1, ReliefDark);
        } else if (style == DigitStyle::Sunken) {
            drawCharacter(currentCharacter, x - 1, yc - 1, ReliefDark);
            drawCharacter(nextCharacter, x - 1, yn - 1, ReliefDark);
            drawCharacter(currentCharacter, x + 1, yc + 1, ReliefLight);
            drawCharacter(nextCharacter, x + 1, yn + 1, ReliefLight);
        }
        drawCharacter(currentCharacter, x, yc, colors.numeral);
        drawCharacter(nextCharacter, x, yn, colors.numeral);
    }
    if (recorded)
        m_record->serial = m_surface.contentSerial();
    return {};
}

Status OdometerPainter::showRollDigits(double units)
{
    const zol::DrawingSurface::Batch batch(m_surface);
    const Status painted = drawDigits(digitsFor(units, 0));
    if (!painted)
        return painted;
    m_surface.show();
    return {};
}

Status OdometerPainter::showTurningWheels(double next, double current, qint32 offset, bool up)
{
    const zol::DrawingSurface::Batch batch(m_surface);
    const Status painted = drawWheels(digitsFor(next, 0), digitsFor(current, 0), offset, up);
    if (!painted)
        return painted;
    m_surface.show();
    return {};
}

Status OdometerPainter::showWheelsAt(double units, qint32 offset)
{
    const zol::DrawingSurface::Batch batch(m_surface);
    // The row first: cells that turned in the last frame and stand still in
    // this one come back whole (from their kept tiles).
    const QString current = digitsFor(units, 0);
    if (const Status painted = drawDigits(current); !painted)
        return painted;
    if (offset > 0) {
        if (const Status painted = drawWheels(digitsFor(units + 1, 0), current, offset, true); !painted)
            return painted;
    }
    m_surface.show();
    return {};
}

Status OdometerPainter::drawValueDigits(double value)
{
    const zol::DrawingSurface::Batch batch(m_surface);
    const Status painted = drawDigits(digitsFor(value, m_look.decimals));
    if (!painted)
        return painted;
    m_surface.show();
    return {};
}

} // namespace zerezivu
