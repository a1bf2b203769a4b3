// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "oletypes.h"
#include "picture.h"
#include "result.h"
#include "surfacecaches.h"
#include "surfaceregion.h"
#include "surfacetiles.h"
#include "zolplatform_export.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPalette>
#include <QPoint>
#include <QRegion>
#include <QSizeF>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QPainter;

namespace zol {

// The persistent image of a control's client area and the operations that
// paint it. Everything is drawn without antialiasing so pixels are exact.
// The surface keeps its colours, font and clip region between calls.
//
// All coordinates are logical pixels. On a high-density screen the image is
// kept at device resolution (logical size times the device pixel ratio) so
// text stays sharp, while every shape covers exactly the device pixels of
// the logical pixels it covers at a ratio of 1.
class ZOLPLATFORM_EXPORT DrawingSurface
{
public:
    // The image never grows beyond these bounds (in device pixels), whatever
    // the client size: a larger client area is painted as far as the image
    // reaches.
    static constexpr int MaxImageSide = 32767;
    static constexpr qint64 MaxImagePixels = qint64(32) * 1024 * 1024; // 128 MiB at 32 bits a pixel

    // Caches of rasterised shapes, each dropping its least recently used
    // entries beyond its cap. Glyph sprites and stretched pictures are
    // counted in KiB of image, polygons in filled rectangles. Those three
    // are shared by the surfaces of a thread (SurfaceCaches); the tiles are
    // pieces of one surface's image and its own.
    static constexpr qsizetype GlyphCacheCapacityKiB = 1024;
    static constexpr qsizetype PolygonCacheCapacity = 4096;
    static constexpr qsizetype PictureCacheCapacityKiB = 1024;
    static constexpr qsizetype TileCacheCapacityKiB = 1024;
    // Polygons with a larger bounding box are drawn directly, uncached: a
    // new polygon is rasterised into an image of its box first, which a
    // large control resized step by step would pay at every step.
    static constexpr qint64 MaxCachedPolygonPixels = qint64(1) << 18;

    struct CacheUse
    {
        qsizetype glyphs = 0;
        qsizetype glyphKiB = 0;
        qsizetype polygons = 0;
        qsizetype polygonRectangles = 0;
        qsizetype pictures = 0;
        qsizetype pictureKiB = 0;
        qsizetype tiles = 0;
        qsizetype tileKiB = 0;
    };
    CacheUse cacheUse() const;

    // The most pixels an image holds, for the whole process: MaxImagePixels
    // unless lowered. A process that restores stored sets by the thousand
    // (the fuzz targets) lowers it, so that a huge client area costs
    // megabytes instead of filling 128 MiB at every repaint; painting takes
    // the same course either way. Held between MaxImageSide and MaxImagePixels.
    static qint64 imagePixelLimit();
    static void setImagePixelLimit(qint64 pixels);

    DrawingSurface();
    ~DrawingSurface();
    Q_DISABLE_COPY_MOVE(DrawingSurface)

    // Keeps one QPainter open on the image for the operations made while it
    // lives, instead of one per operation; a repaint of many primitives
    // holds one. Batches nest. The painter is closed by show() and whenever
    // the image itself changes, and opened again by the next operation, so
    // the image is never shared while a painter writes into it.
    class ZOLPLATFORM_EXPORT Batch
    {
    public:
        explicit Batch(DrawingSurface &surface);
        ~Batch();
        Q_DISABLE_COPY_MOVE(Batch)

    private:
        DrawingSurface &m_surface;
    };

    // Client area in logical pixels. The image keeps what it held where the
    // sizes overlap; new area is filled with the background colour.
    void setClientSize(QSize size);
    QSizeF clientSize() const { return QSizeF(m_clientSize); }
    QSize clientPixelSize() const { return m_clientSize; }
    // Device pixels per logical pixel; 1 by default. Ratios below 1 count
    // as 1, as QPainter never scales a paint device down. A change keeps the
    // image's content, stretched; the owner repaints it at the new ratio.
    void setDevicePixelRatio(qreal ratio);
    qreal devicePixelRatio() const { return m_devicePixelRatio; }
    // The image in device pixels, carrying the device pixel ratio.
    const QImage &image() const { return m_image; }
    // The part of the client area the image holds, in logical pixels.
    QSize imageClientSize() const;
    static QSize cappedImageSize(QSize clientSize);

    void setTwipsPerPixel(double x, double y);
    double twipsPerPixelX() const { return m_twipsPerPixelX; }
    double twipsPerPixelY() const { return m_twipsPerPixelY; }

