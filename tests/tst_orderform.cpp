// SPDX-License-Identifier: LGPL-2.1-or-later
#include "dialogservice.h"
#include "orderpricing.h"
#include "orderwindow.h"
#include "pricelistwindow.h"
#include "printservice.h"
#include "products.h"
#include "ruledpanel.h"
#include "scripteddialogservice.h"
#include "systemcolor.h"
#include "twips.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <limits>

using namespace zol;
using namespace spinview;

namespace {

// The 32-bit limits that a quantity and an integer product must fit.
constexpr qint32 int32Max = std::numeric_limits<qint32>::max();
constexpr qint32 int32Min = std::numeric_limits<qint32>::min();

// Records every page it is asked to print and answers as told.
class RecordingPrintService : public PrintService
{
public:
    // Stores the page and its document name, then reports whatever outcome the test set, without
    // touching a printer.
    PrintOutcome printImage(const QImage &image, const QString &documentName) override
    {
        images.append(image);
        documentNames.append(documentName);
        return outcome;
    }

    // Printed by default; tests set PrinterError or Failed to drive the form's error paths.
    PrintOutcome outcome = PrintOutcome::Printed;
    QList<QImage> images;
    QStringList documentNames;
};

// A volume-discount row priced at unitPrice, for pricing tests that work apart from the product
// list.
Product component(qint32 unitPrice)
{
    return { QStringLiteral("component"), {}, {}, Pricing::VolumeDiscount, unitPrice };
}

// The most negative quantity whose integer product with the unit price
// still fits 32 bits: the smallest amount a row can show.
qint32 smallestComputableQuantity(qint32 unitPrice) { return qint32(qint64(int32Min) / unitPrice); }

// Sixteen quantity texts: every row at its largest amount, or at its
// smallest. The pack's largest is the most sets the form prices.
QStringList extremeQuantities(bool largest)
{
    QStringList quantities;
    for (const Product &product : products()) {
        // Rows priced per set take maximumPricedSets or zero; every other row takes the 32-bit top
        // or its smallest computable quantity.
        qint32 quantity = 0;
        if (product.pricing == Pricing::PerSet)
            quantity = largest ? maximumPricedSets : 0;
        else
            quantity = largest ? int32Max : smallestComputableQuantity(product.unitPrice);
        // One text per product, in product order, so index i fills row i + 1.
        quantities.append(QString::number(quantity));
    }
    return quantities;
}

// Counts the open price list windows among the top-level widgets, so the printing tests can see
// whether one was left behind.
int priceListWindows()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += qobject_cast<PriceListWindow *>(window) ? 1 : 0;
    return count;
}

} // namespace

class TestOrderForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // Pricing, apart from the window.
    void volumeDiscount_data();
    void volumeDiscount();
    void integerProductOutOfRangeFails();
    void pricePerSet_data();
    void pricePerSet();
    void readQuantity_data();
    void readQuantity();
    void formatAmount_data();
    void formatAmount();
    void amountsIgnoreTheLocale();
    void total_data();
    void total();
    void widestAmountAndTotal();

    // The window.
    void opensEmpty();
    void placesInTwips_data();
    void placesInTwips();
    void nothingOverlapsOrIsCutOff();
    void tableIsRuled();
    void typedQuantitiesAreTotalled();
    void negativeRowAndRowShowingZero();
    void amountsFitTheirColumn_data();
    void amountsFitTheirColumn();
    void totalsFitTheirLabel_data();
    void totalsFitTheirLabel();
    void amountThatCannotBeComputedKeepsItsLabel();
    void flippingTwiceReturnsToTheCustomerPage();
    void closingReleasesTheForm();

    // Printing.
    void printsPriceListMadeForThePrinting();
    void printsOpenPriceList();
    void printerErrorShowsMessage();
    void otherPrintFailureIsSilent();
    void systemPrinterWithoutDefaultPrinterIsPrinterError();

private:
    // Quantity boxes are found by name, txtQuantity1 to txtQuantity16.
    QLineEdit *quantity(int row) const
    {
        return m_form->findChild<QLineEdit *>(QStringLiteral("txtQuantity%1").arg(row));
    }
    // The label is dereferenced at once, so the row must exist.
    QString amount(int row) const
    {
        return m_form->findChild<QLabel *>(QStringLiteral("lblAmount%1").arg(row))->text();
    }
    QString sum() const { return m_form->findChild<QLabel *>(QStringLiteral("lblSum"))->text(); }
    // Replaces a box's text key by key, as a user would.
    static void type(QLineEdit *box, const QString &text)
    {
        // Selecting all and pressing Delete clears the box. Each typed key then changes the text,
        // so the form sees every intermediate value as well as the last one.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // Each scoped wrapper is built from the service declared just before it. Cleanup resets the
    // wrapper first, so it never outlives that service.
    std::unique_ptr<ScriptedDialogService> m_dialogs;
    std::unique_ptr<ScopedDialogService> m_scopedDialogs;
    std::unique_ptr<RecordingPrintService> m_printer;
    std::unique_ptr<ScopedPrintService> m_scopedPrinter;
    // A QPointer, because the window deletes itself on close. It reads null afterwards, and
    // deleting null in cleanup does nothing.
    QPointer<OrderWindow> m_form;
};

