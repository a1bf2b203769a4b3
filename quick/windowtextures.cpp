// SPDX-License-Identifier: LGPL-2.1-or-later
#include "windowtextures.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>

#include <iterator>

WindowTextures *WindowTextures::of(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    if (auto *textures = window->findChild<WindowTextures *>(QString(), Qt::FindDirectChildrenOnly))
        return textures;
    return new WindowTextures(window);
}

WindowTextures::WindowTextures(QQuickWindow *window)
    : QObject(window)
    , m_window(window)
{
    // Emitted on the render thread once the nodes, and with them the
    // textures, are gone.
    connect(
        window, &QQuickWindow::sceneGraphInvalidated, this, [this] { m_textures.clear(); },
        Qt::DirectConnection);
}

std::shared_ptr<QSGTexture> WindowTextures::texture(const QImage &image)
{
    const qint64 key = image.cacheKey();
    if (const auto found = m_textures.find(key); found != m_textures.end()) {
        if (std::shared_ptr<QSGTexture> live = found->second.lock())
            return live;
    }
    // Dead entries go whenever a texture is made, so the table stays as
    // small as the looks shown.
    for (auto entry = m_textures.begin(); entry != m_textures.end();)
        entry = entry->second.expired() ? m_textures.erase(entry) : std::next(entry);
    std::shared_ptr<QSGTexture> made(
        m_window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    if (!made)
        return nullptr;
    made->setFiltering(QSGTexture::Nearest);
    m_textures[key] = made;
    return made;
}