    // System colours resolve through this palette once one is given (a
    // widget's own), else through the application palette at each use.
    void setPalette(const QPalette &palette)
    {
        m_palette = palette;
        contentChanged();
    }
    // The Qt colour a colour value paints with on this surface.
    QColor resolve(OleColor color) const;
    // Several colours at once, as resolve() gives them, into `rgb`: the
    // palette is looked up once for all of them.
    void resolveRgb(std::span<const OleColor> colors, std::span<QRgb> rgb) const;

    // The image painted anew at another ratio by `repaint`, for one use (a
    // widget rendered into a device of higher density); the surface is then
    // put back as it was, image, ratio, colours and clip, and `repaint`'s
    // request to show the image is dropped.
    QImage imageAt(qreal ratio, const std::function<void()> &repaint);

    void setBackColor(OleColor color)
    {
        if (color != m_backColor)
            contentChanged();
        m_backColor = color;
    }
    OleColor backColor() const { return m_backColor; }
    void setFont(const QFont &font);
    const QFont &font() const { return m_font; }
    // Names the font as the caches key it.
    const QString &fontKey() const { return m_fontKey; }

    // Called by show(); the site schedules one repaint of its window there.
    void setShowHandler(std::function<void()> handler) { m_showHandler = std::move(handler); }
    // The part of the client area, in logical pixels, that drawing has
    // touched since the last call; it starts empty again.
    QRect takeChangedRect()
    {
        m_changedRects.clear();
        m_changedRectsOverflow = false;
        return std::exchange(m_changed, QRect());
    }
    // The same as a region: the rectangles drawn, or beyond a few dozen of
    // them their bounding rectangle.
    QRegion takeChangedRegion();
    // Whether the rectangles are kept for takeChangedRegion (the default);
    // a surface whose owner takes only the rectangle keeps none, so that
    // its list never takes memory.
    void setChangedRegionKept(bool kept)
    {
        m_changedRectsKept = kept;
        m_changedRects = {};
    }

    void clear();
    void setForeColor(OleColor color) { m_foreColor = color; }
    void setFillColor(OleColor color) { m_fillColor = color; }
    OleColor foreColor() const { return m_foreColor; }
    OleColor fillColor() const { return m_fillColor; }

    // Pixels left <= x < right and top <= y < bottom: the edge in the
    // foreground colour, the inside in the fill colour.
    void fillRectangle(int left, int top, int right, int bottom);
    // Inside in the fill colour, edges in the foreground colour as part of the shape.
    void fillPolygon(std::span<const QPoint> vertices);

    // Cuts later drawing to the region (a copy is kept); nullptr removes clipping.
    Status selectClip(const SurfaceRegion *region);
    bool hasClip() const { return m_hasClip; }
    const QRegion &clipRegion() const { return m_clip; }

    // The whole picture stretched to the rectangle, cut by the clip.
    Status paintPicture(const Picture &picture, int x, int y, int width, int height);

    double textWidth(const QString &text) const;
    double textHeight(const QString &text) const;
    // One character with the top-left of its cell at (x, y), in the
    // foreground colour, on a transparent background, cut by the clip.
    void textOut(int x, int y, QChar character);

    void show();

    // Pieces of the image kept as they are and put back at the same place
    // later. A caller that knows a piece's pixels come out the same each
    // time it is painted there (the background under it unchanged, the
    // same thing painted) puts it back by a copy instead of painting it
    // again. Keys are the caller's; drop the pieces when that knowledge
    // ends. Pieces are taken and put back whole, whatever the clip.
    void keepTile(quint64 key, const QRect &rect);
    // Whether a piece was kept under `key` and is back in the image.
    bool restoreTile(quint64 key);
    void dropTiles() { m_tiles.clear(); }

    // Pixels made elsewhere put into the image by a copy, without a
    // painter, whatever the clip: what drawing would have left there, made
    // once and kept by the caller. Each returns false and changes nothing
    // where the copy cannot stand for drawing (another size, format or
    // ratio, a fractional ratio, a place outside the image).
    //
    // The whole image, from one of the same size, format and ratio.
    bool putImage(const QImage &pixels);
    // The device pixels of the logical rectangle `cell`, read from
    // `source` from its row `sourceTop` and its first column on, where
    // `mask` holds (device pixels from the cell's top-left corner). With
    // `note` and a mask that covers the whole cell, the copy is kept as a
    // piece (see pieces()).
    bool putPixels(
        const QImage &source, int sourceTop, const QRect &cell, const QRegion &mask, bool note = false);

