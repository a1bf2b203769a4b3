// SPDX-License-Identifier: LGPL-2.1-or-later
// Smooth motion on the widget, frame by frame on a clock the test drives,
// checked against a small model of where the wheels may be.

#include "screenflush.h"
#include "zerezivuwidget.h"
#include "zerezivuwidgettesthook.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

#include <cmath>

namespace {

constexpr qint64 NanosecondsPerMillisecond = 1'000'000;
constexpr double NanosecondsPerSecond = 1e9;
constexpr int Rate = 50; // milliseconds a tick
constexpr int WheelStep = 2;
constexpr int DecayStep = 10;
constexpr int DigitHeight = 40;
// A motion that never ends is a fault: the most frames a sequence may take.
constexpr int FrameLimit = 2000;

// An odometer with whole numbers, rolling smoothly on the test's clock; its
// stepped ticks too come only when the test delivers them.
struct SmoothOdometer
{
    SmoothOdometer()
        : flush(ZerEzivuWidgetTestHook::screenFlush(&widget))
    {
        // Carries on from the clock's time: what the widget drew so far waits
        // for a frame boundary on it.
        time = flush.now();
        flush.setClock([this] { return time; });
        flush.setManual(true);
        ZerEzivuWidgetTestHook::setManualTicks(&widget, true);
        settle(widget);
        widget.setDecayEnabled(true);
        widget.setMotion(ZerEzivuWidget::SmoothMotion);
        // What the settings drew goes out first.
        time += 2 * zol::ScreenFlush::DefaultFrameNanoseconds;
        flush.flushIfDue();
    }

    static void settle(ZerEzivuWidget &odometer)
    {
        odometer.setDecimals(0);
        odometer.setDigitHeight(DigitHeight);
        odometer.setDecayRate(Rate);
        odometer.setWheelStep(WheelStep);
        odometer.setDecayStep(DecayStep);
    }

    // One frame of the screen: the ticks that fall due in it (stepped
    // motion), then the frame and the flush if one waits.
    void frame()
    {
        const qint64 frameLength = flush.frameNanoseconds();
        const qint64 tick = Rate * NanosecondsPerMillisecond;
        const qint64 next = time + frameLength;
        for (qint64 due = (time / tick + 1) * tick; due <= next; due += tick)
            ZerEzivuWidgetTestHook::deliverTick(&widget);
        time = next;
        flush.flushIfDue();
    }

    double position() const { return ZerEzivuWidgetTestHook::wheelPosition(&widget); }
    QImage image() { return widget.grab().toImage(); }

    ZerEzivuWidget widget;
    zol::ScreenFlush &flush;
    qint64 time = 0;
};

QImage freshRepaint(double value)
{
    ZerEzivuWidget odometer;
    SmoothOdometer::settle(odometer);
    odometer.setValue(value);
    return odometer.grab().toImage();
}

// How long the ticks of a roll over `distance` units take: each tick turns
// the wheels by a share of a unit in a roll by single units, or jumps a
// tenth of the way in a longer one.
double steppedSeconds(double distance)
{
    distance = std::ceil(std::fabs(distance));
    const double step = std::max(1.0, std::round(distance / DecayStep));
    const double ticksPerUnit = std::ceil(double(DigitHeight) / std::round(double(DigitHeight) / WheelStep));
    const double ticks = step == 1 ? distance * ticksPerUnit : std::ceil(distance / step);
    return ticks * Rate / 1000.0;
}

} // namespace

class TestSmoothMotion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fineRollDrawsFramesAndEndsOnARepaint();
    void retargetSequences_data();
    void retargetSequences();
    void noDurationJumpsAtOnce();
    void framesFollowTheRefreshRate();
    void restingOdometerAsksForNothing();
};

