// SPDX-License-Identifier: LGPL-2.1-or-later
#include "drawingsurface.h"
#include "propertystore.h"
#include "rollstate.h"
#include "smoothroll.h"
#include "timer.h"
#include "widgetsite.h"
#include "zerezivu.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace zerezivu;

namespace {

// A control on a real site, without a container: the roll state and the
// timer are reached directly and ticks are delivered by hand.
struct Odometer
{
    // The site is switched to manual timers before the control is attached, so the roll timer
    // fires only when tick() delivers a tick by hand. Site and control are linked both ways before
    // initNew and sizeChanged. The show handler then counts each time the surface is shown, and
    // tests compare that count across a tick to learn whether the tick painted.
    Odometer()
    {
        site.setManualTimers(true);
        site.setControl(&control);
        control.setSite(&site);
        control.initNew();
        control.sizeChanged();
        site.surface().setShowHandler([this] { ++shows; });
    }
    // The control is detached first. Members are destroyed in reverse order of declaration, so the
    // control goes before the site, and the site must not keep pointing at it.
    ~Odometer() { site.setControl(nullptr); }

    // Assumes the control has a timer once it sits on a site. Tests also use this to check that a
    // finished roll disabled the timer.
    zol::Timer &timer() { return *control.timer(); }
    // Returns what deliverTick reports. The tests expect true while the timer runs, including the
    // tick that finds a roll finished, and false once the timer has been stopped.
    bool tick() { return timer().deliverTick(); }
    // copy() detaches the snapshot from the surface, so a picture taken before a tick is not
    // changed by the painting that tick does.
    QImage image() { return site.surface().image().copy(); }
    // A static control with the same settings showing `value`.
    QImage staticImage(double value)
    {
        // A second site and control stand alone, so building the reference picture does not touch
        // the control under test or its roll. Decimals, digit count and digit height are copied
        // because the tests change these before comparing pictures. Automatic redraw is held off
        // while they and the value are set, and turned back on before the image is taken.
        zol::WidgetSite otherSite;
        ZerEzivu other;
        otherSite.setControl(&other);
        other.setSite(&otherSite);
        other.initNew();
        other.setAutoRedraw(false);
        other.setDecimals(control.decimals());
        other.setDigitNum(control.digitNum());
        other.setDigitHeight(control.digitHeight());
        other.setValue(value);
        other.setAutoRedraw(true);
        QImage result = otherSite.surface().image().copy();
        // Detached before the locals are destroyed: `other` is destroyed before `otherSite`, in
        // reverse order of declaration.
        otherSite.setControl(nullptr);
        return result;
    }

    // Declared before the control, so it is built first and outlives it.
    zol::WidgetSite site;
    ZerEzivu control;
    // Number of times the surface's show handler has run since construction.
    int shows = 0;
};

// A stored set with the roll settings given, restored into a control that
// shows `value` with rolling off.
zol::PropertyStore rollSettings(qint32 decimals, qint32 wheelStep, qint32 decayStep, double value)
{
    // Rows named "stored" use this to reach settings such as a zero WheelStep or 400 decimals by
    // restoring them through readProperties instead of setters.
    zol::PropertyStore store;
    store.set(QStringLiteral("Decimals"), zol::Variant::fromInt32(decimals));
    store.set(QStringLiteral("WheelStep"), zol::Variant::fromInt32(wheelStep));
    store.set(QStringLiteral("DecayStep"), zol::Variant::fromInt32(decayStep));
    store.set(QStringLiteral("Value"), zol::Variant::fromDouble(value));
    return store;
}

// Four digits with no decimals, so 99 shows as 0099 and the rightmost cell is the ones wheel. The
// value is set before decay is enabled, so `from` is the picture a later roll starts from.
void setUpFine(Odometer &o, double from)
{
    o.control.setDecimals(0);
    o.control.setDigitNum(4);
    o.control.setValue(from);
    o.control.setDecayEnabled(true);
}

// The roll settings of a control after first placement.
constexpr qint32 placedDigitHeight = 40;
// With the placed digit height of 40, a wheel step of 5 moves a wheel 40 / 5 = 8 pixels a tick, so
// a fine roll takes five ticks for each unit.
constexpr qint32 placedWheelStep = 5;
// Spreads a coarse roll over ten jumps: 400 units give a step of 40 and 40 units a step of 4, as
// the retarget rows show.
constexpr qint32 placedDecayStep = 10;

// One tick of a roll on its own, with every painting taken to succeed.
RollFrame tickPainted(RollState &roll, qint32 digitHeight, qint32 wheelStep)
{
    // Calls wheelsPainted only for a wheel frame. Coarse frames already move current inside tick,
    // and a wheel turn that is never reported painted is turned again.
    const RollFrame frame = roll.tick(digitHeight, wheelStep);
    if (frame.paint == RollFrame::Paint::Wheels)
        roll.wheelsPainted(digitHeight);
    return frame;
}

} // namespace

// Each slot is one test, and a slot ending in _data fills the rows its partner fetches. The
// Arithmetic slots reuse the same rows on a RollState alone, with no control and no painting.
class TestRolling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fineRollTurnsWheelTickByTick();
    void wheelOffsetSteps_data();
    void wheelOffsetSteps();
    void wheelOffsetArithmetic_data();
    void wheelOffsetArithmetic();
    void unpaintedTurnIsTurnedAgain();
    void fineRollComesToRestInPlace();
    void fineTickRepaintsOnlyChangingCells();
    void halfTurnedWheel_data();
    void halfTurnedWheel();
    void downwardRollRestsOffByOnePixel_data();
    void downwardRollRestsOffByOnePixel();
    void rollLength_data();
    void rollLength();
    void rollLengthArithmetic_data();
    void rollLengthArithmetic();
    void retargetArithmetic_data();
    void retargetArithmetic();
    void ticksToTargetCountsTheTicks_data();
    void ticksToTargetCountsTheTicks();
    void smoothRollEasesFromRest();
    void smoothRollTurnsWithoutAJump_data();
    void smoothRollTurnsWithoutAJump();
    void coarseRollJumps_data();
    void coarseRollJumps();
    void coarseRollArithmetic_data();
    void coarseRollArithmetic();
    void valuesDroppedWhileRolling();
    void negativeValueRollsDownToZero();
    void decayEnabledFreezesRoll();
    void rollPaintsWithAutoRedrawOff();
    void tinyAdvanceStillFinishes();
    void zeroRateEndsRollAtOnce();
    void zeroDecayStepKeepsLastStep();
    void everyRollEnds_data();
    void everyRollEnds();
    void everyRollEndsArithmetic_data();
    void everyRollEndsArithmetic();
    void valuesWithoutDigitsAreRefused_data();
    void valuesWithoutDigitsAreRefused();
};