void TestOrderForm::init()
{
    // The recording printer and the scripted dialogs are put in place before the window is made,
    // and cleanup takes them down in reverse order.
    m_dialogs = std::make_unique<ScriptedDialogService>();
    m_scopedDialogs = std::make_unique<ScopedDialogService>(*m_dialogs);
    m_printer = std::make_unique<RecordingPrintService>();
    m_scopedPrinter = std::make_unique<ScopedPrintService>(*m_printer);
    m_form = new OrderWindow;
    m_form->show();
}

void TestOrderForm::cleanup()
{
    delete m_form;
    m_scopedPrinter.reset();
    m_printer.reset();
    m_scopedDialogs.reset();
    m_dialogs.reset();
}

void TestOrderForm::volumeDiscount_data()
{
    QTest::addColumn<qint32>("quantity");
    QTest::addColumn<qint32>("unitPrice");
    QTest::addColumn<QString>("shown");

    // The price falls in bands. Traced at 200: the first unit costs 200, units 2 to 10 cost half
    // that, and units 11 to 20 cost two fifths, so 12 units cost 200 + 9 × 100 + 2 × 80 = 1260.
    QTest::newRow("1 of 200") << 1 << 200 << QStringLiteral("200.00");
    QTest::newRow("2 of 200") << 2 << 200 << QStringLiteral("300.00");
    QTest::newRow("12 of 200") << 12 << 200 << QStringLiteral("1260.00");
    QTest::newRow("51 of 1400") << 51 << 1400 << QStringLiteral("22540.00");
    QTest::newRow("0 of 350") << 0 << 350 << QStringLiteral("0.00");
    // Negative quantities are priced at the full unit price: -3 × 350 = -1050.
    QTest::newRow("-3 of 350") << -3 << 350 << QStringLiteral("-1050.00");
    // Every band border for one price: each band starts where the one
    // before it ends.
    QTest::newRow("border 1") << 1 << 350 << QStringLiteral("350.00");
    // At 350 the bands are 350 for the first unit, then 175 each up to 10, 140 to 20, 105 to 30,
    // 70 to 40, 52.50 to 50, and 35 beyond. So 10 gives 350 + 9 × 175 = 1925, and 11 adds 140 to
    // make 2065.
    QTest::newRow("border 2") << 2 << 350 << QStringLiteral("525.00");
    QTest::newRow("border 10") << 10 << 350 << QStringLiteral("1925.00");
    QTest::newRow("border 11") << 11 << 350 << QStringLiteral("2065.00");
    QTest::newRow("border 20") << 20 << 350 << QStringLiteral("3325.00");
    QTest::newRow("border 21") << 21 << 350 << QStringLiteral("3430.00");
    QTest::newRow("border 30") << 30 << 350 << QStringLiteral("4375.00");
    QTest::newRow("border 31") << 31 << 350 << QStringLiteral("4445.00");
    QTest::newRow("border 40") << 40 << 350 << QStringLiteral("5075.00");
    QTest::newRow("border 41") << 41 << 350 << QStringLiteral("5127.50");
    QTest::newRow("border 50") << 50 << 350 << QStringLiteral("5600.00");
    QTest::newRow("border 51") << 51 << 350 << QStringLiteral("5635.00");
    // Large amounts keep only a 32-bit float's seven digits or so:
    // 35003885 and 300647725980 exactly.
    QTest::newRow("float rounding") << 1000001 << 350 << QStringLiteral("35003884.00");
    QTest::newRow("largest quantity") << int32Max << 1400 << QStringLiteral("300647710720.00");
    // int32Min × 1 is the one product at the very bottom of the 32-bit range, and it still fits.
    QTest::newRow("smallest product") << int32Min << 1 << QStringLiteral("-2147483648.00");
}

void TestOrderForm::volumeDiscount()
{
    QFETCH(qint32, quantity);
    QFETCH(qint32, unitPrice);
    QFETCH(QString, shown);
    const Result<QString> text = orderpricing::amountText(component(unitPrice), quantity);
    QVERIFY(text);
    QCOMPARE(text.value(), shown);
}

void TestOrderForm::integerProductOutOfRangeFails()
{
    // -10000000 × 350 = -3.5e9, which is below the 32-bit minimum, so the amount fails with
    // Overflow.
    const Result<float> amount = orderpricing::calcAmount(-10000000, 350);
    QVERIFY(!amount);
    QCOMPARE(amount.error().code, ErrorCode::Overflow);
    // int32Min × 1400 is far out of range as well, and amountText passes the failure on.
    QVERIFY(!orderpricing::amountText(component(1400), int32Min));
}

