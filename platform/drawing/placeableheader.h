// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

#include <QByteArrayView>
#include <QSize>
#include <QtGlobal>

#include <optional>

namespace zol {

// The 22-byte header in front of a placeable Windows metafile: the picture's
// bounds in metafile units and how many units make an inch. Only such
// metafiles have a size of their own; plain ones are refused as pictures,
// as the platform's picture loader refuses them.
struct ZOLPLATFORM_EXPORT PlaceableHeader
{
    static constexpr quint32 Key = 0x9AC6CDD7;
    static constexpr qsizetype Size = 22;

    qint16 left = 0;
    qint16 top = 0;
    qint16 right = 0;
    qint16 bottom = 0;
    quint16 unitsPerInch = 0;

    // Whether the bytes start with the placeable header's key.
    static bool startsPlaceable(QByteArrayView bytes);
    // Whether the bytes start a metafile without that header.
    static bool startsPlainMetafile(QByteArrayView bytes);
    // The header at the start of the bytes; nothing when they are too short
    // or do not start with the key.
    static std::optional<PlaceableHeader> read(QByteArrayView bytes);

    // The bounds in pixels at the given resolution, rounded to the nearest
    // pixel, halves to the even one; empty when the header gives no extent.
    QSize pixelSize(double pixelsPerInch) const;
};

} // namespace zol
