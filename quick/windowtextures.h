// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QObject>

#include <memory>
#include <unordered_map>

class QImage;
class QQuickWindow;
class QSGTexture;

// The textures of one window that every odometer of the same look in it
// shows: the wheel strips and still cells of the look cache, uploaded once
// per window rather than once per item. A texture belongs to its window's
// render context: the table holds each for as long as a node shows it and
// some frames after (a wheel that comes to rest and turns again shows the
// same ones), releases the rest as frames go by, and all of them when the
// window's scene graph goes.
//
// Made on the GUI thread as a child of the window; used on the render
// thread while the GUI thread waits (updatePaintNode) and after each
// synchronisation, never from two threads at once.
class WindowTextures : public QObject
{
    Q_OBJECT
public:
    // Synchronisations a texture no node shows is kept for.
    static constexpr quint64 KeptFrames = 120;

    // The window's table, made the first time it is asked for.
    static WindowTextures *of(QQuickWindow *window);

    // The texture of `image` in this window, uploaded if not held already.
    std::shared_ptr<QSGTexture> texture(const QImage &image);

private:
    explicit WindowTextures(QQuickWindow *window);
    void release();

    struct Entry
    {
        std::shared_ptr<QSGTexture> texture;
        quint64 lastUse = 0;
    };

    QQuickWindow *const m_window;
    // By the image's cache key: the look cache's images never change once
    // made.
    std::unordered_map<qint64, Entry> m_textures;
    quint64 m_frame = 0;
};
