// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QScrollBar>

namespace spinview {

// A small vertical scroll bar used as a spinner whose top end holds the
// larger value: the up arrow raises the value, the down arrow lowers it.
// Qt's range holds the negated value, so the bar keeps every behaviour of
// a vertical scroll bar. It takes the focus on a click and by Tab, and
// then Up, Down, Page Up, Page Down, Home and End move it as its arrows
// and ends do; a focus frame shows when it has the focus.
class Spinner : public QScrollBar
{
    Q_OBJECT
public:
    // top is the value at the top end, bottom the one at the bottom end;
    // top is the larger.
    Spinner(int top, int bottom, QWidget *parent = nullptr);

    int spinValue() const;
    void setSpinValue(int value);

Q_SIGNALS:
    void spinValueChanged(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace spinview
