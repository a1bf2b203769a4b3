// SPDX-License-Identifier: LGPL-2.1-or-later
// libFuzzer target for the SVG picture path: any bytes are drawn as an SVG
// picture, at their own size and at a size given as for a metafile. A
// document is either refused with a reason or drawn into an image of the
// size asked for, within the allocation limit.

#include "svgrasterizer.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <cstdlib>

namespace {

// Small, so that each input draws quickly: 512 x 512 pixels at most.
constexpr qint64 AllocationLimit = qint64(512) * 512 * 4;
const QSize GivenSize(48, 24);

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// QtSvg warns about every unsupported feature it meets.
void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) { }

void startApplication()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    qInstallMessageHandler(dropMessage);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Text needs the font database of a GUI application.
    static int argc = 1;
    static char name[] = "fuzz_svgpicture";
    static char *argv[] = { name, nullptr };
    static QGuiApplication application(argc, argv);
}

void check(const QImage &image, const zol::SvgRasterizer &rasterizer, QSize expected)
{
    require(image.isNull() != rasterizer.errorString().isEmpty());
    if (image.isNull())
        return;
    require(image.format() == QImage::Format_ARGB32_Premultiplied);
    require(qint64(image.width()) * image.height() * 4 <= AllocationLimit);
    if (expected.isValid())
        require(image.size() == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    startApplication();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)zol::SvgRasterizer::looksLikeSvg(bytes);

    zol::SvgRasterizer rasterizer;
    rasterizer.setAllocationLimit(AllocationLimit);
    check(rasterizer.rasterize(bytes), rasterizer, QSize());
    rasterizer.setSize(GivenSize);
    check(rasterizer.rasterize(bytes), rasterizer, GivenSize);
    return 0;
}
