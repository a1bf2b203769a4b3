// SPDX-License-Identifier: LGPL-2.1-or-later
#include "browserservice.h"
#include "dispatch.h"
#include "hostedcontrol.h"
#include "mainwindow.h"
#include "orderpricing.h"
#include "products.h"
#include "scripteddialogservice.h"
#include "testsupport.h"
#include "timer.h"
#include "widgetsite.h"

#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>

using namespace zol;
using namespace spinview;

namespace {

// The visible top-level window of that name, if any.
QWidget *visibleTopLevel(const QString &name)
{
    QWidget *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            found = widget;
    }
    return found;
}

int visibleTopLevelCount(const QString &name)
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += widget->objectName() == name && widget->isVisible() ? 1 : 0;
    return count;
}

double valueOf(MainWindow &window, const QString &name)
{
    return window.odometer(name)->dispatch()->getProperty(u"Value").value().toDouble().value();
}

qint32 wheelStepOf(MainWindow &window)
{
    return window.odometer(QStringLiteral("ZerEzivu2"))
        ->dispatch()
        ->getProperty(u"WheelStep")
        .value()
        .toInt32()
        .value();
}

// Runs timers on a virtual clock in the order Qt's precise timers fire
// them: a timer ticks every interval from the moment it was last started,
// and timers due at the same moment tick in the order they were started (one
// started during another's tick at time t is due a hair after t + its
// interval).
class VirtualClock
{
public:
    explicit VirtualClock(QList<Timer *> timers)
    {
        for (Timer *timer : std::as_const(timers))
            m_entries.append({ timer });
        notice();
    }

    // Delivers every tick due up to the time end, in milliseconds; after each,
    // calls observe with the time.
    void runUntil(qint64 end, const std::function<void(qint64)> &observe)
    {
        for (;;) {
            Entry *next = nullptr;
            for (Entry &entry : m_entries) {
                if (entry.running
                    && (!next || entry.due < next->due
                        || (entry.due == next->due && entry.order < next->order)))
                    next = &entry;
            }
            if (!next || next->due > end)
                return;
            m_now = next->due;
            next->due += next->timer->interval();
            next->timer->deliverTick();
            notice();
            observe(m_now);
        }
    }

private:
    struct Entry
    {
        Timer *timer;
        bool running = false;
        qint64 due = 0;
        int order = 0;
    };

    // Timers started or stopped by the last tick.
    void notice()
    {
        for (Entry &entry : m_entries) {
            const bool ticking = entry.timer->isTicking();
            if (ticking && !entry.running) {
                entry.due = m_now + entry.timer->interval();
                entry.order = ++m_started;
            }
            entry.running = ticking;
        }
    }

    QList<Entry> m_entries;
    qint64 m_now = 0;
    int m_started = 0;
};

// The help file's text as its viewer shows it.
std::unique_ptr<QTextDocument> helpDocument(const QString &path)
{
    const QByteArray html = test::readFile(path);
    if (html.isEmpty())
        return nullptr;
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(QString::fromUtf8(html));
    return document;
}

// The first table of the document whose top left cell reads heading.
QTextTable *tableHeaded(QTextDocument &document, const QString &heading)
{
    QTextTable *found = nullptr;
    for (QTextBlock block = document.begin(); block.isValid() && !found; block = block.next()) {
        QTextTable *table = QTextCursor(block).currentTable();
        if (table && table->cellAt(0, 0).firstCursorPosition().block().text() == heading)
            found = table;
    }
    return found;
}

QString cellText(QTextTable *table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().trimmed();
}

// Every "N 种控件" or "N 个控件" that a text states, as numbers.
QList<int> statedControlCounts(const QString &text)
{
    static const QRegularExpression count(QStringLiteral("(\\d+)\\s*[种个](?:界面)?控件"));
    QList<int> counts;
    for (const QRegularExpressionMatch &match : count.globalMatch(text))
        counts.append(match.captured(1).toInt());
    return counts;
}

QString labelTexts(const QWidget *window)
{
    QStringList texts;
    for (const QLabel *label : window->findChildren<QLabel *>())
        texts.append(label->text());
    return texts.join(u'\n');
}

