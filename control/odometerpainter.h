// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "geometry.h"
#include "odometerlook.h"
#include "oletypes.h"
#include "paintrecord.h"
#include "picture.h"
#include "result.h"

#include <QImage>
#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace zol {
class DrawingSurface;
class SurfaceRegion;
} // namespace zol

namespace zerezivu {

struct WheelImages;

// Paints a control's look into its drawing surface: the full repaint and
// the pictures of a roll. It knows the metrics and the look it is given and
// nothing of the control. The drawing routines handle no errors: the first
// failing operation ends them and the error goes back to the caller, which
// skips that statement and goes on.
class OdometerPainter
{
public:
    // Corner ellipse of rounded-rectangle cells.
    static constexpr int RoundedCornerSize = 10;
    // Relief copies of a numeral are drawn in pure black and pure white.
    static constexpr zol::OleColor ReliefDark = 0x00000000;
    static constexpr zol::OleColor ReliefLight = 0x00FFFFFF;

    // With a record, the painter notes there what it leaves in the image
    // and repaints only what differs from it; the pixels are the same as
    // without one. The record outlives the painter: its owner keeps it.
    OdometerPainter(const Metrics &metrics, const OdometerLook &look, zol::DrawingSurface &surface,
        PaintRecord *record = nullptr);
    Q_DISABLE_COPY_MOVE(OdometerPainter)

    enum class Repaint {
        // Only what the record shows to differ.
        Changes,
        // Everything, whatever the record says.
        Whole,
    };
    // Full repaint showing `value`: background, cells, frame, then show.
    void redraw(double value, Repaint repaint = Repaint::Changes);

    zol::Status drawDigits(const QString &digits);
    zol::Status drawCell(int left, int top, int right, int bottom, zol::OleColor color);
    zol::Status drawResetSquare();
    zol::Status drawFrame();
    // Repaints the cells whose characters differ between next and current,
    // with both numerals shifted by the offset.
    zol::Status drawWheels(const QString &next, const QString &current, qint32 offset, bool up);

    // A coarse roll step: paints the row of `units` whole units and shows it.
    zol::Status showRollDigits(double units);
    // A fine roll step: paints the wheels turning from `current` to `next`
    // whole units and shows them.
    zol::Status showTurningWheels(double next, double current, qint32 offset, bool up);
    // A frame of smooth motion: the row of `units` whole units, its wheels
    // that turn on to the next unit moved up by `offset` pixels, shown.
    zol::Status showWheelsAt(double units, qint32 offset);
    // Paints the reset square and the cells with `value` and shows the
    // image; the background and the frame are left as they are.
    zol::Status drawValueDigits(double value);

    // The row of characters for a value: FitDigits(FormatDigits(value, decimals)),
    // cut to the cells that can reach the image; its first character is
    // that of the first visible cell.
    QString digitsFor(double value, qint32 decimals) const;
    // The cells that lie at least partly inside the image.
    Geometry::CellRange visibleCells() const;

private:
    struct CellColors
    {
        zol::OleColor cell;
        zol::OleColor numeral;
    };
    CellColors colorsOf(qint64 index) const;
    // The reset square (unless left out) and the cells; with `before`, the
    // characters the cells from `firstBefore` on already show, those are
    // left alone and so is the reset square.
    zol::Status paintDigits(
        const QString &digits, const QString *before, qint64 firstBefore, bool resetSquare = true);
    // The background alone: the picture, or the background colour.
    zol::Status paintBackground();
    // Whether the record describes the image as it is and the look and
    // layout the painter has.
    bool recordHolds() const;
    PaintRecord::ResolvedColours resolvedColours() const;
    // Whether each cell can be repainted alone and leave the same pixels as
    // a whole repaint: a shape that clips what is drawn in it, an opaque
    // face, a free pixel between the cells and the reset square, and none
    // under the frame.
    bool cellsStandApart() const;
    bool standApart() const;
    // After a whole repaint that painted every step.
    void noteWhole(const QString &digits);
    // After repainting cells alone: they show `digits`, or on failure
    // nothing is known any more.
    void noteCells(const zol::Status &painted, const QString &digits);
    // Forgets the record and the cells the surface keeps for it.
    void forgetRecord();
    // The surface keeps a cell repainted alone under this key for as long
    // as the record holds: its pixels depend on nothing else then.
    static quint64 tileKey(qint64 index, QChar character);
    // Cell `index` in its shape and colour; its clip stays in force.
    zol::Status drawCellFace(qint64 index, const CellColors &colors);
    // Places beyond the pixel range are held to its ends.
    void drawCharacter(QChar character, qint64 x, qint64 y, zol::OleColor color);
    // Selects the clip, then paints the picture or fills with the colour.
    zol::Status fillClipped(const zol::SurfaceRegion *clip, const zol::PicturePtr &picture,
        zol::OleColor color, int left, int top, int right, int bottom);

    // Painting by copies from the images of the look (see LookCache).
    // Each returns false where it cannot stand for drawing; the caller
    // draws then.
    //
    // Whether copies can stand for drawing on this surface at all: the
    // cache on, a whole device pixel ratio, an image of 32-bit pixels.
    bool copiesPossible() const;
    // The background, reset square and frame at this size, made once per
    // look; null where the cells do not stand apart from them.
    std::shared_ptr<const QImage> frameImage(bool recordHeld);
    QImage drawnFrame() const;
    QByteArray frameKey() const;
    // The pictures of whole-unit or decimal cells, or null.
    WheelImages *wheelImages(bool decimal, bool recordHeld);
    std::shared_ptr<WheelImages> takeWheelImages(bool decimal) const;
    QByteArray wheelKey(bool decimal) const;
    // Where a cell's numeral stands from the cell's top-left corner.
    QPoint numeralOffset() const;
    // The look with its colours resolved on this surface, as plain colours.
    CellColors plainColorsOf(bool decimal) const;
    OdometerLook plainLook() const;
    // A cell showing `character` standing still, drawn alone, and the
    // strip of a turning wheel; null when it cannot be made.
    QImage drawnCell(bool decimal, QChar character) const;
    QImage drawnStrip(bool decimal) const;
    // Cell `index` showing `character` standing still, put by a copy.
    bool putStillCell(qint64 index, QChar character, bool recordHeld);
    // Cell `index` turning from `current` to `next`, as drawWheels draws it.
    bool putTurningCell(qint64 index, QChar current, QChar next, qint32 offset, bool up, bool recordHeld);

    const OdometerLook m_look;
    zol::DrawingSurface &m_surface;
    Geometry m_geometry;
    PaintRecord *const m_record;
    mutable std::optional<Geometry::CellRange> m_visibleCells;
    // Whether the rows made are kept in the record for the next tick.
    bool m_keepDigits = false;
    // Worked out once for the painter, which lives for one operation.
    mutable std::optional<PaintRecord::ResolvedColours> m_colours;
    mutable std::optional<bool> m_standApart;
    // The cell pictures painted from, per kind (whole-unit, decimal).
    std::array<bool, 2> m_wheelsTaken {};
    std::array<std::shared_ptr<WheelImages>, 2> m_wheels;
};

} // namespace zerezivu
