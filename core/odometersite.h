// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "controlsite.h"
#include "drawingsurface.h"
#include "sitestate.h"
#include "zerezivu_core_export.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <QSize>

// The container side of an odometer drawn without a widget, for the Qt Quick
// item and the painter: the persistent image the control draws into, the
// site properties it keeps (background colour, font, enabled flag, mouse
// pointer and icon), its timers and the size it asks for. No widget and no
// QApplication: the item shows the image in a Qt Quick scene, the painter
// copies it into other pictures.
class ZEREZIVU_CORE_EXPORT OdometerSite : public QObject, public zol::ControlSite
{
    Q_OBJECT
public:
    explicit OdometerSite(QObject *parent = nullptr);
    ~OdometerSite() override;
    Q_DISABLE_COPY_MOVE(OdometerSite)

    // The size the control asks for, W x H in pixels: the item's implicit size.
    QSize requestedSize() const { return m_requested; }
    // The size the item actually has, which the frame follows; false when it
    // was that size already.
    bool setActualSize(QSize size);
    // Device pixels per logical pixel of the window the item is shown in;
    // false when it was that ratio already. The control paints anew.
    bool setDevicePixelRatio(qreal ratio);
    // The part of the client area, in logical pixels, that the control drew
    // over since the last call; empty when it drew nothing. Drawing that
    // left the same pixels counts too: a scene shows what lies there again
    // from the image, which costs less than keeping a copy to compare with.
    QRegion takeDrawnArea() { return m_surface.takeChangedRegion(); }
    // The cursor the control's pointer and icon give; nothing for the item's
    // surroundings' cursor.
    std::optional<QCursor> cursor() const { return m_state.cursor(); }

    // zol::ControlSite
    zol::DrawingSurface &surface() override { return m_surface; }
    zol::OleColor backColor() const override { return m_surface.backColor(); }
    void setBackColor(zol::OleColor color) override { m_surface.setBackColor(color); }
    zol::FontPtr controlFont() const override { return m_state.font(); }
    zol::Status setControlFont(const zol::FontPtr &font) override;
    bool controlEnabled() const override { return m_state.isEnabled(); }
    zol::Status setControlEnabled(bool enabled) override;
    qint16 mousePointer() const override { return m_state.mousePointer(); }
    zol::Status setMousePointer(qint16 code) override;
    zol::PicturePtr mouseIcon() const override { return m_state.mouseIcon(); }
    zol::Status setMouseIcon(const zol::PicturePtr &icon) override;
    qint32 windowHandle() const override { return m_state.windowHandle(); }
    void setWidthTwips(qint32 twips) override;
    void setHeightTwips(qint32 twips) override;
    zol::FontPtr ambientFont() const override { return m_ambientFont; }
    // The font the item inherits, which the site offers the control as a
    // container's ambient font.
    void setAmbientFont(const zol::FontPtr &font) { m_ambientFont = font; }
    bool propertyChanged(const QString &name) override;
    bool raiseEvent(zol::DispId eventId, zol::ArgumentList &arguments) override;
    zol::Timer *createTimer(const QString &name) override;

Q_SIGNALS:
    // The control asked for a size (its layout step ran).
    void sizeRequested();
    // The control showed its image: the item repaints what changed.
    void shown();
    void changeReported(const QString &name);
    // Direct connections only: handlers may change the arguments.
    void eventRaised(zol::DispId eventId, zol::ArgumentList &arguments);
    void enabledChanged(bool enabled);
    void cursorChanged();

private:
    zol::DrawingSurface m_surface;
    zol::SiteState m_state;
    QSize m_requested;
    zol::FontPtr m_ambientFont;
};