// The roll goes from 7 to 9 with the placed settings. Each tick adds 8 pixels of offset; at 40 the
// wheel has turned a whole unit, so the offset wraps to 0 and current moves on. Two units take ten
// ticks, each showing the surface once.
void TestRolling::fineRollTurnsWheelTickByTick()
{
    Odometer o;
    setUpFine(o, 7);
    o.control.setValue(9);
    QCOMPARE(o.control.value(), 9.0);
    QVERIFY(o.control.rollState().rolling);
    QCOMPARE(o.control.rollState().step, 1.0);
    // Ticks five and ten complete a unit: the offset wraps to 0 as current reaches 8 and then 9.
    const QList<int> offsets { 8, 16, 24, 32, 0, 8, 16, 24, 32, 0 };
    const QList<double> reached { 7, 7, 7, 7, 8, 8, 8, 8, 8, 9 };
    for (int i = 0; i < offsets.size(); ++i) {
        const int shows = o.shows;
        QVERIFY(o.tick());
        QCOMPARE(o.control.rollState().wheelOffset, offsets[i]);
        QCOMPARE(o.control.rollState().current, reached[i]);
        QCOMPARE(o.shows, shows + 1);
        QVERIFY(o.control.rollState().rolling);
    }
    // The eleventh tick finds the target reached: no painting, the timer stops
    // and the offset stays one advance above zero.
    const int shows = o.shows;
    // Still true, because the timer was running when this tick came; the tick after it is refused.
    QVERIFY(o.tick());
    QVERIFY(!o.control.rollState().rolling);
    QVERIFY(!o.timer().isEnabled());
    QCOMPARE(o.control.rollState().wheelOffset, 8);
    QCOMPARE(o.shows, shows);
    QVERIFY(!o.tick());
}

// Offsets are reported tick by tick for a roll from 7 to 8. The advance is the digit height over
// the wheel step, rounded. 35 / 3 is about 11.67, giving 12, and the third tick's 36 is capped at
// 35. 35 / 10 is 3.5, rounded to the even 4, and 36 is again capped at 35. 40 / 5 is exactly 8.
void TestRolling::wheelOffsetSteps_data()
{
    QTest::addColumn<int>("digitHeight");
    QTest::addColumn<int>("wheelStep");
    QTest::addColumn<QList<int>>("offsets");
    QTest::newRow("capped at the digit height") << 35 << 3 << QList<int> { 12, 24, 35 };
    QTest::newRow("halves to even") << 35 << 10 << QList<int> { 4, 8, 12, 16, 20, 24, 28, 32, 35 };
    QTest::newRow("even steps") << 40 << 5 << QList<int> { 8, 16, 24, 32, 40 };
}

void TestRolling::wheelOffsetSteps()
{
    QFETCH(int, digitHeight);
    QFETCH(int, wheelStep);
    QFETCH(QList<int>, offsets);
    Odometer o;
    setUpFine(o, 7);
    o.control.setDigitHeight(digitHeight);
    o.control.setWheelStep(wheelStep);
    o.control.setValue(8);
    // The last listed offset is the full height. By then the turned wheel has been painted, so it
    // rests at offset 0 on 8.
    for (int i = 0; i < offsets.size(); ++i) {
        QVERIFY(o.tick());
        const bool lastOfUnit = i == offsets.size() - 1;
        QCOMPARE(o.control.rollState().wheelOffset, lastOfUnit ? 0 : offsets[i]);
        QCOMPARE(o.control.rollState().current, lastOfUnit ? 8.0 : 7.0);
    }
}

void TestRolling::wheelOffsetArithmetic_data() { wheelOffsetSteps_data(); }

void TestRolling::wheelOffsetArithmetic()
{
    QFETCH(int, digitHeight);
    QFETCH(int, wheelStep);
    QFETCH(QList<int>, offsets);
    RollState roll;
    // start takes the target first and the current value second, then decimals and decay step. A
    // distance of one unit gives the fine step 1.
    QVERIFY(roll.start(8, 7, 0, placedDecayStep));
    QCOMPARE(roll.step, 1.0);
    for (int i = 0; i < offsets.size(); ++i) {
        // Only the frame is inspected here. On the last tick it reports the full digit height as
        // its offset, while roll.wheelOffset drops to 0 only once painting is reported.
        const RollFrame frame = roll.tick(digitHeight, wheelStep);
        // Each tick turns the wheels from 7 towards 8 by the offset reached.
        QCOMPARE(frame.paint, RollFrame::Paint::Wheels);
        QCOMPARE(frame.current, 7.0);
        QCOMPARE(frame.next, 8.0);
        QCOMPARE(frame.offset, offsets[i]);
        QVERIFY(frame.up);
        QVERIFY(!frame.finished);
        roll.wheelsPainted(digitHeight);
        const bool lastOfUnit = i == offsets.size() - 1;
        QCOMPARE(roll.wheelOffset, lastOfUnit ? 0 : offsets[i]);
        QCOMPARE(roll.current, lastOfUnit ? 8.0 : 7.0);
    }
    // The tick after the unit is done finds the target reached: there is nothing to paint, the
    // frame is marked finished and rolling ends.
    const RollFrame rest = roll.tick(digitHeight, wheelStep);
    QCOMPARE(rest.paint, RollFrame::Paint::Nothing);
    QVERIFY(rest.finished);
    QVERIFY(!roll.rolling);
}

