// SPDX-License-Identifier: LGPL-2.1-or-later
#include "controlicon.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <array>

namespace zerezivu {

namespace {

constexpr int iconSide = 32;
constexpr int cursorSide = 32;
constexpr QPoint fingertip(12, 1);

// The sixteen colours of the classic icon palette.
const QList<QRgb> sixteenColours {
    qRgb(0, 0, 0),
    qRgb(128, 0, 0),
    qRgb(0, 128, 0),
    qRgb(128, 128, 0),
    qRgb(0, 0, 128),
    qRgb(128, 0, 128),
    qRgb(0, 128, 128),
    qRgb(192, 192, 192),
    qRgb(128, 128, 128),
    qRgb(255, 0, 0),
    qRgb(0, 255, 0),
    qRgb(255, 255, 0),
    qRgb(0, 0, 255),
    qRgb(255, 0, 255),
    qRgb(0, 255, 255),
    qRgb(255, 255, 255),
};

enum Palette : uchar { Black = 0, DarkBlue = 4, Silver = 7, Grey = 8, Yellow = 11, White = 15 };

// Seven-segment shapes of the three digits, as segment bits a..g.
constexpr std::array<uchar, 3> digitSegments { 0b0000110, 0b1011011, 0b1001111 }; // 1, 2, 3

void fill(QImage &image, const QRect &rect, uchar colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            image.setPixel(x, y, colour);
    }
}

void drawDigit(QImage &image, QPoint origin, uchar segments)
{
    // A 5 x 9 digit: horizontal segments a, g, d; vertical b, c, e, f.
    const int w = 5;
    const int h = 9;
    const int mid = h / 2;
    const std::array<QRect, 7> rects {
        QRect(origin.x(), origin.y(), w, 1), // a
        QRect(origin.x() + w - 1, origin.y(), 1, mid + 1), // b
        QRect(origin.x() + w - 1, origin.y() + mid, 1, h - mid), // c
        QRect(origin.x(), origin.y() + h - 1, w, 1), // d
        QRect(origin.x(), origin.y() + mid, 1, h - mid), // e
        QRect(origin.x(), origin.y(), 1, mid + 1), // f
        QRect(origin.x(), origin.y() + mid, w, 1), // g
    };
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (segments & (1u << i))
            fill(image, rects[i], Yellow);
    }
}

} // namespace

QImage controlIcon()
{
    QImage icon(iconSide, iconSide, QImage::Format_Indexed8);
    icon.setColorTable(sixteenColours);
    icon.fill(Silver);
    // Raised frame, then the sunken dark panel inside it.
    fill(icon, QRect(1, 7, 30, 18), White);
    fill(icon, QRect(2, 8, 29, 17), Grey);
    fill(icon, QRect(2, 8, 28, 16), Silver);
    fill(icon, QRect(4, 10, 24, 12), Grey);
    fill(icon, QRect(5, 11, 23, 11), White);
    fill(icon, QRect(5, 11, 22, 10), Black);
    // Three wheels with light digits.
    for (int i = 0; i < 3; ++i) {
        const int left = 6 + i * 7;
        fill(icon, QRect(left, 11, 6, 10), DarkBlue);
        drawDigit(icon, QPoint(left, 12), digitSegments[std::size_t(i)]);
    }
    return icon;
}

QCursor handCursor()
{
    // A hand outline with the index finger pointing up at (12, 1).
    const QPolygon hand {
        { 11, 1 },
        { 13, 1 },
        { 14, 2 },
        { 14, 10 },
        { 16, 9 },
        { 18, 10 },
        { 18, 11 },
        { 20, 10 },
        { 22, 11 },
        { 22, 12 },
        { 24, 12 },
        { 25, 13 },
        { 25, 21 },
        { 23, 25 },
        { 23, 28 },
        { 12, 28 },
        { 12, 25 },
        { 6, 19 },
        { 6, 16 },
        { 7, 15 },
        { 9, 16 },
        { 10, 17 },
        { 10, 2 },
    };
    QPixmap picture(cursorSide, cursorSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawPolygon(hand);
    painter.end();
    return QCursor(picture, fingertip.x(), fingertip.y());
}

} // namespace zerezivu
