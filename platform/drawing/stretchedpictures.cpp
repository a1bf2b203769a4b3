// SPDX-License-Identifier: LGPL-2.1-or-later
#include "stretchedpictures.h"

#include "cachekey.h"

#include <memory>
#include <utility>

namespace zol {

namespace {

// A picture may take this share of the cache at the most.
constexpr qsizetype MaxPictureShare = 8;

std::optional<QRegion> optionalClip(const QRegion *clip)
{
    return clip ? std::optional<QRegion>(*clip) : std::nullopt;
}

} // namespace

StretchedPictures::StretchedPictures(qsizetype capacityKiB)
    : m_pictures(capacityKiB)
    , m_maxPictureKiB(capacityKiB / MaxPictureShare)
{ }

bool StretchedPictures::worthKeeping(qint64 deviceWidth, qint64 deviceHeight) const
{
    // The size is worked out in double, so the product of two large qint64 sides cannot overflow
    // before it is compared with the per-picture cap.
    const double kib = double(deviceWidth) * double(deviceHeight) * BytesPerPixel / BytesPerKiB;
    return kib <= double(m_maxPictureKiB);
}

QByteArray StretchedPictures::key(qint64 source, const QRect &place, qreal ratio)
{
    QByteArray key;
    // The six fields go in raw and always in this order, so two keys match only when the source,
    // all four sides of the place and the ratio are all equal.
    appendRaw(key, source);
    appendRaw(key, place.x());
    appendRaw(key, place.y());
    appendRaw(key, place.width());
    appendRaw(key, place.height());
    appendRaw(key, ratio);
    return key;
}

const QImage *StretchedPictures::find(const QByteArray &key, const QRegion *clip)
{
    const Stretched *kept = m_pictures.object(key);
    // A picture kept under the same key but stretched under another clip, or with a clip where
    // none is asked for, counts as a miss; QCache::object also marks a hit as most recently used.
    if (!kept || kept->clip != optionalClip(clip))
        return nullptr;
    return &kept->image;
}

void StretchedPictures::keep(const QByteArray &key, const QRegion *clip, QImage pixels)
{
    if (pixels.isNull())
        return;
    auto kept = std::make_unique<Stretched>(Stretched { std::move(pixels), optionalClip(clip) });
    const qsizetype cost = imageCostKiB(kept->image);
    // QCache takes ownership of the entry, even when it deletes it at once because its cost
    // exceeds the whole capacity.
    m_pictures.insert(key, kept.release(), cost);
}

} // namespace zol
