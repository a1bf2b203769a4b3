// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pricelistwindow.h"

#include "windowtext.h"

#include "orderpricing.h"
#include "products.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace spinview {

namespace {

// Spacings and minimum widths are in pixels, the two font sizes in points.
constexpr int windowMargin = 24;
constexpr int sectionSpacing = 16;
constexpr int columnSpacing = 28;
constexpr int lineSpacing = 4;
constexpr int titlePointSize = 16;
constexpr int headingPointSize = 11;
// Minimum widths keep these columns from shrinking to their text; the discount table gives both
// its columns the same one.
constexpr int nameColumnMinimumWidth = 210;
constexpr int priceColumnMinimumWidth = 90;
constexpr int discountColumnMinimumWidth = 80;

// The tables are grids of labels without spacing; each cell draws its own
// right and bottom rule and the frame draws the outer box, so every line is
// one pixel wide. Properties on the cells select their look.
const QString tableStyle = QStringLiteral(
    "QFrame#%1 { border: 1px solid #404040; background: white; }"
    "QLabel { padding: 3px 10px; color: black; border-color: #b8b8b8; border-style: solid;"
    " border-width: 0px 1px 1px 0px; }"
    "QLabel[head=\"true\"] { font-weight: bold; background: #dfe7f1; border-bottom-color: #404040; }"
    "QLabel[shade=\"true\"] { background: #f4f6f9; }"
    "QLabel[lastColumn=\"true\"] { border-right-width: 0px; }"
    "QLabel[lastRow=\"true\"] { border-bottom-width: 0px; }");

// A frame for a ruled table and its grid; the caller fills the grid with
// cell() and then calls finishTable() so the style sees the cell properties.
QGridLayout *createTableGrid(QFrame *frame)
{
    // The frame draws no box of its own: the style sheet's border on the frame does, and the
    // one-pixel contents margins keep the cells inside that border.
    frame->setFrameShape(QFrame::NoFrame);
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(1, 1, 1, 1);
    // With no spacing the cells touch, so each cell's right and bottom rule is the only line
    // between it and its neighbour.
    grid->setSpacing(0);
    return grid;
}

QLabel *cell(
    QGridLayout *grid, int row, int column, const QString &text, const QString &name, Qt::Alignment alignment)
{
    // The cell belongs to the frame that holds the grid; vertical centring is always added so the
    // cells of one row line up.
    auto *label = textLabel(grid->parentWidget(), text, name);
    label->setAlignment(alignment | Qt::AlignVCenter);
    grid->addWidget(label, row, column);
    return label;
}

// Row 0 is the heading; every other data row is shaded so the eye can follow a row.
void finishTable(QFrame *frame, QGridLayout *grid)
{
    // Runs once the grid is full, since only then do rowCount() and columnCount() mark the last
    // row and column: with 16 products, row 16 drops its bottom rule and column 3 its right rule,
    // where the frame's border lies.
    for (int index = 0; index < grid->count(); ++index) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // Every item must be a widget added through cell(); a spacer or nested layout has no
        // widget.
        QWidget *label = grid->itemAt(index)->widget();
        label->setProperty("head", row == 0);
        // Even data rows, 2, 4, 6 and so on, are shaded; row 1 under the heading stays white.
        label->setProperty("shade", row > 0 && row % 2 == 0);
        label->setProperty("lastColumn", column == grid->columnCount() - 1);
        label->setProperty("lastRow", row == grid->rowCount() - 1);
    }
    // The style sheet is set after the properties so its selectors match their values; the frame's
    // object name fills %1 and limits the outer border to that frame, so each table needs its own
    // object name.
    frame->setStyleSheet(tableStyle.arg(frame->objectName()));
}

} // namespace

