// SPDX-License-Identifier: LGPL-2.1-or-later
// Rendering costs of the odometer measured against a fixed reference in the
// same run: a ten-digit QLCDNumber in its default style showing 1234567890,
// rendered into a 217 x 48 ARGB32 image, the size of the default control.
// The odometer's full repaint goes through dispatch (Refresh), as hosts ask
// for it; a fine tick turns one wheel, a coarse tick repaints every cell.
// Spinview's three stored sets are repainted in full as well. After the
// table each cost is printed as a ratio to the reference, one a line,
// "NAME / QLCDNumber: R": only ratios compare between machines. A second
// reference is a plain memcpy of the bytes a repaint writes: the whole
// image for the full repaint, the cells a tick changes for the ticks
// ("Redraw / image copy: R", "fine tick / cell copy: R", "coarse tick /
// cell copy: R"); those ratios say how far painting is from a copy.

#include "componentloader.h"
#include "formfile.h"
#include "hostcontainer.h"
#include "hostedcontrol.h"
#include "zerezivuids.h"

#include <QApplication>
#include <QImage>
#include <QLCDNumber>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The reference: a ten-digit QLCDNumber of the default control's size.
constexpr int ReferenceDigits = 10;
constexpr int ReferenceValue = 1234567890;
const QSize referenceSize(217, 48);

// The stored sets of Spinview's main window, by name.
const char *const storedSets[] = { "ZerEzivu4", "ZerEzivu2", "ZerEzivu1" };

const char *const referenceName = "BM_QLCDNumber";
const char *const redrawName = "BM_Redraw";
const char *const fineTickName = "BM_FineTick";
const char *const coarseTickName = "BM_CoarseTick";
const char *const newValueName = "BM_NewValue";
const std::string storedSetPrefix = "BM_Redraw/";
const char *const imageCopyName = "BM_ImageCopy";
const char *const fineCellCopyName = "BM_FineCellCopy";
const char *const coarseCellCopyName = "BM_CoarseCellCopy";

// The image is 32 bits a pixel (ARGB32).
constexpr int BytesPerPixel = 4;
// A fine tick of the benchmark's roll turns the last wheel alone.
constexpr int FineTickCells = 1;

// A fine roll of nine units, 40 ticks each, all turning the last wheel
// alone (no carry): long, so that restarting it outside the timing, which
// reads the clocks, weighs little on a tick.
constexpr double FineFrom = 1.0;
constexpr double FineTo = 1.9;
constexpr qint32 FineWheelStep = 40;
// A coarse roll over nine digits in 100 jumps, each repainting every cell.
constexpr double CoarseFrom = 0.0;
constexpr double CoarseTo = 1e8;
constexpr qint32 CoarseDecayStep = 100;

[[noreturn]] void fail(const zol::DispError &error)
{
    std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
    std::abort();
}

qint32 getInt(zol::HostedControl *hosted, const char16_t *name)
{
    const zol::Result<zol::Variant> value = hosted->dispatch()->getProperty(name);
    if (!value)
        fail(value.error());
    const zol::Result<qint32> number = value.value().toInt32();
    if (!number)
        fail(number.error());
    return number.value();
}

void put(zol::HostedControl *hosted, const char16_t *name, const zol::Variant &value)
{
    // A control that refused a setting would measure the wrong picture.
    const zol::Status status = hosted->dispatch()->putProperty(name, value);
    if (!status)
        fail(status.error());
}

