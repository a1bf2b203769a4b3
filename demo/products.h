// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace spinview {

// How a product's amount follows from the quantity ordered.
enum class Pricing {
    PerSet, // the whole pack: a price for the first set and one for each further set
    VolumeDiscount, // one component: its unit price with the volume-discount bands
};

// One entry of Brantor Vell's price list, as the price list, the catalogue
// and the order form show it.
struct Product
{
    QString name;
    QString description;
    QString version;
    Pricing pricing;
    qint32 unitPrice; // in 元; for the pack, the price of the first set
};

// A volume-discount band: each unit from firstUnit to lastUnit of one
// product costs pricePercent of its unit price. A lastUnit of 0 means "and
// every unit after".
struct DiscountBand
{
    qint32 firstUnit;
    qint32 lastUnit;
    int pricePercent;
};

// The pack bought as whole sets: the first set, every further set, and the
// most sets the form prices (larger orders are agreed with the maker).
inline constexpr qint32 firstSetPrice = 4500;
inline constexpr qint32 furtherSetPrice = 1500;
inline constexpr qint32 maximumPricedSets = 10;

// The products in order-form order: the pack first, then its components.
const QList<Product> &products();

// The components that the pack holds and the order form sells singly, in
// order-form order: every product after the pack.
const QList<Product> &components();

// How many components the pack holds, as every window and the help file
// state it.
int componentCount();

// The pack's name, which is also the caption of the catalogue menu item.
QString componentPackName();

// Volume-discount bands in ascending order of units; together they cover
// every unit from the first on.
const QList<DiscountBand> &discountBands();

// "第 1 份", "第 2–10 份", "第 51 份起": which units a band covers.
QString unitRangeText(const DiscountBand &band);

// "全价" or "单价的 50%": what each unit in a band costs.
QString bandPriceText(const DiscountBand &band);

// The maker as the side windows name it.
QString makerName();

// The maker's home page.
QUrl homePage();

// Address, telephone and e-mail, one line each.
QStringList contactLines();

} // namespace spinview
