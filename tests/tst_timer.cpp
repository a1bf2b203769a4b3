// SPDX-License-Identifier: LGPL-2.1-or-later
#include "timer.h"

#include <QSignalSpy>
#include <QTest>

using namespace zol;

// Every test switches its timer to manual ticks before driving it through deliverTick, so each
// count checked depends only on those calls.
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
    void signalsReachWhoeverIsLeft();
};

// The rows cover both ends of the accepted range, 0 and 65535, and one value just past each end.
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
    // The interval is set to 500 first so that a rejected value can be seen leaving the previous
    // one alone: for 65536, setInterval returns false and interval() still reads 500.
    QVERIFY(timer.setInterval(500));

    QCOMPARE(timer.setInterval(interval), accepted);
    QCOMPARE(timer.interval(), accepted ? interval : 500);
}

// A tick reaches the handler only when the timer is enabled and its interval is nonzero. Interval
// 0 is accepted by setInterval, yet the "enabled, 0 ms" row expects no delivery.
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
    // The spy is attached after setup, so it counts only the two deliverTick calls below.
    QSignalSpy ticked(&timer, &Timer::ticked);

    // isTicking must predict what deliverTick will return.
    QCOMPARE(timer.isTicking(), reaches);
    QCOMPARE(timer.deliverTick(), reaches);
    QCOMPARE(timer.deliverTick(), reaches);
    // The handler and the ticked signal each fire once per delivered tick, so the two calls give 2
    // or 0.
    QCOMPARE(handled, reaches ? 2 : 0);
    QCOMPARE(ticked.count(), reaches ? 2 : 0);
}

// A fresh timer starts disabled with DefaultInterval, so a handler set on it is never called.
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

// The handled counter is cumulative across the whole sequence: 1 after the first tick, still 1
// while disabled, 2 once re-enabled.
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
    // The handler disables its own timer while running. The first deliverTick still counts as
    // delivered (true, handled 2 to 3), and the second finds the timer disabled.
    timer.setTickHandler([&] {
        ++handled;
        timer.setEnabled(false);
    });
    QVERIFY(timer.deliverTick());
    QVERIFY(!timer.deliverTick());
    QCOMPARE(handled, 3);
}

QTEST_MAIN(TestTimer)
// The timer emits its signals only while something listens: whoever is
// still connected after others went must hear every tick, however the
// others were disconnected, and the tick's end handler runs before
// tickHandled.
void TestTimer::signalsReachWhoeverIsLeft()
{
    Timer timer(QStringLiteral("tmrRoll"));
    timer.setManualTicks(true);
    timer.setEnabled(true);
    QStringList heard;
    timer.setTickHandler([&] { heard << QStringLiteral("tick"); });
    timer.setTickEndHandler([&] { heard << QStringLiteral("end"); });
    QVERIFY(timer.deliverTick());
    QCOMPARE(heard, QStringList({ QStringLiteral("tick"), QStringLiteral("end") }));

    // first and second are context objects for the lambdas, so disconnecting by receiver removes
    // exactly their connections.
    QObject first;
    QObject second;
    int firstHeard = 0;
    int secondHeard = 0;
    int handledHeard = 0;
    connect(&timer, &Timer::ticked, &first, [&] { ++firstHeard; });
    // The connection handle is kept so that second's ticked connection alone can be dropped later,
    // while its tickHandled connection stays.
    const QMetaObject::Connection kept = connect(&timer, &Timer::ticked, &second, [&] { ++secondHeard; });
    connect(&timer, &Timer::tickHandled, &second, [&] {
        ++handledHeard;
        // After the end handler.
        QCOMPARE(heard.last(), QStringLiteral("end"));
    });
    QVERIFY(timer.deliverTick());
    QCOMPARE(firstHeard, 1);
    QCOMPARE(secondHeard, 1);
    QCOMPARE(handledHeard, 1);

    // Every signal to one receiver at once.
    QObject::disconnect(&timer, nullptr, &first, nullptr);
    QVERIFY(timer.deliverTick());
    QCOMPARE(firstHeard, 1);
    QCOMPARE(secondHeard, 2);
    QCOMPARE(handledHeard, 2);

    // One connection; tickHandled still has its listener.
    QObject::disconnect(kept);
    QVERIFY(timer.deliverTick());
    QCOMPARE(secondHeard, 2);
    QCOMPARE(handledHeard, 3);

    // A receiver that goes; then nobody listens, and ticks still reach the
    // handler.
    {
        QObject third;
        int thirdHeard = 0;
        // third is destroyed at the end of the block, and Qt removes this connection with it.
        connect(&timer, &Timer::ticked, &third, [&] { ++thirdHeard; });
        QVERIFY(timer.deliverTick());
        QCOMPARE(thirdHeard, 1);
    }
    // This drops second's remaining tickHandled connection, leaving no listeners at all.
    QObject::disconnect(&timer, nullptr, &second, nullptr);
    heard.clear();
    QVERIFY(timer.deliverTick());
    QCOMPARE(heard, QStringList({ QStringLiteral("tick"), QStringLiteral("end") }));
    // A spy attached after a stretch with no listeners must still see the very next tick.
    QSignalSpy spy(&timer, &Timer::ticked);
    QVERIFY(timer.deliverTick());
    QCOMPARE(spy.count(), 1);
}

#include "tst_timer.moc"