void TestRolling::unpaintedTurnIsTurnedAgain()
{
    // A wheel turned all the way whose painting failed stays on its unit.
    RollState roll;
    // The roll goes from 7 down to 6: a target below the current value sets down.
    QVERIFY(roll.start(6, 7, 0, placedDecayStep));
    QVERIFY(roll.down);
    // Four painted ticks bring the offset to 32. The fifth reaches the full 40 but is left
    // unpainted.
    for (int i = 0; i < 4; ++i)
        tickPainted(roll, placedDigitHeight, placedWheelStep);
    const RollFrame full = roll.tick(placedDigitHeight, placedWheelStep);
    QCOMPARE(full.paint, RollFrame::Paint::Wheels);
    QCOMPARE(full.offset, placedDigitHeight);
    QVERIFY(!full.up);
    QCOMPARE(roll.current, 7.0);
    // Reporting the repeated turn as painted is what moves current to 6 and resets the offset.
    const RollFrame again = tickPainted(roll, placedDigitHeight, placedWheelStep);
    QCOMPARE(again.paint, RollFrame::Paint::Wheels);
    QCOMPARE(again.offset, placedDigitHeight);
    QCOMPARE(roll.current, 6.0);
    QCOMPARE(roll.wheelOffset, 0);
}

// After one tick the picture lies between the two numerals. After five, one whole unit at 8 pixels
// a tick, it must match a control showing 8 at rest pixel for pixel.
void TestRolling::fineRollComesToRestInPlace()
{
    Odometer o;
    setUpFine(o, 7);
    const QImage seven = o.staticImage(7);
    const QImage eight = o.staticImage(8);
    o.control.setValue(8);
    o.tick();
    const QImage moving = o.image();
    QVERIFY(moving != seven);
    QVERIFY(moving != eight);
    for (int i = 0; i < 4; ++i)
        o.tick();
    QCOMPARE(o.image(), eight);
}

void TestRolling::fineTickRepaintsOnlyChangingCells()
{
    Odometer o;
    setUpFine(o, 99);
    // 0099 to 0100 turns the tens and hundreds wheels as well as the ones wheel, since each
    // carries into the next.
    o.control.setValue(100);
    const QImage before = o.image();
    o.tick();
    const QImage after = o.image();
    // 0099 -> 0100: the first cell keeps its 0 and is not repainted.
    const QRect unchanged = o.control.geometry().cellRect(0);
    // When the cells sit side by side, the union of cells 1 and 3 spans cell 2 as well. Every
    // pixel outside it must be unchanged by the tick, and something inside it must change.
    const QRect turning = o.control.geometry().cellRect(1).united(o.control.geometry().cellRect(3));
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (!turning.contains(x, y))
                QCOMPARE(after.pixel(x, y), before.pixel(x, y));
        }
    }
    QVERIFY(!unchanged.intersects(turning));
    QVERIFY(after.copy(turning) != before.copy(turning));
}

namespace {

// Pixels of the numeral colour inside a cell, as a mask.
QList<QPoint> numeralPixels(const QImage &image, const QRect &cell, QRgb numeral)
{
    // Pixels are compared on their low 24 bits, ignoring alpha. They are collected row by row, top
    // to bottom and left to right within a row, so two lists made from the same cell can be
    // compared with QCOMPARE as they are. QRect's bottom() and right() are inclusive, so the whole
    // cell is scanned.
    QList<QPoint> pixels;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (numeral & 0xFFFFFF))
                pixels.append(QPoint(x, y));
        }
    }
    return pixels;
}

// The colour these tests look for as numeral pixels; only its RGB bits are compared.
constexpr QRgb yellow = 0xFFFF00;

} // namespace

// At the placed 8 pixels a tick, one, two and four ticks give offsets 8, 16 and 32. The downward
// row rolls from 8 to 7.
void TestRolling::halfTurnedWheel_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("ticks");
    QTest::newRow("up, offset 8") << true << 1;
    QTest::newRow("up, offset 16") << true << 2;
    QTest::newRow("up, offset 32") << true << 4;
    QTest::newRow("down, offset 16") << false << 2;
}

void TestRolling::halfTurnedWheel()
{
    // At offset a the cell shows the current numeral moved by a and the next
    // one a wheel height behind it, both cut by the cell.
    QFETCH(bool, up);
    QFETCH(int, ticks);
    Odometer o;
    setUpFine(o, up ? 7 : 8);
    o.control.setDecimals(0);
    // Cell 3 is the rightmost of the four digits, the ones wheel that turns between 7 and 8.
    const QRect cell = o.control.geometry().cellRect(3);
    const QImage seven = o.staticImage(7);
    const QImage eight = o.staticImage(8);
    o.control.setValue(up ? 8 : 7);
    for (int i = 0; i < ticks; ++i)
        o.tick();
    const int a = o.control.rollState().wheelOffset;
    const int height = o.control.digitHeight();
    const QImage &current = up ? seven : eight;
    const QImage &next = up ? eight : seven;
    const QList<QPoint> shown = numeralPixels(o.image(), cell, yellow);
    QList<QPoint> expected;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            // Where each numeral's pixel came from in its resting place.
            const int fromCurrent = up ? y + a : y - a;
            // Going up, the outgoing numeral has moved a pixels up and the incoming one stands
            // height - a below its rest. With a = 16 and height 40, the pixel at y shows the
            // current numeral's row y + 16 or the next numeral's row y - 24. Going down, the signs
            // swap.
            const int fromNext = up ? y - height + a : y + height - a;
            // Source rows outside the cell count as empty, which cuts both numerals at the cell
            // edges.
            const bool inCurrent
                = cell.contains(x, fromCurrent) && (current.pixel(x, fromCurrent) & 0xFFFFFF) == yellow;
            const bool inNext = cell.contains(x, fromNext) && (next.pixel(x, fromNext) & 0xFFFFFF) == yellow;
            if (inCurrent || inNext)
                expected.append(QPoint(x, y));
        }
    }
    QVERIFY(!shown.isEmpty());
    // With an even wheel height the incoming numeral stands exactly one wheel
    // height behind the outgoing one in both directions.
    QCOMPARE(shown, expected);
}

