// SPDX-License-Identifier: LGPL-2.1-or-later
#include "orderwindow.h"

#include "dialogservice.h"
#include "orderpricing.h"
#include "pricelistwindow.h"
#include "printservice.h"
#include "products.h"
#include "ruledpanel.h"
#include "systemcolor.h"
#include "twips.h"
#include "windowplacement.h"
#include "windowtext.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionButton>

#include <algorithm>

namespace spinview {

namespace {

// The window's outer size is 8295 x 7230 twips; a fixed single border and a
// caption take 6 x 32 pixels of it at 96 dpi, as for the main window.
const QSize outerTwips(8295, 7230);
// The product page reaches 7395 twips down the client area (its panel is
// 6705 high at 690), which is more than the outer height above leaves; the
// window grows so that both pages, the totals included, show whole.
constexpr int pagesBottomTwips = 690 + 6705;

// Point sizes for the body text, the page titles, the seller's name, the quantity boxes and the
// totals.
constexpr double formPointSize = 9.0;
constexpr double titlePointSize = 10.5;
constexpr double sellerPointSize = 14.0;
constexpr double quantityPointSize = 9.0;
constexpr double totalsPointSize = 12.0;
// Pure blue, applied by addTotalLabel() to the charge and sum boxes.
const QColor totalsColor(0, 0, 255);

// The button strip and its static labels.
const QRect directionTwips(0, 0, 1185, 345);
// These rectangles are in the window's own twips, above the two pages.
const QRect printTwips(1200, 0, 1935, 345);
const QRect editionTwips(3300, 45, 2300, 270);
const QRect mediumTwips(5700, 45, 2445, 270);
const QRect sellerTwips(60, 360, 4800, 330);
const QRect deliveryTwips(5700, 390, 2445, 270);

// Both pages are placed in window twips: the customer page at 720 and the product page at 690.
const QRect customerPageTwips(30, 720, 8355, 7275);
const QRect productPageTwips(0, 690, 8235, 6705);

// The customer page. A caption ends a small gap before its entry.
constexpr int captionGapTwips = 60;
// Captions are 600 twips wide, or 960 for the two longer ones in the right column (entries at
// 4140).
constexpr int shortCaptionTwips = 600;
constexpr int longCaptionTwips = 960;
const QRect orderHeadingTwips(120, 90, 900, 330);
// Centred over the two frames below, which span 210 to 8025.
const QRect customerTitleTwips(3117, 90, 2000, 330);
const QRect countryTwips(780, 1680, 495, 345);
// With a right edge of 1170 and a width of 1020 the caption spans 150 to 1170, which ends 60 twips
// (the caption gap) before the first radio button at 1230.
constexpr int paymentCaptionRightTwips = 1170;
constexpr int paymentCaptionWidthTwips = 1020;
const QRect optCheckTwips(1230, 2910, 1200, 285);
const QRect optPostTwips(2520, 2910, 1500, 285);
// The payment frame ends at 3330 + 1725 = 5055, which leaves 75 twips before the notes frame at
// 5130.
const QRect paymentFrameTwips(210, 3330, 7815, 1725);
const QRect notesFrameTwips(210, 5130, 7815, 1215);
// Text inside the frames, below their titles; in frame coordinates.
const QRect paymentLeftTwips(150, 300, 3750, 1350);
const QRect paymentRightTwips(4050, 300, 3615, 1350);
const QRect notesTextTwips(150, 300, 7515, 855);

// caption holds the untranslated source text, which tr() translates where it is used; name is the
// entry's object name as a UTF-16 literal; twips is the entry's own rectangle; and captionTwips is
// the width of the caption to its left.
struct EntryPlace
{
    const char *caption;
    const char16_t *name;
    QRect twips;
    int captionTwips;
};

// The context "spinview::OrderWindow" must match this class's tr() context; otherwise
// tr(entry.caption) in buildCustomerPage() finds no translation.
const EntryPlace customerEntries[] = {
    { QT_TRANSLATE_NOOP("spinview::OrderWindow", "姓名："), u"txtName", QRect(780, 510, 2355, 345),
        shortCaptionTwips },
    { QT_TRANSLATE_NOOP("spinview::OrderWindow", "日期："), u"txtDate", QRect(5580, 510, 2415, 345),
        shortCaptionTwips },
    { QT_TRANSLATE_NOOP("spinview::OrderWindow", "公司："), u"Text1", QRect(780, 900, 7215, 345),
        shortCaptionTwips },
    { QT_TRANSLATE_NOOP("spinview::OrderWindow", "地址："), u"Text4", QRect(780, 1290, 7215, 345),
        shortCaptionTwips },
    { QT_TRANSLATE_NOOP("spinview::OrderWindow", "电话："), u"Text5", QRect(780, 2070, 2295, 345),
        shortCaptionTwips },
    { QT_TRANSLATE_NOOP("spinview::OrderWindow", "电子邮件："), u"Text7", QRect(4140, 2070, 3855, 345),
        longCaptionTwips },
    { QT_TRANSLATE_NOOP("spinview::OrderWindow", "传真："), u"Text8", QRect(780, 2460, 2295, 345),
        shortCaptionTwips },
    { QT_TRANSLATE_NOOP("spinview::OrderWindow", "网    址："), u"Text6", QRect(4140, 2460, 3855, 345),
        longCaptionTwips },
};

// The product page's table. Rows are placed by the tops of their quantity
// boxes; a row rule runs in the gap just above each box.
constexpr int tableLeftTwips = 60;
constexpr int tableTopTwips = 60;
constexpr int tableRightTwips = 8145;
constexpr int tableBottomTwips = 5895;
constexpr int headingRuleTwips = 540;
constexpr int rowRuleOffsetTwips = 15;
// Four inner vertical rules divide the table into five columns; the table's right edge closes the
// last one.
const int columnTwips[] = { 2280, 5610, 6390, 7200 };
constexpr int firstRowTopTwips = 570;
constexpr int secondRowTopTwips = 930;
// Rows 1 and later are spaced 330 twips apart, but the gap from row 0 (570) to row 1 (930) is 360.
constexpr int rowPitchTwips = 330;
constexpr int quantityLeftTwips = 6390;
const QSize quantityTwips(795, 315);
constexpr int cellPaddingTwips = 90;
// The amounts' column, counted from the left; and the air, in pixels, that
// an amount keeps from the rules or the border around it.
constexpr int amountColumn = 4;
// One pixel, applied on each side of an amount or the sum.
constexpr int textGap = 1;

// Below the table.
const QRect discountNoteTwips(60, 5985, 4440, 690);
// The charge and sum boxes start at 6390, the same x as the quantity boxes, so they sit under the
// last two columns.
const QRect chargeCaptionTwips(4560, 5985, 1770, 330);
const QRect chargeTwips(6390, 5985, 1755, 330);
const QRect sumCaptionTwips(4560, 6360, 1770, 330);
const QRect sumTwips(6390, 6360, 1755, 330);

// Row 0 starts at 570, row 1 at 930, row 2 at 930 + 330 = 1260, and so on.
int rowTopTwips(int row)
{
    return row == 0 ? firstRowTopTwips : secondRowTopTwips + (row - 1) * rowPitchTwips;
}

// The families are a fallback list, tried in order.
QFont fontOf(const QStringList &families, double pointSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

// A CJK face first, then other faces with Chinese glyphs in case the first is missing.
QStringList formFamilies()
{
    return { QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Micro Hei"),
        QStringLiteral("Noto Sans CJK SC") };
}

// Always bold, with a serif hint so that the system picks a serif face when none of the families
// is installed.
QFont timesFont(double pointSize)
{
    QFont font = fontOf({ QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                            QStringLiteral("DejaVu Serif") },
        pointSize, true);
    font.setStyleHint(QFont::Serif);
    return font;
}

// The text is split on newlines. The widest line, measured in the label's current font, is fitted
// to the contents width; for "ab\nlonger" that is "longer". widest starts empty, with an advance
// of 0, so the first non-empty line always replaces it.
QLabel *addLabel(QWidget *parent, const QString &text, const QString &name, const QRect &twips,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel *label = textLabel(parent, text, name);
    label->setAlignment(alignment);
    label->setGeometry(zol::twipsToPixels(parent, twips));
    // The places were laid out for the Chinese texts; a longer translation
    // gets a narrower or smaller font rather than being cut.
    const QFontMetrics metrics(label->font());
    QString widest;
    for (const QString &line : text.split(u'\n')) {
        if (metrics.horizontalAdvance(line) > metrics.horizontalAdvance(widest))
            widest = line;
    }
    label->setFont(fittingFont(label->font(), widest, label->contentsRect().width()));
    return label;
}

// Fits a button's text to the room its style gives it, as addLabel does.
void fitButtonText(QAbstractButton *button)
{
    // The option is filled from the button itself, so the room that subElementRect() reports
    // matches the way the style draws this button.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement contents = qobject_cast<QRadioButton *>(button) ? QStyle::SE_RadioButtonContents
                                                                             : QStyle::SE_PushButtonContents;
    const int room = button->style()->subElementRect(contents, &option, button).width();
    QString shown = button->text();
    // Mnemonic markers take no room when drawn: "&Next" is measured as "Next", and "A&&B" as
    // "A&B", because only an "&" not followed by another is removed.
    shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    // Fitting starts from the parent's font, not the button's current font, so that refitting in
    // flipPage() never shrinks the text further each time.
    button->setFont(fittingFont(button->parentWidget()->font(), shown, room));
}

// A caption that ends just left of its entry, on the entry's line.
QLabel *addCaption(
    QWidget *parent, const QString &text, const QString &name, const QRect &entryTwips, int widthTwips)
{
    // The caption ends 60 twips left of its entry. For txtName at 780 with a width of 600 it spans
    // 120 to 720.
    const QRect place(
        entryTwips.left() - captionGapTwips - widthTwips, entryTwips.top(), widthTwips, entryTwips.height());
    return addLabel(parent, text, name, place, Qt::AlignRight | Qt::AlignVCenter);
}

QLabel *addBoxedLabel(QWidget *parent, const QString &text, const QString &name, const QRect &twips)
{
    QLabel *label = addLabel(parent, text, name, twips, Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    return label;
}

// addLabel() fitted the text in the form font; the Times font set here replaces that font without
// refitting.
QLabel *addTotalLabel(QWidget *parent, const QString &text, const QString &name, const QRect &twips)
{
    QLabel *label = addBoxedLabel(parent, text, name, twips);
    label->setFont(timesFont(totalsPointSize));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, totalsColor);
    label->setPalette(palette);
    return label;
}

// Only a visible PriceListWindow counts; the first one found among the top-level widgets is
// returned. A hidden one yields null, and printPriceList() then builds its own.
PriceListWindow *openPriceList()
{
    // The main window keeps the price list a single instance.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *list = qobject_cast<PriceListWindow *>(window); list && list->isVisible())
            return list;
    }
    return nullptr;
}

// The resolution is stored in dots per metre, so that the printed image keeps the window's size:
// 96 dpi gives 96 / 0.0254 = 3779.5, stored as 3779.
QImage imageOf(QWidget *window)
{
    QImage image = window->grab().toImage();
    constexpr double metresPerInch = 0.0254;
    image.setDotsPerMeterX(int(window->logicalDpiX() / metresPerInch));
    image.setDotsPerMeterY(int(window->logicalDpiY() / metresPerInch));
    return image;
}

} // namespace

OrderWindow::OrderWindow(QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
{
    installTexts();
    setObjectName(QStringLiteral("Order"));
    // Closing destroys the window. The main window's QPointer then goes null, and the next menu
    // choice builds a new form with empty entries.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Brantor Vell产品订单"));
    // 宋体 9 pt, the classic face of Chinese forms, or the CJK face at hand.
    setFont(fontOf(formFamilies(), formPointSize, false));
    QPalette palette = this->palette();
    // Auto-fill is needed for the Menu system colour to actually be painted behind the widgets.
    palette.setColor(QPalette::Window, zol::resolveColor(zol::SystemColor::Menu));
    setPalette(palette);
    setAutoFillBackground(true);

    buildStrip();
    m_customerPage = buildCustomerPage();
    m_productPage = buildProductPage();
    // The form opens on the customer page; flipPage() swaps the two pages.
    m_productPage->hide();

    QSize client = fixedWindowClientSize(this, outerTwips);
    // If the frame takes 32 pixels of height as noted above, then at 96 dpi (15 twips a pixel) the
    // outer size leaves 7230 / 15 − 32 = 450 pixels. The pages need 7395 / 15 = 493 pixels, so the
    // height becomes 493.
    client.setHeight(std::max(client.height(), zol::twipsToPixelsY(this, pagesBottomTwips)));
    setFixedSize(client);
    centreOnPrimaryScreen(this);
}

void OrderWindow::buildStrip()
{
    m_direction = new QPushButton(tr("下一页(&N)"), this);
    m_direction->setObjectName(QStringLiteral("cmdDirection"));
    m_direction->setGeometry(zol::twipsToPixels(this, directionTwips));
    // Fitted now and again in flipPage() whenever the text changes.
    fitButtonText(m_direction);
    connect(m_direction, &QPushButton::clicked, this, &OrderWindow::flipPage);

    auto *print = new QPushButton(tr("打印订单(&P)"), this);
    print->setObjectName(QStringLiteral("cmdPrint"));
    print->setGeometry(zol::twipsToPixels(this, printTwips));
    connect(print, &QPushButton::clicked, this, &OrderWindow::printPriceList);

    addLabel(this, tr("Zerezivu 3.0 专业版"), QStringLiteral("lblEdition"), editionTwips);
    addLabel(this, tr("介质：CD-ROM 光盘"), QStringLiteral("lblMedium"), mediumTwips);
    addLabel(this, tr("发送：EMS 特快专递"), QStringLiteral("lblDelivery"), deliveryTwips);
    // addLabel() fitted the maker's name in the form font; it is fitted again here in the script
    // face that replaces it.
    QLabel *seller = addLabel(this, makerName(), QStringLiteral("lblSeller"), sellerTwips);
    QFont script = fontOf({ QStringLiteral("华文行楷"), QStringLiteral("STXingkai"), QStringLiteral("楷体"),
                              QStringLiteral("KaiTi"), QStringLiteral("AR PL UKai CN") },
        sellerPointSize, false);
    script.setStyleHint(QFont::Cursive);
    seller->setFont(fittingFont(script, seller->text(), seller->contentsRect().width()));
}

QWidget *OrderWindow::buildCustomerPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("picCustomer"));
    page->setAutoFillBackground(true);
    page->setGeometry(zol::twipsToPixels(this, customerPageTwips));

