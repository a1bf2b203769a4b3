// SPDX-License-Identifier: LGPL-2.1-or-later
// Pacing of a surface's shows to the screen, on a clock the test drives.

#include "framepacer.h"
#include "screenflush.h"
#include "widgetsite.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QtTest>

#include <cmath>

using namespace zol;

namespace {

constexpr qint64 Millisecond = 1'000'000;
constexpr qint64 Frame = ScreenFlush::DefaultFrameNanoseconds;

struct Flushed
{
    qint64 time;
    QRect rect;
};

// A flush pacer on a hand-driven clock that logs what it flushes.
struct Pacer
{
    Pacer()
        : flush([this](const QRect &rect) {
            log.append({ time, rect });
        })
    {
        flush.setClock([this] { return time; });
        flush.setManual(true);
    }

    qint64 time = 0;
    QList<Flushed> log;
    ScreenFlush flush;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestScreenFlush : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changesWithinAFrameGoOutOnce_data();
    void changesWithinAFrameGoOutOnce();
    void frameBoundariesAreShared();
    void emptyChangeIsNoFlush();
    void siteShowsTenRepaintsOnce();
    void siteShowsBackColourBeyondItsImage();
    void siteCoversItsWholeArea_data();
    void siteCoversItsWholeArea();
    void sitesShareOneWakeUp();
    void flushesRideOnWakeUps();
    void leavingManualFlushesWhatWaits();
    void motionFramesWakeAtTheBoundary();
};

void TestScreenFlush::changesWithinAFrameGoOutOnce_data()
{
    QTest::addColumn<int>("changes");
    QTest::addColumn<QRect>("expected");
    // Each change n touches the 10 x 10 square at (10 n, 0).
    QTest::newRow("two") << 2 << QRect(0, 0, 20, 10);
    QTest::newRow("ten") << 10 << QRect(0, 0, 100, 10);
}

void TestScreenFlush::changesWithinAFrameGoOutOnce()
{
    QFETCH(int, changes);
    QFETCH(QRect, expected);
    Pacer pacer;
    for (int i = 0; i < changes; ++i) {
        pacer.time = (i + 1) * Millisecond;
        pacer.flush.changed(QRect(10 * i, 0, 10, 10));
    }
    QVERIFY(pacer.log.isEmpty());
    QVERIFY(pacer.flush.isPending());
    // Not before the frame is over, and then once, with every change.
    pacer.time = Frame - 1;
    QVERIFY(!pacer.flush.flushIfDue());
    pacer.time = Frame;
    QVERIFY(pacer.flush.flushIfDue());
    QCOMPARE(pacer.log.size(), 1);
    QCOMPARE(pacer.log.last().time, Frame);
    QCOMPARE(pacer.log.last().rect, expected);
    QVERIFY(!pacer.flush.isPending());
    QVERIFY(!pacer.flush.flushIfDue());
}

void TestScreenFlush::frameBoundariesAreShared()
{
    // Two pacers, as two controls of one window, changing at different
    // moments of a frame: both are due at the same boundary, so the window
    // flushes once for both; and a change is never later than a frame.
    Pacer first;
    Pacer second;
    first.time = 3 * Frame + 1;
    first.flush.changed(QRect(0, 0, 5, 5));
    second.time = 4 * Frame - 1;
    second.flush.changed(QRect(0, 0, 5, 5));
    for (Pacer *pacer : { &first, &second }) {
        pacer->time = 4 * Frame - 1;
        QVERIFY(!pacer->flush.flushIfDue());
        pacer->time = 4 * Frame;
        QVERIFY(pacer->flush.flushIfDue());
        QCOMPARE(pacer->log.size(), 1);
        QCOMPARE(pacer->log.first().time, 4 * Frame);
    }
}

void TestScreenFlush::emptyChangeIsNoFlush()
{
    Pacer pacer;
    pacer.flush.changed(QRect());
    QVERIFY(pacer.log.isEmpty());
    QVERIFY(!pacer.flush.isPending());
}

void TestScreenFlush::siteShowsTenRepaintsOnce()
{
    WidgetSite site;
    site.resize(40, 20);
    qint64 time = 0;
    site.screenFlush().setClock([&time] { return time; });
    site.screenFlush().setManual(true);
    PaintCounter counter;
    site.installEventFilter(&counter);
    site.show();
    QVERIFY(QTest::qWaitForWindowExposed(&site));
    DrawingSurface &surface = site.surface();
    surface.setClientSize(QSize(40, 20));
    surface.setBackColor(0);
    surface.clear();
    surface.show();
    QCoreApplication::processEvents();
    const int paintsBefore = counter.paints;

    // Ten repaints within one frame, each in a colour of its own.
    for (int i = 1; i <= 10; ++i) {
        time = i * Millisecond;
        surface.setBackColor(OleColor(i * 20));
        surface.clear();
        surface.show();
        QCoreApplication::processEvents();
    }
    QCOMPARE(counter.paints, paintsBefore);
    time = Frame;
    QVERIFY(site.screenFlush().flushIfDue());
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, paintsBefore + 1);
    QCOMPARE(site.grab().toImage().pixelColor(5, 5), QColor(200, 0, 0));
}

