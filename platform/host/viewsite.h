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
#include <QObject>
#include <QSize>

#include <functional>

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QWidget;

namespace zol {

// A control's site without a window of its own: it owns the persistent
// image and paints it into a view, a widget it does not own that hands it
// its paint, input and screen events. It keeps the site properties
// (background colour, font, enabled flag, mouse pointer and icon) and turns
// Qt's input events into the control's notifications. A widget that shows
// one control is its view, so that a control costs one widget, not two; a
// WidgetSite is its own view.
//
// A host may end the control from inside any of its callbacks. The site
// therefore counts the calls that run into its control and out of it to the
// host: while any runs, the end is only asked for (endWhenIdle) and the
// control and the site stay alive; from then on the site raises nothing,
// reports nothing and forwards no more input, and the end is completed when
// the outermost call returns. The view may go before that (detachView):
// the site then paints nowhere.
class ZOLHOST_EXPORT ViewSite : public QObject, public ControlSite
{
    Q_OBJECT
public:
    // Marks a call into the control or from it into the host for as long as
    // it lives. Its destructor may complete a pending end, which deletes the
    // site: nothing may touch the site after a scope that was the outermost.
    class ZOLHOST_EXPORT CallScope
    {
    public:
        explicit CallScope(ViewSite &site);
        ~CallScope();
        CallScope(const CallScope &) = delete;
        CallScope &operator=(const CallScope &) = delete;

    private:
        ViewSite &m_site;
    };

    explicit ViewSite(QWidget *view);
    ~ViewSite() override;
    Q_DISABLE_COPY_MOVE(ViewSite)

    QWidget *view() const { return m_view; }
    // The view goes before the site: nothing is painted or asked of it any more.
    void detachView();

    void setControl(ControlObject *control) { m_control = control; }
    ControlObject *control() const { return m_control; }

    bool isInCall() const { return m_callDepth > 0; }
    // Runs finish, which ends the control and deletes the site, at once when
    // no call runs, else when the outermost call returns.
    void endWhenIdle(std::function<void()> finish);
    bool isEnding() const { return m_ending; }

    void setAmbientFont(const FontPtr &font);
    // See WidgetSite::setRedrawHandler.
    void setRedrawHandler(std::function<void()> handler) { m_redrawHandler = std::move(handler); }
    // See WidgetSite::setStateShown.
    void setStateShown(bool shown);
    bool isStateShown() const { return m_stateShown; }
    void setManualTimers(bool manual);
    // See WidgetSite::setFrameHandler.
    void setFrameHandler(std::function<void()> handler);
    // The view's own hooks into what the signals below tell, called before
    // each signal: a view that listens through them holds no connections.
    struct ViewHandlers
    {
        std::function<void(const QString &name)> changeReported;
        std::function<void()> extentChanged;
        std::function<void()> extentRequested;
        std::function<void(DispId eventId, ArgumentList &arguments)> eventRaised;
    };
    ViewHandlers &viewHandlers() { return m_viewHandlers; }
    void requestFrame();
    QList<Timer *> timers() const { return m_state.timers(); }

    // Sets the size in pixels as a container or designer would; the control
    // hears of it when it differs from the current size. The view is not
    // resized: whoever shows it hears of the new size (extentChanged).
    void setExtentPixels(QSize size);
    QSize extentPixels() const { return m_size; }
    qint32 widthTwips() const;
    qint32 heightTwips() const;
    void setExtentTwips(qint32 width, qint32 height);
    // Whether the control shows as enabled: the view and the control both are.
    bool isShownEnabled() const;

    // What the view hands over. `event` opens a call for every event of the
    // view and takes screen changes; the caller then runs QWidget::event.
    void viewEvent(QEvent *event);
    void paint(QPaintEvent *event);
    void mousePress(QMouseEvent *event);
    void mouseRelease(QMouseEvent *event);
    void mouseDoubleClick(QMouseEvent *event);
    void mouseMove(QMouseEvent *event);
    void keyPress(QKeyEvent *event);
    void keyRelease(QKeyEvent *event);
    void focusChanged();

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

    // Pixel <-> twips on each axis, from the view's logical resolution.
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

private:
    // The control while it may still hear of input; nullptr once its end is asked for.
    ControlObject *liveControl() const { return m_ending ? nullptr : m_control; }
    // The control while it may hear of the user's input: not while disabled.
    ControlObject *inputControl() const { return isShownEnabled() ? liveControl() : nullptr; }
    void leaveCall();
    // A tick or a frame: a call into the control, unless its end was asked for.
    void runCall(const std::function<void()> &call);
    void applySize(QSize size);
    void tellExtentRequested();
    void updateCursor();
    void fontChanged();
    void updateDevicePixelRatio();
    void paintState(QPainter &painter);
    void updateView();

    QWidget *m_view;
    DrawingSurface m_surface;
    SiteState m_state;
    // Each show of the surface reaches the screen at most once a frame.
    ScreenFlush m_screenFlush;
    ControlObject *m_control = nullptr;
    FontPtr m_ambientFont;
    std::function<void()> m_finishEnd;
    ViewHandlers m_viewHandlers;
    std::function<void()> m_redrawHandler;
    ControlInput m_input;
    QSize m_size;
    // The view's resolution, kept for when it has gone.
    int m_dpiX = 0;
    int m_dpiY = 0;
    int m_callDepth = 0;
    bool m_ending = false;
    bool m_stateShown = false;
    // Whether the site set the view's cursor, which it unsets then alone.
    bool m_cursorSet = false;
};

} // namespace zol
