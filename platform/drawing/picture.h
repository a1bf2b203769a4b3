// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "result.h"
#include "zolplatform_export.h"

#include <QImage>

#include <memory>

namespace zol {

class Picture;
// Pictures are shared by counted reference; every holder keeps its own.
// A null PicturePtr is "no picture reference at all".
using PicturePtr = std::shared_ptr<Picture>;

// A shared picture object: an image and a handle that is 0 when the picture is
// empty. An empty picture counts as no picture wherever it is painted.
class ZOLPLATFORM_EXPORT Picture
{
public:
    // Largest image that picture loading will decode, in megabytes of pixels.
    static constexpr int LoadAllocationLimitMiB = 256;
    // Longest side of a picture that loads: property stores hold pictures as
    // PNG, which libpng neither writes nor reads beyond a million pixels a
    // side, so a longer picture would be saved as no picture at all.
    static constexpr int MaxSide = 1000000;

    // All the decoded pictures of the process share one budget: a picture
    // that would take the images held past it is refused as too large, as a
    // picture past LoadAllocationLimitMiB is. An image held by several
    // pictures counts once, and decoding the same stored bytes again while
    // their picture lives gives that picture.
    static constexpr qint64 DefaultDecodedBudgetMiB = 1024;
    static qint64 decodedBudget();
    static void setDecodedBudget(qint64 bytes);
    // Bytes of the distinct images that pictures hold now.
    static qint64 decodedBytes();

    Picture() = default;
    explicit Picture(QImage image);
    Picture(const Picture &other);
    Picture &operator=(const Picture &other);
    ~Picture();

    static PicturePtr createEmpty();
    static PicturePtr fromImage(const QImage &image);
    // Decodes a file; a file that cannot be read or decoded is an error
    // (invalid picture), never a crash. Bitmaps, icons, GIF, JPEG and PNG
    // are read as they are; SVG documents and placeable Windows metafiles
    // are drawn once into an image of their own size at 96 pixels per inch,
    // metafiles by a helper process (MetafileConverter).
    static Result<PicturePtr> fromFile(const QString &path);
    // Decodes the bytes of a stored picture: bitmap formats only, as stores
    // keep pictures as PNG.
    static Result<PicturePtr> fromData(const QByteArray &data);

    bool isEmpty() const { return m_handle == 0; }
    quint32 handle() const { return m_handle; }
    const QImage &image() const { return m_image; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    // PNG bytes of the image, empty for an empty picture.
    QByteArray toPng() const;

private:
    QImage m_image;
    quint32 m_handle = 0;
};

// True when the reference holds a picture that would paint something.
inline bool hasPicture(const PicturePtr &picture) { return picture && !picture->isEmpty(); }

} // namespace zol
