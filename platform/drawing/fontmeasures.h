// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QFontMetricsF>

#include <array>
#include <optional>

namespace zol {

// The measures of one font a surface asks for at every repaint and every
// roll tick: its line height and the advances of the ASCII characters the
// cells show (digits, signs, points). Measuring means shaping text, so
// each is measured once; surfaces of the same font share one set.
class FontMeasures
{
public:
    explicit FontMeasures(const QFont &font);

    const QFontMetricsF &metrics() const { return m_metrics; }
    double lineHeight();
    double advance(QChar character);

private:
    QFontMetricsF m_metrics;
    std::optional<double> m_lineHeight;
    // NaN until measured.
    std::array<double, 128> m_advances;
};

} // namespace zol
