// SPDX-License-Identifier: LGPL-2.1-or-later
#include "timer.h"

#include <QSignalSpy>
#include <QTest>

using namespace zol;

class TestTimer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void intervalRange_data();
    void intervalRange();
    void deliverTick_data();
    void deliverTick();
    void newTimerDoesNotTick();
    void disablingStopsDelivery();
};

void TestTimer::intervalRange_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("0") << 0 << true;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("65535") << 65535 << true;
    QTest::newRow("65536") << 65536 << false;
    QTest::newRow("-1") << -1 << false;
}

void TestTimer::intervalRange()
{
    QFETCH(int, interval);
    QFETCH(bool, accepted);

    Timer timer(QStringLiteral("tmrRoll"));
    timer.setManualTicks(true);
    QVERIFY(timer.setInterval(500));

    QCOMPARE(timer.setInterval(interval), accepted);
    QCOMPARE(timer.interval(), accepted ? interval : 500);
}

void TestTimer::deliverTick_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("reaches");

    QTest::newRow("enabled, 200 ms") << true << 200 << true;
    QTest::newRow("enabled, 1 ms") << true << 1 << true;
    QTest::newRow("enabled, 65535 ms") << true << 65535 << true;
    QTest::newRow("enabled, 0 ms") << true << 0 << false;
    QTest::newRow("disabled, 200 ms") << false << 200 << false;
    QTest::newRow("disabled, 0 ms") << false << 0 << false;
}

void TestTimer::deliverTick()
{
    QFETCH(bool, enabled);
    QFETCH(int, interval);
    QFETCH(bool, reaches);

    Timer timer(QStringLiteral("tmrRoll"));
    timer.setManualTicks(true);
    QVERIFY(timer.manualTicks());
    QVERIFY(timer.setInterval(interval));
    timer.setEnabled(enabled);
    int handled = 0;
    timer.setTickHandler([&] { ++handled; });
    QSignalSpy ticked(&timer, &Timer::ticked);

    QCOMPARE(timer.isTicking(), reaches);
    QCOMPARE(timer.deliverTick(), reaches);
    QCOMPARE(timer.deliverTick(), reaches);
    QCOMPARE(handled, reaches ? 2 : 0);
    QCOMPARE(ticked.count(), reaches ? 2 : 0);
}

void TestTimer::newTimerDoesNotTick()
{
    Timer timer(QStringLiteral("tmrRoll"));
    timer.setManualTicks(true);
    int handled = 0;
    timer.setTickHandler([&] { ++handled; });

    QCOMPARE(timer.name(), QStringLiteral("tmrRoll"));
    QCOMPARE(timer.interval(), Timer::DefaultInterval);
    QVERIFY(!timer.isEnabled());
    QVERIFY(!timer.isTicking());
    QVERIFY(!timer.deliverTick());
    QCOMPARE(handled, 0);
}

void TestTimer::disablingStopsDelivery()
{
    Timer timer(QStringLiteral("tmrRoll"));
    timer.setManualTicks(true);
    int handled = 0;
    timer.setTickHandler([&] { ++handled; });

    timer.setEnabled(true);
    QVERIFY(timer.deliverTick());
    QCOMPARE(handled, 1);

    timer.setEnabled(false);
    QVERIFY(!timer.isTicking());
    QVERIFY(!timer.deliverTick());
    QCOMPARE(handled, 1);

    timer.setEnabled(true);
    QVERIFY(timer.deliverTick());
    QCOMPARE(handled, 2);

    // Interval 0 stops ticks as well, while the timer stays enabled.
    QVERIFY(timer.setInterval(0));
    QVERIFY(timer.isEnabled());
    QVERIFY(!timer.deliverTick());
    QCOMPARE(handled, 2);

    // A handler that disables its timer gets no further ticks.
    QVERIFY(timer.setInterval(100));
    timer.setTickHandler([&] {
        ++handled;
        timer.setEnabled(false);
    });
    QVERIFY(timer.deliverTick());
    QVERIFY(!timer.deliverTick());
    QCOMPARE(handled, 3);
}

QTEST_MAIN(TestTimer)
#include "tst_timer.moc"
