/*
 * Holds a decoded image along with a handle number that is unique across the process. A null image
 * gets handle 0, and any other image takes the next value of an atomic counter. Files and byte
 * arrays both pass through one decoder, which caps memory and turns a failed read into an
 * invalidPicture error. toPng encodes the image back out.
 */
#include "picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <atomic>

namespace zol {

namespace {

quint32 nextHandle()
{
    // Atomic so that pictures created on different threads get distinct numbers. After 2^32 - 1
    // handles the count wraps, and numbers start to repeat.
    static std::atomic<quint32> counter { 0 };
    quint32 handle = ++counter;
    if (handle == 0) // wrapped around: 0 is reserved for empty pictures
        handle = ++counter;
    return handle;
}

Result<PicturePtr> decode(QImageReader &reader, const QString &what)
{
    // The limit is in mebibytes. An image whose header claims more memory than this fails to read
    // instead of allocating.
    reader.setAllocationLimit(Picture::LoadAllocationLimitMiB);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return DispError::invalidPicture(QStringLiteral("%1: %2").arg(what, reader.errorString()));
    return std::make_shared<Picture>(std::move(image));
}

} // namespace

Picture::Picture(QImage image)
    : m_image(std::move(image))
    , m_handle(m_image.isNull() ? 0 : nextHandle())
{
}

PicturePtr Picture::createEmpty()
{
    return std::make_shared<Picture>();
}

PicturePtr Picture::fromImage(const QImage &image)
{
    return std::make_shared<Picture>(image);
}

Result<PicturePtr> Picture::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return DispError { ErrorCode::FileNotFound, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()) };
    QImageReader reader(&file);
    return decode(reader, path);
}

Result<PicturePtr> Picture::fromData(const QByteArray &data)
{
    // Empty data is not an error; it gives an empty picture with handle 0.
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
