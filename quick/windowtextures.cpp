// SPDX-License-Identifier: LGPL-2.1-or-later
#include "windowtextures.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>

#include <iterator>

// Looks among the window's direct children for its table, so all items in one window share the
// same table; a null window has none.
WindowTextures *WindowTextures::of(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    if (auto *textures = window->findChild<WindowTextures *>(QString(), Qt::FindDirectChildrenOnly))
        return textures;
    // The new table becomes the window's child, so the next call finds it and the window deletes
    // it.
    return new WindowTextures(window);
}

WindowTextures::WindowTextures(QQuickWindow *window)
    : QObject(window)
    , m_window(window)
{
    // Both on the render thread: after the items' nodes took what they
    // show, and once the nodes are gone with the scene graph.
    connect(
        window, &QQuickWindow::afterSynchronizing, this, [this] { release(); }, Qt::DirectConnection);
    connect(
        window, &QQuickWindow::sceneGraphInvalidated, this, [this] { m_textures.clear(); },
        Qt::DirectConnection);
}

void WindowTextures::release()
{
    ++m_frame;
    for (auto entry = m_textures.begin(); entry != m_textures.end();) {
        // A texture goes only when the table holds its sole reference, so no node shows it, and it
        // went unasked for more than KeptFrames synchronisations: last used at frame 10, it goes
        // at frame 131.
        const bool unused
            = entry->second.texture.use_count() == 1 && m_frame - entry->second.lastUse > KeptFrames;
        entry = unused ? m_textures.erase(entry) : std::next(entry);
    }
}

std::shared_ptr<QSGTexture> WindowTextures::texture(const QImage &image)
{
    // An unseen key gets an empty entry here; if the upload fails, the next call tries again.
    Entry &entry = m_textures[image.cacheKey()];
    // Stamped on every request, hit or miss, so a texture that items keep asking for is never
    // released.
    entry.lastUse = m_frame;
    if (!entry.texture) {
        entry.texture.reset(m_window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        if (entry.texture)
            entry.texture->setFiltering(QSGTexture::Nearest);
    }
    return entry.texture;
}
