// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "geometry.h"
#include "odometerlook.h"
#include "wheelimages.h"

#include <QImage>
#include <QRgb>
#include <QString>

#include <array>
#include <memory>

namespace zerezivu {

// What the painter last left in a drawing surface's image: under which
// metrics, look and resolved colours it painted, and which character each
// shown cell holds. While the surface's content serial is
// the one noted here, the image still holds exactly that, so a repaint may
// leave alone the background, the frame, the reset square and every cell
// that already shows its character: the pixels come out the same.
struct PaintRecord
{
    // A cell a roll tick left between two characters.
    static constexpr QChar TurningCell = QChar(0xFFFF);
    // Every colour of the look and the background colour, as the surface
    // resolves them: a palette change alters system colours in place.
    using ResolvedColours = std::array<QRgb, 7>;

    // Whether the look is the one noted. A noted picture that has gone keeps
    // its identity: a new picture never matches it. Compared in place:
    // every roll tick asks.
    bool holdsLook(const OdometerLook &other) const
    {
        const auto same = [](const std::weak_ptr<zol::Picture> &noted, const zol::PicturePtr &picture) {
            return !noted.owner_before(picture) && !picture.owner_before(noted);
        };
        return static_cast<const OdometerStyle &>(other) == look && same(backPicture, other.backPicture)
            && same(wheelPicture, other.wheelPicture) && same(resetPicture, other.resetPicture);
    }
    // The pictures are noted by identity alone, so that the record keeps
    // none of them alive.
    void noteLook(const OdometerLook &other)
    {
        look = static_cast<const OdometerStyle &>(other);
        backPicture = other.backPicture;
        wheelPicture = other.wheelPicture;
        resetPicture = other.resetPicture;
    }

    bool valid = false;
    quint64 serial = 0;
    Metrics metrics;
    OdometerStyle look;
    std::weak_ptr<zol::Picture> backPicture;
    std::weak_ptr<zol::Picture> wheelPicture;
    std::weak_ptr<zol::Picture> resetPicture;
    ResolvedColours colours {};
    // The character of each shown cell, from the first shown one.
    qint64 firstCell = 0;
    QString cells;

    // The shared images of the look (see LookCache) the painter paints
    // from, held for as long as the control shows that look, so that they
    // stay with it. While the record holds and `imagesNoted` is set, they
    // are those of the look noted here and need no looking up.
    bool imagesNoted = false;
    std::shared_ptr<const QImage> frameImage;
    // Whole-unit cells, then decimal cells.
    std::array<std::shared_ptr<WheelImages>, 2> wheelImages;

    // The rows of characters last made for a value while a roll runs: its
    // ticks ask for the same two, the number turned from and the one turned
    // to, again and again. Each holds for its value, decimals, cell count
    // and shown cells alone. Made with a roll's first row, dropped at its
    // end: a control at rest keeps none.
    struct Digits
    {
        double value = 0;
        qint32 decimals = -1;
        qint64 digitNum = 0;
        qint64 first = 0;
        qint64 end = 0;
        QString row;
    };
    struct RollDigits
    {
        std::array<Digits, 2> rows;
        std::size_t next = 0;
    };
    std::unique_ptr<RollDigits> rollDigits;
};

} // namespace zerezivu
