// SPDX-License-Identifier: LGPL-2.1-or-later
// Odometers rolling without a pause, in stepped and in smooth motion, as
// widgets and as Qt Quick items, 1 and 100 in one window: the CPU time of one
// second of motion, and per odometer. Every odometer takes a new value every
// 300 ms (a fine roll of one unit; decayRate 50, wheelStep 5, so each roll
// lasts 250 ms). Stepped: 20 rounds of ticks a second. Smooth: 60 frames a
// second. The window is rendered after each round or frame, as the screen
// would show it. Ticks, frames and the motion's clock are driven by hand, so
// the time is the work alone. A last figure is the CPU time and the wake-ups
// of a window of 100 smooth odometers at rest for a second of real time.

#include "frameclock.h"
#include "screenflush.h"
#include "timer.h"
#include "zerezivuwidget.h"
#include "zerezivuwidgettesthook.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGridLayout>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Columns = 10;
constexpr int DecayRate = 50;
constexpr int TicksPerSecond = 1000 / DecayRate;
constexpr int FramesPerSecond = 60;
constexpr qint64 FrameNanoseconds = 1'000'000'000 / FramesPerSecond;
constexpr qint64 ValueNanoseconds = 300'000'000;
constexpr qint64 TickNanoseconds = qint64(DecayRate) * 1'000'000;

enum Motion { Stepped = 0, Smooth = 1 };

// One face's odometers in one window, driven by hand.
struct Scene
{
    virtual ~Scene() = default;
    // The motion's time moved on to `now`: ticks or a frame for each.
    virtual void step(qint64 now, bool tick) = 0;
    virtual void render() = 0;
    std::vector<QObject *> odometers;
};

struct WidgetScene : Scene
{
    WidgetScene(int count, Motion motion)
    {
        auto *grid = new QGridLayout(&window);
        for (int i = 0; i < count; ++i) {
            auto *odometer = new ZerEzivuWidget(&window);
            odometer->setDecayRate(DecayRate);
            odometer->setDecayEnabled(true);
            odometer->setMotion(
                motion == Smooth ? ZerEzivuWidget::SmoothMotion : ZerEzivuWidget::SteppedMotion);
            ZerEzivuWidgetTestHook::setManualTicks(odometer, true);
            zol::ScreenFlush &flush = ZerEzivuWidgetTestHook::screenFlush(odometer);
            flush.setClock([this] { return time; });
            flush.setManual(true);
            grid->addWidget(odometer, i / Columns, i % Columns);
            odometers.push_back(odometer);
        }
        window.show();
    }

    void step(qint64 now, bool tick) override
    {
        time = now;
        for (QObject *odometer : odometers) {
            auto *widget = static_cast<ZerEzivuWidget *>(odometer);
            if (tick)
                ZerEzivuWidgetTestHook::deliverTick(widget);
            ZerEzivuWidgetTestHook::screenFlush(widget).flushIfDue();
        }
    }
    void render() override { benchmark::DoNotOptimize(window.grab()); }

    qint64 time = 0;
    QWidget window;
};

struct ItemScene : Scene
{
    ItemScene(int count, Motion motion)
    {
        engine.addImportPath(QStringLiteral(ZEREZIVU_QML_IMPORT_PATH));
        QQmlComponent component(&engine);
        component.setData(
            QStringLiteral("import QtQuick\n"
                           "import Zerezivu\n"
                           "Grid {\n"
                           "    columns: %1\n"
                           "    Repeater {\n"
                           "        model: %2\n"
                           "        Odometer { decayRate: %3; decayEnabled: true; motion: %4 }\n"
                           "    }\n"
                           "}\n")
                .arg(Columns)
                .arg(count)
                .arg(DecayRate)
                .arg(motion == Smooth ? QStringLiteral("Odometer.SmoothMotion")
                                      : QStringLiteral("Odometer.SteppedMotion"))
                .toUtf8(),
            QUrl());
        root.reset(component.create());
        auto *grid = qobject_cast<QQuickItem *>(root.get());
        if (!grid)
            qFatal("%s", qPrintable(component.errorString()));
        grid->setParentItem(window.contentItem());
        window.resize(int(grid->width()), int(grid->height()));
        window.show();
        for (QQuickItem *item : grid->childItems()) {
            if (auto *timer = item->findChild<zol::Timer *>()) {
                timer->setManualTicks(true);
                item->findChild<zol::FrameClock *>()->setManual(true);
                odometers.push_back(item);
            }
        }
    }