// shift is the pixel offset, with up negative, at which the 8 rests after rolling down from 9,
// measured against a static 8 of the same height.
void TestRolling::downwardRollRestsOffByOnePixel_data()
{
    QTest::addColumn<int>("digitHeight");
    QTest::addColumn<int>("shift");
    QTest::newRow("35: one pixel above") << 35 << -1;
    QTest::newRow("37: one pixel below") << 37 << 1;
    QTest::newRow("40: in place") << 40 << 0;
}

void TestRolling::downwardRollRestsOffByOnePixel()
{
    QFETCH(int, digitHeight);
    QFETCH(int, shift);
    Odometer o;
    o.control.setDigitHeight(digitHeight);
    setUpFine(o, 9);
    const QRect cell = o.control.geometry().cellRect(3);
    const QList<QPoint> resting = numeralPixels(o.staticImage(8), cell, yellow);
    o.control.setValue(8);
    // Stops on the tick that completes the unit, the first tick at which current reads 8.
    while (o.control.rollState().current != 8)
        QVERIFY(o.tick());
    QList<QPoint> moved;
    // Static pixels moved out of the cell are dropped, just as the cell cuts the rolled picture.
    for (const QPoint &p : resting) {
        if (cell.contains(p + QPoint(0, shift)))
            moved.append(p + QPoint(0, shift));
    }
    QCOMPARE(numeralPixels(o.image(), cell, yellow), moved);
}

// 14 units roll fine at five ticks each, 71 ticks in all. 15 units roll coarse with a step of 2:
// eight jumps to 2, 4, ..., 14 and 15, then one finishing tick. A roll to the value already shown
// still starts, and ends on its first tick.
void TestRolling::rollLength_data()
{
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("ticks");
    // Five ticks a unit for a fine roll, plus the tick that finds it finished.
    QTest::newRow("14 units: fine") << 14.0 << 1.0 << 14 * 5 + 1;
    QTest::newRow("15 units: coarse") << 15.0 << 2.0 << 8 + 1;
    QTest::newRow("same value") << 0.0 << 1.0 << 1;
}

void TestRolling::rollLength()
{
    QFETCH(double, to);
    QFETCH(double, step);
    QFETCH(int, ticks);
    Odometer o;
    setUpFine(o, 0);
    o.control.setValue(to);
    QCOMPARE(o.control.rollState().step, step);
    int delivered = 0;
    // The cap of 1000 ends a roll that never finishes, so the test fails on the count instead of
    // hanging.
    while (o.control.rollState().rolling && delivered < 1000) {
        o.tick();
        ++delivered;
    }
    QCOMPARE(delivered, ticks);
    QCOMPARE(o.control.rollState().current, to);
}

void TestRolling::rollLengthArithmetic_data() { rollLength_data(); }

void TestRolling::rollLengthArithmetic()
{
    QFETCH(double, to);
    QFETCH(double, step);
    QFETCH(int, ticks);
    RollState roll;
    QVERIFY(roll.start(to, 0, 0, placedDecayStep));
    QCOMPARE(roll.step, step);
    int delivered = 0;
    RollFrame frame;
    while (roll.rolling && delivered < 1000) {
        // The frame kept from the last tick is the finishing one, and it must say so.
        frame = tickPainted(roll, placedDigitHeight, placedWheelStep);
        ++delivered;
    }
    QCOMPARE(delivered, ticks);
    QVERIFY(frame.finished);
    QCOMPARE(roll.current, to);
}

// Rolls start at 0 and go to 3 fine, or to 400 coarse in steps of 40. After two ticks the wheel
// stands at 0 with offset 16. After seven it stands at 1 with offset 16, so turning back to 0 goes
// down and the half-turned offset is dropped. After one coarse tick current is 40: 5 units on to
// 45 give a fine step, and 40 units back to 0 give a step of 4.
void TestRolling::retargetArithmetic_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("ticksBefore");
    QTest::addColumn<double>("newTarget");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("offsetKept");
    // Five ticks turn a wheel by one unit; the rest of the way is spread over
    // ten parts.
    QTest::newRow("further the same way") << 0.0 << 3.0 << 2 << 5.0 << 1.0 << false << true;
    QTest::newRow("reversing mid-turn") << 0.0 << 3.0 << 7 << 0.0 << 1.0 << true << false;
    QTest::newRow("back to where it stands") << 0.0 << 3.0 << 0 << 0.0 << 1.0 << false << true;
    QTest::newRow("fine turns coarse") << 0.0 << 3.0 << 2 << 400.0 << 40.0 << false << true;
    QTest::newRow("coarse turns fine") << 0.0 << 400.0 << 1 << 45.0 << 1.0 << false << true;
    QTest::newRow("coarse reverses") << 0.0 << 400.0 << 1 << 0.0 << 4.0 << true << true;
}

void TestRolling::retargetArithmetic()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, ticksBefore);
    QFETCH(double, newTarget);
    QFETCH(double, step);
    QFETCH(bool, down);
    QFETCH(bool, offsetKept);
    RollState roll;
    QVERIFY(roll.start(to, from, 0, placedDecayStep));
    for (int i = 0; i < ticksBefore; ++i)
        tickPainted(roll, placedDigitHeight, placedWheelStep);
    // Taken before retarget, which must leave both where the wheels stand unless the direction
    // turns.
    const double standing = roll.current;
    const qint32 offset = roll.wheelOffset;
    // The roll goes on from where the wheels stand, as a roll started there.
    QVERIFY(roll.retarget(newTarget, 0, placedDecayStep));
    QVERIFY(roll.rolling);
    QCOMPARE(roll.current, standing);
    QCOMPARE(roll.target, newTarget);
    QCOMPARE(roll.step, step);
    QCOMPARE(roll.down, down);
    QCOMPARE(roll.wheelOffset, offsetKept ? offset : 0);
    int delivered = 0;
    while (roll.rolling && delivered < 1000) {
        tickPainted(roll, placedDigitHeight, placedWheelStep);
        ++delivered;
    }
    QCOMPARE(roll.current, newTarget);
    // Units beyond what a roll counts are refused and change nothing.
    QVERIFY(roll.start(to, from, 0, placedDecayStep));
    // With 2 decimals, 1e308 would be 1e310 units, beyond the largest double, so retarget returns
    // false and the earlier target stays.
    QVERIFY(!roll.retarget(1e308, 2, placedDecayStep));
    QCOMPARE(roll.target, to);
}