// The window's labels named prefix0, prefix1, ... (or from 1), counted.
int numberedLabels(const QWidget *window, const QString &prefix, int first)
{
    int count = 0;
    while (window->findChild<QLabel *>(prefix + QString::number(first + count)))
        ++count;
    return count;
}

} // namespace

class TestSpinview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void odometersRestoredToTheirSizes_data();
    void odometersRestoredToTheirSizes();
    void startUp();
    void timerTicks();
    void timerStopsAtZero();
    void middleOdometerPace_data();
    void middleOdometerPace();
    void spinner();
    void spinnerTakesFocus_data();
    void spinnerTakesFocus();
    void spinnerKeys_data();
    void spinnerKeys();
    void resetButton();
    void closingClosesTheOtherWindows();
    void helpKeyOpensHelp();
    void helpKeyDoesNothingUnderModalDialog_data();
    void helpKeyDoesNothingUnderModalDialog();
    void helpDiscountsFollowThePricing();
    void sameComponentCountEverywhere_data();
    void sameComponentCountEverywhere();
    void menuWindowsAreSingleInstances();
    void unregisteredControlFailsClearly();
    void versionOption();

private:
    std::unique_ptr<test::IsolatedEnvironment> m_environment;
    std::unique_ptr<ScriptedDialogService> m_dialogs;
    std::unique_ptr<ScopedDialogService> m_scoped;
    std::unique_ptr<MainWindow> m_window;
};

void TestSpinview::init()
{
    m_environment = std::make_unique<test::IsolatedEnvironment>();
    QString error;
    QVERIFY2(m_environment->registerControlLibrary(&error), qPrintable(error));
    m_dialogs = std::make_unique<ScriptedDialogService>();
    m_scoped = std::make_unique<ScopedDialogService>(*m_dialogs);
    m_window = std::make_unique<MainWindow>();
    m_window->setManualTimers(true);
    const Status loaded = m_window->loadOdometers();
    QVERIFY2(loaded, qPrintable(loaded.error().toString()));
}

void TestSpinview::cleanup()
{
    // Closing the main window closes the windows that its menus opened.
    if (m_window)
        m_window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window.reset();
    m_scoped.reset();
    m_dialogs.reset();
    m_environment.reset();
}

void TestSpinview::odometersRestoredToTheirSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("twips");
    QTest::newRow("ZerEzivu4") << QStringLiteral("ZerEzivu4") << QSize(3285, 855);
    QTest::newRow("ZerEzivu2") << QStringLiteral("ZerEzivu2") << QSize(3600, 930);
    QTest::newRow("ZerEzivu1") << QStringLiteral("ZerEzivu1") << QSize(2055, 405);
}

void TestSpinview::odometersRestoredToTheirSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, twips);
    WidgetSite *site = m_window->odometer(name)->site();
    QCOMPARE(QSize(site->widthTwips(), site->heightTwips()), twips);
    QCOMPARE(site->parentWidget()->window(), m_window.get());
}

void TestSpinview::startUp()
{
    m_window->start();
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_dialogs->modalForms(), QStringList { QStringLiteral("frmAbout") });
    QVERIFY(m_window->helpFile().endsWith(QLatin1String("/zerezivu.hlp")));
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("5"));
    QCOMPARE(-m_window->findChild<QScrollBar *>(QStringLiteral("vscWheelStep"))->value(), 5);
    QCOMPARE(wheelStepOf(*m_window), 5);
}

void TestSpinview::timerTicks()
{
    auto *timer2 = m_window->findChild<Timer *>(QStringLiteral("Timer2"));
    auto *timer3 = m_window->findChild<Timer *>(QStringLiteral("Timer3"));
    auto *timer4 = m_window->findChild<Timer *>(QStringLiteral("Timer4"));
    QVERIFY(timer2 && timer3 && timer4);
    QCOMPARE(timer2->interval(), 10);
    QCOMPARE(timer3->interval(), 500);
    QCOMPARE(timer4->interval(), 2000);

    QVERIFY(timer2->deliverTick());
    QCOMPARE(valueOf(*m_window, QStringLiteral("ZerEzivu1")), 1.3);
    QVERIFY(timer3->deliverTick());
    QCOMPARE(valueOf(*m_window, QStringLiteral("ZerEzivu2")), 1999.1);
    QVERIFY(timer4->deliverTick());
    QCOMPARE(valueOf(*m_window, QStringLiteral("ZerEzivu4")), 91128.8 - 0.1);
    // ZerEzivu2 is rolling: the next value is dropped and read again later.
    QVERIFY(timer3->deliverTick());
    QCOMPARE(valueOf(*m_window, QStringLiteral("ZerEzivu2")), 1999.1);
}

