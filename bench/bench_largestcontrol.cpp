// SPDX-License-Identifier: LGPL-2.1-or-later
// The largest control the metric properties make, set up as zoltool control
// does it: placed, then DigitNum, DigitWidth, DigitHeight and
// DigitSeparation put at their maximum one by one through dispatch, each
// laying out and repainting the control. peak_rss_MiB, the process's
// high-water mark since the benchmark started, is the figure the README
// gives for every metric at its maximum.

#include "componentloader.h"
#include "hostcontainer.h"
#include "hostedcontrol.h"
#include "peakmemory.h"
#include "widgetsite.h"
#include "zerezivuids.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using zol::bench::peakRssMiB;
using zol::bench::resetPeakRss;

constexpr qint32 mostDigits = 100;
constexpr qint32 largestDigitSide = 1000;
constexpr qint32 widestSeparation = 100;

void registerControl(const QTemporaryDir &registryDir)
{
    qputenv("ZOL_REGISTRY", registryDir.filePath(QStringLiteral("components.ini")).toLocal8Bit());
    const zol::Status registered
        = zol::ComponentLoader::registerLibrary(QString::fromLocal8Bit(ZOL_CONTROL_LIBRARY));
    if (!registered) {
        std::fprintf(stderr, "%s\n", qPrintable(registered.error().message));
        std::exit(EXIT_FAILURE);
    }
}

void BM_LargestMetrics(benchmark::State &state)
{
    resetPeakRss();
    for (auto _ : state) {
        zol::HostContainer container;
        container.setManualTimers(true);
        const zol::Result<zol::HostedControl *> created
            = container.createControl(zerezivu::ControlClassId, QStringLiteral("ZerEzivu1"));
        if (!created) {
            state.SkipWithError("the control was not created");
            return;
        }
        zol::HostedControl *control = created.value();
        container.firstPlacement(control);
        const bool put = control->dispatch()->putProperty(u"DigitNum", zol::Variant::fromInt32(mostDigits))
            && control->dispatch()->putProperty(u"DigitWidth", zol::Variant::fromInt32(largestDigitSide))
            && control->dispatch()->putProperty(u"DigitHeight", zol::Variant::fromInt32(largestDigitSide))
            && control->dispatch()->putProperty(
                u"DigitSeparation", zol::Variant::fromInt32(widestSeparation));
        if (!put) {
            state.SkipWithError("a metric was refused");
            return;
        }
        state.counters["width"] = double(control->site()->width());
        state.counters["height"] = double(control->site()->height());
    }
    state.counters["peak_rss_MiB"] = peakRssMiB();
}
BENCHMARK(BM_LargestMetrics)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QTemporaryDir registryDir;
    registerControl(registryDir);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
