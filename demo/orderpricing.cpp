// SPDX-License-Identifier: LGPL-2.1-or-later
#include "orderpricing.h"

#include "variant.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace spinview::orderpricing {

namespace {

constexpr int amountDecimals = 2;
constexpr double percent = 100.0;

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Moves past a run of ASCII digits and tells how many there were.
qsizetype skipDigits(QStringView text, qsizetype &position)
{
    const qsizetype start = position;
    while (position < text.size() && isAsciiDigit(text[position]))
        ++position;
    return position - start;
}

bool isSign(QChar c) { return c == u'+' || c == u'-'; }

} // namespace

double leadingNumber(QStringView text)
{
    qsizetype position = 0;
    while (position < text.size() && text[position].isSpace())
        ++position;
    const qsizetype start = position;
    if (position < text.size() && isSign(text[position]))
        ++position;
    qsizetype digits = skipDigits(text, position);
    if (position < text.size() && text[position] == u'.') {
        ++position;
        digits += skipDigits(text, position);
    }
    if (digits == 0)
        return 0.0;
    // An exponent counts only when digits follow it: "2e" reads 2.
    if (position < text.size() && (text[position] == u'e' || text[position] == u'E')) {
        qsizetype exponent = position + 1;
        if (exponent < text.size() && isSign(text[exponent]))
            ++exponent;
        if (skipDigits(text, exponent) > 0)
            position = exponent;
    }
    // The token is well formed, so a failed conversion can only be an
    // overflow (an infinity) or an underflow (zero), which is what it reads.
    return QLocale::c().toDouble(text.mid(start, position - start));
}

qint32 readQuantity(QStringView text)
{
    return zol::Variant::fromDouble(leadingNumber(text)).toInt32().valueOr(0);
}

zol::Result<float> calcAmount(qint32 quantity, qint32 unitPrice)
{
    if (quantity <= 1) {
        const qint64 product = qint64(quantity) * unitPrice;
        if (product < std::numeric_limits<qint32>::min() || product > std::numeric_limits<qint32>::max())
            return zol::DispError::overflow();
        return float(product);
    }
    // Each band adds its share of the unit price per unit on top of what the
    // units of the bands before it cost; the shares are whole percentages, so
    // the running base (1, 5.5, 9.5, ...) is exact in double.
    int basePercent = 0;
    for (const DiscountBand &band : discountBands()) {
        if (band.lastUnit == 0 || quantity <= band.lastUnit) {
            const double base = basePercent / percent;
            const double share = band.pricePercent / percent;
            return float(base * unitPrice + share * unitPrice * double(quantity - (band.firstUnit - 1)));
        }
        basePercent += band.pricePercent * (band.lastUnit - band.firstUnit + 1);
    }
    // Not reached while the last band is open-ended.
    return zol::DispError::overflow();
}

QString formatAmount(double amount)
{
    QString text = QString::number(amount, 'f', amountDecimals);
    // A negative amount that rounds to zero shows as zero, not "-0.00".
    if (text.startsWith(u'-') && QLocale::c().toDouble(text) == 0.0)
        text.remove(0, 1);
    return text;
}

zol::Result<QString> amountText(const Product &product, qint32 quantity)
{
    if (product.pricing == Pricing::PerSet) {
        if (quantity <= 0)
            return formatAmount(0.0);
        if (quantity > maximumPricedSets)
            return QStringLiteral("0");
        return formatAmount(double(product.unitPrice) + double(furtherSetPrice) * (quantity - 1));
    }
    const zol::Result<float> amount = calcAmount(quantity, product.unitPrice);
    if (!amount)
        return amount.error();
    return formatAmount(double(amount.value()));
}

zol::Result<double> orderTotal(const QStringList &amountTexts)
{
    double total = 0.0;
    for (const QString &text : amountTexts)
        total += leadingNumber(text);
    if (!std::isfinite(total))
        return zol::DispError::overflow();
    return total;
}

} // namespace spinview::orderpricing
