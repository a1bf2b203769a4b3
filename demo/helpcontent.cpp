// SPDX-License-Identifier: LGPL-2.1-or-later
#include "helpcontent.h"

#include "products.h"

#include <QCoreApplication>

namespace spinview::helpcontent {

namespace {

// The context of the help file's generated texts.
struct HelpContent
{
    // Gives these texts tr() under the HelpContent context without needing a QObject.
    Q_DECLARE_TR_FUNCTIONS(HelpContent)
};

const QString componentCountPlaceholder = QStringLiteral("@COMPONENT_COUNT@");
const QString volumeDiscountsPlaceholder = QStringLiteral("@VOLUME_DISCOUNTS@");

// Only the text is escaped, so tag must be a plain element name such as th or td.
QString cell(const QString &tag, const QString &text)
{
    return QStringLiteral("<%1>%2</%1>").arg(tag, text.toHtmlEscaped());
}

} // namespace

QString componentCountText() { return QString::number(componentCount()); }

QString volumeDiscountsHtml()
{
    // Produces, joined by newlines: an intro paragraph, a two-column table with one row per band
    // in discountBands() order, and a closing paragraph on set prices.
    QStringList lines;
    lines.append(
        HelpContent::tr("<p>同一控件一次订购多份时，逐份按下表计价：每一份按它所在的数量段的价格计算。</p>"));
    lines.append(QStringLiteral("<table border=\"1\" cellspacing=\"0\">"));
    lines.append(QStringLiteral("<tr>%1%2</tr>")
                     .arg(cell(QStringLiteral("th"), HelpContent::tr("同一控件")),
                         cell(QStringLiteral("th"), HelpContent::tr("每份价格"))));
    for (const DiscountBand &band : discountBands()) {
        lines.append(QStringLiteral("<tr>%1%2</tr>")
                         .arg(cell(QStringLiteral("td"), unitRangeText(band)),
                             cell(QStringLiteral("td"), bandPriceText(band))));
    }
    lines.append(QStringLiteral("</table>"));
    // The pack name is escaped because it lands inside HTML; the three numbers come from the price
    // constants.
    lines.append(HelpContent::tr("<p>%1按套计价：第一套 %2 元，其后每套 %3 元；超过 %4 套请与我们联系。</p>")
                     .arg(componentPackName().toHtmlEscaped(), QString::number(firstSetPrice),
                         QString::number(furtherSetPrice), QString::number(maximumPricedSets)));
    return lines.join(u'\n');
}

QString fillTemplate(const QString &text, QStringList *missing)
{
    const struct
    {
        QString placeholder;
        QString replacement;
    } parts[] = {
        { componentCountPlaceholder, componentCountText() },
        { volumeDiscountsPlaceholder, volumeDiscountsHtml() },
    };
    // Each placeholder that is missing from the text is recorded when missing is non-null;
    // otherwise every occurrence of it is replaced. Both replacements are built even when unused.
    // A text with neither placeholder comes back unchanged, with two entries added.
    QString filled = text;
    for (const auto &part : parts) {
        if (!filled.contains(part.placeholder)) {
            if (missing)
                missing->append(part.placeholder);
            continue;
        }
        filled.replace(part.placeholder, part.replacement);
    }
    return filled;
}

} // namespace spinview::helpcontent