// With one decimal the roll counts tenths: 0 to 10.0 is 100 units, taken in ten jumps of 10. 15
// units give a step of 2 whose last jump is cut to 1 so it lands on 15. 40 units down give ten
// jumps of 4.
void TestRolling::coarseRollJumps_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("step");
    QTest::addColumn<QList<double>>("numbers");
    QTest::newRow("ten steps of one")
        << 1 << 0.0 << 10.0 << 10.0 << QList<double> { 10, 20, 30, 40, 50, 60, 70, 80, 90, 100 };
    QTest::newRow("one and a half rounds up")
        << 0 << 0.0 << 15.0 << 2.0 << QList<double> { 2, 4, 6, 8, 10, 12, 14, 15 };
    QTest::newRow("downwards") << 0 << 40.0 << 0.0 << 4.0
                               << QList<double> { 36, 32, 28, 24, 20, 16, 12, 8, 4, 0 };
}

void TestRolling::coarseRollJumps()
{
    QFETCH(int, decimals);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, step);
    QFETCH(QList<double>, numbers);
    // Like setUpFine but with the control's own digit count; `from` is shown before decay is
    // enabled.
    Odometer o;
    o.control.setDecimals(decimals);
    o.control.setValue(from);
    o.control.setDecayEnabled(true);
    o.control.setValue(to);
    QCOMPARE(o.control.rollState().step, step);
    // Each tick moves current a whole step. After the last listed number the roll is still
    // running, and one further tick ends it.
    for (double number : numbers) {
        QVERIFY(o.tick());
        QCOMPARE(o.control.rollState().current, number);
    }
    QVERIFY(o.control.rollState().rolling);
    QVERIFY(o.tick());
    QVERIFY(!o.control.rollState().rolling);
    // The last coarse step painted the target exactly as a static repaint does.
    QCOMPARE(o.image(), o.staticImage(to));
}

void TestRolling::coarseRollArithmetic_data() { coarseRollJumps_data(); }

void TestRolling::coarseRollArithmetic()
{
    QFETCH(int, decimals);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, step);
    QFETCH(QList<double>, numbers);
    RollState roll;
    QVERIFY(roll.start(to, from, decimals, placedDecayStep));
    QCOMPARE(roll.step, step);
    for (double number : numbers) {
        // Coarse frames ask for whole digits to be painted, and current moves inside tick itself,
        // so no wheelsPainted call is made.
        const RollFrame frame = roll.tick(placedDigitHeight, placedWheelStep);
        QCOMPARE(frame.paint, RollFrame::Paint::Digits);
        QCOMPARE(frame.current, number);
        QVERIFY(!frame.finished);
        QCOMPARE(roll.current, number);
    }
    QVERIFY(roll.rolling);
    const RollFrame rest = roll.tick(placedDigitHeight, placedWheelStep);
    QCOMPARE(rest.paint, RollFrame::Paint::Nothing);
    QVERIFY(rest.finished);
    QVERIFY(!roll.rolling);
}

void TestRolling::valuesDroppedWhileRolling()
{
    Odometer o;
    setUpFine(o, 7);
    QSignalSpy changes(&o.site, &zol::WidgetSite::changeReported);
    // While a roll runs, a new value is dropped: value() keeps 9 and only the first setValue
    // reports a change.
    o.control.setValue(9);
    o.control.setValue(50);
    QCOMPARE(o.control.value(), 9.0);
    QCOMPARE(changes.count(), 1);
    // Runs the roll out so the next setValue meets a control at rest.
    while (o.control.rollState().rolling)
        QVERIFY(o.tick());
    // A roll is started even to the same value, and ends at its first tick.
    o.control.setValue(9);
    QVERIFY(o.control.rollState().rolling);
    o.tick();
    QVERIFY(!o.control.rollState().rolling);
    // A value set after the roll has ended is taken and rolls on from 9.
    o.control.setValue(10);
    QCOMPARE(o.control.rollState().current, 9.0);
    QCOMPARE(o.control.rollState().target, 10.0);
}

void TestRolling::negativeValueRollsDownToZero()
{
    Odometer o;
    setUpFine(o, 3);
    // A negative value is taken as 0 and rolls down to it from 3.
    o.control.setValue(-5);
    QCOMPARE(o.control.value(), 0.0);
    QVERIFY(o.control.rollState().down);
    QCOMPARE(o.control.rollState().target, 0.0);
}

void TestRolling::decayEnabledFreezesRoll()
{
    Odometer o;
    setUpFine(o, 0);
    // 100 units from 0 roll coarse in steps of 10, so two ticks leave current at 20. Setting decay
    // enabled while rolling then stops the roll and its timer, leaves the picture where it stood,
    // and keeps 100 as the value.
    o.control.setValue(100); // coarse, step 10
    o.tick();
    o.tick();
    const QImage frozen = o.image();
    o.control.setDecayEnabled(true);
    QVERIFY(!o.control.rollState().rolling);
    QVERIFY(!o.timer().isEnabled());
    QCOMPARE(o.image(), frozen);
    QCOMPARE(o.control.value(), 100.0);
}

void TestRolling::rollPaintsWithAutoRedrawOff()
{
    Odometer o;
    setUpFine(o, 0);
    // Rolling paints on each tick even with automatic redraw off.
    o.control.setAutoRedraw(false);
    o.control.setValue(100);
    const int shows = o.shows;
    o.tick();
    QCOMPARE(o.shows, shows + 1);
}