    QLabel *heading = addLabel(page, tr("订单："), QStringLiteral("lblOrder"), orderHeadingTwips);
    heading->setFont(fontOf(formFamilies(), titlePointSize, true));
    QLabel *title
        = addLabel(page, tr("用户信息"), QStringLiteral("lblCustomer"), customerTitleTwips, Qt::AlignCenter);
    title->setFont(fontOf(formFamilies(), titlePointSize, false));

    // Captions are numbered in table order, lblCaption0 to lblCaption7.
    int index = 0;
    for (const EntryPlace &entry : customerEntries) {
        const QString name = QString::fromUtf16(entry.name);
        addCaption(page, tr(entry.caption), QStringLiteral("lblCaption%1").arg(index++), entry.twips,
            entry.captionTwips);
        auto *box = new QLineEdit(page);
        box->setObjectName(name);
        // The entry and its caption come from the same rectangle, so each caption sits on its
        // entry's line.
        box->setGeometry(zol::twipsToPixels(page, entry.twips));
    }
    addCaption(page, tr("国家："), QStringLiteral("lblCountryCaption"), countryTwips, shortCaptionTwips);
    // The country is a fixed boxed label, not an entry, but it gets its caption from the same
    // helper as the entries.
    addBoxedLabel(page, tr("中国"), QStringLiteral("lblCountry"), countryTwips);

