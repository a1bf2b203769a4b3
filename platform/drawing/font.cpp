// SPDX-License-Identifier: LGPL-2.1-or-later
#include "font.h"

#include <QFontInfo>

namespace zol {

// Translates between Qt fonts and a plain font description, and keeps a shared font object that
// signals each real change to it. fontDescriptionOf lays a QFont's attributes over a given base,
// and Font::toQFont goes the other way, bounding size and weight. Every setter goes through
// change(), which edits a copy of the description and passes it to setDescription, so changed() is
// emitted once for each actual difference and never for a no-op.
FontDescription fontDescriptionOf(const QFont &font, FontDescription base)
{
    base.name = font.family();
    // A font sized in pixels gives no positive point size, so the point size of its matched font
    // is used; if that is not positive either, the base keeps its own size.
    const double pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    if (pointSize > 0)
        base.size = pointSize;
    // Qt's weights use the same 100 to 900 scale.
    base.weight = qint16(font.weight());
    base.italic = font.italic();
    base.underline = font.underline();
    base.strikethrough = font.strikeOut();
    return base;
}

Font::Font(FontDescription description)
    : m_description(std::move(description))
{ }

FontPtr Font::create(const FontDescription &description) { return std::make_shared<Font>(description); }

FontPtr Font::clone() const { return create(m_description); }

template<typename Edit>
void Font::change(Edit &&edit)
{
    // Editing a copy rather than the member lets setDescription compare the old and new values.
    FontDescription edited = m_description;
    edit(edited);
    setDescription(edited);
}

void Font::setDescription(const FontDescription &description)
{
    // For example, setItalic(true) on a font that is already italic ends here, and changed() is
    // not emitted.
    if (m_description == description)
        return;
    m_description = description;
    Q_EMIT changed();
}

void Font::setName(const QString &name)
{
    change([&](FontDescription &d) { d.name = name; });
}

void Font::setSize(double points)
{
    change([&](FontDescription &d) { d.size = points; });
}

void Font::setWeight(qint16 weight)
{
    change([&](FontDescription &d) { d.weight = weight; });
}

void Font::setBold(bool bold)
{
    // The existing weight is not kept: setBold(true) on weight 900 lowers it to 700, and
    // setBold(false) on weight 600 gives 400.
    setWeight(bold ? FontDescription::BoldWeight : FontDescription::NormalWeight);
}

void Font::setItalic(bool italic)
{
    change([&](FontDescription &d) { d.italic = italic; });
}

void Font::setUnderline(bool underline)
{
    change([&](FontDescription &d) { d.underline = underline; });
}

void Font::setStrikethrough(bool strikethrough)
{
    change([&](FontDescription &d) { d.strikethrough = strikethrough; });
}

void Font::setCharset(qint16 charset)
{
    change([&](FontDescription &d) { d.charset = charset; });
}

QFont Font::toQFont() const
{
    // Qt weights run 1..1000 like the classic ones; clamp what a store may hold.
    constexpr int minWeight = 1;
    constexpr int maxWeight = 1000;
    constexpr double minPoints = 1.0;
    constexpr double maxPoints = 1000.0;
    QFont font(m_description.name);
    // A stored size of 0 becomes 1 point and one of 5000 becomes 1000, so any description yields a
    // usable QFont.
    font.setPointSizeF(qBound(minPoints, m_description.size, maxPoints));
    // The weight is bounded before the cast, so a stored 0 becomes 1 and 1200 becomes 1000.
    font.setWeight(static_cast<QFont::Weight>(qBound<int>(minWeight, m_description.weight, maxWeight)));
    font.setItalic(m_description.italic);
    font.setUnderline(m_description.underline);
    font.setStrikeOut(m_description.strikethrough);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace zol
