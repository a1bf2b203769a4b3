// SPDX-License-Identifier: LGPL-2.1-or-later
// Stored sets may hold any 32-bit number of decimals. Formatting a value for
// the wheels (the ten characters a default control shows) and restoring a
// control, which lays it out and paints it, cost the same with 1 decimal as
// with 2,147,483,647: both time and peak memory (peak_rss_MiB, the process's
// high-water mark since the benchmark started) stay flat.

#include "numberformat.h"
#include "peakmemory.h"
#include "propertystore.h"
#include "widgetsite.h"
#include "zerezivu.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <limits>

namespace {

using zol::bench::peakRssMiB;
using zol::bench::resetPeakRss;

constexpr qint32 DigitNum = 10;
constexpr qint64 MostDecimals = std::numeric_limits<qint32>::max();

void BM_FormatWheels(benchmark::State &state)
{
    const auto decimals = qint32(state.range(0));
    resetPeakRss();
    for (auto _ : state) {
        const QString wheels = zerezivu::FitDigits(zerezivu::DigitText::format(123.456, decimals), DigitNum);
        benchmark::DoNotOptimize(wheels);
    }
    state.counters["peak_rss_MiB"] = peakRssMiB();
}
BENCHMARK(BM_FormatWheels)->Arg(1)->Arg(100)->Arg(1 << 20)->Arg(MostDecimals);

// Restores a control from {"Decimals": N, "Value": 123.456}, as a container
// does: every item, then the layout and a full repaint.
void BM_RestoreDecimals(benchmark::State &state)
{
    zol::PropertyStore store;
    store.set(QStringLiteral("Decimals"), zol::Variant::fromInt32(qint32(state.range(0))));
    store.set(QStringLiteral("Value"), zol::Variant::fromDouble(123.456));
    resetPeakRss();
    for (auto _ : state) {
        zol::WidgetSite site;
        zerezivu::ZerEzivu control;
        site.setControl(&control);
        control.setSite(&site);
        control.readProperties(store);
        site.setControl(nullptr);
    }
    state.counters["peak_rss_MiB"] = peakRssMiB();
}
BENCHMARK(BM_RestoreDecimals)->Arg(1)->Arg(100)->Arg(MostDecimals)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