    addLabel(page, tr("汇款方式："), QStringLiteral("lblPayment"),
        QRect(paymentCaptionRightTwips - paymentCaptionWidthTwips, optCheckTwips.top(),
            paymentCaptionWidthTwips, optCheckTwips.height()),
        Qt::AlignRight | Qt::AlignVCenter);
    // The two radio buttons are siblings on the page, so Qt makes them mutually exclusive; neither
    // starts checked.
    auto *check = new QRadioButton(tr("银行电汇"), page);
    check->setObjectName(QStringLiteral("optCheck"));
    check->setGeometry(zol::twipsToPixels(page, optCheckTwips));
    fitButtonText(check);
    auto *post = new QRadioButton(tr("现金、支票"), page);
    post->setObjectName(QStringLiteral("optPost"));
    post->setGeometry(zol::twipsToPixels(page, optPostTwips));
    fitButtonText(post);

    buildPaymentFrame(page);
    buildNotesFrame(page);
    return page;
}

QWidget *OrderWindow::buildPaymentFrame(QWidget *page)
{
    auto *frame = new QGroupBox(tr("汇款与联系方式"), page);
    frame->setObjectName(QStringLiteral("fraCheck"));
    frame->setGeometry(zol::twipsToPixels(page, paymentFrameTwips));
    // The lines are joined into one multi-line label, whose widest line decides its font in
    // addLabel().
    const QStringList payment {
        tr("银行电汇："),
        tr("开户银行：林门市商业银行港湾支行"),
        tr("户　　名：%1").arg(makerName()),
        tr("账　　号：6222 0208 8866 0134"),
        tr("现金、支票：请寄往右列地址。"),
    };
    QStringList contact { tr("联系方式：") };
    // The contact column is the heading, the contact lines and the home page, in that order.
    contact.append(contactLines());
    contact.append(tr("主页：%1").arg(homePage().toString()));
    addLabel(frame, payment.join(u'\n'), QStringLiteral("lblPaymentDetails"), paymentLeftTwips,
        Qt::AlignLeft | Qt::AlignTop);
    addLabel(frame, contact.join(u'\n'), QStringLiteral("lblContactDetails"), paymentRightTwips,
        Qt::AlignLeft | Qt::AlignTop);
    return frame;
}

