// SPDX-License-Identifier: LGPL-2.1-or-later
#include "logfont.h"

#include "codepage.h"
#include "rounding.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zerezivu {

namespace {

constexpr double pointsPerInch = 72.0;

} // namespace

// The name ends at the first NUL; with none, all 32 bytes are decoded.
QString LogFont::face() const
{
    const auto end = std::find(faceName.begin(), faceName.end(), '\0');
    return zol::CodePage::toUnicode(QByteArray(faceName.data(), qsizetype(end - faceName.begin())));
}

// Zero-filling first leaves NULs after the name. Truncating to 31 bytes keeps the last byte NUL.
void LogFont::setFace(const QString &face)
{
    faceName.fill('\0');
    QByteArray bytes = zol::CodePage::fromUnicode(face);
    // A longer name is cut so that the closing NUL fits.
    bytes.truncate(FaceSize - 1);
    std::memcpy(faceName.data(), bytes.constData(), std::size_t(bytes.size()));
}

LogFont logFontFrom(const zol::FontDescription &font, int pixelsPerInchY)
{
    LogFont record;
    // Points become pixels, rounded half to even, then made positive: 9 points at 96 pixels per
    // inch gives 12, and 9.375 points gives 12.5, rounded to 12.
    record.height = qint32(std::fabs(zol::roundHalfEven(font.size * pixelsPerInchY / pointsPerInch)));
    record.weight = font.bold() ? LogFont::BoldWeight : 0;
    record.italic = font.italic ? 1 : 0;
    record.underline = font.underline ? 1 : 0;
    record.strikeOut = font.strikethrough ? 1 : 0;
    record.setFace(font.name);
    return record;
}

ChosenFont chosenFontFrom(const zol::FontDescription &font, int pixelsPerInchY)
{
    ChosenFont chosen;
    chosen.record = logFontFrom(font, pixelsPerInchY);
    // The weight is replaced by the font's own weight instead of the bold weight logFontFrom
    // wrote.
    chosen.record.weight = font.weight;
    // The size in tenths of a point: 10.5 points gives 105.
    chosen.pointSizeTenths = qint32(zol::roundHalfEven(font.size * 10.0));
    if (font.bold())
        chosen.fontType |= FontType::Bold;
    if (font.italic)
        chosen.fontType |= FontType::Italic;
    return chosen;
}

void applyChosenFont(const ChosenFont &chosen, zol::Font &font)
{
    font.setName(chosen.record.face());
    font.setItalic(chosen.record.italic == 1);
    font.setUnderline(chosen.record.underline == 1);
    font.setStrikethrough(chosen.record.strikeOut == 1);
    font.setSize(chosen.pointSizeTenths / 10.0);
    font.setBold((chosen.fontType & FontType::Bold) != 0);
    // This second italic call decides the result, so the font type, not the record's italic byte,
    // sets the final italic.
    font.setItalic((chosen.fontType & FontType::Italic) != 0);
}

} // namespace zerezivu