void TestOrderForm::pricePerSet_data()
{
    QTest::addColumn<qint32>("quantity");
    QTest::addColumn<QString>("shown");
    // The per-set product costs 4500 for the first set and 1500 for each one more, so ten sets
    // cost 4500 + 9 × 1500 = 18000.
    QTest::newRow("1") << 1 << QStringLiteral("4500.00");
    QTest::newRow("2") << 2 << QStringLiteral("6000.00");
    QTest::newRow("10") << 10 << QStringLiteral("18000.00");
    // Above ten sets the row shows a bare "0", while zero and negative counts show "0.00".
    QTest::newRow("11") << 11 << QStringLiteral("0");
    QTest::newRow("largest") << int32Max << QStringLiteral("0");
    QTest::newRow("0") << 0 << QStringLiteral("0.00");
    QTest::newRow("-2") << -2 << QStringLiteral("0.00");
    QTest::newRow("smallest") << int32Min << QStringLiteral("0.00");
}

void TestOrderForm::pricePerSet()
{
    QFETCH(qint32, quantity);
    QFETCH(QString, shown);
    // The first product is the per-set row, which is row 1 on the form.
    QCOMPARE(products().first().pricing, Pricing::PerSet);
    const Result<QString> text = orderpricing::amountText(products().first(), quantity);
    QVERIFY(text);
    QCOMPARE(text.value(), shown);
}

void TestOrderForm::readQuantity_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("quantity");
    // Halves round to even, negative ones too.
    QTest::newRow("half down to even") << QStringLiteral("2.5") << 2;
    QTest::newRow("half up to even") << QStringLiteral("3.5") << 4;
    QTest::newRow("negative half") << QStringLiteral("-2.5") << -2;
    QTest::newRow("letters") << QStringLiteral("abc") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("leading blanks") << QStringLiteral("  7") << 7;
    QTest::newRow("exponent") << QStringLiteral("1e3") << 1000;
    // Only the leading number is read. Reading stops at the first character that cannot continue
    // it, so "2e", "12abc" and "2,7" keep what came before.
    QTest::newRow("unfinished exponent") << QStringLiteral("2e") << 2;
    QTest::newRow("trailing letters") << QStringLiteral("12abc") << 12;
    QTest::newRow("comma is no decimal point") << QStringLiteral("2,7") << 2;
    QTest::newRow("sign only") << QStringLiteral("-") << 0;
    QTest::newRow("plus") << QStringLiteral("+4") << 4;
    QTest::newRow("largest") << QStringLiteral("2147483647") << int32Max;
    QTest::newRow("smallest") << QStringLiteral("-2147483648") << int32Min;
    // Anything that does not fit 32 bits reads as zero, including 2147483647.5, which rounds to
    // the even 2147483648.
    QTest::newRow("beyond 32 bits") << QStringLiteral("2147483648") << 0;
    QTest::newRow("rounds beyond 32 bits") << QStringLiteral("2147483647.5") << 0;
    QTest::newRow("below 32 bits") << QStringLiteral("-2147483649") << 0;
    QTest::newRow("beyond a double") << QStringLiteral("1e999") << 0;
}

void TestOrderForm::readQuantity()
{
    QFETCH(QString, text);
    QFETCH(qint32, quantity);
    QCOMPARE(orderpricing::readQuantity(text), quantity);
}

void TestOrderForm::formatAmount_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("shown");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0.00");
    QTest::newRow("below one") << 0.5 << QStringLiteral("0.50");
    QTest::newRow("no grouping") << 1234567.0 << QStringLiteral("1234567.00");
    QTest::newRow("negative") << -1050.0 << QStringLiteral("-1050.00");
    // 0.125 is exact in binary, so this is a true half, and it goes away from zero.
    QTest::newRow("half away from zero") << 0.125 << QStringLiteral("0.13");
    QTest::newRow("negative half") << -0.125 << QStringLiteral("-0.13");
    // A value that rounds to zero loses its sign.
    QTest::newRow("no negative zero") << -0.001 << QStringLiteral("0.00");
}

void TestOrderForm::formatAmount()
{
    QFETCH(double, amount);
    QFETCH(QString, shown);
    QCOMPARE(orderpricing::formatAmount(amount), shown);
}

void TestOrderForm::amountsIgnoreTheLocale()
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Both calls run under the German default locale. It is restored before the comparisons so
    // that a failure cannot leave it set.
    const QString shown = orderpricing::formatAmount(22540.0);
    const double read = orderpricing::leadingNumber(QStringLiteral("1260.50"));
    QLocale::setDefault(previous);
    QCOMPARE(shown, QStringLiteral("22540.00"));
    QCOMPARE(read, 1260.5);
}