    void step(qint64 now, bool tick) override
    {
        for (QObject *odometer : odometers) {
            if (tick)
                odometer->findChild<zol::Timer *>()->deliverTick();
            auto *clock = odometer->findChild<zol::FrameClock *>();
            clock->advance(now - time);
            clock->deliverFrame();
        }
        time = now;
    }
    void render() override { benchmark::DoNotOptimize(window.grabWindow()); }

    qint64 time = 0;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QQuickWindow window;
};

std::unique_ptr<Scene> makeScene(bool item, int count, Motion motion)
{
    if (item)
        return std::make_unique<ItemScene>(count, motion);
    return std::make_unique<WidgetScene>(count, motion);
}

// Arguments: 0 widget / 1 item, 0 stepped / 1 smooth, odometers.
void BM_Motion(benchmark::State &state)
{
    const bool item = state.range(0) == 1;
    const Motion motion = Motion(state.range(1));
    const int count = int(state.range(2));
    std::unique_ptr<Scene> scene = makeScene(item, count, motion);
    // Time in nanoseconds of the motion's own clock, stepped at the finer
    // of the two paces; a stepped scene is rendered after each tick round,
    // a smooth one after each frame.
    qint64 now = 1'000'000'000;
    qint64 nextValue = now;
    const qint64 pace = motion == Smooth ? FrameNanoseconds : TickNanoseconds;
    const int stepsPerSecond = motion == Smooth ? FramesPerSecond : TicksPerSecond;
    for (auto _ : state) {
        for (int i = 0; i < stepsPerSecond; ++i) {
            if (now >= nextValue) {
                for (QObject *odometer : scene->odometers)
                    odometer->setProperty("value", odometer->property("value").toDouble() + 0.1);
                nextValue += ValueNanoseconds;
            }
            now += pace;
            scene->step(now, motion == Stepped);
            scene->render();
        }
    }
    state.counters["odometers"] = count;
    state.counters["per odometer"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Motion)
    ->ArgNames({ "item", "smooth", "count" })
    ->ArgsProduct({ { 0, 1 }, { Stepped, Smooth }, { 1, 100 } })
    ->Unit(benchmark::kMillisecond);

// A second of real time with 100 smooth odometers at rest: the CPU it
// takes and how often the thread wakes.
void BM_AtRest(benchmark::State &state)
{
    const bool item = state.range(0) == 1;
    std::unique_ptr<Scene> scene;
    if (item) {
        scene = std::make_unique<ItemScene>(100, Smooth);
    } else {
        auto widgets = std::make_unique<WidgetScene>(100, Smooth);
        // Back on the real clock and the shared pacer.
        for (QObject *odometer : widgets->odometers) {
            zol::ScreenFlush &flush
                = ZerEzivuWidgetTestHook::screenFlush(static_cast<ZerEzivuWidget *>(odometer));
            flush.setClock({});
            flush.setManual(false);
        }
        scene = std::move(widgets);
    }
    // Settle what showing drew.
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();
    int wakeUps = 0;
    const QObject counting;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &counting,
        [&wakeUps] { ++wakeUps; });
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The loop's own timer wakes the thread once a second.
    state.counters["wake-ups a second"]
        = benchmark::Counter(double(wakeUps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AtRest)->ArgName("item")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