void TestScreenFlush::siteShowsBackColourBeyondItsImage()
{
    // A client area larger than the image holds: the image where it
    // reaches, the background colour beyond.
    DrawingSurface::setImagePixelLimit(DrawingSurface::MaxImageSide);
    const auto restoreLimit
        = qScopeGuard([] { DrawingSurface::setImagePixelLimit(DrawingSurface::MaxImagePixels); });
    WidgetSite site;
    site.resize(400, 100);
    DrawingSurface &surface = site.surface();
    surface.setClientSize(site.size());
    QCOMPARE(surface.image().size(), DrawingSurface::cappedImageSize(site.size()));
    const int imageWidth = surface.image().width();
    QVERIFY(imageWidth < site.width());
    surface.setBackColor(0x000000FF);
    surface.clear();
    surface.setBackColor(0x00FF0000);
    const QImage shown = site.grab().toImage();
    QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(imageWidth - 1, 99), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(imageWidth, 0), QColor(Qt::blue));
    QCOMPARE(shown.pixelColor(399, 99), QColor(Qt::blue));
}

void TestScreenFlush::siteCoversItsWholeArea_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("area");
    QTest::newRow("ratio 1, a cell") << 1.0 << QRect(3, 2, 5, 3);
    QTest::newRow("ratio 2, a cell") << 2.0 << QRect(3, 2, 5, 3);
    QTest::newRow("ratio 1.25, one pixel wide") << 1.25 << QRect(1, 1, 1, 2);
    QTest::newRow("ratio 1.5, a cell") << 1.5 << QRect(3, 2, 5, 3);
    QTest::newRow("ratio 1.75, at an odd place") << 1.75 << QRect(7, 5, 3, 9);
    QTest::newRow("ratio 1.5, everything") << 1.5 << QRect(0, 0, 40, 20);
}

void TestScreenFlush::siteCoversItsWholeArea()
{
    // An opaque site paints every device pixel of the area it is asked
    // for, at any ratio: what it leaves keeps whatever was there before.
    QFETCH(qreal, ratio);
    QFETCH(QRect, area);
    WidgetSite site;
    site.resize(40, 20);
    DrawingSurface &surface = site.surface();
    surface.setDevicePixelRatio(ratio);
    surface.setClientSize(site.size());
    surface.setBackColor(0x000000FF);
    surface.clear();
    const QSize pixels(int(std::ceil(40 * ratio)), int(std::ceil(20 * ratio)));
    QPixmap shown(pixels);
    shown.setDevicePixelRatio(ratio);
    shown.fill(Qt::green);
    site.render(&shown, area.topLeft(), QRegion(area));
    // The device pixels a fill of the area covers at this ratio.
    QPixmap covered(pixels);
    covered.setDevicePixelRatio(ratio);
    covered.fill(Qt::green);
    {
        QPainter painter(&covered);
        painter.fillRect(area, Qt::red);
    }
    const QImage got = shown.toImage();
    const QImage want = covered.toImage();
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            if (want.pixelColor(x, y) == QColor(Qt::red))
                QVERIFY2(got.pixelColor(x, y) == QColor(Qt::red),
                    qPrintable(QStringLiteral("device pixel (%1, %2) left unpainted").arg(x).arg(y)));
        }
    }
}

void TestScreenFlush::sitesShareOneWakeUp()
{
    // Pacers left to the application's timer: one wake-up at the end of the
    // frame serves them all; one woken early waits on; one that has gone
    // in the meantime is passed over.
    qint64 time = Millisecond;
    QList<int> flushed;
    std::vector<std::unique_ptr<ScreenFlush>> pacers;
    for (int i = 0; i < 3; ++i) {
        pacers.push_back(std::make_unique<ScreenFlush>([&flushed, i](const QRect &) { flushed.append(i); }));
        pacers.back()->setClock([&time] { return time; });
        pacers.back()->changed(QRect(0, 0, 5, 5));
    }
    pacers[1].reset();
    FramePacer *pacer = FramePacer::forThisThread();
    QVERIFY(pacer);

    time = Frame - 1;
    pacer->fire();
    QVERIFY(flushed.isEmpty());
    QVERIFY(pacers[0]->isPending());
    time = Frame;
    pacer->fire();
    QCOMPARE(flushed, QList<int>({ 0, 2 }));
    QVERIFY(!pacers[0]->isPending());
    QVERIFY(!pacers[2]->isPending());
    // Nothing waits any more.
    pacer->fire();
    QCOMPARE(flushed.size(), 2);
}

