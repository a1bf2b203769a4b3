// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QWidget>

class QLabel;

namespace spinview {

// The component pack at a glance: a short introduction, every component with
// its description, the maker's contact lines and a link to the home page
// (label "lblWebSite") that opens in the system's browser. A fixed-size
// window that deletes itself when closed.
class CatalogWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CatalogWindow(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createProductGrid();
    QWidget *createContactSection();

    QLabel *m_webSite = nullptr;
};

} // namespace spinview
