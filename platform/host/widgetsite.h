// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "controlinput.h"
#include "controlobject.h"
#include "controlsite.h"
#include "drawingsurface.h"
#include "screenflush.h"
#include "sitestate.h"
#include "zolhost_export.h"

#include <QList>
#include <QWidget>

#include <functional>

namespace zol {

// The widget site: the window a widget container makes for each control (a
// ControlSite that is a QWidget). It owns the persistent image and paints
// nothing but that image, keeps the site properties (background colour,
// font, enabled flag, mouse pointer and icon) and turns Qt's input events
// into the control's notifications.
//
// A host may end the control from inside any of its callbacks. The site
// therefore counts the calls that run into its control and out of it to the
// host: while any runs, the end is only asked for (endWhenIdle) and the
// control and the site stay alive; from then on the site raises nothing,
// reports nothing and forwards no more input, and the end is completed when
// the outermost call returns.
class ZOLHOST_EXPORT WidgetSite : public QWidget, public ControlSite
{
    Q_OBJECT
public:
    // Marks a call into the control or from it into the host for as long as
    // it lives. Its destructor may complete a pending end, which deletes the
    // site: nothing may touch the site after a scope that was the outermost.
    class ZOLHOST_EXPORT CallScope
    {
    public:
        explicit CallScope(WidgetSite &site);
        ~CallScope();
        CallScope(const CallScope &) = delete;
        CallScope &operator=(const CallScope &) = delete;

    private:
        WidgetSite &m_site;
    };

    explicit WidgetSite(QWidget *parent = nullptr);
    ~WidgetSite() override;
    Q_DISABLE_COPY_MOVE(WidgetSite)

    void setControl(ControlObject *control) { m_control = control; }
    ControlObject *control() const { return m_control; }

    bool isInCall() const { return m_callDepth > 0; }
    // Runs finish, which ends the control and deletes the site, at once when
    // no call runs, else when the outermost call returns.
    void endWhenIdle(std::function<void()> finish);
    bool isEnding() const { return m_ending; }

    void setAmbientFont(const FontPtr &font);
    // Paints the control anew on the surface as it stands, without a change
    // of size. With one given, rendering the site into a device of higher
    // density (QWidget::render, grab) paints the control at that density
    // instead of stretching the image.
    void setRedrawHandler(std::function<void()> handler) { m_redrawHandler = std::move(handler); }
    // Whether the site shows its widget state on top of the control's image
    // as Qt's own widgets do: greyed while disabled, a focus frame while it
    // has keyboard focus. Off by default: a container shows the control
    // exactly as the control draws itself.
    void setStateShown(bool shown);
    bool isStateShown() const { return m_stateShown; }
    void setManualTimers(bool manual);
    // Smooth motion's frames: `handler` runs at the end of each display
    // frame asked for with requestFrame, just before the flush that shows
    // what it draws, as a call into the control (like a tick).
    void setFrameHandler(std::function<void()> handler);
    // Asks for the next frame, paced at the refresh rate of the site's screen.
    void requestFrame();
    QList<Timer *> timers() const { return m_state.timers(); }

    // Sets the size in pixels as a container or designer would; the control
    // hears of it when it differs from the current size.
    void setExtentPixels(QSize size);
    QSize extentPixels() const { return m_size; }
    qint32 widthTwips() const;
    qint32 heightTwips() const;
    void setExtentTwips(qint32 width, qint32 height);

    // ControlSite
    DrawingSurface &surface() override { return m_surface; }
    // How the surface's shows reach the screen; tests drive its clock.
    ScreenFlush &screenFlush() { return m_screenFlush; }
    OleColor backColor() const override { return m_surface.backColor(); }
    void setBackColor(OleColor color) override;
    FontPtr controlFont() const override { return m_state.font(); }
    Status setControlFont(const FontPtr &font) override;
    bool controlEnabled() const override { return m_state.isEnabled(); }
    Status setControlEnabled(bool enabled) override;
    qint16 mousePointer() const override { return m_state.mousePointer(); }
    Status setMousePointer(qint16 code) override;
    PicturePtr mouseIcon() const override { return m_state.mouseIcon(); }
    Status setMouseIcon(const PicturePtr &icon) override;
    qint32 windowHandle() const override { return m_state.windowHandle(); }
    void setWidthTwips(qint32 twips) override;
    void setHeightTwips(qint32 twips) override;
    FontPtr ambientFont() const override { return m_ambientFont; }
    bool propertyChanged(const QString &name) override;
    bool raiseEvent(DispId eventId, ArgumentList &arguments) override;
    Timer *createTimer(const QString &name) override;

    // Pixel <-> twips on each axis, from the screen's logical resolution.
    double twipsPerPixelX() const;
    double twipsPerPixelY() const;

Q_SIGNALS:
    void changeReported(const QString &name);
    // The site took a new size, shown or not.
    void extentChanged();
    // The control set the site's width or height, changed or not: the
    // layout step ran.
    void extentRequested();
    // Direct connections only: handlers may change the arguments.
    void eventRaised(zol::DispId eventId, zol::ArgumentList &arguments);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The control while it may still hear of input; nullptr once its end is asked for.
    ControlObject *liveControl() const { return m_ending ? nullptr : m_control; }
    void leaveCall();
    // A tick or a frame: a call into the control, unless its end was asked for.
    void runCall(const std::function<void()> &call);
    void applySize(QSize size);
    void updateCursor();
    void fontChanged();
    void updateDevicePixelRatio();
    void paintState(QPainter &painter);

    DrawingSurface m_surface;
    SiteState m_state;
    // Each show of the surface reaches the screen at most once a frame.
    ScreenFlush m_screenFlush;
    ControlObject *m_control = nullptr;
    FontPtr m_ambientFont;
    std::function<void()> m_finishEnd;
    std::function<void()> m_redrawHandler;
    ControlInput m_input;
    QSize m_size;
    int m_callDepth = 0;
    bool m_ending = false;
    bool m_stateShown = false;
};

} // namespace zol
