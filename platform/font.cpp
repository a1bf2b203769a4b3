/*
 * Holds a FontDescription behind a shared FontPtr and emits changed only when the description
 * really differs. Each single-field setter copies the description, changes one field and passes it
 * to setDescription, so the equality test and the signal live in one place. clone makes a separate
 * Font from the same description, and toQFont turns the description into a QFont bounded to usable
 * ranges.
 */
#include "font.h"

namespace zol {

Font::Font(FontDescription description)
    : m_description(std::move(description))
{
}

FontPtr Font::create(const FontDescription &description)
{
    return std::make_shared<Font>(description);
}

FontPtr Font::clone() const
{
    // The clone is a new object with no connections, so its changes signal only on the clone.
    return create(m_description);
}

void Font::setDescription(const FontDescription &description)
{
    // An equal description emits nothing: calling setBold(true) twice emits changed once.
    if (m_description == description)
        return;
    m_description = description;
    Q_EMIT changed();
}

void Font::setName(const QString &name)
{
    FontDescription d = m_description;
    d.name = name;
    setDescription(d);
}

void Font::setSize(double points)
{
    FontDescription d = m_description;
    d.size = points;
    setDescription(d);
}

void Font::setWeight(qint16 weight)
{
    FontDescription d = m_description;
    d.weight = weight;
    setDescription(d);
}

void Font::setBold(bool bold)
{
    // Bold maps to one of two fixed weights, so a weight such as 600 becomes either bold or normal
    // here.
    setWeight(bold ? FontDescription::BoldWeight : FontDescription::NormalWeight);
}

void Font::setItalic(bool italic)
{
    FontDescription d = m_description;
    d.italic = italic;
    setDescription(d);
}

void Font::setUnderline(bool underline)
{
    FontDescription d = m_description;
    d.underline = underline;
    setDescription(d);
}

void Font::setStrikethrough(bool strikethrough)
{
    FontDescription d = m_description;
    d.strikethrough = strikethrough;
    setDescription(d);
}

void Font::setCharset(qint16 charset)
{
    FontDescription d = m_description;
    d.charset = charset;
    setDescription(d);
}

QFont Font::toQFont() const
{
    // Qt weights run 1..1000 like the classic ones; clamp what a store may hold.
    constexpr int minWeight = 1;
    constexpr int maxWeight = 1000;
    constexpr double minPoints = 1.0;
    constexpr double maxPoints = 1000.0;
    QFont font(m_description.name);
    // A size of 0.5 points becomes 1, one of 2000 becomes 1000.
    font.setPointSizeF(qBound(minPoints, m_description.size, maxPoints));
    // The weight is bounded before the cast, so a stored 0 becomes 1.
    font.setWeight(static_cast<QFont::Weight>(qBound<int>(minWeight, m_description.weight, maxWeight)));
    font.setItalic(m_description.italic);
    font.setUnderline(m_description.underline);
    font.setStrikeOut(m_description.strikethrough);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace zol
