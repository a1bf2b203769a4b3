// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QWidget>

namespace spinview {

// The pack's price list: every product with its version and unit price, the
// volume-discount bands and the maker's contact lines. It is a fixed-size,
// white window whose whole content is visible at once, so that its image
// (QWidget::grab()) can be printed as it stands. It deletes itself when
// closed.
class PriceListWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PriceListWindow(QWidget *parent = nullptr);

private:
    QWidget *createProductTable();
    QWidget *createDiscountTable();
    QWidget *createDiscountSection();
    QWidget *createContactSection();
};

} // namespace spinview
