// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QObject>

#include <memory>
#include <unordered_map>

class QImage;
class QQuickWindow;
class QSGTexture;

// The textures of one window that every odometer of the same look in it
// shows: the wheel strips of the look cache, uploaded once per window
// rather than once per item. A texture belongs to its window's render
// context, so the items' nodes hold them and the last node that lets go
// deletes its texture; the table only knows where the live ones are, and
// forgets them all when the window's scene graph goes.
//
// Made on the GUI thread as a child of the window; used on the render
// thread while the GUI thread waits (updatePaintNode and the nodes'
// destruction), never from two threads at once.
class WindowTextures : public QObject
{
    Q_OBJECT
public:
    // The window's table, made the first time it is asked for.
    static WindowTextures *of(QQuickWindow *window);

    // The texture of `image` in this window, uploaded if no node holds it.
    std::shared_ptr<QSGTexture> texture(const QImage &image);

private:
    explicit WindowTextures(QQuickWindow *window);

    QQuickWindow *const m_window;
    // By the image's cache key: strips never change once made.
    std::unordered_map<qint64, std::weak_ptr<QSGTexture>> m_textures;
};