void TestOrderForm::total_data()
{
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<double>("total");
    // Totals come from the leading number of each amount text, so the bare "0" labels of a fresh
    // form add up to zero.
    QTest::newRow("as opened") << QStringList(16, QStringLiteral("0")) << 0.0;
    QTest::newRow("two rows") << QStringList { QStringLiteral("1260.00"), QStringLiteral("22540.00") }
                              << 23800.0;
    QTest::newRow("negative row") << QStringList { QStringLiteral("-1050.00"), QStringLiteral("1260.00"),
        QStringLiteral("0.00") } << 210.0;
    // Row 1 shows "0" for more than ten sets: it adds nothing.
    QTest::newRow("row showing 0") << QStringList { QStringLiteral("0"), QStringLiteral("300.00") } << 300.0;
    QTest::newRow("fractions are not rounded")
        << QStringList { QStringLiteral("5127.50"), QStringLiteral("0.25") } << 5127.75;
}

void TestOrderForm::total()
{
    QFETCH(QStringList, amounts);
    QFETCH(double, total);
    const Result<double> sum = orderpricing::orderTotal(amounts);
    QVERIFY(sum);
    QCOMPARE(sum.value(), total);
}

void TestOrderForm::widestAmountAndTotal()
{
    // Amounts grow with the quantity, so the extreme quantities give every
    // row's widest amounts and, added up, the widest totals.
    qsizetype widestAmount = 0;
    qsizetype widestTotal = 0;
    for (bool largest : { true, false }) {
        const QStringList quantities = extremeQuantities(largest);
        QStringList amounts;
        for (int row = 0; row < products().size(); ++row) {
            // The quantity texts go through readQuantity, as text typed into a box would.
            const qint32 quantity = orderpricing::readQuantity(quantities.at(row));
            amounts.append(orderpricing::amountText(products().at(row), quantity).value());
            widestAmount = std::max(widestAmount, amounts.last().size());
        }
        const double total = orderpricing::orderTotal(amounts).value();
        widestTotal = std::max(widestTotal, orderpricing::formatAmount(total).size());
    }
    // The widest amount is "300647710720.00", 15 characters, from row 16 at the 32-bit top. The
    // widest total is 16 characters, from all rows at their largest.
    QCOMPARE(widestAmount, 15);
    QCOMPARE(widestTotal, 16);
    // One unit below the smallest quantity the amount cannot be computed.
    for (const Product &product : components())
        QVERIFY(!orderpricing::amountText(product, smallestComputableQuantity(product.unitPrice) - 1));
}

void TestOrderForm::opensEmpty()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Brantor Vell产品订单"));
    // The form deletes itself on close and is a top-level window without minimize or maximize
    // buttons. It cannot be resized, because its least and greatest sizes agree.
    QVERIFY(m_form->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!m_form->parentWidget());
    QVERIFY(!(m_form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(m_form->palette().color(QPalette::Window), resolveColor(SystemColor::Menu));
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());

    // It opens on the customer page, with the price list page hidden.
    QVERIFY(m_form->findChild<QWidget *>(QStringLiteral("picCustomer"))->isVisible());
    QVERIFY(!m_form->findChild<QWidget *>(QStringLiteral("picList"))->isVisible());
    auto *direction = m_form->findChild<QPushButton *>(QStringLiteral("cmdDirection"));
    QCOMPARE(direction->text(), QStringLiteral("下一页(&N)"));
    QCOMPARE(
        m_form->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->text(), QStringLiteral("打印订单(&P)"));
    QVERIFY(!m_form->findChild<QRadioButton *>(QStringLiteral("optCheck"))->isChecked());
    QVERIFY(!m_form->findChild<QRadioButton *>(QStringLiteral("optPost"))->isChecked());
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("lblCountry"))->text(), QStringLiteral("中国"));
    QVERIFY(m_form->findChild<QLineEdit *>(QStringLiteral("txtDate"))->text().isEmpty());

    // Every quantity and amount starts as "0", and the sum label starts empty, before anything is
    // typed.
    for (int row = 1; row <= 16; ++row) {
        QCOMPARE(quantity(row)->text(), QStringLiteral("0"));
        QCOMPARE(amount(row), QStringLiteral("0"));
    }
    QVERIFY(sum().isEmpty());
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("lblCharge"))->text(), QStringLiteral("0"));

    // Quantities use bold 9-point Times New Roman, centred; the sum and charge labels use bold
    // 12-point, blue and boxed.
    const QFont quantityFont = quantity(1)->font();
    QCOMPARE(quantityFont.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(quantityFont.pointSizeF(), 9.0);
    QVERIFY(quantityFont.bold());
    QCOMPARE(quantity(1)->alignment(), Qt::AlignCenter);
    for (const char *name : { "lblCharge", "lblSum" }) {
        auto *label = m_form->findChild<QLabel *>(QLatin1String(name));
        QCOMPARE(label->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(label->font().pointSizeF(), 12.0);
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(label->frameShape(), QFrame::Box);
    }
}

void TestOrderForm::placesInTwips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("cmdDirection") << QStringLiteral("cmdDirection") << QRect(0, 0, 1185, 345);
    QTest::newRow("cmdPrint") << QStringLiteral("cmdPrint") << QRect(1200, 0, 1935, 345);
    QTest::newRow("picCustomer") << QStringLiteral("picCustomer") << QRect(30, 720, 8355, 7275);
    QTest::newRow("picList") << QStringLiteral("picList") << QRect(0, 690, 8235, 6705);
    QTest::newRow("txtName") << QStringLiteral("txtName") << QRect(780, 510, 2355, 345);
    QTest::newRow("txtDate") << QStringLiteral("txtDate") << QRect(5580, 510, 2415, 345);
    QTest::newRow("Text1") << QStringLiteral("Text1") << QRect(780, 900, 7215, 345);
    QTest::newRow("Text4") << QStringLiteral("Text4") << QRect(780, 1290, 7215, 345);
    QTest::newRow("country") << QStringLiteral("lblCountry") << QRect(780, 1680, 495, 345);
    QTest::newRow("Text5") << QStringLiteral("Text5") << QRect(780, 2070, 2295, 345);
    QTest::newRow("Text7") << QStringLiteral("Text7") << QRect(4140, 2070, 3855, 345);
    QTest::newRow("Text8") << QStringLiteral("Text8") << QRect(780, 2460, 2295, 345);
    QTest::newRow("Text6") << QStringLiteral("Text6") << QRect(4140, 2460, 3855, 345);
    // Option buttons are placed by their top left corner only.
    QTest::newRow("optCheck") << QStringLiteral("optCheck") << QRect(1230, 2910, 0, 0);
    QTest::newRow("optPost") << QStringLiteral("optPost") << QRect(2520, 2910, 0, 0);
    QTest::newRow("fraCheck") << QStringLiteral("fraCheck") << QRect(210, 3330, 7815, 1725);
    QTest::newRow("notes") << QStringLiteral("fraNotes") << QRect(210, 5130, 7815, 1215);
    QTest::newRow("txtQuantity1") << QStringLiteral("txtQuantity1") << QRect(6390, 570, 795, 315);
    QTest::newRow("txtQuantity2") << QStringLiteral("txtQuantity2") << QRect(6390, 930, 795, 315);
    QTest::newRow("txtQuantity9") << QStringLiteral("txtQuantity9") << QRect(6390, 3240, 795, 315);
    QTest::newRow("txtQuantity16") << QStringLiteral("txtQuantity16") << QRect(6390, 5550, 795, 315);
}

