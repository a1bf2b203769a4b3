// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "geometry.h"
#include "odometerlook.h"

#include <QRgb>
#include <QSize>
#include <QString>

#include <array>
#include <memory>

namespace zerezivu {

// What the painter last left in a drawing surface's image: under which
// metrics, look, resolved colours and client size it painted, and which
// character each shown cell holds. While the surface's content serial is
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

    // The look without its pictures: those are noted by identity alone, so
    // that the record keeps none of them alive.
    static OdometerLook withoutPictures(OdometerLook look)
    {
        look.backPicture.reset();
        look.wheelPicture.reset();
        look.resetPicture.reset();
        return look;
    }
    using PictureIdentities = std::array<std::weak_ptr<zol::Picture>, 3>;
    static PictureIdentities picturesOf(const OdometerLook &look)
    {
        return { look.backPicture, look.wheelPicture, look.resetPicture };
    }
    // Whether the look is the one noted. A noted picture that has gone keeps
    // its identity: a new picture never matches it.
    bool holdsLook(const OdometerLook &other) const
    {
        if (withoutPictures(other) != look)
            return false;
        const PictureIdentities others = picturesOf(other);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (pictures[i].owner_before(others[i]) || others[i].owner_before(pictures[i]))
                return false;
        }
        return true;
    }
    void noteLook(const OdometerLook &other)
    {
        look = withoutPictures(other);
        pictures = picturesOf(other);
    }

    bool valid = false;
    quint64 serial = 0;
    Metrics metrics;
    OdometerLook look;
    PictureIdentities pictures;
    ResolvedColours colours {};
    QSize clientSize;
    // The character of each shown cell, from the first shown one.
    qint64 firstCell = 0;
    QString cells;
};

} // namespace zerezivu
