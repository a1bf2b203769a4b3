// SPDX-License-Identifier: LGPL-2.1-or-later
// A hundred Odometer items rolling in one Qt Quick window against the same
// window empty: the CPU the items add above the scene's floor, and the heap
// each item keeps against the bytes of its control's image (what 50 more
// items add to 50, an item's share). After each
// round of ticks the window renders a frame to the screen through its own
// render loop, empty or not, and the round waits for it; the floor holds
// what every frame costs without the items. (A read-back with grabWindow
// would cost a software GL a varying hundreds of ms a second, drowning the
// items.) Run it on a real platform under the backend to measure, e.g.
//   QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=rhi build/bin/bench_quickfloor
//   QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software build/bin/bench_quickfloor
// Times are process CPU time, every thread's (the render thread's too).
// BENCH_QUICKFLOOR_DELEGATE replaces the Odometer by other QML, for a
// reference (any item with a `value` property counts), e.g.
//   BENCH_QUICKFLOOR_DELEGATE='Image { source: "file:///path/to/217x48.png"; property real value }'

#include "timer.h"

#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int Count = 100;
constexpr int Columns = 10;
constexpr int RoundsPerSecond = 20; // decayRate 50
constexpr int RoundsPerValue = 6; // a new value every 300 ms
constexpr int WarmUpSeconds = 1;
constexpr int MeasuredSeconds = 5;
constexpr int BytesPerPixel = 4;
constexpr double NanosecondsPerMillisecond = 1e6;
// A frame that does not come by then is not waited for.
constexpr int FrameTimeoutMs = 1000;

double processCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / NanosecondsPerMillisecond;
}

qint64 heapBytes()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

struct Scene
{
    Scene()
    {
        engine.addImportPath(QStringLiteral(ZEREZIVU_QML_IMPORT_PATH));
        QQmlComponent component(&engine);
        const QByteArray delegate = qEnvironmentVariableIsSet("BENCH_QUICKFLOOR_DELEGATE")
            ? qgetenv("BENCH_QUICKFLOOR_DELEGATE")
            : QByteArray("Odometer { decayRate: 50; decayEnabled: true }");
        component.setData(QByteArray("import QtQuick\n"
                                     "import Zerezivu\n"
                                     "Grid {\n"
                                     "    property alias count: repeater.model\n"
                                     "    columns: 10\n"
                                     "    Repeater {\n"
                                     "        id: repeater\n"
                                     "        model: 0\n")
                + delegate + "\n    }\n}\n",
            QUrl());
        root.reset(component.create());
        grid = qobject_cast<QQuickItem *>(root.get());
        if (!grid)
            qFatal("%s", qPrintable(component.errorString()));
        grid->setParentItem(window.contentItem());
        // The size the hundred items take, empty or not.
        constexpr int ItemWidth = 217;
        constexpr int ItemHeight = 48;
        window.resize(Columns * ItemWidth, Count / Columns * ItemHeight);
        window.show();
        showFrame();
    }

    void fill(int count)
    {
        grid->setProperty("count", count);
        odometers.clear();
        for (QQuickItem *item : grid->childItems()) {
            if (auto *timer = item->findChild<zol::Timer *>())
                timer->setManualTicks(true);
            if (item->property("value").isValid())
                odometers.push_back(item);
        }
    }

    // Seconds of rolling, rendered after each round; the CPU they took.
    double roll(int seconds)
    {
        const double start = processCpuMs();
        for (int i = 0; i < seconds * RoundsPerSecond; ++i, ++round) {
            for (QQuickItem *odometer : odometers) {
                if (round % RoundsPerValue == 0)
                    odometer->setProperty("value", odometer->property("value").toDouble() + 1);
                if (auto *timer = odometer->findChild<zol::Timer *>())
                    timer->deliverTick();
            }
            showFrame();
        }
        return processCpuMs() - start;
    }

    // One frame rendered and on the screen; waiting costs no CPU.
    void showFrame()
    {
        QEventLoop loop;
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        QTimer::singleShot(FrameTimeoutMs, &loop, &QEventLoop::quit);
        window.update();
        loop.exec();
    }

    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QQuickItem *grid = nullptr;
    QQuickWindow window;
    std::vector<QQuickItem *> odometers;
    int round = 0;
};

const char *apiName(QSGRendererInterface::GraphicsApi api)
{
    switch (api) {
    case QSGRendererInterface::Software:
        return "software";
    case QSGRendererInterface::OpenGL:
        return "OpenGL";
    default:
        return "other";
    }
}

void BM_ItemsAboveFloor(benchmark::State &state)
{
    for (auto _ : state) {
        Scene scene;
        scene.roll(WarmUpSeconds);
        const double floor = scene.roll(MeasuredSeconds) / MeasuredSeconds;
        // Half the items first, then all: what the second half adds is
        // what an item costs. What the first items bring once for all (a
        // software GL's compiled shaders, the window's textures of the
        // look) stays out of it.
        scene.fill(Count / 2);
        scene.roll(WarmUpSeconds);
        const qint64 halfHeap = heapBytes();
        scene.fill(Count);
        if (scene.odometers.size() != std::size_t(Count)) {
            state.SkipWithError("the scene does not hold 100 odometers");
            return;
        }
        scene.roll(WarmUpSeconds);
        const qint64 perItem = (heapBytes() - halfHeap) / (Count - Count / 2);
        const double items = scene.roll(MeasuredSeconds) / MeasuredSeconds;
        const QQuickItem *first = scene.odometers.front();
        const qreal ratio = scene.window.effectiveDevicePixelRatio();
        const qint64 imageBytes
            = qint64(first->width() * ratio) * qint64(first->height() * ratio) * BytesPerPixel;
        state.counters["floor ms/s"] = floor;
        state.counters["items ms/s"] = items;
        state.counters["above floor ms/s"] = items - floor;
        state.counters["heap per item"] = double(perItem);
        state.counters["image bytes"] = double(imageBytes);
        state.SetLabel(apiName(scene.window.rendererInterface()->graphicsApi()));
        std::printf("%s: empty window %.1f ms, 100 items %.1f ms of CPU per second of rolling: "
                    "%.1f ms (%.1f %% of a core) above the floor; heap per item %lld bytes, "
                    "%.2f x its image's %lld bytes\n",
            apiName(scene.window.rendererInterface()->graphicsApi()), floor, items, items - floor,
            (items - floor) / 10.0, static_cast<long long>(perItem), double(perItem) / double(imageBytes),
            static_cast<long long>(imageBytes));
    }
}
BENCHMARK(BM_ItemsAboveFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