QWidget *OrderWindow::buildNotesFrame(QWidget *page)
{
    auto *frame = new QGroupBox(tr("注意:"), page);
    frame->setObjectName(QStringLiteral("fraNotes"));
    frame->setGeometry(zol::twipsToPixels(page, notesFrameTwips));
    const QStringList notes {
        tr("1. 请认真填写订单，尤其是电子邮件地址，我们将通过它与您联系。"),
        tr("2. 填好后请将订单传真或用电子邮件发送给我们，号码与地址见上方联系方式。"),
        tr("3. 确认您的身份并收到货款后，我们将在 24 小时内以特快专递寄出产品。"),
    };
    QLabel *text = addLabel(
        frame, notes.join(u'\n'), QStringLiteral("lblNotes"), notesTextTwips, Qt::AlignLeft | Qt::AlignTop);
    // Wrapping is turned on after addLabel() has already fitted the font to the widest unwrapped
    // line.
    text->setWordWrap(true);
    return frame;
}

RuledPanel *OrderWindow::buildProductPage()
{
    auto *page = new RuledPanel(this);
    // The rows place their amounts within the page's rules as they are built.
    m_productPage = page;
    page->setObjectName(QStringLiteral("picList"));
    page->setGeometry(zol::twipsToPixels(this, productPageTwips));

    QList<int> columns;
    for (int x : columnTwips)
        columns.append(zol::twipsToPixelsX(page, x));
    // The first rule runs under the headings at 540; each later row gets a rule 15 twips above its
    // top, for example 915 for row 1 and 1245 for row 2.
    QList<int> rows { zol::twipsToPixelsY(page, headingRuleTwips) };
    for (int row = 1; row < products().size(); ++row)
        rows.append(zol::twipsToPixelsY(page, rowTopTwips(row) - rowRuleOffsetTwips));
    // QRect(QPoint, QPoint) includes both corners, hence the −1: the frame spans 60 to 8144, a
    // width of 8145 − 60 = 8085.
    const QRect frame = zol::twipsToPixels(page,
        QRect(QPoint(tableLeftTwips, tableTopTwips), QPoint(tableRightTwips - 1, tableBottomTwips - 1)));
    page->setRules(frame, columns, rows);

    // Headings, centred between the rules of their columns.
    const QStringList headings { tr("产                 品"), tr("描                    述"), tr("版本"),
        tr("数量"), tr("金额(圆)") };
    const QStringList headingNames { QStringLiteral("lblHeadProduct"), QStringLiteral("lblHeadDescription"),
        QStringLiteral("lblHeadVersion"), QStringLiteral("lblHeadQuantity"),
        QStringLiteral("lblHeadAmount") };
    int left = tableLeftTwips;
    for (int index = 0; index < headings.size(); ++index) {
        // There are five headings but only four column rules, so the last heading reaches the
        // table's right edge. Every heading is 540 − 60 = 480 twips tall.
        const int right = index < int(std::size(columnTwips)) ? columnTwips[index] : tableRightTwips;
        QLabel *heading = addLabel(page, headings[index], headingNames[index],
            QRect(left, tableTopTwips, right - left, headingRuleTwips - tableTopTwips), Qt::AlignCenter);
        // Bold is applied to the fitted font, so the size chosen by addLabel() is kept.
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        left = right;
    }

    for (int row = 0; row < products().size(); ++row)
        buildProductRow(page, row);
    buildTotals(page);
    return page;
}

