// SPDX-License-Identifier: LGPL-2.1-or-later
#include "linklabel.h"

#include "browserservice.h"
#include "controlicon.h"

#include <QMouseEvent>

namespace zerezivu {

namespace {

constexpr int linkPointSize = 12;

} // namespace

// The text and the tooltip are both the address. The label is bold, underlined and blue at 12
// points, with a see-through background and a hand cursor, and is sized to fit its text.
LinkLabel::LinkLabel(const QUrl &address, QWidget *parent)
    : QLabel(address.toString(), parent)
    , m_address(address)
{
    QFont font(QStringLiteral("Times New Roman"), linkPointSize);
    font.setBold(true);
    font.setUnderline(true);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(palette);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(handCursor());
    setToolTip(address.toString());
    adjustSize();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // The base handler runs first. Only a left-button release inside the label opens the address,
    // so a press dragged off the label before release opens nothing.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    // The browser runs on its own; whether it started is not our concern.
    (void)zol::BrowserService::instance().open(m_address);
}

} // namespace zerezivu
