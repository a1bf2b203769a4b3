// SPDX-License-Identifier: LGPL-2.1-or-later
// Exits with 0 when the picture given loads and is not blank: it has pixels
// of more than a few colours.

#include <QGuiApplication>
#include <QImage>
#include <QSet>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshotcheck PICTURE\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // A window with text and frames has dozens of colours; an empty one has
    // its background and perhaps a border.
    constexpr int FewColours = 8;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() <= FewColours; ++y) {
        for (int x = 0; x < image.width() && colours.size() <= FewColours; ++x)
            colours.insert(image.pixel(x, y));
    }
    if (colours.size() <= FewColours) {
        std::fprintf(stderr, "%s is blank: %lld colours\n", argv[1], qlonglong(colours.size()));
        return 1;
    }
    return 0;
}
