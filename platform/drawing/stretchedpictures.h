// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <optional>

namespace zol {

// Opaque pictures as they were stretched to one place under one clip.
// Stretching is the costly part, and the cells and the background are
// painted at the same places again and again. An opaque picture's
// stretched pixels depend on nothing but the picture, its place and the
// clip, so those drawn once are read back from the image, kept here and
// copied under the same clip at the next use. Counted in KiB of image; the
// least recently used pictures go beyond the capacity.
class StretchedPictures
{
public:
    explicit StretchedPictures(qsizetype capacityKiB);

    // Whether the pixels of a picture stretched to that many device pixels
    // are worth keeping.
    bool worthKeeping(qint64 deviceWidth, qint64 deviceHeight) const;
    // A picture's key: its image's cache key, its logical place and the
    // device pixel ratio.
    static QByteArray key(qint64 source, const QRect &place, qreal ratio);
    // The pixels kept under `key` if they were stretched under `clip`
    // (null: none), or null.
    const QImage *find(const QByteArray &key, const QRegion *clip);
    // Keeps the pixels of a picture stretched under `clip`; a null image
    // is not kept.
    void keep(const QByteArray &key, const QRegion *clip, QImage pixels);

    qsizetype count() const { return m_pictures.count(); }
    qsizetype totalCost() const { return m_pictures.totalCost(); }

private:
    struct Stretched
    {
        QImage image;
        std::optional<QRegion> clip;
    };

    QCache<QByteArray, Stretched> m_pictures;
    // A larger picture is stretched at every use.
    qsizetype m_maxPictureKiB;
};

} // namespace zol
