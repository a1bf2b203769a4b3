// SPDX-License-Identifier: LGPL-2.1-or-later
#include "ruledpanel.h"

#include <QPainter>

namespace spinview {

namespace {

constexpr int frameWidth = 2;
constexpr int ruleWidth = 1;

} // namespace

RuledPanel::RuledPanel(QWidget *parent)
    : QWidget(parent)
{
    // Auto-fill paints the window colour before paintEvent() draws the rules over it.
    setAutoFillBackground(true);
}

void RuledPanel::setRules(const QRect &frame, const QList<int> &columns, const QList<int> &rows)
{
    m_frame = frame;
    m_columns = columns;
    m_rows = rows;
    update();
}

QRect RuledPanel::columnInterior(int column) const
{
    // With a frame from (0, 0) to (199, 99) and one separator at x 80, column 0 spans x 2 to 79
    // and column 1 x 81 to 197.
    const QRect inside = m_frame.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
    // There is one column more than separators; any other index gives an empty rectangle.
    if (column < 0 || column > m_columns.size())
        return {};
    const int left = column == 0 ? inside.left() : m_columns.at(column - 1) + ruleWidth;
    const int right = column == m_columns.size() ? inside.right() : m_columns.at(column) - 1;
    return QRect(QPoint(left, inside.top()), QPoint(right, inside.bottom()));
}

void RuledPanel::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Before setRules() the frame is empty and only the background shows.
    if (m_frame.isEmpty())
        return;
    QPainter painter(this);
    const QColor ink = palette().color(QPalette::WindowText);
    // Filled rectangles rather than pens: the lines land on exact pixels.
    for (int x : std::as_const(m_columns))
        painter.fillRect(QRect(x, m_frame.top(), ruleWidth, m_frame.height()), ink);
    for (int y : std::as_const(m_rows))
        painter.fillRect(QRect(m_frame.left(), y, m_frame.width(), ruleWidth), ink);
    const QRect &f = m_frame;
    painter.fillRect(QRect(f.left(), f.top(), f.width(), frameWidth), ink);
    // QRect's bottom() and right() are the last pixels inside, hence the + 1 that puts these two
    // bars flush with the frame's edge.
    painter.fillRect(QRect(f.left(), f.bottom() - frameWidth + 1, f.width(), frameWidth), ink);
    painter.fillRect(QRect(f.left(), f.top(), frameWidth, f.height()), ink);
    painter.fillRect(QRect(f.right() - frameWidth + 1, f.top(), frameWidth, f.height()), ink);
}

} // namespace spinview
