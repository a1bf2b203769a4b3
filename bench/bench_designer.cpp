// SPDX-License-Identifier: LGPL-2.1-or-later
// The form designer with thousands of odometers: placing them one by one
// (each gets the lowest free name and a place below the others) and opening
// a form that holds them. Names are found through the designer's index, so
// the time per control stays the same as the form grows.

#include "componentloader.h"
#include "designerwindow.h"
#include "formfile.h"
#include "hostedcontrol.h"
#include "zerezivuids.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A place in twips of each control of the opened form, one below the other.
constexpr int placeWidth = 3255;
constexpr int placeHeight = 720;
constexpr int placeStep = 800;

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

void registerControl()
{
    qputenv("ZOL_REGISTRY", scratch().filePath(QStringLiteral("components.ini")).toLocal8Bit());
    const zol::Status registered
        = zol::ComponentLoader::registerLibrary(QString::fromLocal8Bit(ZOL_CONTROL_LIBRARY));
    if (!registered) {
        std::fprintf(stderr, "%s\n", qPrintable(registered.error().message));
        std::exit(EXIT_FAILURE);
    }
}

void BM_PlaceOdometers(benchmark::State &state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        zoldesigner::DesignerWindow designer;
        for (int i = 0; i < count; ++i) {
            if (!designer.placeOdometer()) {
                state.SkipWithError("a placement failed");
                return;
            }
        }
        state.PauseTiming();
        if (designer.controls().size() != count)
            state.SkipWithError("controls missing");
        state.ResumeTiming();
    }
    state.counters["controls"] = double(count);
}

void BM_OpenForm(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString path = scratch().filePath(QStringLiteral("form-%1.zform").arg(count));
    zol::FormFile form;
    for (int i = 0; i < count; ++i) {
        zol::FormControl control;
        control.name = QStringLiteral("ZerEzivu%1").arg(i + 1);
        control.classId = zerezivu::ControlClassId;
        control.placeTwips = QRect(0, i * placeStep, placeWidth, placeHeight);
        form.addControl(control);
    }
    if (!form.save(path)) {
        state.SkipWithError("the form could not be written");
        return;
    }
    for (auto _ : state) {
        zoldesigner::DesignerWindow designer;
        if (!designer.openForm(path))
            state.SkipWithError("the form did not open");
    }
    state.counters["controls"] = double(count);
}

} // namespace

BENCHMARK(BM_PlaceOdometers)->Arg(1000)->Arg(10000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_OpenForm)->Arg(1000)->Arg(10000)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerControl();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