struct Odometers
{
    Odometers()
    {
        qputenv("ZOL_REGISTRY", registryDir.filePath(QStringLiteral("components.ini")).toLocal8Bit());
        const zol::Status registered
            = zol::ComponentLoader::registerLibrary(QString::fromLocal8Bit(ZOL_CONTROL_LIBRARY));
        if (!registered)
            fail(registered.error());
        container.setManualTimers(true);
        redraw = create(QStringLiteral("redraw"));
        newValue = create(QStringLiteral("newValue"));
        put(redraw, u"Value", zol::Variant::fromDouble(1234.5));
        fine = create(QStringLiteral("fine"));
        put(fine, u"WheelStep", zol::Variant::fromInt32(FineWheelStep));
        coarse = create(QStringLiteral("coarse"));
        put(coarse, u"DecayStep", zol::Variant::fromInt32(CoarseDecayStep));

        const zol::Result<zol::FormFile> form = zol::FormFile::load(QStringLiteral(ZOL_SPINVIEW_FORM));
        if (!form)
            fail(form.error());
        for (const char *name : storedSets) {
            const zol::FormControl *stored = form.value().control(QString::fromLatin1(name));
            if (!stored)
                fail(zol::DispError {
                    zol::ErrorCode::General, QStringLiteral("no stored set %1").arg(QLatin1String(name)) });
            const zol::Result<zol::HostedControl *> loaded = container.loadControl(*stored);
            if (!loaded)
                fail(loaded.error());
            storedControls[name] = loaded.value();
        }
    }

    zol::HostedControl *create(const QString &name)
    {
        const zol::Result<zol::HostedControl *> created
            = container.createControl(zerezivu::ControlClassId, name);
        if (!created)
            fail(created.error());
        container.firstPlacement(created.value());
        return created.value();
    }

    QTemporaryDir registryDir;
    zol::HostContainer container;
    zol::HostedControl *redraw = nullptr;
    zol::HostedControl *newValue = nullptr;
    zol::HostedControl *fine = nullptr;
    zol::HostedControl *coarse = nullptr;
    std::map<std::string, zol::HostedControl *> storedControls;
};

Odometers &odometers()
{
    static Odometers instance;
    return instance;
}

// Starts a roll from `from` to `to`; the control shows `from` first.
void startRoll(zol::HostedControl *hosted, double from, double to)
{
    put(hosted, u"DecayEnabled", zol::Variant::fromBool(false));
    put(hosted, u"Value", zol::Variant::fromDouble(from));
    put(hosted, u"DecayEnabled", zol::Variant::fromBool(true));
    put(hosted, u"Value", zol::Variant::fromDouble(to));
}

// One roll tick per iteration; a roll that has ended is started again
// outside the timing.
void measureTicks(benchmark::State &state, zol::HostedControl *hosted, double from, double to)
{
    startRoll(hosted, from, to);
    for (auto _ : state) {
        if (hosted->deliverTimerTicks() == 0) {
            state.PauseTiming();
            startRoll(hosted, from, to);
            state.ResumeTiming();
            hosted->deliverTimerTicks();
        }
    }
}

