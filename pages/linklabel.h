// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QLabel>
#include <QUrl>

namespace zerezivu {

// A label that opens its address in the system's browser when clicked.
// A browser that cannot start is ignored.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    LinkLabel(const QUrl &address, QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QUrl m_address;
};

} // namespace zerezivu