void TestScreenFlush::flushesRideOnWakeUps()
{
    // Whenever the thread is about to sleep, what is due goes out, without a
    // wake-up of its own; what is not yet due waits on.
    qint64 time = 0;
    QList<qint64> flushed;
    ScreenFlush early([&](const QRect &) { flushed.append(time); });
    ScreenFlush late([&](const QRect &) { flushed.append(-time); });
    for (ScreenFlush *flush : { &early, &late })
        flush->setClock([&time] { return time; });
    time = Frame - Millisecond;
    early.changed(QRect(0, 0, 5, 5));
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    QVERIFY(dispatcher);
    Q_EMIT dispatcher->aboutToBlock();
    QVERIFY(flushed.isEmpty());

    time = Frame + Millisecond;
    late.changed(QRect(0, 0, 5, 5));
    Q_EMIT dispatcher->aboutToBlock();
    QCOMPARE(flushed, QList<qint64>({ Frame + Millisecond }));
    QVERIFY(!early.isPending());
    QVERIFY(late.isPending());

    time = 2 * Frame;
    Q_EMIT dispatcher->aboutToBlock();
    QCOMPARE(flushed, QList<qint64>({ Frame + Millisecond, -2 * Frame }));
    QVERIFY(!late.isPending());
}

void TestScreenFlush::leavingManualFlushesWhatWaits()
{
    // A change left to the caller goes out on the shared wake-up once the
    // caller leaves it again; flushed by hand, it leaves nothing behind.
    Pacer pacer;
    pacer.flush.changed(QRect(0, 0, 5, 5));
    pacer.flush.setManual(false);
    FramePacer *shared = FramePacer::forThisThread();
    QVERIFY(shared);
    pacer.time = Frame;
    shared->fire();
    QCOMPARE(pacer.log.size(), 1);

    pacer.time = Frame + Millisecond;
    pacer.flush.changed(QRect(0, 0, 5, 5));
    pacer.time = 2 * Frame;
    QVERIFY(pacer.flush.flushIfDue());
    pacer.time = 2 * Frame + Millisecond;
    pacer.flush.changed(QRect(0, 0, 5, 5));
    pacer.time = 3 * Frame;
    shared->fire();
    QCOMPARE(pacer.log.size(), 3);
    QCOMPARE(pacer.log.last().time, 3 * Frame);
}

void TestScreenFlush::motionFramesWakeAtTheBoundary()
{
    // A change may wait up to a frame for another wake-up; a motion's frame
    // wakes the thread at the boundary itself. The frame is drawn just before
    // the flush and goes out with it; each frame asks for the next, and
    // without a request nothing more wakes.
    qint64 time = Frame - 2 * Millisecond;
    QList<QRect> flushed;
    int frames = 0;
    ScreenFlush flush([&flushed](const QRect &rect) { flushed.append(rect); });
    flush.setClock([&time] { return time; });
    flush.setFrameHandler([&] {
        ++frames;
        flush.changed(QRect(10, 0, 5, 5));
        if (frames < 2)
            flush.requestFrame();
    });
    FramePacer *pacer = FramePacer::forThisThread();
    QVERIFY(pacer);
    flush.changed(QRect(0, 0, 5, 5));
    flush.requestFrame();
    QVERIFY2(pacer->nextWakeUp() <= 2, qPrintable(QString::number(pacer->nextWakeUp())));

    time = Frame;
    pacer->fire();
    QCOMPARE(frames, 1);
    QCOMPARE(flushed, QList<QRect>({ QRect(0, 0, 15, 5) }));
    QVERIFY(flush.isFrameRequested());
    QVERIFY(pacer->nextWakeUp() >= 0);
    time = 2 * Frame;
    pacer->fire();
    QCOMPARE(frames, 2);
    QCOMPARE(flushed.size(), 2);
    QVERIFY(!flush.isFrameRequested());
    QCOMPARE(pacer->nextWakeUp(), -1);
}

QTEST_MAIN(TestScreenFlush)
#include "tst_screenflush.moc"