void TestSpinview::timerStopsAtZero()
{
    HostedControl *top = m_window->odometer(QStringLiteral("ZerEzivu4"));
    QVERIFY(top->dispatch()->callMethod(u"Reset"));
    QVERIFY(top->dispatch()->putProperty(u"DecayEnabled", Variant::fromBool(false)));
    auto *timer4 = m_window->findChild<Timer *>(QStringLiteral("Timer4"));
    timer4->deliverTick();
    timer4->deliverTick();
    QCOMPARE(valueOf(*m_window, QStringLiteral("ZerEzivu4")), 0.0);
}

void TestSpinview::middleOdometerPace_data()
{
    QTest::addColumn<int>("spinner");
    QTest::addColumn<qint64>("period");
    // Timer3 adds 0.1 every 500 ms; a one-unit roll of ZerEzivu2 takes as
    // many 100 ms ticks of its own timer as the step (one for the stop), and
    // a value put while it rolls is dropped. Up to step 4 a roll ends before
    // the next 500 ms tick; at 5 the stop tick comes with it, after it, so
    // that value is dropped; at 9 and 10 (40 px in advances of about 4) the
    // roll lasts to the 1000 ms tick.
    QTest::newRow("2") << 2 << qint64(500);
    QTest::newRow("3") << 3 << qint64(500);
    QTest::newRow("4") << 4 << qint64(500);
    QTest::newRow("5, the start-up step") << 5 << qint64(1000);
    QTest::newRow("6") << 6 << qint64(1000);
    QTest::newRow("7") << 7 << qint64(1000);
    QTest::newRow("8") << 8 << qint64(1000);
    QTest::newRow("9") << 9 << qint64(1500);
    QTest::newRow("10") << 10 << qint64(1500);
    // The control refuses step 1 and keeps 5.
    QTest::newRow("1") << 1 << qint64(1000);
}

void TestSpinview::middleOdometerPace()
{
    QFETCH(int, spinner);
    QFETCH(qint64, period);
    m_window->start();
    m_window->findChild<QScrollBar *>(QStringLiteral("vscWheelStep"))->setValue(-spinner);
    HostedControl *middle = m_window->odometer(QStringLiteral("ZerEzivu2"));
    QList<Timer *> timers { m_window->findChild<Timer *>(QStringLiteral("Timer3")) };
    timers.append(middle->site()->timers());
    QCOMPARE(timers.size(), 2);
    // The stored set leaves DecayRate at its stored default.
    QCOMPARE(timers.last()->interval(), 100);

    // The moments at which a new value was taken.
    QList<qint64> taken;
    double last = valueOf(*m_window, QStringLiteral("ZerEzivu2"));
    VirtualClock clock(timers);
    clock.runUntil(20000, [&](qint64 now) {
        const double value = valueOf(*m_window, QStringLiteral("ZerEzivu2"));
        if (value != last)
            taken.append(now);
        last = value;
    });
    QVERIFY(taken.size() > 6);
    // After the first roll, which starts its wheel from rest and takes one
    // tick more, values are taken at a steady pace.
    for (qsizetype i = 2; i < taken.size(); ++i)
        QCOMPARE(taken.at(i) - taken.at(i - 1), period);
    QCOMPARE(valueOf(*m_window, QStringLiteral("ZerEzivu2")), 1999.0 + 0.1 * taken.size());
}

void TestSpinview::spinner()
{
    m_window->start();
    auto *spinner = m_window->findChild<QScrollBar *>(QStringLiteral("vscWheelStep"));
    auto *label = m_window->findChild<QLabel *>(QStringLiteral("Label1"));
    // The up arrow raises the step.
    spinner->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(label->text(), QStringLiteral("6"));
    QCOMPARE(wheelStepOf(*m_window), 6);
    spinner->setValue(-10);
    QCOMPARE(wheelStepOf(*m_window), 10);
    spinner->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(label->text(), QStringLiteral("10"));
    // 1 is below the control's range: the label shows it, the step stays.
    spinner->setValue(-1);
    QCOMPARE(label->text(), QStringLiteral("1"));
    QCOMPARE(wheelStepOf(*m_window), 10);
}

