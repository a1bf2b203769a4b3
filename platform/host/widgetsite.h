// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "controlsite.h"
#include "viewsite.h"
#include "zolhost_export.h"

#include <QList>
#include <QWidget>

#include <functional>

namespace zol {

// The widget site: the window a widget container makes for each control (a
// ControlSite that is a QWidget). It is the view of a ViewSite, which owns
// the persistent image and paints nothing but that image, keeps the site
// properties (background colour, font, enabled flag, mouse pointer and
// icon) and turns Qt's input events into the control's notifications; the
// site's window follows the size the control takes.
//
// A host may end the control from inside any of its callbacks; see
// ViewSite for how the end waits for the outermost call.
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
        CallScope(const CallScope &) = delete;
        CallScope &operator=(const CallScope &) = delete;

    private:
        ViewSite::CallScope m_scope;
    };

    explicit WidgetSite(QWidget *parent = nullptr);
    ~WidgetSite() override;
    Q_DISABLE_COPY_MOVE(WidgetSite)

    void setControl(ControlObject *control) { m_site.setControl(control); }
    ControlObject *control() const { return m_site.control(); }

    bool isInCall() const { return m_site.isInCall(); }
    // Runs finish, which ends the control and deletes the site, at once when
    // no call runs, else when the outermost call returns.
    void endWhenIdle(std::function<void()> finish) { m_site.endWhenIdle(std::move(finish)); }
    bool isEnding() const { return m_site.isEnding(); }

    void setAmbientFont(const FontPtr &font) { m_site.setAmbientFont(font); }
    // Paints the control anew on the surface as it stands, without a change
    // of size. With one given, rendering the site into a device of higher
    // density (QWidget::render, grab) paints the control at that density
    // instead of stretching the image.
    void setRedrawHandler(std::function<void()> handler) { m_site.setRedrawHandler(std::move(handler)); }
    // Whether the site shows its widget state on top of the control's image
    // as Qt's own widgets do: greyed while disabled, a focus frame while it
    // has keyboard focus. Off by default: a container shows the control
    // exactly as the control draws itself.
    void setStateShown(bool shown) { m_site.setStateShown(shown); }
    bool isStateShown() const { return m_site.isStateShown(); }
    void setManualTimers(bool manual) { m_site.setManualTimers(manual); }
    // Smooth motion's frames: `handler` runs at the end of each display
    // frame asked for with requestFrame, just before the flush that shows
    // what it draws, as a call into the control (like a tick).
    void setFrameHandler(std::function<void()> handler) { m_site.setFrameHandler(std::move(handler)); }
    // Asks for the next frame, paced at the refresh rate of the site's screen.
    void requestFrame() { m_site.requestFrame(); }
    QList<Timer *> timers() const { return m_site.timers(); }

    // Sets the size in pixels as a container or designer would; the control
    // hears of it when it differs from the current size.
    void setExtentPixels(QSize size) { m_site.setExtentPixels(size); }
    QSize extentPixels() const { return m_site.extentPixels(); }
    qint32 widthTwips() const { return m_site.widthTwips(); }
    qint32 heightTwips() const { return m_site.heightTwips(); }
    void setExtentTwips(qint32 width, qint32 height) { m_site.setExtentTwips(width, height); }

    // ControlSite
    DrawingSurface &surface() override { return m_site.surface(); }
    // How the surface's shows reach the screen; tests drive its clock.
    ScreenFlush &screenFlush() { return m_site.screenFlush(); }
    OleColor backColor() const override { return m_site.backColor(); }
    void setBackColor(OleColor color) override { m_site.setBackColor(color); }
    FontPtr controlFont() const override { return m_site.controlFont(); }
    Status setControlFont(const FontPtr &font) override { return m_site.setControlFont(font); }
    bool controlEnabled() const override { return m_site.controlEnabled(); }
    Status setControlEnabled(bool enabled) override;
    qint16 mousePointer() const override { return m_site.mousePointer(); }
    Status setMousePointer(qint16 code) override { return m_site.setMousePointer(code); }
    PicturePtr mouseIcon() const override { return m_site.mouseIcon(); }
    Status setMouseIcon(const PicturePtr &icon) override { return m_site.setMouseIcon(icon); }
    qint32 windowHandle() const override { return m_site.windowHandle(); }
    void setWidthTwips(qint32 twips) override { m_site.setWidthTwips(twips); }
    void setHeightTwips(qint32 twips) override { m_site.setHeightTwips(twips); }
    FontPtr ambientFont() const override { return m_site.ambientFont(); }
    bool propertyChanged(const QString &name) override { return m_site.propertyChanged(name); }
    bool raiseEvent(DispId eventId, ArgumentList &arguments) override
    {
        return m_site.raiseEvent(eventId, arguments);
    }
    Timer *createTimer(const QString &name) override { return m_site.createTimer(name); }

    // Pixel <-> twips on each axis, from the screen's logical resolution.
    double twipsPerPixelX() const { return m_site.twipsPerPixelX(); }
    double twipsPerPixelY() const { return m_site.twipsPerPixelY(); }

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
    // The window takes the size the control takes.
    void followExtent();

    ViewSite m_site;
};

} // namespace zol
