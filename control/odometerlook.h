// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "odometerenums.h"
#include "oletypes.h"
#include "picture.h"

#include <QtGlobal>

namespace zerezivu {

// The properties that decide how the control looks, apart from the metrics
// of its layout. Stored sets are read without range checks, so the styles
// may hold numbers without a name.
// The part of a look that is plain values; the pictures come on top.
struct OdometerStyle
{
    qint32 decimals = 0;
    DigitShape digitShape = DigitShape::Rectangle;
    DigitStyle digitStyle = DigitStyle::Plain;
    LineStyle outLineStyle = LineStyle::Sunken;
    LineStyle inLineStyle = LineStyle::Sunken;
    zol::OleColor digitColor = 0;
    zol::OleColor wheelColor = 0;
    zol::OleColor borderColor = 0;
    zol::OleColor borderLight = 0;
    zol::OleColor borderShadow = 0;
    zol::OleColor resetColor = 0;

    friend bool operator==(const OdometerStyle &, const OdometerStyle &) = default;
};

struct OdometerLook : OdometerStyle
{
    // Each may be null: no picture, as an empty one. Pictures compare by
    // reference: a picture never changes once made.
    zol::PicturePtr backPicture;
    zol::PicturePtr wheelPicture;
    zol::PicturePtr resetPicture;

    friend bool operator==(const OdometerLook &, const OdometerLook &) = default;
};

} // namespace zerezivu
