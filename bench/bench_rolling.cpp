// SPDX-License-Identifier: LGPL-2.1-or-later
// Costs of the rolling animation: one fine tick (one turning wheel), one
// coarse tick (every cell repainted) and a full repaint of the default
// ten-digit control. A fine tick repaints one cell, so it should cost a small
// fraction of a full repaint.

#include "drawingsurface.h"
#include "timer.h"
#include "widgetsite.h"
#include "zerezivu.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

struct Odometer
{
    Odometer()
    {
        site.setManualTimers(true);
        site.setControl(&control);
        control.setSite(&site);
        control.initNew();
        control.sizeChanged();
        control.setDecimals(0);
    }
    ~Odometer() { site.setControl(nullptr); }

    // Restarts a roll from `from` to `to` once the previous one has ended.
    void roll(double from, double to)
    {
        control.setDecayEnabled(false);
        control.setValue(from);
        control.setDecayEnabled(true);
        control.setValue(to);
    }

    zol::WidgetSite site;
    zerezivu::ZerEzivu control;
};

void BM_FineTick(benchmark::State &state)
{
    Odometer odometer;
    // A one-unit roll turns only the last wheel; 40 ticks a unit.
    odometer.control.setWheelStep(40);
    odometer.roll(1, 2);
    for (auto _ : state) {
        if (!odometer.control.rollState().rolling) {
            state.PauseTiming();
            odometer.roll(1, 2);
            state.ResumeTiming();
        }
        odometer.control.timer()->deliverTick();
    }
}
BENCHMARK(BM_FineTick);

void BM_CoarseTick(benchmark::State &state)
{
    Odometer odometer;
    odometer.roll(0, 1e9);
    for (auto _ : state) {
        if (!odometer.control.rollState().rolling) {
            state.PauseTiming();
            odometer.roll(0, 1e9);
            state.ResumeTiming();
        }
        odometer.control.timer()->deliverTick();
    }
}
BENCHMARK(BM_CoarseTick);

void BM_Redraw(benchmark::State &state)
{
    Odometer odometer;
    odometer.control.setValue(1234567);
    for (auto _ : state)
        odometer.control.redraw();
}
BENCHMARK(BM_Redraw);

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            m_times[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double redraw = m_times["BM_Redraw"];
        if (redraw <= 0)
            return;
        std::printf("fine tick / redraw: %.3f\n", m_times["BM_FineTick"] / redraw);
        std::printf("coarse tick / redraw: %.3f\n", m_times["BM_CoarseTick"] / redraw);
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
