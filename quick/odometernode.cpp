// SPDX-License-Identifier: LGPL-2.1-or-later
#include "odometernode.h"

#include "windowtextures.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>

#include <utility>

OdometerNode::OdometerNode(QQuickWindow *window, WindowTextures *textures)
    : m_window(window)
    , m_textures(textures)
{ }

// The children first: they show the textures held here.
OdometerNode::~OdometerNode()
{
    while (QSGNode *child = firstChild()) {
        removeChildNode(child);
        delete child;
    }
}

void OdometerNode::update(const Content &content)
{
    // Only what shows is in the tree: every node costs the renderer at
    // every frame.
    if (content.fill.isValid()) {
        if (!m_fill) {
            m_fill = m_window->createRectangleNode();
            prependChildNode(m_fill);
        }
        m_fill->setRect(content.bounds);
        m_fill->setColor(content.fill);
    } else if (m_fill) {
        removeChildNode(m_fill);
        delete std::exchange(m_fill, nullptr);
    }
    // The base from the window's texture of it: the item's own goes.
    std::shared_ptr<QSGTexture> base;
    if (!content.base.isNull() && m_textures)
        base = m_textures->texture(content.base);
    if (base) {
        if (base != m_baseTexture)
            showImage(base.get());
        m_baseTexture = std::move(base);
        m_imageTexture.reset();
    } else if (!content.image.isNull()) {
        std::unique_ptr<QSGTexture> made(
            m_window->createTextureFromImage(content.image, QQuickWindow::TextureCanUseAtlas));
        if (made) {
            made->setFiltering(QSGTexture::Nearest);
            showImage(made.get());
            m_imageTexture = std::move(made);
            m_baseTexture.reset();
        }
    }
    if (m_image)
        m_image->setRect(content.imageRect);
    updateWheels(content.wheels);
    updateFocus(content);
}

void OdometerNode::showImage(QSGTexture *texture)
{
    const bool added = !m_image;
    if (added) {
        m_image = m_window->createImageNode();
        m_image->setFiltering(QSGTexture::Nearest);
        m_image->setOwnsTexture(false);
    }
    m_image->setTexture(texture);
    m_image->setSourceRect(QRectF(QPointF(0, 0), texture->textureSize()));
    // Into the tree once it has a texture: a node without one draws
    // nothing, and a renderer looks at it then.
    if (added && m_fill)
        insertChildNodeAfter(m_image, m_fill);
    else if (added)
        prependChildNode(m_image);
}

void OdometerNode::updateWheels(std::vector<Wheel> wheels)
{
    // Wheels are shown only from the window's shared textures (the item
    // gives none without a table of them).
    if (!m_textures)
        wheels.clear();
    std::size_t shown = 0;
    for (const Wheel &wheel : wheels) {
        // A texture is missing only without a render context; the wheel
        // then shows as the image has it.
        std::shared_ptr<QSGTexture> texture = m_textures->texture(wheel.source);
        if (!texture)
            break;
        const bool added = shown == m_wheels.size();
        if (added) {
            WheelNode made;
            made.node = m_window->createImageNode();
            made.node->setFiltering(QSGTexture::Nearest);
            made.node->setOwnsTexture(false);
            m_wheels.push_back(std::move(made));
        }
        WheelNode &node = m_wheels[shown++];
        if (texture != node.texture) {
            node.node->setTexture(texture.get());
            node.texture = std::move(texture);
        }
        node.node->setSourceRect(wheel.sourceRect);
        node.node->setRect(wheel.target);
        // Into the tree once it has all it shows (a renderer looks at it
        // then): over the image, under the focus frame.
        if (added && m_focus.front())
            insertChildNodeBefore(node.node, m_focus.front());
        else if (added)
            appendChildNode(node.node);
    }
    while (m_wheels.size() > shown) {
        removeChildNode(m_wheels.back().node);
        delete m_wheels.back().node;
        m_wheels.pop_back();
    }
}

void OdometerNode::updateFocus(const Content &content)
{
    if (!content.focusColor.isValid()) {
        for (QSGRectangleNode *&edge : m_focus) {
            if (edge) {
                removeChildNode(edge);
                delete std::exchange(edge, nullptr);
            }
        }
        return;
    }
    const QRectF &b = content.bounds;
    const qreal w = content.focusWidth;
    const std::array<QRectF, 4> edges { QRectF(b.left(), b.top(), b.width(), w),
        QRectF(b.left(), b.bottom() - w, b.width(), w), QRectF(b.left(), b.top() + w, w, b.height() - 2 * w),
        QRectF(b.right() - w, b.top() + w, w, b.height() - 2 * w) };
    for (std::size_t i = 0; i < m_focus.size(); ++i) {
        if (!m_focus[i]) {
            m_focus[i] = m_window->createRectangleNode();
            appendChildNode(m_focus[i]);
        }
        m_focus[i]->setRect(edges[i]);
        m_focus[i]->setColor(content.focusColor);
    }
}
