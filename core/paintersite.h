// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "controlsite.h"
#include "drawingsurface.h"
#include "sitestate.h"

#include <QObject>

// The site of an odometer that is only ever painted into other pictures
// (item views' cells): an image the size the control asks for, no window,
// no input, nothing raised anywhere.
class PainterSite : public QObject, public zol::ControlSite
{
    Q_OBJECT
public:
    PainterSite();
    ~PainterSite() override;
    Q_DISABLE_COPY_MOVE(PainterSite)

    // Device pixels per logical pixel of the picture painted into; false
    // when it was that ratio already.
    bool setDevicePixelRatio(qreal ratio);

    // zol::ControlSite
    zol::DrawingSurface &surface() override { return m_surface; }
    zol::OleColor backColor() const override { return m_surface.backColor(); }
    void setBackColor(zol::OleColor color) override { m_surface.setBackColor(color); }
    zol::FontPtr controlFont() const override { return m_state.font(); }
    zol::Status setControlFont(const zol::FontPtr &font) override { return m_state.setFont(font); }
    bool controlEnabled() const override { return m_state.isEnabled(); }
    zol::Status setControlEnabled(bool enabled) override;
    qint16 mousePointer() const override { return m_state.mousePointer(); }
    zol::Status setMousePointer(qint16 code) override { return m_state.setMousePointer(code); }
    zol::PicturePtr mouseIcon() const override { return m_state.mouseIcon(); }
    zol::Status setMouseIcon(const zol::PicturePtr &icon) override;
    qint32 windowHandle() const override { return 0; }
    void setWidthTwips(qint32 twips) override;
    void setHeightTwips(qint32 twips) override;
    zol::FontPtr ambientFont() const override;
    bool propertyChanged(const QString &) override { return true; }
    bool raiseEvent(zol::DispId, zol::ArgumentList &) override { return true; }
    zol::Timer *createTimer(const QString &name) override { return m_state.createTimer(name, this); }

private:
    zol::DrawingSurface m_surface;
    zol::SiteState m_state;
};
