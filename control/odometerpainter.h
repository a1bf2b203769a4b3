#pragma once

#include "geometry.h"
#include "oletypes.h"
#include "picture.h"
#include "result.h"
#include "rollstate.h"

#include <QString>

namespace zol {
class DrawingSurface;
class SurfaceRegion;
}

namespace zerezivu {

class ZerEzivu;

// Paints a control into its drawing surface: the full repaint and the
// routines it shares with the roll ticks. The drawing routines handle no
// errors: the first failing operation ends them and the error goes back to
// the caller, which skips that statement and goes on.
class OdometerPainter
{
public:
    // Corner ellipse of rounded-rectangle cells.
    static constexpr int RoundedCornerSize = 10;
    // Relief copies of a numeral are drawn in pure black and pure white.
    static constexpr zol::OleColor ReliefDark = 0x00000000;
    static constexpr zol::OleColor ReliefLight = 0x00FFFFFF;

    OdometerPainter(ZerEzivu &control, zol::DrawingSurface &surface);
    Q_DISABLE_COPY_MOVE(OdometerPainter)

    // Full repaint: background, cells, frame, then show.
    void redraw();

    zol::Status drawDigits(const QString &digits);
    zol::Status drawCell(int left, int top, int right, int bottom, zol::OleColor color);
    zol::Status drawResetSquare();
    zol::Status drawFrame();
    // Repaints the cells whose characters differ between next and current,
    // with both numerals shifted by the offset.
    zol::Status drawWheels(const QString &next, const QString &current, qint32 offset, bool up);

    // One coarse and one fine roll tick; a finished roll clears `rolling`.
    // A tick that cannot bring the wheels nearer the target ends the roll on
    // it at once.
    zol::Status stepRoll(RollState &roll);
    zol::Status turnWheels(RollState &roll);
    // Ends the roll on its target and paints the cells as a static repaint
    // shows the control's value.
    zol::Status endRollOnTarget(RollState &roll);
    // Paints the reset square and the cells with the control's value and
    // shows the image; the background and the frame are left as they are.
    zol::Status drawValueDigits();

    // The row of characters for a value: FitDigits(FormatDigits(value, decimals)),
    // cut to the cells that can reach the image.
    QString digitsFor(double value, qint32 decimals) const;
    // Number of cells, from the left, that lie at least partly inside the image.
    qint64 visibleCells() const;

private:
    struct CellColors
    {
        zol::OleColor cell;
        zol::OleColor numeral;
    };
    CellColors colorsOf(qint64 index) const;
    // Cell `index` in its shape and colour; its clip stays in force.
    zol::Status drawCellFace(qint64 index, const CellColors &colors);
    void drawCharacter(QChar character, int x, int y, zol::OleColor color);
    // Selects the clip, then paints the picture or fills with the colour.
    zol::Status fillClipped(const zol::SurfaceRegion *clip, const zol::PicturePtr &picture,
        zol::OleColor color, int left, int top, int right, int bottom);

    ZerEzivu &m_control;
    zol::DrawingSurface &m_surface;
    Geometry m_geometry;
};

} // namespace zerezivu
