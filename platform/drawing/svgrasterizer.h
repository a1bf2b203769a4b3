// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

namespace zol {

// Turns an SVG document into an image once, at load: pictures stay images.
// Only self-contained documents are drawn; anything that would reach past
// the bytes given (a linked image file), that nests deeper than QtSvg draws
// safely or that would make an image beyond the allocation limit is refused
// with an error, never a crash.
class SvgRasterizer
{
public:
    // Lengths in inches, centimetres, points and the like become pixels at
    // this resolution, as in CSS.
    static constexpr double PixelsPerInch = 96.0;
    // Largest document read, in bytes.
    static constexpr qsizetype MaxDocumentSize = 32 * 1024 * 1024;
    // Deepest nesting of elements drawn.
    static constexpr int MaxDepth = 256;
    static constexpr qint64 DefaultAllocationLimit = qint64(256) * 1024 * 1024;

    // Whether the bytes begin an SVG document: after the XML declaration,
    // comments and a document type, the first element is <svg>.
    static bool looksLikeSvg(QByteArrayView head);

    // Largest image made, in bytes at 32 bits a pixel.
    void setAllocationLimit(qint64 bytes) { m_allocationLimit = bytes; }
    // The size of the image; an empty size (the default) stands for the
    // document's own size at 96 pixels per inch.
    void setSize(QSize size) { m_size = size; }

    // The document drawn on a transparent image; a null image on failure,
    // with the reason in errorString().
    QImage rasterize(const QByteArray &document);
    QString errorString() const { return m_error; }

private:
    QImage fail(const QString &reason);

    qint64 m_allocationLimit = DefaultAllocationLimit;
    QSize m_size;
    QString m_error;
};

} // namespace zol
