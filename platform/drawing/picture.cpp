// SPDX-License-Identifier: LGPL-2.1-or-later
#include "picture.h"

#include "metafileconverter.h"
#include "placeableheader.h"
#include "svgrasterizer.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <atomic>

namespace zol {

namespace {

quint32 nextHandle()
{
    static std::atomic<quint32> counter { 0 };
    quint32 handle = ++counter;
    if (handle == 0) // wrapped around: 0 is reserved for empty pictures
        handle = ++counter;
    return handle;
}

constexpr qint64 BytesPerMiB = 1024 * 1024;
constexpr qint64 AllocationLimit = Picture::LoadAllocationLimitMiB * BytesPerMiB;
constexpr int BytesPerPixel = 4;
// Enough of a file to tell an SVG document by its first element, after an
// XML declaration, comments and a document type.
constexpr qint64 SniffLength = 64 * 1024;

DispError invalid(const QString &what, const QString &reason)
{
    return DispError::invalidPicture(QStringLiteral("%1: %2").arg(what, reason));
}

bool sidesFit(QSize size) { return size.width() <= Picture::MaxSide && size.height() <= Picture::MaxSide; }

DispError tooLarge(const QString &what)
{
    return invalid(what, QStringLiteral("more than %1 pixels a side").arg(Picture::MaxSide));
}

Result<PicturePtr> decode(QImageReader &reader, const QString &what)
{
    // SVG comes in through SvgRasterizer only, with its own checks and at
    // 96 pixels per inch, never through Qt's image plugin.
    const QByteArray format = reader.format().toLower();
    if (format == "svg" || format == "svgz")
        return invalid(what, QStringLiteral("not a plain SVG document"));
    // Refused from the header where the format gives the size, before decoding.
    if (!sidesFit(reader.size()))
        return tooLarge(what);
    reader.setAllocationLimit(Picture::LoadAllocationLimitMiB);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return invalid(what, reader.errorString());
    if (!sidesFit(image.size()))
        return tooLarge(what);
    return std::make_shared<Picture>(std::move(image));
}

Result<PicturePtr> fromSvg(const QByteArray &document, const QString &what, QSize size = {})
{
    SvgRasterizer rasterizer;
    rasterizer.setAllocationLimit(AllocationLimit);
    rasterizer.setSize(size);
    QImage image = rasterizer.rasterize(document);
    if (image.isNull())
        return invalid(what, rasterizer.errorString());
    if (!sidesFit(image.size()))
        return tooLarge(what);
    return std::make_shared<Picture>(std::move(image));
}

// A placeable metafile, drawn at the size its header gives at 96 pixels per inch.
Result<PicturePtr> fromMetafile(const QString &path, const QByteArray &head)
{
    const std::optional<PlaceableHeader> header = PlaceableHeader::read(head);
    if (!header)
        return invalid(path, QStringLiteral("the metafile's header is cut short"));
    const QSize size = header->pixelSize(SvgRasterizer::PixelsPerInch);
    if (size.isEmpty())
        return invalid(path, QStringLiteral("the metafile's header gives it no size"));
    // Checked before the helper runs at all.
    if (qint64(size.width()) * size.height() * BytesPerPixel > AllocationLimit) {
        return invalid(path,
            QStringLiteral("the picture is too large (%1 x %2 pixels)").arg(size.width()).arg(size.height()));
    }
    const Result<QByteArray> svg = MetafileConverter().toSvg(path);
    if (!svg)
        return invalid(path, svg.error().message);
    return fromSvg(svg.value(), path, size);
}

} // namespace

Picture::Picture(QImage image)
    : m_image(std::move(image))
    , m_handle(m_image.isNull() ? 0 : nextHandle())
{ }

PicturePtr Picture::createEmpty() { return std::make_shared<Picture>(); }

PicturePtr Picture::fromImage(const QImage &image) { return std::make_shared<Picture>(image); }

Result<PicturePtr> Picture::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return DispError { ErrorCode::FileNotFound,
            QStringLiteral("cannot open %1: %2").arg(path, file.errorString()) };
    // Vector pictures are told by their content, whatever the file is called.
    const QByteArray head = file.peek(SniffLength);
    if (PlaceableHeader::startsPlaceable(head))
        return fromMetafile(path, head);
    if (PlaceableHeader::startsPlainMetafile(head)) {
        return invalid(
            path, QStringLiteral("a Windows metafile without a placeable header has no size of its own"));
    }
    if (SvgRasterizer::looksLikeSvg(head)) {
        if (file.size() > SvgRasterizer::MaxDocumentSize)
            return invalid(path,
                QStringLiteral("the document is larger than %1 bytes").arg(SvgRasterizer::MaxDocumentSize));
        return fromSvg(file.readAll(), path);
    }
    QImageReader reader(&file);
    return decode(reader, path);
}

Result<PicturePtr> Picture::fromData(const QByteArray &data)
{
    if (data.isEmpty())
        return createEmpty();
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return decode(reader, QStringLiteral("picture data"));
}

QByteArray Picture::toPng() const
{
    if (isEmpty())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    m_image.save(&buffer, "PNG");
    return bytes;
}

} // namespace zol
