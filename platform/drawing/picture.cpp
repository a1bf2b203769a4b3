// SPDX-License-Identifier: LGPL-2.1-or-later
#include "picture.h"

#include "metafileconverter.h"
#include "placeableheader.h"
#include "svgrasterizer.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QImageReader>

#include <atomic>
#include <mutex>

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

DispError tooManyPixels(const QString &what, QSize size)
{
    return invalid(what,
        QStringLiteral("the picture is too large (%1 x %2 pixels)").arg(size.width()).arg(size.height()));
}

// The images that pictures hold, each counted once however many pictures
// share it (by the key Qt gives an image's contents), against the budget.
class HeldImages
{
public:
    static HeldImages &instance()
    {
        static HeldImages images;
        return images;
    }

    void add(const QImage &image)
    {
        if (image.isNull())
            return;
        const std::lock_guard lock(m_mutex);
        Held &held = m_images[image.cacheKey()];
        if (held.count++ == 0) {
            held.bytes = image.sizeInBytes();
            m_total += held.bytes;
        }
    }
    void remove(const QImage &image)
    {
        if (image.isNull())
            return;
        const std::lock_guard lock(m_mutex);
        const auto found = m_images.find(image.cacheKey());
        if (found == m_images.end() || --found->count > 0)
            return;
        m_total -= found->bytes;
        m_images.erase(found);
    }
    // Whether an image of bytes more still fits the budget.
    bool fits(qint64 bytes) const
    {
        const std::lock_guard lock(m_mutex);
        return m_total + bytes <= m_budget;
    }
    qint64 total() const
    {
        const std::lock_guard lock(m_mutex);
        return m_total;
    }
    qint64 budget() const
    {
        const std::lock_guard lock(m_mutex);
        return m_budget;
    }
    void setBudget(qint64 bytes)
    {
        const std::lock_guard lock(m_mutex);
        m_budget = bytes;
    }

private:
    struct Held
    {
        int count = 0;
        qint64 bytes = 0;
    };
    mutable std::mutex m_mutex;
    QHash<qint64, Held> m_images;
    qint64 m_total = 0;
    qint64 m_budget = Picture::DefaultDecodedBudgetMiB * BytesPerMiB;
};

// The pictures decoded from stored bytes, by the bytes' digest, while they
// live: a store or form that holds one picture in many places decodes it
// once, and its image counts once.
class DecodedData
{
public:
    static DecodedData &instance()
    {
        static DecodedData decoded;
        return decoded;
    }

    PicturePtr find(const QByteArray &digest)
    {
        const std::lock_guard lock(m_mutex);
        return m_pictures.value(digest).lock();
    }
    void keep(const QByteArray &digest, const PicturePtr &picture)
    {
        const std::lock_guard lock(m_mutex);
        // Pictures gone since are dropped, so the table stays as small as
        // the pictures that live.
        m_pictures.removeIf([](const auto &entry) { return entry.value().expired(); });
        m_pictures.insert(digest, picture);
    }

private:
    std::mutex m_mutex;
    QHash<QByteArray, std::weak_ptr<Picture>> m_pictures;
};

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
    // Refused before decoding where the header gives the size.
    const QSize announced = reader.size();
    if (announced.isValid()
        && !HeldImages::instance().fits(qint64(announced.width()) * announced.height() * BytesPerPixel))
        return tooManyPixels(what, announced);
    reader.setAllocationLimit(Picture::LoadAllocationLimitMiB);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return invalid(what, reader.errorString());
    if (!sidesFit(image.size()))
        return tooLarge(what);
    if (!HeldImages::instance().fits(image.sizeInBytes()))
        return tooManyPixels(what, image.size());
    return std::make_shared<Picture>(std::move(image));
}

Result<PicturePtr> fromSvg(const QByteArray &document, const QString &what, QSize size = {})
{
    SvgRasterizer rasterizer;
    rasterizer.setAllocationLimit(AllocationLimit);
    rasterizer.setSize(size);
    if (size.isValid() && !HeldImages::instance().fits(qint64(size.width()) * size.height() * BytesPerPixel))
        return tooManyPixels(what, size);
    QImage image = rasterizer.rasterize(document);
    if (image.isNull())
        return invalid(what, rasterizer.errorString());
    if (!sidesFit(image.size()))
        return tooLarge(what);
    if (!HeldImages::instance().fits(image.sizeInBytes()))
        return tooManyPixels(what, image.size());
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
    if (qint64(size.width()) * size.height() * BytesPerPixel > AllocationLimit)
        return tooManyPixels(path, size);
    const Result<QByteArray> svg = MetafileConverter().toSvg(path);
    if (!svg)
        return invalid(path, svg.error().message);
    return fromSvg(svg.value(), path, size);
}

} // namespace

Picture::Picture(QImage image)
    : m_image(std::move(image))
    , m_handle(m_image.isNull() ? 0 : nextHandle())
{
    HeldImages::instance().add(m_image);
}

Picture::Picture(const Picture &other)
    : m_image(other.m_image)
    , m_handle(other.m_handle)
{
    HeldImages::instance().add(m_image);
}

Picture &Picture::operator=(const Picture &other)
{
    if (this == &other)
        return *this;
    HeldImages::instance().add(other.m_image);
    HeldImages::instance().remove(m_image);
    m_image = other.m_image;
    m_handle = other.m_handle;
    return *this;
}

Picture::~Picture() { HeldImages::instance().remove(m_image); }

qint64 Picture::decodedBudget() { return HeldImages::instance().budget(); }

void Picture::setDecodedBudget(qint64 bytes) { HeldImages::instance().setBudget(bytes); }

qint64 Picture::decodedBytes() { return HeldImages::instance().total(); }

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
    const QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    if (PicturePtr decoded = DecodedData::instance().find(digest))
        return decoded;
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    Result<PicturePtr> picture = decode(reader, QStringLiteral("picture data"));
    if (picture)
        DecodedData::instance().keep(digest, picture.value());
    return picture;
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
