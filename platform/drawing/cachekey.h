// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace zol {

// The drawing surface's caches count images in KiB.
inline constexpr qsizetype BytesPerKiB = 1024;
// Their images are all 32 bits a pixel.
inline constexpr int BytesPerPixel = 4;

// What an image costs a cache counted in KiB: at least 1, so that a cache
// never holds more entries than its capacity.
inline qsizetype imageCostKiB(const QImage &image) { return 1 + image.sizeInBytes() / BytesPerKiB; }

// Appends a value's bytes to a cache key.
template<typename T>
void appendRaw(QByteArray &key, const T &value)
{
    key.append(reinterpret_cast<const char *>(&value), sizeof(value));
}

} // namespace zol
