// SPDX-License-Identifier: LGPL-2.1-or-later
#include "odometernode.h"

#include "windowtextures.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>

OdometerNode::OdometerNode(QQuickWindow *window, WindowTextures *textures)
    : m_window(window)
    , m_textures(textures)
{
    // Children own their nodes: the scene graph deletes them with this one.
    m_fill = window->createRectangleNode();
    appendChildNode(m_fill);
    for (QSGRectangleNode *&edge : m_focus) {
        edge = window->createRectangleNode();
        appendChildNode(edge);
    }
}

// The children go with the node; the textures after them.
OdometerNode::~OdometerNode()
{
    removeAllChildNodes();
    delete m_fill;
    delete m_image;
    for (WheelNode &wheel : m_wheels)
        delete wheel.node;
    for (QSGRectangleNode *edge : m_focus)
        delete edge;
}

void OdometerNode::update(const Content &content)
{
    m_fill->setRect(content.fill.isValid() ? content.bounds : QRectF());
    if (content.fill.isValid())
        m_fill->setColor(content.fill);
    if (!content.image.isNull()) {
        std::unique_ptr<QSGTexture> made(m_window->createTextureFromImage(content.image));
        if (made && !m_image) {
            // Made with its first texture: a node without one draws nothing.
            m_image = m_window->createImageNode();
            m_image->setFiltering(QSGTexture::Nearest);
            m_image->setOwnsTexture(false);
            insertChildNodeAfter(m_image, m_fill);
        }
        if (made) {
            made->setFiltering(QSGTexture::Nearest);
            m_image->setTexture(made.get());
            m_image->setSourceRect(QRectF(QPointF(0, 0), made->textureSize()));
            m_imageTexture = std::move(made);
        }
    }
    if (m_image)
        m_image->setRect(content.imageRect);
    updateWheels(content.wheels);
    const bool focused = content.focusColor.isValid();
    const QRectF &b = content.bounds;
    const qreal w = content.focusWidth;
    const std::array<QRectF, 4> edges { QRectF(b.left(), b.top(), b.width(), w),
        QRectF(b.left(), b.bottom() - w, b.width(), w), QRectF(b.left(), b.top() + w, w, b.height() - 2 * w),
        QRectF(b.right() - w, b.top() + w, w, b.height() - 2 * w) };
    for (std::size_t i = 0; i < m_focus.size(); ++i) {
        m_focus[i]->setRect(focused ? edges[i] : QRectF());
        if (focused)
            m_focus[i]->setColor(content.focusColor);
    }
}

void OdometerNode::updateWheels(std::vector<Wheel> wheels)
{
    // A wheel whose strip has no texture is left to the image (the item
    // gives none without a table of textures).
    if (!m_textures)
        wheels.clear();
    while (m_wheels.size() > wheels.size()) {
        removeChildNode(m_wheels.back().node);
        delete m_wheels.back().node;
        m_wheels.pop_back();
    }
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (i == m_wheels.size()) {
            WheelNode added;
            added.texture = m_textures->texture(wheels[i].strip);
            if (!added.texture)
                return;
            added.node = m_window->createImageNode();
            added.node->setTexture(added.texture.get());
            added.node->setFiltering(QSGTexture::Nearest);
            added.node->setOwnsTexture(false);
            // Over the image, under the focus frame.
            insertChildNodeBefore(added.node, m_focus.front());
            m_wheels.push_back(std::move(added));
        }
        WheelNode &wheel = m_wheels[i];
        if (std::shared_ptr<QSGTexture> texture = m_textures->texture(wheels[i].strip);
            texture && texture != wheel.texture) {
            wheel.node->setTexture(texture.get());
            wheel.texture = std::move(texture);
        }
        wheel.node->setSourceRect(wheels[i].source);
        wheel.node->setRect(wheels[i].target);
    }
}