void BM_QLCDNumber(benchmark::State &state)
{
    QLCDNumber lcd(ReferenceDigits);
    lcd.resize(referenceSize);
    QImage image(referenceSize, QImage::Format_ARGB32);
    for (auto _ : state) {
        lcd.display(ReferenceValue);
        lcd.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_QLCDNumber);

void refresh(benchmark::State &state, zol::HostedControl *hosted)
{
    zol::Dispatch *dispatch = hosted->dispatch();
    for (auto _ : state) {
        // Refresh is a full repaint plus a change report.
        benchmark::DoNotOptimize(dispatch->callMethod(u"Refresh"));
    }
}

void BM_Redraw(benchmark::State &state) { refresh(state, odometers().redraw); }
BENCHMARK(BM_Redraw);

// A new value in jump mode, a tenth higher each time: the last wheel
// changes, and every tenth time the one before it too.
void BM_NewValue(benchmark::State &state)
{
    zol::HostedControl *hosted = odometers().newValue;
    double value = 1234.5;
    for (auto _ : state) {
        value += 0.1;
        put(hosted, u"Value", zol::Variant::fromDouble(value));
    }
}
BENCHMARK(BM_NewValue);

void BM_FineTick(benchmark::State &state) { measureTicks(state, odometers().fine, FineFrom, FineTo); }
BENCHMARK(BM_FineTick);

void BM_CoarseTick(benchmark::State &state) { measureTicks(state, odometers().coarse, CoarseFrom, CoarseTo); }
BENCHMARK(BM_CoarseTick);

// The memcpy references: the bytes a repaint writes, copied from one image
// of the control's size into another. The whole image is one block; a
// cell's bytes lie in the image as rows, one memcpy a row, as any copy of
// them into the image has to write them.
void measureCopy(benchmark::State &state, const QRect &area)
{
    QImage from(referenceSize, QImage::Format_ARGB32_Premultiplied);
    from.fill(0xff5a5a5a);
    QImage to(referenceSize, QImage::Format_ARGB32_Premultiplied);
    to.fill(0);
    const std::size_t rowBytes = std::size_t(area.width()) * BytesPerPixel;
    const qsizetype stride = to.bytesPerLine();
    const qsizetype offset = area.top() * stride + qsizetype(area.left()) * BytesPerPixel;
    uchar *target = to.bits() + offset;
    const uchar *source = from.constBits() + offset;
    const bool whole = area.size() == referenceSize;
    for (auto _ : state) {
        if (whole) {
            std::memcpy(to.bits(), from.constBits(), std::size_t(from.sizeInBytes()));
        } else {
            for (int row = 0; row < area.height(); ++row)
                std::memcpy(target + row * stride, source + row * stride, rowBytes);
        }
        benchmark::DoNotOptimize(target);
        benchmark::ClobberMemory();
    }
}

// The place of `cells` cells of the default control, from its right-hand
// end (a fine tick turns the last wheel).
QRect cellArea(int cells)
{
    zol::HostedControl *hosted = odometers().redraw;
    const int width = getInt(hosted, u"DigitWidth");
    const int height = getInt(hosted, u"DigitHeight");
    // The cells' exact places do not change the cost of copying their rows.
    const int right = referenceSize.width() - 1;
    return QRect(right - cells * width + 1, (referenceSize.height() - height) / 2, cells * width, height);
}

void BM_ImageCopy(benchmark::State &state) { measureCopy(state, QRect(QPoint(), referenceSize)); }
BENCHMARK(BM_ImageCopy);

void BM_FineCellCopy(benchmark::State &state) { measureCopy(state, cellArea(FineTickCells)); }
BENCHMARK(BM_FineCellCopy);

// A coarse tick repaints every digit cell.
void BM_CoarseCellCopy(benchmark::State &state)
{
    measureCopy(state, cellArea(getInt(odometers().coarse, u"DigitNum")));
}
BENCHMARK(BM_CoarseCellCopy);

// Prints each cost as a ratio to the reference after the table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the fastest of each: on a busy machine other
        // work only ever adds time, to the reference as to the rest.
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const auto [kept, added] = m_times.try_emplace(run.benchmark_name(), run.GetAdjustedCPUTime());
            if (!added)
                kept->second = std::min(kept->second, run.GetAdjustedCPUTime());
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto reference = m_times.find(referenceName);
        const auto print = [&](const std::string &benchmark, const std::string &label) {
            const auto found = m_times.find(benchmark);
            if (found != m_times.end() && reference != m_times.end() && reference->second > 0)
                std::printf("%s / QLCDNumber: %.3f\n", label.c_str(), found->second / reference->second);
        };
        print(redrawName, "Redraw");
        print(newValueName, "new value");
        print(fineTickName, "fine tick");
        print(coarseTickName, "coarse tick");
        for (const char *name : storedSets)
            print(storedSetPrefix + name, name);
        const auto printAgainst
            = [&](const std::string &benchmark, const std::string &copy, const char *label) {
                  const auto found = m_times.find(benchmark);
                  const auto copied = m_times.find(copy);
                  if (found != m_times.end() && copied != m_times.end() && copied->second > 0)
                      std::printf("%s: %.3f\n", label, found->second / copied->second);
              };
        printAgainst(redrawName, imageCopyName, "Redraw / image copy");
        printAgainst(fineTickName, fineCellCopyName, "fine tick / cell copy");
        printAgainst(coarseTickName, coarseCellCopyName, "coarse tick / cell copy");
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
    for (const char *name : storedSets) {
        benchmark::RegisterBenchmark((storedSetPrefix + name).c_str(),
            [name](benchmark::State &state) { refresh(state, odometers().storedControls.at(name)); });
    }
    benchmark::Initialize(&argc, argv);
    // Colours only on a terminal, so that the ratio lines start with their
    // names when the output goes to a file or a pipe.
    RatioReporter reporter(
        isatty(fileno(stdout)) ? RatioReporter::OO_ColorTabular : RatioReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