void TestOrderForm::placesInTwips()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    // A zero-sized rectangle counts as empty, so for the option buttons only the top left corner
    // is compared.
    auto *widget = m_form->findChild<QWidget *>(name);
    QVERIFY(widget);
    // Places are given in the coordinates of the widget's page.
    if (twips.isEmpty())
        QCOMPARE(widget->pos(), twipsToPixels(m_form, twips).topLeft());
    else
        QCOMPARE(widget->geometry(), twipsToPixels(m_form, twips));
}

void TestOrderForm::nothingOverlapsOrIsCutOff()
{
    // Fill in long amounts, so that the widest labels are checked too.
    type(quantity(1), QStringLiteral("10"));
    // Ten sets in row 1 and 51 units in row 16 give "18000.00" and "22540.00", two of the wider
    // amounts.
    type(quantity(16), QStringLiteral("51"));
    // The direction button flips to the price list page before the check.
    m_form->findChild<QPushButton *>(QStringLiteral("cmdDirection"))->click();
    const QRect client = m_form->rect();
    QCOMPARE(m_form->width(), twipsToPixelsX(m_form, 8295) - 6);

    const QList<QWidget *> containers { m_form, m_form->findChild<QWidget *>(QStringLiteral("picCustomer")),
        m_form->findChild<QWidget *>(QStringLiteral("picList")),
        m_form->findChild<QGroupBox *>(QStringLiteral("fraCheck")),
        m_form->findChild<QGroupBox *>(QStringLiteral("fraNotes")) };
    for (QWidget *container : containers) {
        const QList<QWidget *> children = container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // Each pair of shown siblings is compared once, with j running above i; widgets hidden
        // explicitly are left out.
        for (qsizetype i = 0; i < children.size(); ++i) {
            QWidget *child = children[i];
            if (child->isHidden())
                continue;
            for (qsizetype j = i + 1; j < children.size(); ++j) {
                if (children[j]->isHidden())
                    continue;
                QVERIFY2(!child->geometry().intersects(children[j]->geometry()),
                    qPrintable(child->objectName() + QLatin1String(" / ") + children[j]->objectName()));
            }
            // Every label's text fits its label.
            if (auto *label = qobject_cast<QLabel *>(child); label && !label->wordWrap()) {
                // Labels that wrap are left out; a label that does not wrap must be at least as
                // wide as its size hint.
                QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
            }
        }
    }
    // Both pages show whole, down to the totals and the notes.
    for (const char *name : { "lblSum", "fraNotes", "lblDiscountNote" }) {
        auto *widget = m_form->findChild<QWidget *>(QLatin1String(name));
        // Each widget's place is mapped into form coordinates, because it sits inside a page or a
        // frame.
        const QRect place(widget->mapTo(m_form, QPoint()), widget->size());
        QVERIFY2(client.contains(place), name);
    }
}