    // A part of the image that holds, pixel for pixel, rows of an image made
    // elsewhere: a scene can show that image's rows there instead of
    // uploading the surface's. A piece goes as soon as anything else is
    // drawn over any of it.
    struct Piece
    {
        // In device pixels of the image.
        QRect target;
        QImage source;
        int sourceTop = 0;
    };
    const std::vector<Piece> &pieces() const { return m_pieces; }
    // Room for `count` pieces, for a caller about to put that many: a
    // surface is kept by every odometer, and a list grown piece by piece
    // holds more room than it uses.
    void reservePieces(std::size_t count) { m_pieces.reserve(count); }
    // The image made elsewhere that the whole image was last copied from
    // (putImage), for as long as nothing but pieces was put over it: the
    // image is then this one with the pieces over it, and a scene can show
    // it from those images alone. Null once anything else was drawn.
    const QImage &base() const { return m_base; }

    // Changes whenever the image's pixels may have changed, or anything
    // that decides what drawing puts there (sizes, ratio, font, palette,
    // background colour). Whoever notes it after drawing knows that the
    // image still holds that drawing as long as it stays the same. No two
    // surfaces of the process ever share a serial once they have changed,
    // so a note taken on one never holds for another.
    quint64 contentSerial() const { return m_contentSerial; }

private:
    // A new serial, from a counter shared by every surface.
    void contentChanged();
    template<typename Paint>
    void paint(Paint &&painting);
    // Adds what an operation may touch, cut to the client area and the clip.
    void markChanged(const QRect &rect);
    // Adds a logical rectangle drawn over whole and drops the pieces under
    // it; the base too, unless a piece takes the rectangle's place.
    void touch(const QRect &rect, bool byPiece = false);
    // The same, the pieces left as they are.
    void noteChange(const QRect &rect, bool byPiece);
    // A logical rectangle's device pixels, whole ones covering it.
    QRect deviceRect(const QRect &logical) const;
    // The polygon's bounding box with a pixel of margin, cut to the image.
    std::optional<QRect> polygonBounds(std::span<const QPoint> vertices) const;
    // The polygon drawn at logical resolution into an image of its bounds.
    QImage polygonShape(std::span<const QPoint> vertices, const QRect &bounds) const;
    QPainter &batchPainter();
    void closePainter();
    FontMeasures &measures() const;
    const QFontMetricsF &fontMetrics() const;
    // The font's line height and a character's advance, measured once.
    double lineHeight() const;
    double advance(QChar character) const;
    void forgetMeasures();
    void resizeImage();
    void drawPolygon(QPainter &painter, std::span<const QPoint> vertices) const;
    void applyClip(QPainter &painter) const;

    QImage m_image;
    QSize m_clientSize;
    qreal m_devicePixelRatio = 1.0;
    double m_twipsPerPixelX = 15.0;
    double m_twipsPerPixelY = 15.0;
    OleColor m_backColor = 0;
    OleColor m_foreColor = 0;
    OleColor m_fillColor = 0;
    QFont m_font;
    QRegion m_clip;
    // The selected clip's shape, cut again at the device's resolution when
    // the ratio is not 1.
    SurfaceRegion m_clipShape;
    std::optional<QPalette> m_palette;
    // The colours resolveRgb() resolved last, the palette they went
    // through and what they gave: every tick of a roll asks for the same.
    struct ResolvedColours
    {
        static constexpr std::size_t Capacity = 8;
        std::array<OleColor, Capacity> colors {};
        std::array<QRgb, Capacity> rgb {};
        std::size_t count = 0;
        qint64 paletteKey = 0;
    };
    mutable ResolvedColours m_lastResolved;
    bool m_hasClip = false;
    bool m_showSuppressed = false;
    // Counts clip changes, so an open painter takes a new clip only once.
    quint64 m_clipSerial = 0;
    quint64 m_fontSerial = 0;
    quint64 m_contentSerial = 0;

    // The painter of the open batch, and the clip and font it holds.
    int m_batchDepth = 0;
    std::unique_ptr<QPainter> m_painter;
    quint64 m_painterClipSerial = 0;
    quint64 m_painterFontSerial = 0;

    // Measures of the current font: they are asked for at every repaint
    // and every roll tick, and measuring means shaping text. Shared with
    // the surfaces of the thread that show the same font; taken when first
    // asked for.
    mutable std::shared_ptr<FontMeasures> m_measures;
    mutable std::optional<QString> m_measuredText;
    mutable double m_measuredWidth = 0;
    QString m_fontKey;

    // Shared with every surface of the thread: see SurfaceCaches.
    std::shared_ptr<SurfaceCaches> m_caches;
    SurfaceTiles m_tiles { TileCacheCapacityKiB };
    std::function<void()> m_showHandler;
    QRect m_changed;
    // The rectangles drawn since the last take, made a region only when
    // one is asked for: every roll tick draws, and most takers want the
    // bounds alone. Beyond a few dozen the bounds stand for them.
    std::vector<QRect> m_changedRects;
    bool m_changedRectsOverflow = false;
    bool m_changedRectsKept = true;
    std::vector<Piece> m_pieces;
    QImage m_base;
};

} // namespace zol