void TestRolling::tinyAdvanceStillFinishes()
{
    // 40 / 80 rounds to no movement at all; every tick moves at least a pixel.
    Odometer o;
    setUpFine(o, 7);
    o.control.setWheelStep(80);
    o.control.setValue(8);
    int ticks = 0;
    while (o.control.rollState().rolling && ticks < 1000) {
        o.tick();
        ++ticks;
    }
    QVERIFY(!o.control.rollState().rolling);
    QCOMPARE(o.control.rollState().current, 8.0);
    // At one pixel a tick, the 40-pixel unit takes 40 ticks, plus the one that finds the roll
    // finished.
    QVERIFY(ticks <= 41);
}

void TestRolling::zeroRateEndsRollAtOnce()
{
    Odometer o;
    setUpFine(o, 7);
    // A decay rate of 0 shows a new value at once, with no roll, so 3 is taken right after 9
    // instead of being dropped.
    o.control.setDecayRate(0);
    const QImage nine = o.staticImage(9);
    o.control.setValue(9);
    QVERIFY(!o.control.rollState().rolling);
    QCOMPARE(o.image(), nine);
    o.control.setValue(3);
    QCOMPARE(o.control.value(), 3.0);

    // A rate set to 0 during a roll ends that roll too.
    o.control.setDecayRate(200);
    o.control.setValue(40);
    QVERIFY(o.control.rollState().rolling);
    // Ending the roll this way moves current straight to the target of 40.
    o.control.setDecayRate(0);
    QVERIFY(!o.control.rollState().rolling);
    QCOMPARE(o.control.rollState().current, 40.0);
}

void TestRolling::zeroDecayStepKeepsLastStep()
{
    Odometer o;
    // The settings are restored instead of set, so DecayStep 0 reaches the control. 500 units
    // would roll coarse at a DecayStep of 10; here the roll keeps the fine step 1.
    zol::PropertyStore store;
    store.set(QStringLiteral("DecayStep"), zol::Variant::fromInt32(0));
    store.set(QStringLiteral("DecayEnabled"), zol::Variant::fromBool(true));
    store.set(QStringLiteral("Decimals"), zol::Variant::fromInt32(0));
    o.control.readProperties(store);
    o.control.setValue(500);
    QVERIFY(o.control.rollState().rolling);
    QCOMPARE(o.control.rollState().step, 1.0);
}

void TestRolling::everyRollEnds_data()
{
    // Rolls that cannot be counted, or whose steps cannot move the wheels:
    // each ends on its target within `ticks` ticks (0: shown at once without
    // a roll), and the next value is taken.
    QTest::addColumn<qint32>("decimals");
    QTest::addColumn<qint32>("wheelStep");
    QTest::addColumn<qint32>("decayStep");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("ticks");

    // Doubles are spaced 2 apart just above 2^53, 16 apart near 1e17 and 128 apart near 1e18, so
    // adding a smaller step leaves the number unchanged. With one decimal, 1e16 + 4 is 1e17 + 40
    // units and its step of 4 is lost; 1e17 + 32 is 1e18 + 320 units and its step of 32 is lost.
    const double twoTo53 = 9007199254740992.0;
    const double infinity = std::numeric_limits<double>::infinity();
    // 1e308 with one decimal is 1e309 units, and 1.8e208 with 100 decimals is 1.8e308 units. Both
    // lie beyond the largest double, so no roll starts.
    QTest::newRow("1e308, units beyond a double") << 1 << 5 << 10 << 0.0 << 1e308 << 0;
    QTest::newRow("from 1e308 back to 5") << 1 << 5 << 10 << 1e308 << 5.0 << 0;
    QTest::newRow("1.8e208 with 100 decimals") << 100 << 5 << 10 << 0.0 << 1.8e208 << 0;
    QTest::newRow("stored 400 decimals") << 400 << 5 << 10 << 0.0 << 1.0 << 0;
    QTest::newRow("stored 400 decimals, back to 0") << 400 << 5 << 10 << 1.0 << 0.0 << 0;
    QTest::newRow("stored most decimals") << std::numeric_limits<qint32>::max() << 5 << 10 << 0.0 << 2.0 << 0;
    QTest::newRow("1e16 to 1e16+4, coarse step lost") << 1 << 5 << 10 << 1e16 << 1e16 + 4 << 1;
    QTest::newRow("1e17 to 1e17+32, coarse step lost") << 1 << 5 << 10 << 1e17 << 1e17 + 32 << 1;
    QTest::newRow("1e17+32 down to 1e17") << 1 << 5 << 10 << 1e17 + 32 << 1e17 << 1;
    QTest::newRow("fine step lost beyond 2^53") << 0 << 5 << 10 << twoTo53 << twoTo53 + 2 << 1;
    // Two units turn as usual up to 2^53, then the next unit is lost.
    QTest::newRow("fine roll across 2^53") << 0 << 5 << 10 << twoTo53 - 2 << twoTo53 + 4 << 2 * 5 + 1;
    // A wheel step of 0 or below, or a negative decay step, ends the roll on its first tick.
    QTest::newRow("stored WheelStep 0") << 0 << 0 << 10 << 7.0 << 9.0 << 1;
    QTest::newRow("stored WheelStep -5") << 0 << -5 << 10 << 7.0 << 9.0 << 1;
    QTest::newRow("stored DecayStep -10") << 0 << 5 << -10 << 0.0 << 100.0 << 1;
    QTest::newRow("stored DecayStep -1, downwards") << 0 << 5 << -1 << 3.0 << 0.0 << 1;
    QTest::newRow("stored DecayStep 0 keeps a fine step") << 0 << 5 << 0 << 7.0 << 9.0 << 2 * 5 + 1;
    // Minus infinity is taken as 0. With one decimal, 5.0 is 50 units: ten jumps of 5 and a
    // finishing tick.
    QTest::newRow("minus infinity rolls to 0") << 1 << 5 << 10 << 5.0 << -infinity << 10 + 1;
}