void TestSpinview::spinnerTakesFocus_data()
{
    QTest::addColumn<bool>("byTab");
    QTest::addColumn<QString>("step");
    // A click on the upper arrow also raises the step, as it always did.
    QTest::newRow("click") << false << QStringLiteral("6");
    QTest::newRow("Tab") << true << QStringLiteral("5");
}

void TestSpinview::spinnerTakesFocus()
{
    QFETCH(bool, byTab);
    QFETCH(QString, step);
    m_window->start();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *spinner = m_window->findChild<QScrollBar *>(QStringLiteral("vscWheelStep"));
    auto *reset = m_window->findChild<QPushButton *>(QStringLiteral("Command1"));
    reset->setFocus();
    QVERIFY(reset->hasFocus());
    if (byTab)
        QTest::keyClick(reset, Qt::Key_Tab);
    else
        QTest::mouseClick(spinner, Qt::LeftButton, {}, QPoint(spinner->width() / 2, 2));
    QVERIFY(spinner->hasFocus());
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("Label1"))->text(), step);
    // Focus that came by keyboard shows, as on the style's other controls.
    if (byTab) {
        const QImage focused = spinner->grab().toImage();
        reset->setFocus();
        QVERIFY(focused != spinner->grab().toImage());
    }
}

void TestSpinview::spinnerKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("label");
    QTest::addColumn<qint32>("wheelStep");
    // From the start-up step 5. Up is towards the top, which holds 10.
    QTest::newRow("Up") << QList<int> { Qt::Key_Up } << QStringLiteral("6") << 6;
    QTest::newRow("Down") << QList<int> { Qt::Key_Down } << QStringLiteral("4") << 4;
    QTest::newRow("Page Up") << QList<int> { Qt::Key_PageUp } << QStringLiteral("6") << 6;
    QTest::newRow("Page Down") << QList<int> { Qt::Key_PageDown } << QStringLiteral("4") << 4;
    QTest::newRow("Home") << QList<int> { Qt::Key_Home } << QStringLiteral("10") << 10;
    QTest::newRow("End") << QList<int> { Qt::Key_End } << QStringLiteral("1") << 5;
    QTest::newRow("Up stops at 10") << QList<int>(7, Qt::Key_Up) << QStringLiteral("10") << 10;
    // 1 is shown, but the control keeps the last step it accepted.
    QTest::newRow("Down past 2") << QList<int>(6, Qt::Key_Down) << QStringLiteral("1") << 2;
    QTest::newRow("Home, then Down") << QList<int> { Qt::Key_Home, Qt::Key_Down } << QStringLiteral("9") << 9;
    QTest::newRow("End, then Page Up")
        << QList<int> { Qt::Key_End, Qt::Key_PageUp } << QStringLiteral("2") << 2;
}

void TestSpinview::spinnerKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, label);
    QFETCH(qint32, wheelStep);
    m_window->start();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *spinner = m_window->findChild<QScrollBar *>(QStringLiteral("vscWheelStep"));
    spinner->setFocus(Qt::TabFocusReason);
    QVERIFY(spinner->hasFocus());
    // Keys go to whatever has the focus, as a user's keys do.
    for (int key : std::as_const(keys))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("Label1"))->text(), label);
    QCOMPARE(-spinner->value(), label.toInt());
    QCOMPARE(wheelStepOf(*m_window), wheelStep);
}

void TestSpinview::resetButton()
{
    auto *reset = m_window->findChild<QPushButton *>(QStringLiteral("Command1"));
    QCOMPARE(reset->text(), QStringLiteral("RESET"));
    QCOMPARE(reset->font().family(), QStringLiteral("Arial"));
    QVERIFY(reset->font().bold());
    reset->click();
    QCOMPARE(valueOf(*m_window, QStringLiteral("ZerEzivu2")), 0.0);
    QCOMPARE(valueOf(*m_window, QStringLiteral("ZerEzivu4")), 91128.8);
}