void OrderWindow::buildProductRow(RuledPanel *page, int row)
{
    const Product &product = products().at(row);
    // Object names count from 1: row 0 gets lblProduct1 and txtQuantity1.
    const int number = row + 1;
    const int top = rowTopTwips(row);
    // Each cell is inset 90 twips on each side and is as tall as a quantity box; the product cell
    // from 60 to 2280 becomes x 150, width 2040.
    const auto cell = [top](int left, int right) {
        return QRect(
            left + cellPaddingTwips, top, right - left - 2 * cellPaddingTwips, quantityTwips.height());
    };
    addLabel(
        page, product.name, QStringLiteral("lblProduct%1").arg(number), cell(tableLeftTwips, columnTwips[0]));
    addLabel(page, product.description, QStringLiteral("lblDescription%1").arg(number),
        cell(columnTwips[0], columnTwips[1]));
    addLabel(page, product.version, QStringLiteral("lblVersion%1").arg(number),
        cell(columnTwips[1], columnTwips[2]), Qt::AlignCenter);

    auto *quantity = new QLineEdit(QStringLiteral("0"), page);
    quantity->setObjectName(QStringLiteral("txtQuantity%1").arg(number));
    quantity->setAlignment(Qt::AlignCenter);
    quantity->setFont(timesFont(quantityPointSize));
    quantity->setGeometry(zol::twipsToPixels(page, QRect(QPoint(quantityLeftTwips, top), quantityTwips)));
    // Connected after the initial text, so that opening the form computes nothing.
    connect(quantity, &QLineEdit::textChanged, this, [this, row] { quantityChanged(row); });
    m_quantities.append(quantity);

    // Not placed in twips: showAmount() sizes and centres it whenever its text changes.
    QLabel *amount = textLabel(page, QString(), QStringLiteral("lblAmount%1").arg(number));
    amount->setAlignment(Qt::AlignCenter);
    m_amounts.append(amount);
    // The opening amount is the bare "0", not a formatted "0.00".
    showAmount(row, QStringLiteral("0"));
}