void TestRolling::everyRollEnds()
{
    QFETCH(qint32, decimals);
    QFETCH(qint32, wheelStep);
    QFETCH(qint32, decayStep);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, ticks);
    // The control takes a negative value as 0, so the expected value and the reference picture use
    // the clamped number.
    const double taken = std::max(to, 0.0);

    Odometer o;
    const zol::PropertyStore stored = rollSettings(decimals, wheelStep, decayStep, from);
    o.control.readProperties(stored);
    // A second control restored with the same settings at the taken value gives the resting
    // picture to compare against.
    Odometer still;
    still.control.readProperties(rollSettings(decimals, wheelStep, decayStep, taken));

    o.control.setDecayEnabled(true);
    const int shows = o.shows;
    o.control.setValue(to);
    QCOMPARE(o.control.value(), taken);
    int delivered = 0;
    // Allowing one tick more than expected lets an overlong roll show up as a wrong count.
    while (o.control.rollState().rolling && delivered <= ticks) {
        QVERIFY(o.tick());
        ++delivered;
    }
    QVERIFY(!o.control.rollState().rolling);
    QVERIFY(!o.timer().isEnabled());
    QCOMPARE(delivered, ticks);
    // The wheels came to rest on the target, painted as a static control shows it.
    QVERIFY(o.shows > shows);
    QCOMPARE(o.image(), still.image());

    // The next value is taken, and the stored settings are saved back as read.
    o.control.setValue(5);
    QCOMPARE(o.control.value(), 5.0);
    zol::PropertyStore saved;
    o.control.writeProperties(saved);
    // These are the defaults passed to read for each key. The value written back must equal what
    // was stored, however odd, such as a WheelStep of -5.
    const QList<std::pair<QString, qint32>> storedDefaults { { QStringLiteral("Decimals"), 1 },
        { QStringLiteral("WheelStep"), 5 }, { QStringLiteral("DecayStep"), 10 } };
    for (const auto &[key, storedDefault] : storedDefaults) {
        const zol::Result<zol::Variant> written = saved.read(key, zol::Variant::fromInt32(storedDefault));
        QVERIFY(written.ok());
        QCOMPARE(written.value().toInt32().value(), stored.value(key).toInt32().value());
    }
}

void TestRolling::everyRollEndsArithmetic_data() { everyRollEnds_data(); }

void TestRolling::everyRollEndsArithmetic()
{
    // The same rows run on a RollState alone, with the row's wheel step and the placed digit
    // height of 40.
    QFETCH(qint32, decimals);
    QFETCH(qint32, wheelStep);
    QFETCH(qint32, decayStep);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, ticks);
    // The control takes a negative value as 0.
    const double taken = std::max(to, 0.0);

    RollState roll;
    const bool started = roll.start(taken, from, decimals, decayStep);
    // A roll that cannot be counted does not start; the value is shown at once.
    QCOMPARE(started, ticks > 0);
    if (!started) {
        QVERIFY(!roll.rolling);
        return;
    }
    int delivered = 0;
    RollFrame frame;
    while (roll.rolling && delivered <= ticks) {
        frame = tickPainted(roll, placedDigitHeight, wheelStep);
        ++delivered;
    }
    QVERIFY(!roll.rolling);
    QCOMPARE(delivered, ticks);
    QVERIFY(frame.finished);
    QCOMPARE(roll.current, roll.target);
}

void TestRolling::valuesWithoutDigitsAreRefused_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("decayEnabled");
    QTest::addColumn<bool>("taken");

    const double infinity = std::numeric_limits<double>::infinity();
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    // NaN and plus infinity are refused whether or not decay is enabled.
    QTest::newRow("not a number") << notANumber << false << false;
    QTest::newRow("not a number, rolling") << notANumber << true << false;
    QTest::newRow("infinity") << infinity << false << false;
    QTest::newRow("infinity, rolling") << infinity << true << false;
    // Negative like any other negative value: taken as 0.
    QTest::newRow("minus infinity") << -infinity << false << true;
    QTest::newRow("minus infinity, rolling") << -infinity << true << true;
}

void TestRolling::valuesWithoutDigitsAreRefused()
{
    QFETCH(double, value);
    QFETCH(bool, decayEnabled);
    QFETCH(bool, taken);

    Odometer o;
    // 42.5 is set before decay is enabled, so it stands at rest. A refused value leaves the value,
    // the change count, the show count, the picture and the roll as they were. A taken one reports
    // one change and, once any roll has run out, shows a resting 0.
    o.control.setValue(42.5);
    o.control.setDecayEnabled(decayEnabled);
    QSignalSpy changes(&o.site, &zol::WidgetSite::changeReported);
    const int shows = o.shows;
    const QImage before = o.image();
    o.control.setValue(value);
    if (!taken) {
        QCOMPARE(o.control.value(), 42.5);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(o.shows, shows);
        QCOMPARE(o.image(), before);
        QVERIFY(!o.control.rollState().rolling);
        return;
    }
    QCOMPARE(o.control.value(), 0.0);
    QCOMPARE(changes.count(), 1);
    while (o.control.rollState().rolling)
        QVERIFY(o.tick());
    QCOMPARE(o.image(), o.staticImage(0));
}

void TestRolling::ticksToTargetCountsTheTicks_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("digitHeight");
    QTest::addColumn<int>("wheelStep");
    QTest::newRow("fine up") << 0.0 << 3.0 << placedDigitHeight << placedWheelStep;
    QTest::newRow("fine down") << 5.0 << 2.0 << placedDigitHeight << placedWheelStep;
    // 25 / 4 gives a per-tick advance that does not divide the height evenly. 10 / 30 rounds the
    // advance to nothing, which leaves the one-pixel minimum.
    QTest::newRow("height not a multiple of the share") << 0.0 << 2.0 << 25 << 4;
    QTest::newRow("more steps than pixels") << 0.0 << 1.0 << 10 << 30;
    QTest::newRow("coarse up") << 0.0 << 400.0 << placedDigitHeight << placedWheelStep;
    QTest::newRow("coarse down, uneven steps") << 407.0 << 0.0 << placedDigitHeight << placedWheelStep;
    QTest::newRow("at rest") << 7.0 << 7.0 << placedDigitHeight << placedWheelStep;
}