void TestSpinview::closingClosesTheOtherWindows()
{
    m_window->start();
    m_window->showPriceList();
    m_window->showOrderForm();
    m_window->showCatalog();
    QList<QPointer<QWidget>> others;
    for (const char *name : { "List", "Order", "Library" }) {
        QWidget *found = visibleTopLevel(QLatin1String(name));
        QVERIFY2(found, name);
        others.append(found);
    }
    m_window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget> &window : std::as_const(others))
        QVERIFY(window.isNull() || !window->isVisible());
}

void TestSpinview::helpKeyOpensHelp()
{
    m_window->start();
    m_window->sendHelpKey();
    QCoreApplication::sendPostedEvents();
    QWidget *help = visibleTopLevel(QStringLiteral("HelpViewer"));
    QVERIFY(help);
    help->close();
}

void TestSpinview::helpKeyDoesNothingUnderModalDialog_data()
{
    QTest::addColumn<QString>("pressedIn");
    QTest::newRow("the dialog") << QStringLiteral("dialog");
    QTest::newRow("the main window") << QStringLiteral("main window");
    QTest::newRow("the help menu item") << QStringLiteral("menu");
}

void TestSpinview::helpKeyDoesNothingUnderModalDialog()
{
    QFETCH(QString, pressedIn);
    m_window->start();
    // The About dialog of the menu, up as a modal dialog (shown, without a
    // modal loop of its own), while F1 is pressed.
    bool modal = false;
    bool helpShown = false;
    m_dialogs->answer(ScriptedDialogService::ModalScript([&](QDialog &dialog) {
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        modal = QApplication::activeModalWidget() == &dialog;
        if (pressedIn == QLatin1String("dialog"))
            QTest::keyClick(&dialog, Qt::Key_F1);
        else if (pressedIn == QLatin1String("main window"))
            QTest::keyClick(m_window.get(), Qt::Key_F1);
        else
            m_window->sendHelpKey();
        QCoreApplication::sendPostedEvents();
        helpShown = visibleTopLevel(QStringLiteral("HelpViewer"));
        dialog.hide();
        return int(QDialog::Accepted);
    }));
    m_window->findChild<QAction *>(QStringLiteral("menuAbout"))->trigger();
    QCOMPARE(m_dialogs->modalForms(), QStringList(2, QStringLiteral("frmAbout")));
    QVERIFY(modal);
    QVERIFY(!helpShown);

    // With the dialog closed, F1 opens the help again.
    QVERIFY(!QApplication::activeModalWidget());
    QTest::keyClick(m_window.get(), Qt::Key_F1);
    QVERIFY(visibleTopLevel(QStringLiteral("HelpViewer")));
}

void TestSpinview::helpDiscountsFollowThePricing()
{
    m_window->start();
    const std::unique_ptr<QTextDocument> help = helpDocument(m_window->helpFile());
    QVERIFY2(help, qPrintable(m_window->helpFile()));
    QTextTable *table = tableHeaded(*help, QStringLiteral("同一控件"));
    QVERIFY(table);
    QCOMPARE(table->columns(), 2);

    // Each band of the help, read as a user reads it, against what the order
    // form charges: the unit at either end of a band adds the band's share of
    // the unit price to the amount.
    static const QRegularExpression range(QStringLiteral("^第 (\\d+)(?:–(\\d+))? 份(起)?$"));
    static const QRegularExpression share(QStringLiteral("^单价的 (\\d+)%$"));
    constexpr qint32 unitPrice = 1000;
    const auto unitCost = [](qint32 unit) {
        return double(orderpricing::calcAmount(unit, unitPrice).value())
            - double(orderpricing::calcAmount(unit - 1, unitPrice).value());
    };
    qint32 nextUnit = 1;
    bool openEnded = false;
    for (int row = 1; row < table->rows(); ++row) {
        const QString units = cellText(table, row, 0);
        const QString price = cellText(table, row, 1);
        const QRegularExpressionMatch unitsMatch = range.match(units);
        QVERIFY2(unitsMatch.hasMatch(), qPrintable(units));
        QVERIFY2(!openEnded, "only the last band is open-ended");
        const qint32 first = unitsMatch.captured(1).toInt();
        openEnded = !unitsMatch.captured(3).isEmpty();
        const qint32 last = openEnded          ? first + 1000
            : unitsMatch.captured(2).isEmpty() ? first
                                               : unitsMatch.captured(2).toInt();
        QCOMPARE(first, nextUnit);
        nextUnit = last + 1;

        const QRegularExpressionMatch shareMatch = share.match(price);
        QVERIFY2(price == QStringLiteral("全价") || shareMatch.hasMatch(), qPrintable(price));
        const int percent = shareMatch.hasMatch() ? shareMatch.captured(1).toInt() : 100;
        for (qint32 unit : { first, last })
            QCOMPARE(unitCost(unit), double(unitPrice * percent / 100));

        // The price list words the band the same way.
        QCOMPARE(units, unitRangeText(discountBands().at(row - 1)));
        QCOMPARE(price, bandPriceText(discountBands().at(row - 1)));
    }
    QVERIFY2(openEnded, "the bands cover every unit");
    QCOMPARE(table->rows() - 1, discountBands().size());

    // The pack's set prices, as the order form charges them.
    const auto setsCost = [](qint32 sets) {
        return orderpricing::leadingNumber(orderpricing::amountText(products().first(), sets).value());
    };
    const QString setPrices
        = QStringLiteral("第一套 %1 元，其后每套 %2 元").arg(setsCost(1)).arg(setsCost(2) - setsCost(1));
    QVERIFY2(help->toPlainText().contains(setPrices), qPrintable(setPrices));
}