void OrderWindow::buildTotals(RuledPanel *page)
{
    QLabel *note
        = addLabel(page, tr("需要购买多套产品者，请与 %1 联系，我们将视数量另给折扣。").arg(makerName()),
            QStringLiteral("lblDiscountNote"), discountNoteTwips, Qt::AlignLeft | Qt::AlignTop);
    note->setWordWrap(true);
    addLabel(page, tr("费               用:"), QStringLiteral("lblChargeCaption"), chargeCaptionTwips,
        Qt::AlignRight | Qt::AlignVCenter);
    // The charge box is created showing "0", and nothing in this file changes it.
    addTotalLabel(page, QStringLiteral("0"), QStringLiteral("lblCharge"), chargeTwips);
    addLabel(page, tr("总               计:"), QStringLiteral("lblSumCaption"), sumCaptionTwips,
        Qt::AlignRight | Qt::AlignVCenter);
    // The sum starts empty and gets its first text on the first quantity change.
    m_sum = addTotalLabel(page, QString(), QStringLiteral("lblSum"), sumTwips);
}

void OrderWindow::showAmount(int row, const QString &text)
{
    // Column 4 is the fifth, the amount column.
    QLabel *amount = m_amounts.at(row);
    // Between the amount column's rules, with a pixel of air on either side;
    // a long amount gets a narrower or smaller font rather than run over a
    // rule.
    const QRect column = m_productPage->columnInterior(amountColumn).adjusted(textGap, 0, -textGap, 0);
    // The font is fitted from the page's font every time, so a shorter amount later gets the full
    // size back.
    amount->setFont(fittingFont(m_productPage->font(), text, column.width()));
    amount->setText(text);
    // The label is sized to its text before it is placed, so the centring below uses the real text
    // size.
    amount->adjustSize();
    // Sized to its text and centred in the amount column, on the row's line.
    const QRect line
        = zol::twipsToPixels(m_productPage, QRect(0, rowTopTwips(row), 0, quantityTwips.height()));
    QRect place(QPoint(), amount->size());
    // The line rectangle has zero width; only its vertical centre is used, together with the
    // column's horizontal centre.
    place.moveCenter(QPoint(column.center().x(), line.center().y()));
    amount->move(place.topLeft());
}

