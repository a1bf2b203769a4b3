/*
 * Keeps an off-screen RGB32 image that drawing calls paint into, sized after the client area but
 * capped in side length and pixel count. setClientSize rebuilds the image, keeping the old content
 * at the top-left and filling new area with the back colour. Each drawing call goes through the
 * paint template, which does nothing while the image is null, turns antialiasing off and applies
 * the selected clip. Colours are kept as OleColor values and resolved on every call, so system
 * colours follow the application palette at drawing time.
 */
#include "drawingsurface.h"

#include "systemcolor.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace zol {

DrawingSurface::DrawingSurface()
{
    // Text is drawn without antialiasing from the start; setFont sets this again because an
    // assigned font brings its own strategy.
    m_font.setStyleStrategy(QFont::NoAntialias);
}

QSize DrawingSurface::cappedImageSize(QSize clientSize)
{
    int width = std::clamp(clientSize.width(), 0, MaxImageSide);
    int height = std::clamp(clientSize.height(), 0, MaxImageSide);
    // Keep the full height where possible (a row of wheels is wide and low)
    // and cut the width; height is at least 1 here and at most MaxImageSide,
    // so the width stays at least MaxImagePixels / MaxImageSide.
    if (qint64(width) * height > MaxImagePixels)
        width = int(MaxImagePixels / height);
    return QSize(width, height);
}

void DrawingSurface::setClientSize(QSize size)
{
    // Negative sides become 0, so m_clientSize never holds a negative side; it may still be larger
    // than the image, which is capped separately.
    size = size.expandedTo(QSize(0, 0));
    m_clientSize = size;
    const QSize imageSize = cappedImageSize(size);
    // An unchanged capped size keeps the image and its content, even when the client size changed
    // beyond the cap.
    if (imageSize == m_image.size())
        return;
    QImage image(imageSize, QImage::Format_RGB32);
    // A zero side or a failed allocation gives a null image, and every drawing call is then a
    // no-op until a later size succeeds.
    if (image.isNull()) {
        m_image = QImage();
        return;
    }
    // Filled first so that area the old image did not cover shows the back colour; the old image
    // is drawn at the origin and cropped if it is larger.
    image.fill(resolveColor(m_backColor));
    if (!m_image.isNull()) {
        QPainter painter(&image);
        painter.drawImage(0, 0, m_image);
    }
    m_image = std::move(image);
}

void DrawingSurface::setTwipsPerPixel(double x, double y)
{
    m_twipsPerPixelX = x;
    m_twipsPerPixelY = y;
}

void DrawingSurface::setFont(const QFont &font)
{
    m_font = font;
    m_font.setStyleStrategy(QFont::NoAntialias);
}

template<typename Paint>
void DrawingSurface::paint(Paint &&painting)
{
    if (m_image.isNull())
        return;
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Without a selected clip the whole image can be painted.
    if (m_hasClip)
        painter.setClipRegion(m_clip);
    painting(painter);
}

void DrawingSurface::clear()
{
    paint([this](QPainter &painter) { painter.fillRect(m_image.rect(), resolveColor(m_backColor)); });
}

void DrawingSurface::fillRectangle(int left, int top, int right, int bottom)
{
    // Right and bottom are exclusive: left 2, right 5 covers columns 2, 3 and 4; an empty or
    // inverted box draws nothing.
    if (right <= left || bottom <= top)
        return;
    paint([&](QPainter &painter) {
        // The edge is the whole area less its inside; filled rather than
        // stroked, because Qt's outline loses a corner pixel when the
        // rectangle reaches past the image.
        const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
        painter.fillRect(area, resolveColor(m_foreColor));
        // For an area 2 pixels wide or high the inside is invalid, so only the fore colour edge is
        // drawn.
        const QRect inside = area.adjusted(1, 1, -1, -1);
        if (inside.isValid())
            painter.fillRect(inside, resolveColor(m_fillColor));
    });
}

void DrawingSurface::fillPolygon(std::span<const QPoint> vertices)
{
    if (vertices.empty())
        return;
    paint([&](QPainter &painter) {
        QPen pen(resolveColor(m_foreColor), 1);
        // A cosmetic pen of width 1 stays one pixel wide whatever transform the painter has.
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(resolveColor(m_fillColor));
        painter.drawPolygon(vertices.data(), int(vertices.size()), Qt::OddEvenFill);
        // Qt's outline can leave out the pixel of a vertex where an edge ends.
        painter.drawPoints(vertices.data(), int(vertices.size()));
    });
}

Status DrawingSurface::selectClip(const SurfaceRegion *region)
{
    // No region clears the clip; a null region is refused and the clip already selected stays in
    // force.
    if (!region) {
        m_hasClip = false;
        m_clip = QRegion();
        return {};
    }
    if (region->isNull())
        return DispError { ErrorCode::General, QStringLiteral("invalid region") };
    m_clip = region->region();
    m_hasClip = true;
    return {};
}

Status DrawingSurface::paintPicture(const Picture &picture, int x, int y, int width, int height)
{
    if (picture.isEmpty())
        return DispError::invalidPicture();
    // An empty picture is an error, but a zero or negative target size quietly draws nothing;
    // otherwise the picture is stretched to the rectangle.
    if (width <= 0 || height <= 0)
        return {};
    paint([&](QPainter &painter) { painter.drawImage(QRect(x, y, width, height), picture.image()); });
    return {};
}

double DrawingSurface::textWidth(const QString &text) const
{
    return QFontMetricsF(m_font).horizontalAdvance(text);
}

double DrawingSurface::textHeight(const QString &text) const
{
    // The line height of the font, the same for any text, including an empty one.
    Q_UNUSED(text)
    return QFontMetricsF(m_font).height();
}

void DrawingSurface::textOut(int x, int y, QChar character)
{
    paint([&](QPainter &painter) {
        painter.setFont(m_font);
        painter.setPen(resolveColor(m_foreColor));
        // y is the top of the character cell; adding the ascent moves it to the baseline that
        // drawText expects.
        const double ascent = QFontMetricsF(m_font).ascent();
        painter.drawText(QPointF(x, y + ascent), QString(character));
    });
}

void DrawingSurface::show()
{
    // Without a handler, show does nothing.
    if (m_showHandler)
        m_showHandler();
}

} // namespace zol