void TestSmoothMotion::fineRollDrawsFramesAndEndsOnARepaint()
{
    // A roll of one unit, two ticks of 50 ms on the timer, shown at 60 Hz.
    SmoothOdometer o;
    o.widget.setValue(1);
    QVERIFY(o.widget.rolling());
    QList<QImage> frames;
    int count = 0;
    while (o.widget.rolling() && count++ < FrameLimit) {
        o.frame();
        if (frames.isEmpty() || frames.constLast() != o.image())
            frames.append(o.image());
    }
    QVERIFY2(frames.size() >= 5, qPrintable(QString::number(frames.size())));
    // About 100 ms: six frames, the last of them the rest.
    QCOMPARE(count, 6);
    QCOMPARE(frames.constLast(), freshRepaint(1));
    QCOMPARE(o.widget.displayedText(), QStringLiteral("1"));
}

void TestSmoothMotion::retargetSequences_data()
{
    // Events by frame: "frame:action", where an action is v=a,b,... (values
    // set one after the other within that frame), reset, stepped or smooth.
    QTest::addColumn<QString>("events");
    QTest::newRow("fine up") << QStringLiteral("0:v=3");
    QTest::newRow("fine down") << QStringLiteral("0:v=12 60:v=9");
    QTest::newRow("further up during a fine roll") << QStringLiteral("0:v=5 4:v=12");
    QTest::newRow("reversing during a fine roll") << QStringLiteral("0:v=8 5:v=1");
    QTest::newRow("coarse up, then a little further") << QStringLiteral("0:v=400 6:v=410");
    QTest::newRow("coarse, reversing") << QStringLiteral("0:v=400 6:v=50");
    QTest::newRow("many values a frame") << QStringLiteral("0:v=3,9,4,20 3:v=1,2,30");
    QTest::newRow("the same value again") << QStringLiteral("0:v=6 3:v=6 5:v=6");
    QTest::newRow("down to zero and back") << QStringLiteral("0:v=20 40:v=0 44:v=15");
    QTest::newRow("reset during a motion") << QStringLiteral("0:v=30 4:reset 6:v=5");
    QTest::newRow("switched to stepped during a roll") << QStringLiteral("0:v=8 4:stepped 9:v=2");
    QTest::newRow("switched to smooth during a roll") << QStringLiteral("0:stepped 0:v=8 7:smooth 9:v=14");
}

void TestSmoothMotion::retargetSequences()
{
    QFETCH(QString, events);
    QMultiMap<int, QString> byFrame;
    int lastEventFrame = 0;
    for (const QString &event : events.split(u' ')) {
        const int colon = event.indexOf(u':');
        const int frame = event.left(colon).toInt();
        byFrame.insert(frame, event.mid(colon + 1));
        lastEventFrame = std::max(lastEventFrame, frame);
    }

    SmoothOdometer o;
    double written = 0;
    // The model: the fastest the wheels may move, in units a second. A
    // motion from rest is fastest in its middle, at one and a half times
    // its average speed; a new target adds that much for the new way to the
    // speed the wheels already have.
    double fastest = 0;
    double previous = o.position();
    const double unit = 1.0 / DigitHeight;
    for (int frame = 0; frame <= lastEventFrame + FrameLimit; ++frame) {
        bool jumpAllowed = false;
        // QMultiMap gives the values of a key last in first out.
        QStringList actions = byFrame.values(frame);
        std::reverse(actions.begin(), actions.end());
        for (const QString &action : std::as_const(actions)) {
            if (action == QLatin1String("reset")) {
                o.widget.reset();
                written = 0;
                fastest = 0;
                jumpAllowed = true;
            } else if (action == QLatin1String("stepped")) {
                o.widget.setMotion(ZerEzivuWidget::SteppedMotion);
                // The ticks take over where the frames left the wheels.
                QVERIFY(std::fabs(o.position() - previous) <= unit);
            } else if (action == QLatin1String("smooth")) {
                o.widget.setMotion(ZerEzivuWidget::SmoothMotion);
                QVERIFY(std::fabs(o.position() - previous) <= unit);
            } else {
                for (const QString &value : action.mid(2).split(u',')) {
                    written = value.toDouble();
                    o.widget.setValue(written);
                    QCOMPARE(o.widget.value(), written);
                    const double way = written - o.position();
                    if (std::ceil(std::fabs(way)) > 0)
                        fastest += 1.5 * std::fabs(way) / steppedSeconds(way);
                }
            }
        }
        if (frame > lastEventFrame && !o.widget.rolling())
            break;
        o.frame();
        const double now = o.position();
        // No value lost: value reads what was last written.
        QCOMPARE(o.widget.value(), written);
        if (o.widget.motion() == ZerEzivuWidget::SmoothMotion && !jumpAllowed) {
            const double allowed = fastest * double(o.flush.frameNanoseconds()) / NanosecondsPerSecond + unit;
            QVERIFY2(std::fabs(now - previous) <= allowed,
                qPrintable(QStringLiteral("frame %1: the wheels jumped from %2 to %3 (at most %4)")
                               .arg(frame)
                               .arg(previous)
                               .arg(now)
                               .arg(allowed)));
        }
        previous = now;
    }
    QVERIFY2(!o.widget.rolling(), "the motion never came to rest");
    QCOMPARE(o.widget.value(), written);
    QCOMPARE(o.position(), written);
    QCOMPARE(o.widget.displayedText(), QString::number(written));
    QCOMPARE(o.image(), freshRepaint(written));
}

