// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "fontmeasures.h"
#include "glyphsprites.h"
#include "polygonrasters.h"
#include "stretchedpictures.h"

#include <QString>

#include <map>
#include <memory>

namespace zol {

// The rasterised shapes every drawing surface of a thread draws from:
// glyph sprites, polygon rasters and stretched pictures; and the measures
// of their fonts. Their pixels
// depend on nothing but what is drawn (character, font, colour, vertices,
// picture, place, clip, ratio), never on the surface, so surfaces of the
// same look share them instead of each keeping its own copies. Each cache
// keeps its cap; the caches go with the last surface that holds them.
//
// Surfaces draw on the thread that made them, and take the caches of that
// thread, which therefore need no lock.
class SurfaceCaches
{
public:
    SurfaceCaches(qsizetype glyphCapacityKiB, qsizetype polygonCapacity, qsizetype pictureCapacityKiB);
    Q_DISABLE_COPY_MOVE(SurfaceCaches)

    // The caches of the calling thread, made with the capacities given if
    // no surface of the thread holds them.
    static std::shared_ptr<SurfaceCaches> forThisThread(
        qsizetype glyphCapacityKiB, qsizetype polygonCapacity, qsizetype pictureCapacityKiB);

    // The measures of the font under `key` (QFont::key()), shared while
    // some surface holds them.
    std::shared_ptr<FontMeasures> measures(const QFont &font, const QString &key);

    GlyphSprites glyphs;
    PolygonRasters polygons;
    StretchedPictures pictures;

private:
    std::map<QString, std::weak_ptr<FontMeasures>> m_measures;
};

} // namespace zol