void TestOrderForm::tableIsRuled()
{
    auto *page = m_form->findChild<QWidget *>(QStringLiteral("picList"));
    page->show();
    // The page is grabbed into an image so that single pixels can be tested against its text
    // colour.
    const QImage image = page->grab().toImage();
    const QColor ink = page->palette().color(QPalette::WindowText);
    // Between rows 5 and 6, and down each column separator in row 8.
    const int ruleY = twipsToPixelsY(page, 2250 - 15);
    const int rowY = twipsToPixelsY(page, 2910 + 150);
    QCOMPARE(image.pixelColor(twipsToPixelsX(page, 1000), ruleY), ink);
    // Two pixels below, the colour is no longer the ink, so the rule does not run two pixels down.
    QVERIFY(image.pixelColor(twipsToPixelsX(page, 1000), ruleY + 2) != ink);
    // The column separators at 2280, 5610 and 7200 twips each cross the middle of the row.
    for (int x : { 2280, 5610, 7200 })
        QCOMPARE(image.pixelColor(twipsToPixelsX(page, x), rowY), ink);
}

void TestOrderForm::typedQuantitiesAreTotalled()
{
    type(quantity(3), QStringLiteral("12"));
    type(quantity(16), QStringLiteral("51"));
    // Row 3 is 12 at a unit price of 200 and row 16 is 51 at 1400, the volume-discount cases
    // traced above: 1260 + 22540 = 23800.
    QCOMPARE(amount(3), QStringLiteral("1260.00"));
    QCOMPARE(amount(16), QStringLiteral("22540.00"));
    QCOMPARE(sum(), QStringLiteral("23800.00"));
    // Every other row still shows its opening "0".
    QCOMPARE(amount(2), QStringLiteral("0"));
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("lblCharge"))->text(), QStringLiteral("0"));

    // Each amount sits in the amount column, on its row's line.
    auto *page = m_form->findChild<QWidget *>(QStringLiteral("picList"));
    // The amount column spans 7200 to 8145 twips across the page's full height.
    const QRect column(
        QPoint(twipsToPixelsX(page, 7200), 0), QPoint(twipsToPixelsX(page, 8145), page->height()));
    for (int row : { 3, 16 }) {
        auto *label = m_form->findChild<QLabel *>(QStringLiteral("lblAmount%1").arg(row));
        QVERIFY(column.contains(label->geometry()));
        // Each amount label shares the vertical centre of its quantity box.
        QCOMPARE(label->geometry().center().y(), quantity(row)->geometry().center().y());
    }

    // Text that reads as a number counts as that number, key by key.
    type(quantity(3), QStringLiteral("abc"));
    // "abc" reads as zero, which is computed and shown as "0.00" instead of the opening "0".
    QCOMPARE(amount(3), QStringLiteral("0.00"));
    type(quantity(3), QStringLiteral("2.5"));
    // 2.5 rounds to the even 2, priced 200 + 100 = 300, and the sum becomes 300 + 22540.
    QCOMPARE(amount(3), QStringLiteral("300.00"));
    QCOMPARE(sum(), QStringLiteral("22840.00"));
}

void TestOrderForm::negativeRowAndRowShowingZero()
{
    type(quantity(3), QStringLiteral("12"));
    QCOMPARE(sum(), QStringLiteral("1260.00"));
    // Row 2 at -3 × 350 = -1050 brings the sum to 1260 - 1050 = 210.
    type(quantity(2), QStringLiteral("-3"));
    QCOMPARE(amount(2), QStringLiteral("-1050.00"));
    QCOMPARE(sum(), QStringLiteral("210.00"));
    // Eleven sets show "0", whose leading number adds nothing to the sum.
    type(quantity(1), QStringLiteral("11"));
    QCOMPARE(amount(1), QStringLiteral("0"));
    QCOMPARE(sum(), QStringLiteral("210.00"));
}

void TestOrderForm::amountsFitTheirColumn_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("fullSize");
    QTest::newRow("widest") << 16 << QStringLiteral("2147483647") << QStringLiteral("300647710720.00")
                            << false;
    QTest::newRow("row 7 largest") << 7 << QStringLiteral("2147483647") << QStringLiteral("107374190592.00")
                                   << false;
    QTest::newRow("row 6 a million") << 6 << QStringLiteral("1000000") << QStringLiteral("50005500.00")
                                     << false;
    // int32Min / 350 truncates to -6135667. Its product, -2147483450, fits 32 bits but shows as
    // -2147483392 after rounding to a 32-bit float, where numbers this large are 128 apart.
    QTest::newRow("most negative") << 2 << QString::number(smallestComputableQuantity(350))
                                   << QStringLiteral("-2147483392.00") << false;
    QTest::newRow("ten sets") << 1 << QStringLiteral("10") << QStringLiteral("18000.00") << true;
    QTest::newRow("twelve") << 3 << QStringLiteral("12") << QStringLiteral("1260.00") << true;
}

