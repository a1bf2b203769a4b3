// SPDX-License-Identifier: LGPL-2.1-or-later
#include "svgrasterizer.h"

#include <QList>
#include <QPainter>
#include <QRectF>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>
#include <optional>

namespace zol {

namespace {

constexpr double CentimetresPerInch = 2.54;
constexpr double MillimetresPerInch = 25.4;
constexpr double PointsPerInch = 72.0;
constexpr double PicasPerInch = 6.0;
// Font-relative units against the CSS default font size of 16 pixels.
constexpr double PixelsPerEm = 16.0;
constexpr double PixelsPerEx = PixelsPerEm / 2;
constexpr double MetresPerInch = 0.0254;
constexpr int BytesPerPixel = 4;

// The root element's lengths and view box, as far as they are given.
struct RootGeometry
{
    std::optional<double> width;
    std::optional<double> height;
    std::optional<QRectF> viewBox;
};

// A length of the root element in pixels; nothing for a percentage (which
// depends on a viewport that a picture does not have), an unknown unit or a
// value that is not a positive number.
std::optional<double> pixelLength(QStringView text)
{
    text = text.trimmed();
    qsizetype unitStart = text.size();
    while (unitStart > 0 && (text[unitStart - 1].isLetter() || text[unitStart - 1] == QLatin1Char('%')))
        --unitStart;
    const QStringView unit = text.mid(unitStart);
    bool ok = false;
    const double value = text.left(unitStart).toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    double scale = 0;
    if (unit.isEmpty() || unit == QLatin1String("px"))
        scale = 1;
    else if (unit == QLatin1String("in"))
        scale = SvgRasterizer::PixelsPerInch;
    else if (unit == QLatin1String("cm"))
        scale = SvgRasterizer::PixelsPerInch / CentimetresPerInch;
    else if (unit == QLatin1String("mm"))
        scale = SvgRasterizer::PixelsPerInch / MillimetresPerInch;
    else if (unit == QLatin1String("pt"))
        scale = SvgRasterizer::PixelsPerInch / PointsPerInch;
    else if (unit == QLatin1String("pc"))
        scale = SvgRasterizer::PixelsPerInch / PicasPerInch;
    else if (unit == QLatin1String("em"))
        scale = PixelsPerEm;
    else if (unit == QLatin1String("ex"))
        scale = PixelsPerEx;
    else
        return std::nullopt;
    const double pixels = value * scale;
    if (!std::isfinite(pixels))
        return std::nullopt;
    return pixels;
}

// "min-x min-y width height", separated by blanks or commas; nothing unless
// the width and height are positive.
std::optional<QRectF> viewBoxOf(QStringView text)
{
    const QList<QStringView> parts
        = text.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return std::nullopt;
    double values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].toDouble(&ok);
        if (!ok || !std::isfinite(values[i]))
            return std::nullopt;
    }
    if (values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    return QRectF(values[0], values[1], values[2], values[3]);
}

// A reference that stays inside the document: a fragment or inline data.
bool isInside(QStringView reference)
{
    reference = reference.trimmed();
    return reference.isEmpty() || reference.startsWith(QLatin1Char('#'))
        || reference.startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

// Reads the whole document once before QtSvg does: the root's geometry,
// and refusal of what QtSvg would reach outside the bytes for or nest too
// deeply for its recursive drawing.
std::optional<RootGeometry> inspect(const QByteArray &document, QString &error)
{
    QXmlStreamReader xml(document);
    RootGeometry root;
    bool seenRoot = false;
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (++depth > SvgRasterizer::MaxDepth) {
            error = QStringLiteral("elements nest more than %1 deep").arg(SvgRasterizer::MaxDepth);
            return std::nullopt;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        if (!seenRoot) {
            seenRoot = true;
            if (xml.name() != QLatin1String("svg")) {
                error = QStringLiteral("the document is not SVG (its first element is <%1>)").arg(xml.name());
                return std::nullopt;
            }
            root.width = pixelLength(attributes.value(QLatin1String("width")));
            root.height = pixelLength(attributes.value(QLatin1String("height")));
            root.viewBox = viewBoxOf(attributes.value(QLatin1String("viewBox")));
        }
        // A link (<a>) loads nothing; every other reference is drawn.
        const bool loads = xml.name() != QLatin1String("a");
        for (const QXmlStreamAttribute &attribute : attributes) {
            if (loads && attribute.name() == QLatin1String("href") && !isInside(attribute.value())) {
                error
                    = QStringLiteral("the document refers to the outside file \"%1\"").arg(attribute.value());
                return std::nullopt;
            }
        }
    }
    if (xml.hasError()) {
        error = QStringLiteral("the document is not well-formed XML: %1 (line %2)")
                    .arg(xml.errorString())
                    .arg(xml.lineNumber());
        return std::nullopt;
    }
    if (!seenRoot) {
        error = QStringLiteral("the document has no elements");
        return std::nullopt;
    }
    return root;
}

// The document's own size in pixels, from its width and height and, where
// they are missing or relative, its view box.
std::optional<QSizeF> ownSize(const RootGeometry &root)
{
    if (root.width && root.height)
        return QSizeF(*root.width, *root.height);
    if (!root.viewBox)
        return std::nullopt;
    const QSizeF box = root.viewBox->size();
    if (root.width)
        return QSizeF(*root.width, *root.width * box.height() / box.width());
    if (root.height)
        return QSizeF(*root.height * box.width() / box.height(), *root.height);
    return box;
}

} // namespace

bool SvgRasterizer::looksLikeSvg(QByteArrayView head)
{
    QXmlStreamReader xml(QByteArray::fromRawData(head.data(), head.size()));
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement)
            return xml.name() == QLatin1String("svg");
        if (token == QXmlStreamReader::Invalid)
            return false;
    }
    return false;
}

