// SPDX-License-Identifier: LGPL-2.1-or-later
// Rendering costs of the odometer: a full repaint of the default ten-digit
// control, and as a peer a ten-digit QLCDNumber of the same size rendered into
// an image of the same size.

#include "componentloader.h"
#include "controlobject.h"
#include "drawingsurface.h"
#include "hostcontainer.h"
#include "hostedcontrol.h"
#include "site.h"
#include "zerezivuids.h"

#include <QApplication>
#include <QImage>
#include <QLCDNumber>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct Odometer
{
    Odometer()
    {
        qputenv("ZOL_REGISTRY", registryDir.filePath(QStringLiteral("components.ini")).toLocal8Bit());
        const zol::Status registered
            = zol::ComponentLoader::registerLibrary(QString::fromLocal8Bit(ZOL_CONTROL_LIBRARY));
        if (!registered) {
            std::fprintf(stderr, "%s\n", qPrintable(registered.error().toString()));
            std::abort();
        }
        container.setManualTimers(true);
        hosted = container.createControl(zerezivu::ControlClassId, QStringLiteral("bench")).value();
        container.firstPlacement(hosted);
        // A control that refused its value would measure the wrong picture.
        if (!hosted->dispatch()->putProperty(u"Value", zol::Variant::fromDouble(1234.5)))
            std::abort();
    }

    QTemporaryDir registryDir;
    zol::HostContainer container;
    zol::HostedControl *hosted = nullptr;
};

Odometer &odometer()
{
    static Odometer instance;
    return instance;
}

void BM_OdometerRedraw(benchmark::State &state)
{
    zol::Dispatch *dispatch = odometer().hosted->dispatch();
    for (auto _ : state) {
        // Refresh is a full repaint plus a change report.
        benchmark::DoNotOptimize(dispatch->callMethod(u"Refresh"));
    }
}
BENCHMARK(BM_OdometerRedraw);

void BM_LcdNumberRender(benchmark::State &state)
{
    const QSize size = odometer().hosted->site()->extentPixels();
    QLCDNumber lcd(10);
    lcd.setSegmentStyle(QLCDNumber::Filled);
    lcd.resize(size);
    lcd.display(QStringLiteral("1234.5"));
    QImage image(size, QImage::Format_RGB32);
    for (auto _ : state) {
        lcd.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_LcdNumberRender);

// Prints the ratio of the two after the table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.benchmark_name() == "BM_OdometerRedraw")
                m_odometer = run.GetAdjustedCPUTime();
            else if (run.benchmark_name() == "BM_LcdNumberRender")
                m_lcd = run.GetAdjustedCPUTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (m_odometer > 0 && m_lcd > 0)
            std::printf("odometer redraw / QLCDNumber render: %.2f\n", m_odometer / m_lcd);
    }

private:
    double m_odometer = 0;
    double m_lcd = 0;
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
