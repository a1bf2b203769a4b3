// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "font.h"

#include <QtGlobal>

#include <array>

namespace zerezivu {

// The system font dialog's font record, member by member.
struct LogFont
{
    static constexpr int FaceSize = 32;
    // Weight written for a bold font: not the 700 of a standard bold.
    static constexpr qint32 BoldWeight = 767;

    qint32 height = 0;
    qint32 width = 0;
    qint32 escapement = 0;
    qint32 orientation = 0;
    qint32 weight = 0;
    quint8 italic = 0;
    quint8 underline = 0;
    quint8 strikeOut = 0;
    quint8 charSet = 0;
    quint8 outPrecision = 0;
    quint8 clipPrecision = 0;
    quint8 quality = 0;
    quint8 pitchAndFamily = 0;
    std::array<char, FaceSize> faceName {};

    QString face() const;
    void setFace(const QString &face);
};

// Font types the font dialog reports with its result.
namespace FontType {
inline constexpr quint32 Bold = 0x100;
inline constexpr quint32 Italic = 0x200;
} // namespace FontType

// The record a font dialog starts from: height from the point size and the
// screen's vertical resolution, rounded half to even.
LogFont logFontFrom(const zol::FontDescription &font, int pixelsPerInchY);

// What a font dialog hands back: the record, the point size in tenths and
// the font type.
struct ChosenFont
{
    LogFont record;
    qint32 pointSizeTenths = 0;
    quint32 fontType = 0;
};

// The chosen font as the dialog reports it.
ChosenFont chosenFontFrom(const zol::FontDescription &font, int pixelsPerInchY);

// Applies a dialog's result to a font in the documented order: face, italic,
// underline and strike-out from the record, the size, bold from the font
// type, then italic again from the font type.
void applyChosenFont(const ChosenFont &chosen, zol::Font &font);

} // namespace zerezivu
