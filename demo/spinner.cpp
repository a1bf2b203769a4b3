// SPDX-License-Identifier: LGPL-2.1-or-later
#include "spinner.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace spinview {

Spinner::Spinner(int top, int bottom, QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
    setRange(-top, -bottom);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QScrollBar::valueChanged, this, [this](int value) { Q_EMIT spinValueChanged(-value); });
}

int Spinner::spinValue() const { return -value(); }

void Spinner::setSpinValue(int value) { setValue(-value); }

void Spinner::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    // Scroll bars draw no focus of their own; a spinner that the keys move
    // must show that it has it.
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect();
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

} // namespace spinview
