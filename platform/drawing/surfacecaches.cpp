// SPDX-License-Identifier: LGPL-2.1-or-later
#include "surfacecaches.h"

namespace zol {

SurfaceCaches::SurfaceCaches(
    qsizetype glyphCapacityKiB, qsizetype polygonCapacity, qsizetype pictureCapacityKiB)
    : glyphs(glyphCapacityKiB)
    , polygons(polygonCapacity)
    , pictures(pictureCapacityKiB)
{ }

std::shared_ptr<FontMeasures> SurfaceCaches::measures(const QFont &font, const QString &key)
{
    std::weak_ptr<FontMeasures> &entry = m_measures[key];
    std::shared_ptr<FontMeasures> measures = entry.lock();
    if (!measures) {
        // Fonts no surface shows any more are forgotten as new ones come.
        std::erase_if(m_measures, [](const auto &known) { return known.second.expired(); });
        measures = std::make_shared<FontMeasures>(font);
        m_measures[key] = measures;
    }
    return measures;
}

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
