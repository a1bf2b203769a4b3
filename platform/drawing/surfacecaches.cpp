// SPDX-License-Identifier: LGPL-2.1-or-later
#include "surfacecaches.h"

namespace zol {

SurfaceCaches::SurfaceCaches(
    qsizetype glyphCapacityKiB, qsizetype polygonCapacity, qsizetype pictureCapacityKiB)
    : glyphs(glyphCapacityKiB)
    , polygons(polygonCapacity)
    , pictures(pictureCapacityKiB)
{ }

std::shared_ptr<SurfaceCaches> SurfaceCaches::forThisThread(
    qsizetype glyphCapacityKiB, qsizetype polygonCapacity, qsizetype pictureCapacityKiB)
{
    // Held by the surfaces alone: the thread keeps no caches without them.
    thread_local std::weak_ptr<SurfaceCaches> shared;
    std::shared_ptr<SurfaceCaches> caches = shared.lock();
    if (!caches) {
        caches.reset(new SurfaceCaches(glyphCapacityKiB, polygonCapacity, pictureCapacityKiB));
        shared = caches;
    }
    return caches;
}

} // namespace zol