void OrderWindow::quantityChanged(int row)
{
    // Three steps, each on its own: a quantity that cannot be read counts as
    // 0, an amount that cannot be computed leaves the label as it was, and
    // the total is updated either way.
    const qint32 quantity = orderpricing::readQuantity(m_quantities.at(row)->text());
    // This fails only when calcAmount() does; the label then keeps its last amount.
    const zol::Result<QString> amount = orderpricing::amountText(products().at(row), quantity);
    if (amount)
        showAmount(row, amount.value());
    updateTotal();
}

void OrderWindow::updateTotal()
{
    QStringList texts;
    // The labels are read as they are shown, so every amount enters the sum already rounded to two
    // decimals.
    for (const QLabel *amount : std::as_const(m_amounts))
        texts.append(amount->text());
    const zol::Result<double> total = orderpricing::orderTotal(texts);
    // A total that is not finite leaves the sum showing its previous text.
    if (!total)
        return;
    const QString text = orderpricing::formatAmount(total.value());
    // The largest totals need a narrower or smaller font to show whole.
    const int room = m_sum->contentsRect().width() - 2 * textGap;
    m_sum->setFont(fittingFont(timesFont(totalsPointSize), text, room));
    m_sum->setText(text);
}

void OrderWindow::flipPage()
{
    // isVisibleTo(this) is used instead of isVisible(), so the toggle also works while the window
    // itself is hidden. The pages start in opposite states, so exactly one of them shows.
    m_customerPage->setVisible(!m_customerPage->isVisibleTo(this));
    m_productPage->setVisible(!m_productPage->isVisibleTo(this));
    // The button's text follows whichever page is now showing.
    m_direction->setText(m_customerPage->isVisibleTo(this) ? tr("下一页(&N)") : tr("上一页(&N)"));
    fitButtonText(m_direction);
}

void OrderWindow::printPriceList()
{
    QImage image;
    QString title;
    // An open list is grabbed as it is. Otherwise a temporary one is polished and sized without
    // being shown, grabbed, and destroyed at the end of its block.
    if (PriceListWindow *open = openPriceList()) {
        image = imageOf(open);
        title = open->windowTitle();
    } else {
        // Made for the printing only, and released after it.
        PriceListWindow made;
        made.ensurePolished();
        made.adjustSize();
        image = imageOf(&made);
        title = made.windowTitle();
    }
    const zol::PrintOutcome outcome = zol::PrintService::instance().printImage(image, title);
    // A printer error is the only outcome that shows a message; every other outcome is silent.
    if (outcome == zol::PrintOutcome::PrinterError) {
        zol::DialogService::instance().message({ tr("打印机错误，请检查打印机是否正确连接。"), tr("错误!"),
            zol::MessageIcon::Warning, zol::MessageButtons::Ok });
    }
}

} // namespace spinview
