#pragma once

#include "controlobject.h"
#include "controlsite.h"
#include "drawingsurface.h"
#include "zolplatform_export.h"

#include <QList>
#include <QWidget>

namespace zol {

// The window a container makes for each control. It owns the persistent
// image and paints nothing but that image, keeps the site properties
// (background colour, font, enabled flag, mouse pointer and icon) and turns
// Qt's input events into the control's notifications.
class ZOLPLATFORM_EXPORT Site : public QWidget, public ControlSite
{
    Q_OBJECT
public:
    explicit Site(QWidget *parent = nullptr);
    ~Site() override;

    void setControl(ControlObject *control) { m_control = control; }
    ControlObject *control() const { return m_control; }

    void setAmbientFont(const FontPtr &font);
    void setManualTimers(bool manual);
    QList<Timer *> timers() const { return m_timers; }

    // Sets the size in pixels as a container or designer would; the control
    // hears of it when it differs from the current size.
    void setExtentPixels(QSize size);
    QSize extentPixels() const { return m_size; }
    qint32 widthTwips() const;
    qint32 heightTwips() const;
    void setExtentTwips(qint32 width, qint32 height);

    // ControlSite
    DrawingSurface &surface() override { return m_surface; }
    OleColor backColor() const override { return m_surface.backColor(); }
    void setBackColor(OleColor color) override;
    FontPtr font() const override { return m_font; }
    Status setFont(const FontPtr &font) override;
    bool isEnabled() const override { return m_enabled; }
    Status setEnabled(bool enabled) override;
    qint16 mousePointer() const override { return m_mousePointer; }
    Status setMousePointer(qint16 code) override;
    PicturePtr mouseIcon() const override { return m_mouseIcon; }
    Status setMouseIcon(const PicturePtr &icon) override;
    qint32 windowHandle() const override { return m_handle; }
    void setWidthTwips(qint32 twips) override;
    void setHeightTwips(qint32 twips) override;
    FontPtr ambientFont() const override { return m_ambientFont; }
    void propertyChanged(const QString &name) override;
    void raiseEvent(DispId eventId, ArgumentList &arguments) override;
    Timer *createTimer(const QString &name) override;

    // Pixel <-> twips on each axis, from the screen's logical resolution.
    double twipsPerPixelX() const;
    double twipsPerPixelY() const;

Q_SIGNALS:
    void changeReported(const QString &name);
    // The site took a new size, shown or not.
    void extentChanged();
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

private:
    using MouseNotification = void (ControlObject::*)(qint16 &, qint16 &, float &, float &);

    void forwardMouse(QMouseEvent *event, Qt::MouseButtons buttons, MouseNotification notification);
    void applySize(QSize size);
    void updateCursor();
    void fontChanged();
    void updateDevicePixelRatio();

    DrawingSurface m_surface;
    ControlObject *m_control = nullptr;
    FontPtr m_font;
    FontPtr m_ambientFont;
    PicturePtr m_mouseIcon;
    QList<Timer *> m_timers;
    QSize m_size;
    qint32 m_handle;
    qint16 m_mousePointer = 0;
    bool m_enabled = true;
    bool m_manualTimers = false;
    bool m_pressInside = false;
};

} // namespace zol
