// SPDX-License-Identifier: LGPL-2.1-or-later
#include "fontmeasures.h"

#include <cmath>
#include <limits>

namespace zol {

// Measures one font lazily and keeps each result: the line height in an optional, and the advances
// of codes below 128 in a NaN-filled table. Characters beyond the table are measured again at
// every call.
FontMeasures::FontMeasures(const QFont &font)
    : m_metrics(font)
{
    m_advances.fill(std::numeric_limits<double>::quiet_NaN());
}

double FontMeasures::lineHeight()
{
    if (!m_lineHeight)
        m_lineHeight = m_metrics.height();
    return *m_lineHeight;
}

double FontMeasures::advance(QChar character)
{
    const char16_t code = character.unicode();
    if (code >= m_advances.size())
        return m_metrics.horizontalAdvance(character);
    double &known = m_advances[code];
    if (std::isnan(known))
        known = m_metrics.horizontalAdvance(character);
    return known;
}

} // namespace zol