void TestOrderForm::amountsFitTheirColumn()
{
    QFETCH(int, row);
    QFETCH(QString, quantity);
    QFETCH(QString, shown);
    QFETCH(bool, fullSize);
    auto *page = m_form->findChild<RuledPanel *>(QStringLiteral("picList"));
    page->show();
    // A long amount first, so that a short one must come back to full size.
    this->quantity(row)->setText(QStringLiteral("2147483647"));
    // setText replaces the text in one step, without the per-key steps that type() goes through.
    this->quantity(row)->setText(quantity);
    auto *label = m_form->findChild<QLabel *>(QStringLiteral("lblAmount%1").arg(row));
    QCOMPARE(label->text(), shown);

    // The whole text fits the label, and the label lies between the amount
    // column's rules, on its row's line.
    const int textWidth = QFontMetrics(label->font()).horizontalAdvance(shown);
    QVERIFY2(textWidth <= label->contentsRect().width(),
        qPrintable(QStringLiteral("%1 px in %2 px").arg(textWidth).arg(label->contentsRect().width())));
    // Column 4 of the ruled page is the amount column, and the label must stay strictly between
    // its rules.
    const QRect column = page->columnInterior(4);
    QVERIFY2(label->geometry().left() > column.left() && label->geometry().right() < column.right(),
        qPrintable(QStringLiteral("%1 to %2 between %3 and %4")
                       .arg(label->geometry().left())
                       .arg(label->geometry().right())
                       .arg(column.left())
                       .arg(column.right())));
    QCOMPARE(label->geometry().center().y(), this->quantity(row)->geometry().center().y());
    // Only what needs it is narrowed or made smaller.
    QCOMPARE(label->font() == page->font(), fullSize);
}

void TestOrderForm::totalsFitTheirLabel_data()
{
    QTest::addColumn<QStringList>("quantities");
    QTest::addColumn<QString>("total");
    QTest::newRow("widest") << extremeQuantities(true) << QStringLiteral("1589137991248.00");
    QTest::newRow("most negative") << extremeQuantities(false) << QStringLiteral("-32212250496.00");
    QStringList one(16, QStringLiteral("0"));
    // Index 6 is row 7, the only row here at the 32-bit top.
    one[6] = QStringLiteral("2147483647");
    QTest::newRow("row 7 largest") << one << QStringLiteral("107374190592.00");
    QStringList small(16, QStringLiteral("0"));
    // Index 2 is row 3: 12 at 200 gives 1260.
    small[2] = QStringLiteral("12");
    QTest::newRow("small") << small << QStringLiteral("1260.00");
}

void TestOrderForm::totalsFitTheirLabel()
{
    QFETCH(QStringList, quantities);
    QFETCH(QString, total);
    auto *label = m_form->findChild<QLabel *>(QStringLiteral("lblSum"));
    const QFont fullSize = label->font();
    // From the widest total to this one: the font follows the text both ways.
    for (const QStringList &texts : { extremeQuantities(true), quantities }) {
        // Each box is filled with setText, the widest set first, so the sum label has shrunk
        // before it must grow back for the target total.
        for (int row = 0; row < texts.size(); ++row)
            quantity(row + 1)->setText(texts.at(row));
    }
    QCOMPARE(sum(), total);
    const int textWidth = QFontMetrics(label->font()).horizontalAdvance(total);
    QVERIFY2(textWidth <= label->contentsRect().width(),
        qPrintable(QStringLiteral("%1 px in %2 px").arg(textWidth).arg(label->contentsRect().width())));
    // The full-size font is required back only when the total fits it with two pixels to spare, so
    // a total right at the edge may stay smaller.
    if (QFontMetrics(fullSize).horizontalAdvance(total) <= label->contentsRect().width() - 2)
        QCOMPARE(label->font(), fullSize);
}

void TestOrderForm::amountThatCannotBeComputedKeepsItsLabel()
{
    // Five at 350 cost 350 + 4 × 175 = 1050, and one at 200 in row 3 makes the sum 1250.
    type(quantity(2), QStringLiteral("5"));
    QCOMPARE(amount(2), QStringLiteral("1050.00"));
    type(quantity(3), QStringLiteral("1"));
    QCOMPARE(sum(), QStringLiteral("1250.00"));
    // -10000000 x 350 is beyond 32 bits: row 2 keeps its amount, and the
    // total is still taken from the labels as they read.
    quantity(2)->setText(QStringLiteral("-10000000"));
    QCOMPARE(amount(2), QStringLiteral("1050.00"));
    QCOMPARE(sum(), QStringLiteral("1250.00"));
    // Row 3 at 2 costs 300, and the new total of 1350 still counts the 1050 that row 2 kept.
    type(quantity(3), QStringLiteral("2"));
    QCOMPARE(sum(), QStringLiteral("1350.00"));
}

