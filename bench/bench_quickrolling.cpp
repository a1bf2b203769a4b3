// SPDX-License-Identifier: LGPL-2.1-or-later
// A hundred odometers rolling in one window, as Odometer items in a Qt Quick
// scene and as ZerEzivuWidgets in a widget window: the CPU time of one
// second of rolling. Each odometer takes a new value every 300 ms, a fine
// roll of one unit, and its timer ticks every 50 ms (decayRate 50), so one
// second is 20 rounds of ticks; the window is rendered after each round,
// as the screen would show it. Ticks are delivered by hand, so the time is
// the work alone, not the waiting.

#include "timer.h"
#include "zerezivuwidget.h"

#include <QGridLayout>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int Count = 100;
constexpr int Columns = 10;
constexpr int RoundsPerSecond = 20; // decayRate 50
constexpr int RoundsPerValue = 6; // a new value every 300 ms
constexpr int DecayRate = 50;

zol::Timer *rollTimer(QObject *owner) { return owner->findChild<zol::Timer *>(); }

// One round: every odometer's timer ticks once; a new value every few rounds.
template<typename SetValue>
void tickRound(const std::vector<QObject *> &odometers, int round, SetValue &&setValue)
{
    for (QObject *odometer : odometers) {
        if (round % RoundsPerValue == 0)
            setValue(odometer);
        rollTimer(odometer)->deliverTick();
    }
}

void BM_OdometerItems(benchmark::State &state)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZEREZIVU_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "import Zerezivu\n"
                      "Grid {\n"
                      "    columns: 10\n"
                      "    Repeater {\n"
                      "        model: 100\n"
                      "        Odometer { decayRate: 50; decayEnabled: true }\n"
                      "    }\n"
                      "}\n",
        QUrl());
    std::unique_ptr<QObject> root(component.create());
    auto *grid = qobject_cast<QQuickItem *>(root.get());
    if (!grid) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    QQuickWindow window;
    grid->setParentItem(window.contentItem());
    window.resize(int(grid->width()), int(grid->height()));
    window.show();
    std::vector<QObject *> odometers;
    for (QQuickItem *item : grid->childItems()) {
        if (zol::Timer *timer = rollTimer(item)) {
            timer->setManualTicks(true);
            odometers.push_back(item);
        }
    }
    if (odometers.size() != std::size_t(Count)) {
        state.SkipWithError("the scene does not hold 100 odometers");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        for (int i = 0; i < RoundsPerSecond; ++i, ++round) {
            tickRound(odometers, round, [](QObject *odometer) {
                odometer->setProperty("value", odometer->property("value").toDouble() + 1);
            });
            benchmark::DoNotOptimize(window.grabWindow());
        }
    }
    state.counters["odometers"] = Count;
}
BENCHMARK(BM_OdometerItems)->Unit(benchmark::kMillisecond);

void BM_OdometerWidgets(benchmark::State &state)
{
    QWidget window;
    auto *grid = new QGridLayout(&window);
    std::vector<QObject *> odometers;
    for (int i = 0; i < Count; ++i) {
        auto *odometer = new ZerEzivuWidget(&window);
        odometer->setDecayRate(DecayRate);
        odometer->setDecayEnabled(true);
        rollTimer(odometer)->setManualTicks(true);
        grid->addWidget(odometer, i / Columns, i % Columns);
        odometers.push_back(odometer);
    }
    window.show();
    int round = 0;
    for (auto _ : state) {
        for (int i = 0; i < RoundsPerSecond; ++i, ++round) {
            tickRound(odometers, round, [](QObject *odometer) {
                auto *widget = static_cast<ZerEzivuWidget *>(odometer);
                widget->setValue(widget->value() + 1);
            });
            benchmark::DoNotOptimize(window.grab());
        }
    }
    state.counters["odometers"] = Count;
}
BENCHMARK(BM_OdometerWidgets)->Unit(benchmark::kMillisecond);

} // namespace
