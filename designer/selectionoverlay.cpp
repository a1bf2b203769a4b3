// SPDX-License-Identifier: LGPL-2.1-or-later
#include "selectionoverlay.h"

#include <QPainter>

namespace zoldesigner {

SelectionOverlay::SelectionOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("selectionFrame"));
    // Clicks pass through to the control underneath, and with no background only the frame is
    // painted.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void SelectionOverlay::surround(const QRect &area)
{
    // Grown by Margin on every side: a 100x20 area at (10,10) becomes 106x26 at (7,7), so the
    // frame sits outside the control.
    setGeometry(area.adjusted(-Margin, -Margin, Margin, Margin));
    // Raised so the frame is not hidden by siblings.
    raise();
    show();
}

void SelectionOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight), 1, Qt::DashLine);
    painter.setPen(pen);
    // Shrinking by one keeps the 1-pixel pen inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // Corner handles, as form designers draw them.
    constexpr int handle = 5;
    painter.setBrush(palette().color(QPalette::Highlight));
    for (const QPoint corner :
        { rect().topLeft(), rect().topRight(), rect().bottomLeft(), rect().bottomRight() })
        painter.drawRect(
            QRect(corner - QPoint(handle / 2, handle / 2), QSize(handle, handle)).intersected(rect()));
}

} // namespace zoldesigner
