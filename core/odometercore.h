// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zerezivu_core_export.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QHoverEvent;
class QKeyEvent;
class QMouseEvent;

namespace zol {
class ControlObject;
class ControlSite;
class Font;
class Picture;
class Status;
class Timer;
class Variant;
using ArgumentList = QList<Variant>;
using FontPtr = std::shared_ptr<Font>;
using PicturePtr = std::shared_ptr<Picture>;
} // namespace zol

namespace zerezivu {
struct ControlDialogs;
} // namespace zerezivu

class OdometerCorePrivate;

// What both Qt faces of the odometer, the widget and the Qt Quick item, are
// made of: the control on the site the face brings, its properties with the
// rules for setting them, its input, its events as Qt signals, and one way of
// announcing changes. A face keeps only its property surface, its painting
// and what is its alone.
//
// Every change made through the core is settled when it returns: each
// property of the face that now differs from what was last announced gets
// its change signal, whatever changed it (the setter, its side effects on
// other properties, the property pages, input, a tick of the roll).
//
// A slot of any signal may delete the face. The face then detaches itself
// (detachFace) and, when a call runs, leaves the core to end once the call
// returns (endWhenIdle); the core raises nothing more.
class ZEREZIVU_CORE_EXPORT OdometerCore : public QObject
{
    Q_OBJECT
public:
    // Creates the control on the site and places it for the first time
    // (defaults, ambient font), then lays it out as a container's first size
    // notification does. The site must outlive the core, or be given to it
    // with adoptSite.
    explicit OdometerCore(zol::ControlSite *site, QObject *parent = nullptr);
    // Ends the control's life: it releases its pictures and closes the About
    // dialog if it is open.
    ~OdometerCore() override;

    // The face whose change signals the core emits: for each property of the
    // list, the face's NOTIFY signal of the property of that name, else its
    // signal named after it with "Changed"; a signal with a parameter gets
    // the face's value of the property. Pictures go by their URL names when
    // picturesAsUrls is set.
    void setFace(QObject *face, bool picturesAsUrls);
    // From now on nothing reaches the face.
    void detachFace();
    // Deletes the core, with a site given to it, once no call runs in it.
    void endWhenIdle();
    bool isInCall() const;
    // The site is deleted after the control ends.
    void adoptSite(std::unique_ptr<QObject> site);

    // The control's dispatch interface and input notifications.
    zol::ControlObject *object() const;

    // The control's property pages and About box, from the library that
    // holds them, loaded when first asked for; nullptr where no dialog can be
    // shown.
    static const zerezivu::ControlDialogs *dialogs();
    // The colour a colour property has when the control is first placed.
    static quint32 firstPlacementColor(qint32 dispId);

    zol::Variant property(qint32 dispId) const;
    int intProperty(qint32 dispId) const;
    bool boolProperty(qint32 dispId) const;
    // The control's colour value (0x00BBGGRR or a system colour).
    quint32 colorProperty(qint32 dispId) const;
    // Null or an empty picture for none.
    zol::PicturePtr pictureProperty(qint32 dispId) const;
    double value() const;
    zol::FontPtr font() const;

    // Why a setting would not be taken, with the words a face shows; a
    // success when it would be: a number outside the property's range, a
    // mouse pointer the site does not know, a wheel colour or picture while
    // the wheels are a preset. A face asks before it loads a picture.
    zol::Status checkSetting(qint32 dispId, const zol::Variant &value) const;
    // Checks the setting, then puts it through the control's dispatch
    // interface and settles. The error says why nothing changed.
    zol::Status setProperty(qint32 dispId, const zol::Variant &value);
    // Takes the value, also while the wheels roll: the latest value wins, the
    // roll turning toward it from where the wheels stand. (The control's
    // Value through dispatch drops a value that comes during a roll.)
    void setValue(double value);
    void reset();
    void refresh();
    // The About box and the property dialog, modal; an error where no
    // dialog can be shown (a program without a QApplication).
    zol::Status showAbout();
    zol::Status showPropertyPages(const QString &controlName);
    // Repaints the control as it stands, without a change of size.
    void redraw();
    // Runs a change of the face's own (its font, its enabled state) on the
    // control, then settles.
    void change(const std::function<void()> &change);

    // Smooth motion: the wheels move with time, drawn at sub-unit positions
    // at every frame of the face's display, instead of on the roll timer's
    // ticks. A switch during a roll carries on from where the wheels stand.
    void setSmoothMotion(bool smooth);
    bool isSmoothMotion() const;
    // Where smooth motion takes its time and frames from: the face's clock,
    // in nanoseconds, and its way of asking for the next frame, which the
    // face answers by calling advanceMotion. Asked for only while a motion
    // runs.
    void setFrameSource(std::function<qint64()> clock, std::function<void()> requestFrame);
    // Draws the motion as it stands now; the last frame ends it.
    void advanceMotion();
    // When the running motion comes to rest, on the face's clock.
    qint64 motionEnd() const;
    // Where the wheels were last drawn, in whole units of the last digit
    // (12.34 with two decimals is 1234; fractions are wheels part of the
    // way round).
    double wheelPosition() const;

    // Whether a roll runs, and the number the wheels show now with its
    // decimal point ("12.3").
    bool isRolling() const;
    QString displayedText() const;
    // The site's window identifier.
    qint32 windowHandle() const;
    // The roll timer, for tests that deliver ticks themselves.
    zol::Timer *rollTimer() const;

    // The face's own hooks into changeReported and numberSettled, called
    // before each signal: a face that listens through them holds no
    // connections.
    struct FaceHandlers
    {
        std::function<void(const QString &property)> changeReported;
        std::function<void(const QString &text)> numberSettled;
    };
    FaceHandlers &faceHandlers();
    // The reset square in the site's pixels.
    QRect resetSquare() const;

    // Input on the face, turned into the control's notifications.
    void mousePressEvent(const QMouseEvent &event);
    // Click follows when the button went down and up inside the face.
    void mouseReleaseEvent(const QMouseEvent &event, bool inside);
    void mouseMoveEvent(const QMouseEvent &event);
    void hoverMoveEvent(const QHoverEvent &event);
    void mouseDoubleClickEvent();
    void keyPressEvent(const QKeyEvent &event);
    void keyReleaseEvent(const QKeyEvent &event);

public Q_SLOTS:
    // What the site hears from the control; faces connect their site's
    // signals here, the event directly (handlers may change the arguments).
    void controlReported(const QString &property);
    void controlRaised(qint32 eventId, zol::ArgumentList &arguments);

Q_SIGNALS:
    // The control reported a change of a property, before it is announced.
    void changeReported(const QString &property);
    // The control's events. Handlers connected directly may change the
    // arguments passed by reference; the control sees the changes.
    void resetPressed();
    void clicked();
    void doubleClicked();
    void keyDown(int &keyCode, int &shift);
    void keyPress(int &keyAscii);
    void keyUp(int &keyCode, int &shift);
    // The key events by value, right after their by-reference signals, with
    // the arguments as those handlers left them.
    void keyDownNotified(int keyCode, int shift);
    void keyPressNotified(int keyAscii);
    void keyUpNotified(int keyCode, int shift);
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);
    // The shown number changed, also while the wheels roll.
    void displayedTextChanged();
    void rollingChanged();
    // A roll came to rest: it reached its target or was stopped.
    void rollFinished();
    // The wheels are at rest showing a number other than the one they last
    // rested on: what a reader speaks.
    void numberSettled(const QString &text);

private:
    std::unique_ptr<OdometerCorePrivate> const d;
};