QImage SvgRasterizer::fail(const QString &reason)
{
    m_error = reason;
    return QImage();
}

QImage SvgRasterizer::rasterize(const QByteArray &document)
{
    m_error.clear();
    if (document.size() > MaxDocumentSize)
        return fail(QStringLiteral("the document is larger than %1 bytes").arg(MaxDocumentSize));
    QString error;
    const std::optional<RootGeometry> root = inspect(document, error);
    if (!root)
        return fail(error);
    const std::optional<QSizeF> own = ownSize(*root);
    if (!own)
        return fail(QStringLiteral("the document gives no size (width and height, or a view box)"));

    QSize size = m_size;
    if (size.isEmpty()) {
        // Rounded to the nearest pixel, halves to the even one; at least one pixel.
        const double width = std::max(1.0, std::nearbyint(own->width()));
        const double height = std::max(1.0, std::nearbyint(own->height()));
        if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max())
            return fail(QStringLiteral("the picture is too large (%1 x %2 pixels)").arg(width).arg(height));
        size = QSize(int(width), int(height));
    }
    if (qint64(size.width()) * size.height() * BytesPerPixel > m_allocationLimit) {
        return fail(
            QStringLiteral("the picture is too large (%1 x %2 pixels)").arg(size.width()).arg(size.height()));
    }

    QSvgRenderer renderer;
    if (!renderer.load(document) || !renderer.isValid())
        return fail(QStringLiteral("QtSvg cannot read the document"));
    // Without a view box, user units are pixels of the document's own size;
    // QtSvg would otherwise take its lengths at 90 pixels per inch.
    if (!root->viewBox)
        renderer.setViewBox(QRectF(QPointF(0, 0), *own));
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return fail(
            QStringLiteral("no memory for a picture of %1 x %2 pixels").arg(size.width()).arg(size.height()));
    image.fill(Qt::transparent);
    const int dotsPerMetre = int(std::lround(PixelsPerInch / MetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

} // namespace zol