void TestOrderForm::flippingTwiceReturnsToTheCustomerPage()
{
    auto *direction = m_form->findChild<QPushButton *>(QStringLiteral("cmdDirection"));
    auto *customer = m_form->findChild<QWidget *>(QStringLiteral("picCustomer"));
    auto *list = m_form->findChild<QWidget *>(QStringLiteral("picList"));
    QTest::mouseClick(direction, Qt::LeftButton);
    QVERIFY(!customer->isVisible());
    QVERIFY(list->isVisible());
    // The button's text switches with the page that is showing.
    QCOMPARE(direction->text(), QStringLiteral("上一页(&N)"));
    QTest::mouseClick(direction, Qt::LeftButton);
    QVERIFY(customer->isVisible());
    QVERIFY(!list->isVisible());
    QCOMPARE(direction->text(), QStringLiteral("下一页(&N)"));
}

void TestOrderForm::closingReleasesTheForm()
{
    type(quantity(3), QStringLiteral("12"));
    // On a form that deletes itself on close, close() only schedules the deletion. Sending the
    // posted DeferredDelete events carries it out, and the QPointer then reads null.
    m_form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_form.isNull());
}

void TestOrderForm::printsPriceListMadeForThePrinting()
{
    // No price list window is open, so the printing has to make its own.
    QCOMPARE(priceListWindows(), 0);
    m_form->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
    QCOMPARE(m_printer->images.size(), 1);
    // The window made for the printing is released.
    QCOMPARE(priceListWindows(), 0);
    // The image is the whole price list, not the order form.
    PriceListWindow reference;
    // A fresh price list window at its natural size gives the size and title that the printed page
    // must have.
    reference.adjustSize();
    QCOMPARE(m_printer->images.first().size(), reference.size());
    QVERIFY(m_printer->images.first().size() != m_form->size());
    QVERIFY(m_printer->images.first().dotsPerMeterX() > 0);
    // The print job is named after the price list's window title.
    QCOMPARE(m_printer->documentNames.first(), reference.windowTitle());
    // A successful print shows no dialog.
    QVERIFY(m_dialogs->requests().isEmpty());
}

void TestOrderForm::printsOpenPriceList()
{
    auto *list = new PriceListWindow;
    list->show();
    // The open window is grabbed first; once both are in the same format, the printed page must
    // match it pixel for pixel.
    const QImage shown = list->grab().toImage();
    m_form->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
    QCOMPARE(m_printer->images.size(), 1);
    QCOMPARE(m_printer->images.first().convertToFormat(shown.format()), shown);
    QVERIFY(list->isVisible());
    QCOMPARE(priceListWindows(), 1);
    // The test made this window without a parent, so it deletes it.
    delete list;
}

void TestOrderForm::printerErrorShowsMessage()
{
    m_printer->outcome = PrintOutcome::PrinterError;
    // One answer is queued for the warning. pendingAnswers() at zero below shows that the single
    // message box used it up.
    m_dialogs->answer(MessageResult::Ok);
    QTest::mouseClick(m_form->findChild<QPushButton *>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    const QList<MessageRequest> messages = m_dialogs->messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().text, QStringLiteral("打印机错误，请检查打印机是否正确连接。"));
    QCOMPARE(messages.first().title, QStringLiteral("错误!"));
    QCOMPARE(messages.first().icon, MessageIcon::Warning);
    QCOMPARE(messages.first().buttons, MessageButtons::Ok);
    // One request in all: the warning is the only dialog asked for.
    QCOMPARE(m_dialogs->pendingAnswers(), 0);
    QCOMPARE(m_dialogs->requests().size(), 1);
    // The price list made for the failed printing is gone as well.
    QCOMPARE(priceListWindows(), 0);
    QVERIFY(m_form->isVisible());
}

void TestOrderForm::otherPrintFailureIsSilent()
{
    m_printer->outcome = PrintOutcome::Failed;
    // A Failed outcome is tried once and shows no dialog.
    m_form->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
    QCOMPARE(m_printer->images.size(), 1);
    QVERIFY(m_dialogs->requests().isEmpty());
}

void TestOrderForm::systemPrinterWithoutDefaultPrinterIsPrinterError()
{
    // Dropping the scoped recorder sends the calls below to whatever PrintService::instance()
    // gives with no scope active. The recorder itself lives on until cleanup.
    m_scopedPrinter.reset();
    QImage page(64, 32, QImage::Format_RGB32);
    page.fill(Qt::white);
    // Nothing at all to print fails before any printer is looked for.
    QCOMPARE(PrintService::instance().printImage(QImage(), QStringLiteral("empty")), PrintOutcome::Failed);
    // With a default printer present the call could reach real hardware, so the rest of the test
    // is skipped.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("This machine has a default printer; the test never prints on a real one.");
    // With no default printer, a real page fails as a printer error, the outcome that makes the
    // form show its warning.
    QCOMPARE(PrintService::instance().printImage(page, QStringLiteral("page")), PrintOutcome::PrinterError);
}

// A full application object, as the widgets need one.
QTEST_MAIN(TestOrderForm)
#include "tst_orderform.moc"
