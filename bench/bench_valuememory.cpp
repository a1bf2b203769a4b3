// SPDX-License-Identifier: LGPL-2.1-or-later
// Heap kept per value change: 100 shown odometers in one window take new
// values (jumps, fine rolls, coarse rolls) with the event loop turning
// between rounds, as on a dashboard. After a warm-up, 100,000 changes; the
// heap in use before and after (mallinfo2, which the sanitizers' allocator
// bypasses: run this without them) gives the bytes kept per change.

#include "zerezivuwidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <vector>

namespace {

constexpr int Count = 100;
constexpr int Columns = 10;
constexpr int WarmUpRounds = 200;
constexpr int MeasuredChanges = 100'000;

enum Change { Jump = 0, Fine = 1, Coarse = 2 };

qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

void BM_HeapPerValueChange(benchmark::State &state)
{
    const Change change = Change(state.range(0));
    QWidget window;
    auto *grid = new QGridLayout(&window);
    std::vector<ZerEzivuWidget *> odometers;
    for (int i = 0; i < Count; ++i) {
        auto *odometer = new ZerEzivuWidget(&window);
        odometer->setDecayEnabled(change != Jump);
        odometer->setDecayRate(1);
        grid->addWidget(odometer, i / Columns, i % Columns);
        odometers.push_back(odometer);
    }
    window.show();
    double value = 0;
    const double stepBy = change == Coarse ? 100 : (change == Fine ? 1 : 0.1);
    const auto round = [&] {
        value += stepBy;
        for (ZerEzivuWidget *odometer : odometers)
            odometer->setValue(value);
        QCoreApplication::processEvents();
    };
    // Every character once in every cell: what the surfaces keep of each
    // (cell, character) is made once and then put back by a copy.
    for (int digit = 0; digit <= 9; ++digit) {
        for (ZerEzivuWidget *odometer : odometers)
            odometer->setValue(digit * 111111111.1);
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < WarmUpRounds; ++i)
        round();
    qint64 kept = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const qint64 before = heapInUse();
        for (int i = 0; i < MeasuredChanges / Count; ++i)
            round();
        malloc_trim(0);
        kept += heapInUse() - before;
    }
    state.counters["bytes kept per change"]
        = benchmark::Counter(double(kept) / double(MeasuredChanges), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeapPerValueChange)
    ->ArgName("change")
    ->Arg(Jump)
    ->Arg(Fine)
    ->Arg(Coarse)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
