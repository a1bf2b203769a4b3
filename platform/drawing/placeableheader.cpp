// SPDX-License-Identifier: LGPL-2.1-or-later
#include "placeableheader.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zol {

namespace {

// Offsets of the fields in the little-endian header.
constexpr qsizetype LeftOffset = 6;
constexpr qsizetype TopOffset = 8;
constexpr qsizetype RightOffset = 10;
constexpr qsizetype BottomOffset = 12;
constexpr qsizetype InchOffset = 14;

// A plain metafile starts with its type (1 in memory, 2 on disk), its
// header's size in 16-bit words (9) and its version (0x0100 or 0x0300).
constexpr qsizetype PlainHeaderStart = 6;
constexpr quint16 PlainHeaderWords = 9;
constexpr quint16 Version1 = 0x0100;
constexpr quint16 Version3 = 0x0300;

template<typename T>
T field(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.data() + offset);
}

} // namespace

bool PlaceableHeader::startsPlaceable(QByteArrayView bytes)
{
    return bytes.size() >= qsizetype(sizeof(quint32)) && field<quint32>(bytes, 0) == Key;
}

bool PlaceableHeader::startsPlainMetafile(QByteArrayView bytes)
{
    if (bytes.size() < PlainHeaderStart)
        return false;
    const quint16 type = field<quint16>(bytes, 0);
    const quint16 words = field<quint16>(bytes, 2);
    const quint16 version = field<quint16>(bytes, 4);
    return (type == 1 || type == 2) && words == PlainHeaderWords
        && (version == Version1 || version == Version3);
}

std::optional<PlaceableHeader> PlaceableHeader::read(QByteArrayView bytes)
{
    if (bytes.size() < Size || !startsPlaceable(bytes))
        return std::nullopt;
    PlaceableHeader header;
    header.left = field<qint16>(bytes, LeftOffset);
    header.top = field<qint16>(bytes, TopOffset);
    header.right = field<qint16>(bytes, RightOffset);
    header.bottom = field<qint16>(bytes, BottomOffset);
    header.unitsPerInch = field<quint16>(bytes, InchOffset);
    return header;
}

QSize PlaceableHeader::pixelSize(double pixelsPerInch) const
{
    if (unitsPerInch == 0)
        return {};
    // Bounds may be given in either order; 16-bit values cannot overflow an int.
    const int width = std::abs(int(right) - int(left));
    const int height = std::abs(int(bottom) - int(top));
    // A picture with any extent is at least one pixel.
    const auto pixels = [&](int units) {
        return units == 0 ? 0 : std::max(1, int(std::nearbyint(units * pixelsPerInch / unitsPerInch)));
    };
    return QSize(pixels(width), pixels(height));
}

} // namespace zol
