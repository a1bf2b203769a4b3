// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "controlobject.h"
#include "font.h"
#include "geometry.h"
#include "odometerlook.h"
#include "odometerpainter.h"
#include "oletypes.h"
#include "paintrecord.h"
#include "picture.h"
#include "result.h"
#include "rollstate.h"
#include "smoothroll.h"

#include <functional>
#include <span>

namespace zol {
class ControlSite;
class DrawingSurface;
class PropertyBag;
class Timer;
} // namespace zol

namespace zerezivu {

enum class After;
struct PropertyLimits;
struct MemberRow;

// The odometer control: a framed row of digit wheels that shows Value and
// either jumps or rolls to each new value.
//
// Setters take any value: one outside a setter's range is ignored without
// an error, a change or a repaint. Only Value, Font, MouseIcon, MousePointer
// and Enabled report their change to the container.
class ZerEzivu : public zol::ControlObject
{
public:
    ZerEzivu();
    ~ZerEzivu() override;
    Q_DISABLE_COPY_MOVE(ZerEzivu)

    // Control objects alive in this process.
    static int liveObjects();

    // ControlObject
    QList<zol::MemberDescription> members() const override;
    zol::Result<zol::Variant> invoke(
        zol::DispId id, zol::InvokeKind kind, const zol::ArgumentList &arguments) override;
    QList<zol::EventDescription> events() const override;
    QStringList propertyPages() const override;
    void setSite(zol::ControlSite *site) override;
    void initNew() override;
    void readProperties(const zol::PropertyBag &bag) override;
    void writeProperties(zol::PropertyBag &bag) override;
    void sizeChanged() override;
    void endOfLife() override;
    // Closes the About dialog, which may hold the call that runs open.
    void endRequested() override;
    void click() override;
    void doubleClick() override;
    void keyDown(qint16 &keyCode, qint16 &shift) override;
    void keyPress(qint16 &keyAscii) override;
    void keyUp(qint16 &keyCode, qint16 &shift) override;
    void mouseDown(qint16 &button, qint16 &shift, float &x, float &y) override;
    void mouseMove(qint16 &button, qint16 &shift, float &x, float &y) override;
    void mouseUp(qint16 &button, qint16 &shift, float &x, float &y) override;

    // Properties held by the control.
    bool autoRedraw() const { return m_autoRedraw != zol::OleFalse; }
    void setAutoRedraw(bool autoRedraw);
    qint32 borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qint32 width);
    zol::OleColor borderColor() const { return m_borderColor; }
    void setBorderColor(zol::OleColor color);
    qint32 inLineStyle() const { return m_inLineStyle; }
    void setInLineStyle(qint32 style);
    qint32 outLineStyle() const { return m_outLineStyle; }
    void setOutLineStyle(qint32 style);
    qint32 inLineWidth() const { return m_inLineWidth; }
    void setInLineWidth(qint32 width);
    qint32 outLineWidth() const { return m_outLineWidth; }
    void setOutLineWidth(qint32 width);
    zol::OleColor borderLight() const { return m_borderLight; }
    void setBorderLight(zol::OleColor color);
    zol::OleColor borderShadow() const { return m_borderShadow; }
    void setBorderShadow(zol::OleColor color);
    qint32 digitNum() const { return m_digitNum; }
    void setDigitNum(qint32 count);
    zol::OleColor digitColor() const { return m_digitColor; }
    void setDigitColor(zol::OleColor color);
    zol::OleColor wheelColor() const { return m_wheelColor; }
    void setWheelColor(zol::OleColor color);
    // Picture getters never return a null reference: an empty field gets an
    // empty picture object, which is stored and returned.
    zol::PicturePtr wheelPicture();
    void setWheelPicture(const zol::PicturePtr &picture);
    qint32 wheelLibrary() const { return m_wheelLibrary; }
    void setWheelLibrary(qint32 preset);
    qint32 digitHeight() const { return m_digitHeight; }
    void setDigitHeight(qint32 height);
    qint32 decimals() const { return m_decimals; }
    void setDecimals(qint32 decimals);
    // The value last accepted, also while the wheels still roll towards it.
    double value() const { return m_value; }
    // Drops a value that comes while the wheels roll.
    void setValue(double value);
    // Takes every value: one that comes while the wheels roll turns the roll
    // toward it from where the wheels stand. For the Qt faces, which never
    // lose a value; the dispatch interface keeps setValue's rule.
    void setLatestValue(double value);
    qint32 digitSeparation() const { return m_digitSeparation; }
    void setDigitSeparation(qint32 separation);
    qint32 digitWidth() const { return m_digitWidth; }
    void setDigitWidth(qint32 width);
    qint32 digitShape() const { return m_digitShape; }
    void setDigitShape(qint32 shape);
    qint32 decayStep() const { return m_decayStep; }
    void setDecayStep(qint32 step);
    qint32 wheelStep() const { return m_wheelStep; }
    void setWheelStep(qint32 step);
    bool decayEnabled() const { return m_decayEnabled != zol::OleFalse; }
    void setDecayEnabled(bool enabled);
    qint32 digitStyle() const { return m_digitStyle; }
    void setDigitStyle(qint32 style);
    zol::PicturePtr backPicture();
    void setBackPicture(const zol::PicturePtr &picture);
    bool resetEnabled() const { return m_resetEnabled != zol::OleFalse; }
    void setResetEnabled(bool enabled);
    zol::PicturePtr resetPicture();
    void setResetPicture(const zol::PicturePtr &picture);
    zol::OleColor resetColor() const { return m_resetColor; }
    void setResetColor(zol::OleColor color);