void TestSpinview::sameComponentCountEverywhere_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("catalogue") << QStringLiteral("Library");
    QTest::newRow("price list") << QStringLiteral("List");
    QTest::newRow("order form") << QStringLiteral("Order");
    QTest::newRow("help file") << QStringLiteral("help");
}

void TestSpinview::sameComponentCountEverywhere()
{
    QFETCH(QString, place);
    // The order form prices the pack in row 1 and sells its components
    // singly in rows 2 to 16: that fixes the count.
    constexpr int components = 15;
    QCOMPARE(componentCount(), components);
    m_window->start();

    QString text;
    int listed = -1;
    if (place == QLatin1String("help")) {
        const std::unique_ptr<QTextDocument> help = helpDocument(m_window->helpFile());
        QVERIFY(help);
        text = help->toPlainText();
    } else {
        m_window->showCatalog();
        m_window->showPriceList();
        m_window->showOrderForm();
        QWidget *window = visibleTopLevel(place);
        QVERIFY(window);
        text = labelTexts(window);
        // The catalogue lists the components; the price list and the order
        // form list the pack first, then its components.
        if (place == QLatin1String("Library"))
            listed = numberedLabels(window, QStringLiteral("lblProduct"), 0);
        else if (place == QLatin1String("List"))
            listed = numberedLabels(window, QStringLiteral("lblName"), 0) - 1;
        else
            listed = numberedLabels(window, QStringLiteral("lblProduct"), 1) - 1;
    }
    const QList<int> counts = statedControlCounts(text);
    QVERIFY2(!counts.isEmpty(), qPrintable(place));
    for (int count : counts)
        QCOMPARE(count, components);
    if (listed >= 0)
        QCOMPARE(listed, components);
}

void TestSpinview::menuWindowsAreSingleInstances()
{
    m_window->showPriceList();
    m_window->showPriceList();
    QCOMPARE(visibleTopLevelCount(QStringLiteral("List")), 1);
    QWidget *first = visibleTopLevel(QStringLiteral("List"));
    QVERIFY(first);
    QPointer<QWidget> closed = first;
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    m_window->showPriceList();
    QCOMPARE(visibleTopLevelCount(QStringLiteral("List")), 1);
}

void TestSpinview::unregisteredControlFailsClearly()
{
    QTemporaryDir empty;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZOL_REGISTRY"), empty.filePath(QStringLiteral("components.ini")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("SPINVIEW"), { QStringLiteral("--quit-after"), QStringLiteral("1") });
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY(process.exitCode() != 0);
    const QString error = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(error.contains(QLatin1String("zolregsvr")), qPrintable(error));
    QVERIFY2(error.contains(QLatin1String("not registered")), qPrintable(error));
}

void TestSpinview::versionOption()
{
    QProcess process;
    process.start(qEnvironmentVariable("SPINVIEW"), { QStringLiteral("--version") });
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QString::fromLocal8Bit(process.readAllStandardOutput()).contains(QLatin1String("3.00")));
}

QTEST_MAIN(TestSpinview)
#include "tst_spinview.moc"