void TestSmoothMotion::noDurationJumpsAtOnce()
{
    SmoothOdometer o;
    o.widget.setDecayRate(0);
    QSignalSpy rolling(&o.widget, &ZerEzivuWidget::rollingChanged);
    o.widget.setValue(25);
    QVERIFY(!o.widget.rolling());
    QCOMPARE(rolling.size(), 0);
    QCOMPARE(o.image(), freshRepaint(25));
    QVERIFY(!o.flush.isFrameRequested());

    // A rate of no duration set during a motion ends it on its target.
    o.widget.setDecayRate(Rate);
    o.widget.setValue(40);
    o.frame();
    QVERIFY(o.widget.rolling());
    o.widget.setDecayRate(0);
    QVERIFY(!o.widget.rolling());
    QCOMPARE(o.image(), freshRepaint(40));
}

void TestSmoothMotion::framesFollowTheRefreshRate()
{
    // Frames last what the screen's refresh takes.
    SmoothOdometer o;
    QVERIFY(!o.flush.isPending());
    o.time += 1;
    o.widget.setValue(5);
    const qreal refreshRate = QGuiApplication::primaryScreen()->refreshRate();
    const qint64 frame = qint64(std::llround(NanosecondsPerSecond / refreshRate));
    QCOMPARE(o.flush.frameNanoseconds(), frame);
    // The first frame falls at the end of the one under way, never before.
    QVERIFY(o.flush.isFrameRequested());
    const qint64 boundary = (o.time / frame + 1) * frame;
    o.time = boundary - 1;
    QVERIFY(!o.flush.flushIfDue());
    o.time = boundary;
    QVERIFY(o.flush.flushIfDue());
    // Rates of no use keep sixty a second.
    o.flush.setRefreshRate(144);
    QCOMPARE(o.flush.frameNanoseconds(), qint64(std::llround(NanosecondsPerSecond / 144)));
    for (const qreal useless : { 0.0, -60.0, 1e9, qQNaN() }) {
        o.flush.setRefreshRate(useless);
        QCOMPARE(o.flush.frameNanoseconds(), zol::ScreenFlush::DefaultFrameNanoseconds);
    }
}

void TestSmoothMotion::restingOdometerAsksForNothing()
{
    SmoothOdometer o;
    o.widget.setValue(2);
    for (int i = 0; i < FrameLimit && o.widget.rolling(); ++i)
        o.frame();
    QVERIFY(!o.widget.rolling());
    // At rest: no frame asked for, no flush waiting, no tick.
    QVERIFY(!o.flush.isFrameRequested());
    QVERIFY(!o.flush.flushIfDue());
    o.time += 1000 * NanosecondsPerMillisecond;
    QVERIFY(!o.flush.flushIfDue());
    QVERIFY(!ZerEzivuWidgetTestHook::deliverTick(&o.widget));
}

QTEST_MAIN(TestSmoothMotion)
#include "tst_smoothmotion.moc"