    // Properties of the site and the timer, passed through.
    bool isEnabled() const;
    zol::Status setEnabled(bool enabled);
    zol::PicturePtr mouseIcon() const;
    zol::Status setMouseIcon(const zol::PicturePtr &icon);
    qint16 mousePointer() const;
    zol::Status setMousePointer(qint16 code);
    zol::FontPtr font() const;
    zol::Status setFont(const zol::FontPtr &font);
    zol::OleColor backColor() const;
    void setBackColor(zol::OleColor color);
    qint32 decayRate() const;
    void setDecayRate(qint32 milliseconds);
    qint32 hWnd() const;

    // Methods.
    void reset();
    void refresh();
    // An error where no dialog can be shown (a program without widgets).
    zol::Status showAbout();

    // Layout and painting.
    Metrics metrics() const;
    Geometry geometry() const { return Geometry(metrics()); }
    OdometerLook look() const;
    void resize();
    // Repaints the client area. Whole repaints everything; otherwise what
    // the image already shows as it should is left as it is, and the
    // pixels come out the same.
    void redraw(OdometerPainter::Repaint repaint = OdometerPainter::Repaint::Changes);

    const RollState &rollState() const { return m_roll; }
    zol::Timer *timer() const { return m_timer; }
    // Called when a roll comes to rest, after its last tick or at once when
    // the timer cannot tick; lets a widget tell assistive technology.
    void setRollEndHandler(std::function<void()> handler) { m_rollEnded = std::move(handler); }

    // Smooth motion, for the Qt faces alone (dispatch cannot reach it): a
    // roll moves with the time `clock` tells, in nanoseconds, and is drawn at
    // sub-unit positions at the frames its face delivers to motionFrame; it
    // asks for each next frame with `requestFrame`. It lasts what the ticks
    // of the same roll would last and leaves the timer off.
    void setMotionDriver(std::function<qint64()> clock, std::function<void()> requestFrame);
    // Switching during a roll carries on from where the wheels stand.
    void setSmoothMotion(bool smooth);
    bool smoothMotion() const { return m_smoothMotion; }
    // Draws the smooth motion as it stands now; ends it once its time is up.
    void motionFrame();
    // When the running smooth motion comes to rest, on the driver's clock.
    qint64 motionEnd() const { return m_motion.end(); }
    // Where the wheels were last drawn, in whole units of the last digit
    // (fractions are wheels part of the way round).
    double wheelPosition() const;

private:
    // The rows of the plain properties name their fields.
    friend std::span<const MemberRow> memberRows();

