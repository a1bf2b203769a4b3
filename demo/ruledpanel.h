// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

namespace spinview {

// A borderless panel in the window's colour with the rules of a table drawn
// on it: an outer frame two pixels wide, and one-pixel lines down at the
// column separators and across at the row separators. The cells are child
// widgets placed by the owner.
class RuledPanel : public QWidget
{
    Q_OBJECT
public:
    explicit RuledPanel(QWidget *parent = nullptr);

    // All in pixels of the panel: the outer frame, the x of each column
    // separator and the y of each row separator.
    void setRules(const QRect &frame, const QList<int> &columns, const QList<int> &rows);

    // The room inside the frame between the rules on either side of a column
    // (0 is the leftmost), the lines themselves left out: what a cell's
    // content may fill without touching a rule.
    QRect columnInterior(int column) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect m_frame;
    QList<int> m_columns;
    QList<int> m_rows;
};

} // namespace spinview