PriceListWindow::PriceListWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    installTexts();
    setObjectName(QStringLiteral("List"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Brantor Vell 价格列表"));

    // White like paper, since the window's image is what gets printed.
    usePaperLook(this);

    // The title uses componentPackName(), the same name that heads the first data row of the
    // product table.
    auto *title = textLabel(this, tr("%1 价格列表").arg(componentPackName()), QStringLiteral("lblTitle"));
    title->setFont(scaledFont(this, titlePointSize, true));

    auto *subtitle
        = textLabel(this, tr("单价均为每份开发授权的价格，以人民币元计。"), QStringLiteral("lblSubtitle"));

    // The discount section sits at the top and the contact lines at the bottom; the stretch
    // between them takes whatever height the left column needs beyond theirs.
    auto *rightColumn = new QVBoxLayout;
    rightColumn->setSpacing(sectionSpacing);
    rightColumn->addWidget(createDiscountSection());
    rightColumn->addStretch();
    rightColumn->addWidget(createContactSection());

    auto *leftColumn = new QVBoxLayout;
    leftColumn->setSpacing(lineSpacing);
    leftColumn->addWidget(createProductTable());
    // The note explains the asterisk that createProductTable() puts after the pack's price, taking
    // the count and set prices from products.h: with the shown values it names 15 components, a
    // first set at 4500, further sets at 1500 and a limit of 10 sets.
    leftColumn->addWidget(textLabel(this,
        tr("* %1（全部 %2 种控件）按套计价：\n   第一套 %3 元，其后每套 %4 元；超过 %5 套请与我们联系。")
            .arg(componentPackName(), QString::number(componentCount()),
                orderpricing::formatAmount(firstSetPrice), orderpricing::formatAmount(furtherSetPrice),
                QString::number(maximumPricedSets)),
        QStringLiteral("lblSetNote")));
    // Keeps the table and note at the top when the right column is the taller.
    leftColumn->addStretch();

    auto *body = new QHBoxLayout;
    body->setSpacing(columnSpacing);
    body->addLayout(leftColumn);
    body->addLayout(rightColumn);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(windowMargin, windowMargin, windowMargin, windowMargin);
    page->setSpacing(lineSpacing);
    page->addWidget(title);
    page->addWidget(subtitle);
    // The layout already puts lineSpacing between items, so adding the difference makes the gap
    // above the body 4 + 12 = 16 pixels, the same as sectionSpacing.
    page->addSpacing(sectionSpacing - lineSpacing);
    page->addLayout(body);
    // The window takes exactly the size its content needs and keeps it, so
    // nothing is ever clipped or scrolled away.
    page->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget *PriceListWindow::createProductTable()
{
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("productTable"));
    QGridLayout *grid = createTableGrid(frame);

    enum Column { NumberColumn, NameColumn, VersionColumn, PriceColumn };
    cell(grid, 0, NumberColumn, tr("序号"), QStringLiteral("hdrNumber"), Qt::AlignHCenter);
    cell(grid, 0, NameColumn, tr("控件名称"), QStringLiteral("hdrName"), Qt::AlignLeft);
    cell(grid, 0, VersionColumn, tr("版本"), QStringLiteral("hdrVersion"), Qt::AlignHCenter);
    cell(grid, 0, PriceColumn, tr("单价（元）"), QStringLiteral("hdrPrice"), Qt::AlignRight);

    // Product i goes to row i + 1 below the heading and shows i + 1 as its number, while object
    // names keep the index from 0: the pack is row 1, number 1, lblName0.
    const QList<Product> &list = products();
    for (int index = 0; index < list.size(); ++index) {
        const Product &product = list.at(index);
        const int row = index + 1;
        cell(grid, row, NumberColumn, QString::number(row), QStringLiteral("lblNumber%1").arg(index),
            Qt::AlignHCenter);
        cell(grid, row, NameColumn, product.name, QStringLiteral("lblName%1").arg(index), Qt::AlignLeft);
        cell(grid, row, VersionColumn, product.version, QStringLiteral("lblVersion%1").arg(index),
            Qt::AlignHCenter);
        // The pack's price is that of its first set; the note under the table gives the rest.
        const QString price = orderpricing::formatAmount(product.unitPrice)
            + (product.pricing == Pricing::PerSet ? QStringLiteral(" *") : QString());
        cell(grid, row, PriceColumn, price, QStringLiteral("lblPrice%1").arg(index), Qt::AlignRight);
    }
    grid->setColumnMinimumWidth(NameColumn, nameColumnMinimumWidth);
    grid->setColumnMinimumWidth(PriceColumn, priceColumnMinimumWidth);
    finishTable(frame, grid);
    return frame;
}

QWidget *PriceListWindow::createDiscountTable()
{
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("discountTable"));
    QGridLayout *grid = createTableGrid(frame);

    enum Column { QuantityColumn, DiscountColumn };
    cell(grid, 0, QuantityColumn, tr("同一控件"), QStringLiteral("hdrQuantity"), Qt::AlignHCenter);
    cell(grid, 0, DiscountColumn, tr("每份价格"), QStringLiteral("hdrDiscount"), Qt::AlignHCenter);

    const QList<DiscountBand> &bands = discountBands();
    // Each band fills one row with its range and price text: band {2, 10, 50} says units 2 to 10
    // each cost half the unit price.
    for (int index = 0; index < bands.size(); ++index) {
        const DiscountBand &band = bands.at(index);
        cell(grid, index + 1, QuantityColumn, unitRangeText(band), QStringLiteral("lblQuantity%1").arg(index),
            Qt::AlignHCenter);
        cell(grid, index + 1, DiscountColumn, bandPriceText(band), QStringLiteral("lblDiscount%1").arg(index),
            Qt::AlignHCenter);
    }
    grid->setColumnMinimumWidth(QuantityColumn, discountColumnMinimumWidth);
    grid->setColumnMinimumWidth(DiscountColumn, discountColumnMinimumWidth);
    finishTable(frame, grid);
    return frame;
}

QWidget *PriceListWindow::createDiscountSection()
{
    auto *section = new QWidget(this);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(lineSpacing);

    auto *heading = textLabel(section, tr("批量优惠"), QStringLiteral("lblDiscountTitle"));
    heading->setFont(scaledFont(this, headingPointSize, true));
    auto *note = textLabel(
        section, tr("同一控件一次订购多份时，\n逐份按下表计价："), QStringLiteral("lblDiscountNote"));

    layout->addWidget(heading);
    layout->addWidget(note);
    layout->addSpacing(lineSpacing);
    // Left alignment keeps the table at its size hint instead of stretching it across the section
    // when the heading or note is wider.
    layout->addWidget(createDiscountTable(), 0, Qt::AlignLeft);
    return section;
}

QWidget *PriceListWindow::createContactSection()
{
    QStringList lines = contactLines();
    lines.append(tr("网址：%1").arg(homePage().toString()));
    // The qualified call reaches the free function in spinview, not this member of the same name,
    // which would call itself.
    return spinview::createContactSection(this, lines);
}

} // namespace spinview
