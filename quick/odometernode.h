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
// shows, the control's image, the wheels over it as windows on their
// look's textures (a wheel strip or a still cell), and the focus frame on
// top. Where the image is its look's frame with the wheels over it, the
// frame shows from the window's texture of that look and the item holds
// no texture of its own; else the image is a texture of the item's, made
// again only when the item says what lies outside the windows changed. A
// roll's tick moves windows and uploads nothing.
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
        // When not null, the frame that the image is with the wheels over
        // it, shown from the window's textures; the image is then given
        // only for a window without them.
        QImage base;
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

    // Whether the item's own texture of the image was made and shows.
    bool hasImage() const { return m_imageTexture != nullptr; }
    void update(const Content &content);

private:
    struct WheelNode
    {
        QSGImageNode *node = nullptr;
        std::shared_ptr<QSGTexture> texture;
    };
    // The image node, made with its first texture.
    void showImage(QSGTexture *texture);
    void updateWheels(std::vector<Wheel> wheels);
    void updateFocus(const Content &content);

    QQuickWindow *const m_window;
    WindowTextures *const m_textures;
    QSGRectangleNode *m_fill = nullptr;
    QSGImageNode *m_image = nullptr;
    // The item's own texture of the image, or the window's of the base.
    std::unique_ptr<QSGTexture> m_imageTexture;
    std::shared_ptr<QSGTexture> m_baseTexture;
    std::vector<WheelNode> m_wheels;
    // Top, bottom, left, right.
    std::array<QSGRectangleNode *, 4> m_focus {};
};
