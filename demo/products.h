#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace spinview {

// One component of Brantor Vell's component pack, as the price list, the
// catalogue and the order form show it.
struct Product
{
    QString name;
    QString description;
    QString version;
    double unitPrice; // in 元
};

// A volume-discount band: orders of minimumQuantity up to maximumQuantity
// pieces of one product get percent off. A maximumQuantity of 0 means "and
// more".
struct DiscountBand
{
    int minimumQuantity;
    int maximumQuantity;
    int percent;
};

// The pack's 16 products in catalogue order; the order form has one row each.
const QList<Product> &products();

// The pack's name, which is also the caption of the catalogue menu item.
QString componentPackName();

// Volume-discount bands in ascending order of quantity.
const QList<DiscountBand> &discountBands();

// The discount in percent for an order of quantity pieces (0 below one piece).
int discountPercent(int quantity);

// "1", "2–4", ..., "100 以上": how a band reads in a table.
QString quantityRangeText(const DiscountBand &band);

// An amount in 元 as the price list shows it: two decimals, always a point.
QString formatPrice(double amount);

// The maker as the side windows name it.
QString makerName();

// The maker's home page.
QUrl homePage();

// Address, telephone and e-mail, one line each.
QStringList contactLines();

} // namespace spinview
