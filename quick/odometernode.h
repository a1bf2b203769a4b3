// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSGNode>

#include <array>
#include <memory>
#include <vector>

class QQuickWindow;
class QSGImageNode;
class QSGRectangleNode;
class QSGTexture;
class WindowTextures;

// An Odometer in the scene graph: a colour under everything where it
// shows, the control's image as one texture, the wheels that changed since
// over it as windows on their look's textures (a wheel strip or a still
// cell), and the focus frame on top. A roll's tick moves the windows and
// uploads nothing; the image's texture is made again only when the item
// says what lies outside them changed.
//
// Lives on the render thread; update() runs while the GUI thread waits.
class OdometerNode : public QSGNode
{
public:
    // A wheel: where it shows, in logical pixels, and which device pixels
    // of which image of its look it shows.
    struct Wheel
    {
        QRectF target;
        QRectF sourceRect;
        QImage source;
    };
    struct Content
    {
        // Everything in logical pixels of the item.
        QRectF bounds;
        // Under the image; none when invalid.
        QColor fill;
        // Given when the image's texture is to be made again; null keeps it.
        QImage image;
        QRectF imageRect;
        std::vector<Wheel> wheels;
        // The frame's colour; none when invalid.
        QColor focusColor;
        qreal focusWidth = 1.0;
    };

    OdometerNode(QQuickWindow *window, WindowTextures *textures);
    ~OdometerNode() override;
    Q_DISABLE_COPY_MOVE(OdometerNode)

    // Whether the image's texture was made.
    bool hasImage() const { return m_imageTexture != nullptr; }
    void update(const Content &content);

private:
    struct WheelNode
    {
        QSGImageNode *node = nullptr;
        std::shared_ptr<QSGTexture> texture;
    };
    void updateWheels(std::vector<Wheel> wheels);
    void updateFocus(const Content &content);

    QQuickWindow *const m_window;
    WindowTextures *const m_textures;
    QSGRectangleNode *m_fill = nullptr;
    QSGImageNode *m_image = nullptr;
    std::unique_ptr<QSGTexture> m_imageTexture;
    std::vector<WheelNode> m_wheels;
    // Top, bottom, left, right.
    std::array<QSGRectangleNode *, 4> m_focus {};
};
