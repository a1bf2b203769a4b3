// SPDX-License-Identifier: LGPL-2.1-or-later
#include "odometerpainter.h"

#include "cachekey.h"
#include "digittext.h"
#include "drawingsurface.h"
#include "lookcache.h"
#include "odometerenums.h"
#include "rounding.h"
#include "skippederror.h"
#include "surfaceregion.h"
#include "systemcolor.h"
#include "wheelimages.h"

#include <QPoint>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

namespace zerezivu {

using zol::Status;

namespace {

// The shapes whose cells clip the numerals drawn in them; any other draws
// them unclipped.
bool clipsNumerals(DigitShape shape)
{
    switch (shape) {
    case DigitShape::Rectangle:
    case DigitShape::Ellipse:
    case DigitShape::RoundedRectangle:
        return true;
    default:
        return false;
    }
}

const QString measuredText = QStringLiteral("0");

int roundedCoordinate(double value) { return clampToInt(qint64(zol::roundHalfEven(value))); }

// Indexes into PaintRecord::ResolvedColours.
enum ResolvedIndex : std::size_t {
    DigitIndex,
    WheelIndex,
    BorderIndex,
    BorderLightIndex,
    BorderShadowIndex,
    ResetIndex,
    BackIndex,
};

constexpr int DigitsOnAWheel = 10;
// Keys of the two kinds of look images start differently.
constexpr char FrameKeyTag = 'F';
constexpr char WheelKeyTag = 'W';
// Larger frames and cells are drawn: their images would cost more memory
// than the copies save in time.
constexpr qint64 MaxFrameBytes = qint64(4) * 1024 * 1024;
constexpr qint64 MaxWheelBytes = qint64(1) * 1024 * 1024;
// Bytes of a pixel of the surface's images.
constexpr qint64 BytesPerPixel = 4;

zol::OleColor plainColor(QRgb rgb) { return zol::rgbColor(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

void drawCharacterOn(zol::DrawingSurface &surface, QChar character, qint64 x, qint64 y, zol::OleColor color)
{
    surface.setForeColor(color);
    surface.textOut(clampToInt(x), clampToInt(y), character);
}

// A numeral standing still, with its relief, as a whole repaint draws it.
void drawStillNumeral(
    zol::DrawingSurface &surface, DigitStyle style, QChar character, qint64 x, qint64 y, zol::OleColor color)
{
    if (style == DigitStyle::Raised) {
        drawCharacterOn(surface, character, x + 1, y + 1, OdometerPainter::ReliefDark);
        drawCharacterOn(surface, character, x - 1, y - 1, OdometerPainter::ReliefLight);
    } else if (style == DigitStyle::Sunken) {
        drawCharacterOn(surface, character, x + 1, y + 1, OdometerPainter::ReliefLight);
        drawCharacterOn(surface, character, x - 1, y - 1, OdometerPainter::ReliefDark);
    }
    drawCharacterOn(surface, character, x, y, color);
}

// One numeral of a turning wheel, with its relief, in the order a roll
// tick draws them (the light copy first, unlike a numeral standing still).
void drawTurningNumeral(
    zol::DrawingSurface &surface, DigitStyle style, QChar character, qint64 x, qint64 y, zol::OleColor color)
{
    if (style == DigitStyle::Raised) {
        drawCharacterOn(surface, character, x - 1, y - 1, OdometerPainter::ReliefLight);
        drawCharacterOn(surface, character, x + 1, y + 1, OdometerPainter::ReliefDark);
    } else if (style == DigitStyle::Sunken) {
        drawCharacterOn(surface, character, x - 1, y - 1, OdometerPainter::ReliefDark);
        drawCharacterOn(surface, character, x + 1, y + 1, OdometerPainter::ReliefLight);
    }
    drawCharacterOn(surface, character, x, y, color);
}

// Whether every pixel of the rows from `top` to `end` (excluded) is `color`.
bool rowsAre(const QImage &image, int top, int end, QRgb color)
{
    for (int y = top; y < end; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [color](QRgb pixel) { return pixel == color; }))
            return false;
    }
    return true;
}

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
    // Asked several times a roll tick; the image's size does not change
    // during a painter's operation.
    if (!m_visibleCells)
        m_visibleCells = m_geometry.visibleCells(m_surface.imageClientSize().width());
    return *m_visibleCells;
}

QString OdometerPainter::digitsFor(double value, qint32 decimals) const
{
    const qint64 digitNum = m_geometry.metrics().digitNum;
    const Geometry::CellRange shown = visibleCells();
    // The same bits of the same value make the same row.
    const auto made = [&](const PaintRecord::Digits &known) {
        return std::bit_cast<quint64>(known.value) == std::bit_cast<quint64>(value)
            && known.decimals == decimals && known.digitNum == digitNum && known.first == shown.first
            && known.end == shown.end;
    };
    if (m_record && m_record->rollDigits) {
        for (const PaintRecord::Digits &known : m_record->rollDigits->rows) {
            if (made(known))
                return known.row;
        }
    }
    // FitDigits(text, DigitNum), cut to the cells that can show: padding
    // zeros in front, or the text's rightmost DigitNum characters. Only the
    // characters shown are read, whatever the number of decimals.
    const DigitText text = DigitText::format(value, decimals);
    const qint64 offset = text.size() - digitNum;
    QString row(qsizetype(shown.end - shown.first), Qt::Uninitialized);
    QChar *out = row.data();
    for (qint64 i = shown.first; i < shown.end; ++i)
        *out++ = i + offset < 0 ? QLatin1Char('0') : text.at(i + offset);
    if (m_record && m_keepDigits) {
        if (!m_record->rollDigits)
            m_record->rollDigits = std::make_unique<PaintRecord::RollDigits>();
        PaintRecord::RollDigits &memo = *m_record->rollDigits;
        memo.rows[memo.next] = PaintRecord::Digits { value, decimals, digitNum, shown.first, shown.end, row };
        memo.next = (memo.next + 1) % memo.rows.size();
    }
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
    drawCharacterOn(m_surface, character, x, y, color);
}

void OdometerPainter::redraw(double value, Repaint repaint)
{
    const zol::DrawingSurface::Batch batch(m_surface);
    const QString digits = digitsFor(value, m_look.decimals);
    const bool held = recordHolds();
    if (repaint == Repaint::Changes && held) {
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
    // The images noted with the record are those of this look; they are
    // taken before the record is forgotten.
    const std::shared_ptr<const QImage> frame = frameImage(held);
    wheelImages(false, held);
    wheelImages(true, held);
    forgetRecord();
    bool everyStep = true;
    const auto step = [&everyStep](const Status &status, const char *what) {
        everyStep = everyStep && bool(status);
        zol::skipError(status, what);
    };
    // A roll tick leaves the clip of its last cell in force; the background
    // is always repainted whole.
    step(m_surface.selectClip(nullptr), "removing the clip");
    // Where the cells stand apart, the background, the reset square and the
    // frame come back in one copy, and the cells are painted over them.
    const bool framePut = frame && m_surface.putImage(*frame);
    if (framePut) {
        const Geometry::CellRange shown = visibleCells();
        m_surface.reservePieces(std::size_t(std::max<qint64>(0, shown.end - shown.first)));
    }
    if (!framePut)
        step(paintBackground(), "painting the background picture");
    step(paintDigits(digits, nullptr, 0, !framePut), "painting the digits");
    step(m_surface.selectClip(nullptr), "removing the clip");
    if (!framePut)
        step(drawFrame(), "painting the frame");
    if (everyStep)
        noteWhole(digits);
    m_surface.show();
}

Status OdometerPainter::paintBackground()
{
    const zol::PicturePtr &background = m_look.backPicture;
    if (!zol::hasPicture(background)) {
        m_surface.clear();
        return {};
    }
    const qint64 frame = m_geometry.frame();
    const QSizeF client = m_surface.clientSize();
    return m_surface.paintPicture(*background, clampToInt(frame), clampToInt(frame),
        roundedCoordinate(client.width() - 2.0 * double(frame)),
        roundedCoordinate(client.height() - 2.0 * double(frame)));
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

Status OdometerPainter::paintDigits(
    const QString &digits, const QString *before, qint64 firstBefore, bool resetSquare)
{
    // Only a held record gives `before`.
    const bool held = before != nullptr;
    if (m_geometry.metrics().resetEnabled && !before && resetSquare) {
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
        if (putStillCell(i, character, held))
            continue;
        // Repainting cells alone, each (cell, character) is painted once;
        // later it is put back as it was left.
        const quint64 tile = before ? tileKey(i, character) : 0;
        if (before && m_surface.restoreTile(tile))
            continue;
        const CellColors colors = colorsOf(i);
        if (const Status painted = drawCellFace(i, colors); !painted)
            return painted;
        const QPoint origin = m_geometry.numeralOrigin(i, textWidth, textHeight);
        drawStillNumeral(m_surface, style, character, origin.x(), origin.y(), colors.numeral);
        if (before)
            m_surface.keepTile(tile, m_geometry.cellRect(i));
    }
    return {};
}

PaintRecord::ResolvedColours OdometerPainter::resolvedColours() const
{
    // Resolved once for the painter's operation: a palette does not change
    // in the middle of one.
    if (!m_colours) {
        const std::array<zol::OleColor, std::tuple_size_v<PaintRecord::ResolvedColours>> colors {
            m_look.digitColor, m_look.wheelColor, m_look.borderColor, m_look.borderLight, m_look.borderShadow,
            m_look.resetColor, m_surface.backColor()
        };
        PaintRecord::ResolvedColours resolved {};
        m_surface.resolveRgb(colors, resolved);
        m_colours = resolved;
    }
    return *m_colours;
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
    if (!m_standApart)
        m_standApart = standApart();
    return *m_standApart;
}

bool OdometerPainter::standApart() const
{
    if (!clipsNumerals(m_look.digitShape))
        return false; // the numerals are drawn unclipped and may reach anywhere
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
    // The images this repaint painted from are those of the look noted.
    m_record->imagesNoted = m_wheelsTaken[0] && m_wheelsTaken[1];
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
    m_record->imagesNoted = false;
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
        if (putTurningCell(i, currentCharacter, nextCharacter, offset, up, recorded))
            continue;
        if (const Status painted = drawCellFace(i, colors); !painted) {
            forgetRecord();
            return painted;
        }
        // Measured only where a cell is drawn rather than copied.
        const double textWidth = m_surface.textWidth(measuredText);
        const double textHeight = m_surface.textHeight(measuredText);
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
    // A roll asks for the same rows tick after tick.
    m_keepDigits = true;
    const zol::DrawingSurface::Batch batch(m_surface);
    const Status painted = drawDigits(digitsFor(units, 0));
    if (!painted)
        return painted;
    m_surface.show();
    return {};
}

Status OdometerPainter::showTurningWheels(double next, double current, qint32 offset, bool up)
{
    // A roll asks for the same rows tick after tick.
    m_keepDigits = true;
    const zol::DrawingSurface::Batch batch(m_surface);
    const Status painted = drawWheels(digitsFor(next, 0), digitsFor(current, 0), offset, up);
    if (!painted)
        return painted;
    m_surface.show();
    return {};
}

Status OdometerPainter::showWheelsAt(double units, qint32 offset)
{
    // A roll asks for the same rows tick after tick.
    m_keepDigits = true;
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

bool OdometerPainter::copiesPossible() const
{
    const qreal ratio = m_surface.devicePixelRatio();
    const QImage &image = m_surface.image();
    return LookCache::enabled() && ratio == std::floor(ratio) && !image.isNull()
        && image.format() == QImage::Format_RGB32;
}

OdometerPainter::CellColors OdometerPainter::plainColorsOf(bool decimal) const
{
    const PaintRecord::ResolvedColours colours = resolvedColours();
    const zol::OleColor digit = plainColor(colours[DigitIndex]);
    const zol::OleColor wheel = plainColor(colours[WheelIndex]);
    return decimal ? CellColors { digit, wheel } : CellColors { wheel, digit };
}

OdometerLook OdometerPainter::plainLook() const
{
    const PaintRecord::ResolvedColours colours = resolvedColours();
    OdometerLook look = m_look;
    look.digitColor = plainColor(colours[DigitIndex]);
    look.wheelColor = plainColor(colours[WheelIndex]);
    look.borderColor = plainColor(colours[BorderIndex]);
    look.borderLight = plainColor(colours[BorderLightIndex]);
    look.borderShadow = plainColor(colours[BorderShadowIndex]);
    look.resetColor = plainColor(colours[ResetIndex]);
    return look;
}

QPoint OdometerPainter::numeralOffset() const
{
    // The same for every cell in the image: cells lie on whole pixels.
    const qint64 first = visibleCells().first;
    const QPoint origin = m_geometry.numeralOrigin(
        first, m_surface.textWidth(measuredText), m_surface.textHeight(measuredText));
    return origin - m_geometry.cellRect(first).topLeft();
}

QByteArray OdometerPainter::frameKey() const
{
    QByteArray key(1, FrameKeyTag);
    const Metrics &metrics = m_geometry.metrics();
    zol::appendRaw(key, m_surface.clientPixelSize());
    zol::appendRaw(key, m_surface.image().size());
    zol::appendRaw(key, m_surface.devicePixelRatio());
    for (const qint32 figure :
        { metrics.digitNum, metrics.digitWidth, metrics.digitHeight, metrics.separation, metrics.outLineWidth,
            metrics.borderWidth, metrics.inLineWidth, qint32(metrics.resetEnabled) })
        zol::appendRaw(key, figure);
    zol::appendRaw(key, m_look.outLineStyle);
    zol::appendRaw(key, m_look.inLineStyle);
    // The colours of the frame, the reset square and the background.
    const PaintRecord::ResolvedColours colours = resolvedColours();
    for (std::size_t i = BorderIndex; i <= BackIndex; ++i)
        zol::appendRaw(key, colours[i]);
    // Pictures by their images, which never change once made.
    const auto picture = [](const zol::PicturePtr &picture) {
        return zol::hasPicture(picture) ? picture->image().cacheKey() : 0;
    };
    zol::appendRaw(key, picture(m_look.backPicture));
    zol::appendRaw(key, picture(m_look.resetPicture));
    return key;
}

QImage OdometerPainter::drawnFrame() const
{
    // Drawn as a whole repaint draws it, without the cells, on a surface of
    // its own with the colours already resolved.
    zol::DrawingSurface scratch;
    scratch.setDevicePixelRatio(m_surface.devicePixelRatio());
    scratch.setBackColor(plainColor(resolvedColours()[BackIndex]));
    scratch.setClientSize(m_surface.clientPixelSize());
    if (scratch.image().size() != m_surface.image().size())
        return {};
    OdometerPainter painter(m_geometry.metrics(), plainLook(), scratch);
    {
        const zol::DrawingSurface::Batch batch(scratch);
        if (!painter.paintBackground())
            return {};
        if (m_geometry.metrics().resetEnabled && !painter.drawResetSquare())
            return {};
        if (!scratch.selectClip(nullptr) || !painter.drawFrame())
            return {};
    }
    return scratch.image();
}

std::shared_ptr<const QImage> OdometerPainter::frameImage(bool recordHeld)
{
    if (recordHeld && m_record->imagesNoted && LookCache::enabled())
        return m_record->frameImage;
    std::shared_ptr<const QImage> frame;
    const QImage &image = m_surface.image();
    // A background picture that lets through what lies under it is drawn
    // over what the image held before, which no kept image knows.
    const zol::PicturePtr &background = m_look.backPicture;
    const bool opaque = !zol::hasPicture(background) || !background->image().hasAlphaChannel();
    if (opaque && copiesPossible() && cellsStandApart()
        && qint64(image.width()) * image.height() * BytesPerPixel <= MaxFrameBytes)
        frame = LookCache::instance().frame(frameKey(), [this] { return drawnFrame(); });
    if (m_record)
        m_record->frameImage = frame;
    return frame;
}

QByteArray OdometerPainter::wheelKey(bool decimal) const
{
    QByteArray key(1, WheelKeyTag);
    const Metrics &metrics = m_geometry.metrics();
    const CellColors colors = plainColorsOf(decimal);
    zol::appendRaw(key, metrics.digitWidth);
    zol::appendRaw(key, metrics.digitHeight);
    zol::appendRaw(key, m_look.digitShape);
    zol::appendRaw(key, m_look.digitStyle);
    zol::appendRaw(key, colors.cell);
    zol::appendRaw(key, colors.numeral);
    zol::appendRaw(key, m_surface.devicePixelRatio());
    zol::appendRaw(key, numeralOffset());
    const QString &font = m_surface.fontKey();
    key.append(reinterpret_cast<const char *>(font.utf16()), font.size() * qsizetype(sizeof(char16_t)));
    return key;
}

WheelImages *OdometerPainter::wheelImages(bool decimal, bool recordHeld)
{
    if (std::exchange(m_wheelsTaken[decimal], true))
        return m_wheels[decimal].get();
    if (recordHeld && m_record->imagesNoted && LookCache::enabled()) {
        m_wheels[decimal] = m_record->wheelImages[decimal];
        return m_wheels[decimal].get();
    }
    m_wheels[decimal] = takeWheelImages(decimal);
    if (m_record)
        m_record->wheelImages[decimal] = m_wheels[decimal];
    return m_wheels[decimal].get();
}

std::shared_ptr<WheelImages> OdometerPainter::takeWheelImages(bool decimal) const
{
    // Only a face of one colour under a shape that clips the numerals
    // makes a cell's pixels depend on nothing but the cell.
    if (!clipsNumerals(m_look.digitShape))
        return nullptr;
    if (!copiesPossible() || zol::hasPicture(m_look.wheelPicture))
        return nullptr;
    const Metrics &metrics = m_geometry.metrics();
    const auto ratio = int(m_surface.devicePixelRatio());
    const QSize deviceCell(metrics.digitWidth * ratio, metrics.digitHeight * ratio);
    if (metrics.digitWidth <= 0 || metrics.digitHeight <= 0
        || qint64(metrics.digitWidth) * ratio > zol::DrawingSurface::MaxImageSide
        || qint64(metrics.digitHeight) * ratio * (WheelImages::StripSlots + 2)
            > zol::DrawingSurface::MaxImageSide)
        return nullptr;
    const qint64 cost = WheelImages::maxBytes(deviceCell);
    if (cost > MaxWheelBytes)
        return nullptr;
    std::shared_ptr<WheelImages> images = LookCache::instance().wheels(wheelKey(decimal), cost);
    if (images && images->mask.isEmpty()) {
        const int width = metrics.digitWidth;
        const int height = metrics.digitHeight;
        zol::SurfaceRegion shape;
        if (m_look.digitShape == DigitShape::Rectangle)
            shape = zol::SurfaceRegion::rectangle(0, 0, width, height);
        else if (m_look.digitShape == DigitShape::Ellipse)
            shape = zol::SurfaceRegion::ellipse(0, 0, width, height);
        else
            shape = zol::SurfaceRegion::roundedRectangle(
                0, 0, width, height, RoundedCornerSize, RoundedCornerSize);
        images->mask = shape.deviceRegion(ratio);
    }
    return images;
}

QImage OdometerPainter::drawnCell(bool decimal, QChar character) const
{
    const Metrics &metrics = m_geometry.metrics();
    zol::DrawingSurface scratch;
    scratch.setFont(m_surface.font());
    scratch.setDevicePixelRatio(m_surface.devicePixelRatio());
    scratch.setClientSize(QSize(metrics.digitWidth, metrics.digitHeight));
    const CellColors colors = plainColorsOf(decimal);
    const QPoint at = numeralOffset();
    {
        const zol::DrawingSurface::Batch batch(scratch);
        // The face unclipped: the shape is cut when the cell is put.
        scratch.setForeColor(colors.cell);
        scratch.setFillColor(colors.cell);
        scratch.fillRectangle(0, 0, metrics.digitWidth, metrics.digitHeight);
        drawStillNumeral(scratch, m_look.digitStyle, character, at.x(), at.y(), colors.numeral);
    }
    return scratch.image();
}

QImage OdometerPainter::drawnStrip(bool decimal) const
{
    // Each digit in its own place, one a cell's height, with a free place
    // above and below. The strip stands for drawing only if no numeral
    // reaches out of its place: drawn every other digit, the places of the
    // others must hold the bare face.
    const Metrics &metrics = m_geometry.metrics();
    const int height = metrics.digitHeight;
    const int places = WheelImages::StripSlots + 2;
    const CellColors colors = plainColorsOf(decimal);
    const QPoint at = numeralOffset();
    const auto ratio = int(m_surface.devicePixelRatio());
    const int deviceHeight = height * ratio;
    const QRgb face = QColor(m_surface.resolve(colors.cell)).rgb();
    const auto drawn = [&](int parity) -> QImage {
        zol::DrawingSurface scratch;
        scratch.setFont(m_surface.font());
        scratch.setDevicePixelRatio(m_surface.devicePixelRatio());
        scratch.setClientSize(QSize(metrics.digitWidth, height * places));
        {
            const zol::DrawingSurface::Batch batch(scratch);
            scratch.setForeColor(colors.cell);
            scratch.setFillColor(colors.cell);
            scratch.fillRectangle(0, 0, metrics.digitWidth, height * places);
            for (int slot = parity; slot < WheelImages::StripSlots; slot += 2) {
                const QChar digit(u'0' + slot % DigitsOnAWheel);
                drawTurningNumeral(scratch, m_look.digitStyle, digit, at.x(),
                    qint64(slot + 1) * height + at.y(), colors.numeral);
            }
        }
        const QImage image = scratch.image();
        for (int place = 0; place < places; ++place) {
            const int slot = place - 1;
            const bool drawnHere = slot >= 0 && slot < WheelImages::StripSlots && slot % 2 == parity;
            if (!drawnHere && !rowsAre(image, place * deviceHeight, (place + 1) * deviceHeight, face))
                return {};
        }
        return image;
    };
    const std::array<QImage, 2> halves { drawn(0), drawn(1) };
    if (halves[0].isNull() || halves[1].isNull())
        return {};
    QImage strip(halves[0].width(), deviceHeight * WheelImages::StripSlots, halves[0].format());
    if (strip.isNull())
        return {};
    const auto rowBytes = std::size_t(strip.width()) * sizeof(QRgb);
    for (int slot = 0; slot < WheelImages::StripSlots; ++slot) {
        const QImage &from = halves[std::size_t(slot % 2)];
        for (int y = 0; y < deviceHeight; ++y)
            std::memcpy(strip.scanLine(slot * deviceHeight + y),
                from.constScanLine((slot + 1) * deviceHeight + y), rowBytes);
    }
    return strip;
}

bool OdometerPainter::putStillCell(qint64 index, QChar character, bool recordHeld)
{
    const bool decimal = Geometry::isDecimalCell(index, m_geometry.metrics().digitNum, m_look.decimals);
    WheelImages *images = wheelImages(decimal, recordHeld);
    if (!images)
        return false;
    auto found = images->cells.find(character.unicode());
    if (found == images->cells.end()) {
        if (qsizetype(images->cells.size()) >= WheelImages::MaxCells)
            return false;
        found = images->cells.emplace(character.unicode(), drawnCell(decimal, character)).first;
    }
    return !found->second.isNull()
        && m_surface.putPixels(found->second, 0, m_geometry.cellRect(index), images->mask, true);
}

bool OdometerPainter::putTurningCell(
    qint64 index, QChar current, QChar next, qint32 offset, bool up, bool recordHeld)
{
    const qint64 height = m_geometry.metrics().digitHeight;
    // The rows show ASCII digits; anything else is drawn.
    const auto digitOf = [](QChar character) {
        const char16_t code = character.unicode();
        return code >= u'0' && code <= u'9' ? int(code - u'0') : -1;
    };
    const int from = digitOf(current);
    const int to = digitOf(next);
    if (from < 0 || to < 0 || offset < 0 || offset > height)
        return false;
    // Where the window on the strip starts, in logical rows: up, the next
    // digit comes from below; down, from above, a cell's height away only
    // where that height halves evenly.
    qint64 top = 0;
    if (up) {
        if (to != (from + 1) % DigitsOnAWheel)
            return false;
        top = from * height + offset;
    } else {
        if (to != (from + DigitsOnAWheel - 1) % DigitsOnAWheel
            || 2 * Geometry::half(double(height)) != height)
            return false;
        top = (from == 0 ? DigitsOnAWheel : from) * height - offset;
    }
    const bool decimal = Geometry::isDecimalCell(index, m_geometry.metrics().digitNum, m_look.decimals);
    WheelImages *images = wheelImages(decimal, recordHeld);
    if (!images)
        return false;
    if (!images->stripTried) {
        images->stripTried = true;
        images->strip = drawnStrip(decimal);
    }
    if (images->strip.isNull())
        return false;
    const qint64 ratio = qint64(m_surface.devicePixelRatio());
    // Noted as a piece, as a still cell is: a scene shows the wheel from the
    // strip and leaves the rest of the image as it was.
    return m_surface.putPixels(
        images->strip, clampToInt(top * ratio), m_geometry.cellRect(index), images->mask, true);
}

} // namespace zerezivu