    // Sets a plain property: checks the range, stores, then the row's step.
    void setPlain(zol::DispId id, qint64 value);
    void afterSet(After after);
    // Both reach the host, whose handler may end the control: on false the
    // caller returns at once and touches no member again. A report that is
    // the caller's last step may ignore the result.
    bool reportChange(const QString &property);
    [[nodiscard]] bool raise(zol::DispId eventId, zol::ArgumentList &arguments);
    [[nodiscard]] bool resetAndRaise();
    void raiseMouse(zol::DispId eventId, qint16 &button, qint16 &shift, float &x, float &y);
    zol::PicturePtr pictureField(zol::PicturePtr &field);
    // A painter for the site's surface; only with a site.
    OdometerPainter painter() const;

    zol::Status applyWheelPreset();
    // Starts a roll from the old value to the new one; false, starting
    // nothing, when their whole units are beyond what a roll can count.
    bool startRoll(double newValue, double oldValue);
    // Turns the running roll toward a new value; false, changing nothing,
    // when the value's whole units are beyond what a roll can count.
    bool retargetRoll(double newValue);
    void stopRoll();
    // Ends a started roll at once on its target, painted.
    void finishRollAtOnce();
    // Smooth motion from `from` to the roll's target, or on from where it
    // stands when one runs; at once to the target when it can take no time.
    void moveSmoothly(double from, bool turning);
    qint64 motionNow() const { return m_clock ? m_clock() : 0; }
    // How long the roll as it stands would take on the timer.
    qint64 steppedDuration() const;
    // Paints the value's digits without a roll, whatever AutoRedraw holds.
    void showValueAtOnce();
    void timerTick();

    zol::Result<zol::Variant> getProperty(zol::DispId id);
    zol::Status putProperty(zol::DispId id, const zol::Variant &value);
    zol::Result<zol::Variant> callMethod(zol::DispId id);

    // Fields, one for each property the control holds.
    zol::OleBool m_autoRedraw = zol::OleFalse;
    qint32 m_decimals = 0;
    double m_value = 0;
    zol::PicturePtr m_backPicture;
    qint32 m_borderWidth = 0;
    zol::OleColor m_borderColor = 0;
    zol::OleColor m_borderLight = 0;
    zol::OleColor m_borderShadow = 0;
    qint32 m_inLineStyle = 0;
    qint32 m_inLineWidth = 0;
    qint32 m_outLineStyle = 0;
    qint32 m_outLineWidth = 0;
    qint32 m_digitNum = 0;
    zol::OleColor m_digitColor = 0;
    qint32 m_digitStyle = 0;
    qint32 m_digitHeight = 0;
    qint32 m_digitSeparation = 0;
    qint32 m_digitWidth = 0;
    qint32 m_digitShape = 0;
    qint32 m_decayStep = 0;
    zol::OleBool m_decayEnabled = zol::OleFalse;
    zol::OleColor m_wheelColor = 0;
    qint32 m_wheelStep = 0;
    qint32 m_wheelLibrary = 0;
    zol::PicturePtr m_wheelPicture;
    zol::OleBool m_resetEnabled = zol::OleFalse;
    zol::PicturePtr m_resetPicture;
    zol::OleColor m_resetColor = 0;

    RollState m_roll;
    SmoothRoll m_motion;
    std::function<qint64()> m_clock;
    std::function<void()> m_requestFrame;
    bool m_smoothMotion = false;
    // The position the last frame of smooth motion drew.
    double m_drawnPosition = 0;
    // What the painter last left in the site's image. A note about the
    // image, not an image: the control keeps none of its own.
    mutable PaintRecord m_paintRecord;
    zol::ControlSite *m_site = nullptr;
    zol::Timer *m_timer = nullptr;
    std::function<void()> m_rollEnded;
};

} // namespace zerezivu