void TestRolling::ticksToTargetCountsTheTicks()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, digitHeight);
    QFETCH(int, wheelStep);
    RollState roll;
    QVERIFY(roll.start(to, from, 0, placedDecayStep));
    // Predicted before any tick, then checked against the ticks actually counted.
    const qint64 predicted = roll.ticksToTarget(digitHeight, wheelStep);
    // The ticks until the wheels show the target, without the tick that
    // then finds the roll at rest.
    qint64 ticks = 0;
    // The cap keeps a wrong roll from running on.
    while (roll.current != to && ticks < 10'000) {
        tickPainted(roll, digitHeight, wheelStep);
        ++ticks;
    }
    QCOMPARE(predicted, ticks);
    // A wheel step of 0 predicts no ticks for a fine roll but leaves a coarse count unchanged,
    // since coarse jumps do not depend on the wheel step.
    QCOMPARE(
        roll.ticksToTarget(digitHeight, 0), roll.step == 1 ? 0 : roll.ticksToTarget(digitHeight, wheelStep));
}

void TestRolling::smoothRollEasesFromRest()
{
    // Times are in nanoseconds: the motion runs from 10 to 30, starting at 1000 and lasting 400
    // ms. Speed is in units a second. The average is 20 / 0.4 = 50, and an ease in and out peaks
    // at 1.5 times that, 75, at the middle.
    constexpr qint64 duration = 400'000'000;
    SmoothRoll motion;
    motion.start(10, 30, 1000, duration);
    QCOMPARE(motion.position(1000), 10.0);
    QCOMPARE(motion.speed(1000), 0.0);
    QCOMPARE(motion.position(1000 + duration / 2), 20.0);
    // Half a second's worth of the way at the middle, for an ease in and out.
    QCOMPARE(motion.speed(1000 + duration / 2), 1.5 * 20 / 0.4);
    QCOMPARE(motion.position(1000 + duration), 30.0);
    QCOMPARE(motion.speed(1000 + duration), 0.0);
    // isOver holds from the end time on, but not a nanosecond before.
    QVERIFY(motion.isOver(1000 + duration));
    QVERIFY(!motion.isOver(1000 + duration - 1));
    double last = 10;
    // Sixty-five samples across the motion must never go back or pass 30.
    for (qint64 t = 0; t <= duration; t += duration / 64) {
        const double at = motion.position(1000 + t);
        QVERIFY2(at >= last && at <= 30, qPrintable(QStringLiteral("%1 after %2").arg(at).arg(last)));
        last = at;
    }
    // A motion of no duration stands on its target at once.
    motion.start(3, 8, 50, 0);
    QCOMPARE(motion.position(50), 8.0);
    QVERIFY(motion.isOver(50));
}

void TestRolling::smoothRollTurnsWithoutAJump_data()
{
    // share is the fraction of the first motion elapsed at the turn: 0.5 is its middle, at full
    // speed, and 1.5 is 200 ms after it has come to rest. A new target of 51 lies one unit past
    // the middle point of a 0 to 100 motion, which is reached at full speed.
    QTest::addColumn<double>("firstTarget");
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("newTarget");
    QTest::addColumn<bool>("reverses");
    // Each motion starts at rest on 0 and lasts 400 ms; the turn comes
    // after `share` of it.
    QTest::newRow("further the same way") << 10.0 << 0.3 << 20.0 << false;
    QTest::newRow("reversing at full speed") << 10.0 << 0.5 << 0.0 << true;
    QTest::newRow("reversing late") << 10.0 << 0.9 << 2.0 << true;
    QTest::newRow("fast toward a target just ahead") << 100.0 << 0.5 << 51.0 << false;
    QTest::newRow("the same target again") << 10.0 << 0.4 << 10.0 << false;
    QTest::newRow("after the end") << 10.0 << 1.5 << 4.0 << false;
}

void TestRolling::smoothRollTurnsWithoutAJump()
{
    QFETCH(double, firstTarget);
    QFETCH(double, share);
    QFETCH(double, newTarget);
    QFETCH(bool, reverses);
    constexpr qint64 duration = 400'000'000;
    SmoothRoll motion;
    motion.start(0, firstTarget, 0, duration);
    // turn is in nanoseconds, like the duration.
    const qint64 turn = qint64(share * double(duration));
    const double at = motion.position(turn);
    const double speed = motion.speed(turn);
    motion.retarget(newTarget, turn, duration);
    // Neither the position nor the speed jumps.
    QCOMPARE(motion.position(turn), at);
    QVERIFY(qAbs(motion.speed(turn) - speed) <= 1e-9 * qMax(1.0, qAbs(speed)));
    // The new motion takes no longer than one duration from the turn, and it ends at rest on its
    // target.
    QVERIFY(motion.end() <= turn + duration);
    QCOMPARE(motion.position(motion.end()), newTarget);
    QCOMPARE(motion.speed(motion.end()), 0.0);
    // Sampled finely: no step beyond what the speed allows, the direction
    // changes at most once, and only for a reversal, and a motion that goes
    // on the same way never passes its target.
    const qint64 sample = 1'000'000;
    double last = at;
    int turns = 0;
    double lastSpeed = motion.speed(turn);
    for (qint64 t = turn + sample; t <= motion.end(); t += sample) {
        const double now = motion.position(t);
        const double fastest = qMax(qAbs(motion.speed(t)), qAbs(lastSpeed));
        QVERIFY2(qAbs(now - last) <= fastest * 1e-3 + 1e-6,
            qPrintable(QStringLiteral("jumped from %1 to %2").arg(last).arg(now)));
        const double speedNow = motion.speed(t);
        // A sign change in speed between samples counts as one reversal.
        if ((speedNow > 0 && lastSpeed < 0) || (speedNow < 0 && lastSpeed > 0))
            ++turns;
        if (!reverses) {
            QVERIFY(newTarget >= at ? now <= newTarget + 1e-9 : now >= newTarget - 1e-9);
        }
        last = now;
        lastSpeed = speedNow;
    }
    QCOMPARE(turns, reverses ? 1 : 0);
}

// QTEST_MAIN supplies main. The moc include is needed because TestRolling, a Q_OBJECT class, is
// declared in this source file.
QTEST_MAIN(TestRolling)
#include "tst_rolling.moc"
