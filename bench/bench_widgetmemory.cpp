// SPDX-License-Identifier: LGPL-2.1-or-later
// Memory per widget odometer at rest, against its image and a QLCDNumber.
//
// N shown odometers (1,000 by default) in a grid of one window, painted
// and at rest; then N QLCDNumbers of the same size in the same kind of
// window. For each: the heap the window and its widgets take (mallinfo2
// after malloc_trim, before and after), plus the pixels of the window's
// backing store where the platform keeps them outside the heap; minus the
// backing store's share (width x height x 4 x dpr^2, which any widget pays
// alike), divided by N. An odometer's image is its width x height x 4 x
// dpr^2. Last, the heap kept per value change after a warm-up.
//
// Run without the sanitizers: mallinfo2 does not see their allocator.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_widgetmemory [--count N]

#include "heapuse.h"
#include "zerezivuwidget.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGridLayout>
#include <QLCDNumber>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int DefaultCount = 1000;
constexpr int Columns = 10;
constexpr int BytesPerPixel = 4;
constexpr int SettleRounds = 5;
constexpr double BytesPerKB = 1000.0;
constexpr int ChangeCount = 100;
constexpr int MeasuredChanges = 100'000;
// Digits a QLCDNumber shows by default, as many as an odometer's cells.
constexpr int LcdDigits = 9;

struct Figures
{
    double totalPerWidget = 0;
    double backingStorePerWidget = 0;
};

void settle()
{
    for (int i = 0; i < SettleRounds; ++i)
        QCoreApplication::processEvents();
}

// The heap a shown window of `count` widgets takes at rest, and the share
// of its backing store, per widget.
Figures measure(int count, const std::function<QWidget *(QWidget *)> &make)
{
    settle();
    const qint64 before = zol::bench::heapInUse();
    auto window = std::make_unique<QWidget>();
    auto *grid = new QGridLayout(window.get());
    for (int i = 0; i < count; ++i)
        grid->addWidget(make(window.get()), i / Columns, i % Columns);
    window->show();
    settle();
    const qint64 after = zol::bench::heapInUse();
    const qreal ratio = window->devicePixelRatioF();
    const double backingStore = double(window->width()) * window->height() * BytesPerPixel * ratio * ratio;
    // The offscreen platform's backing store is a QImage on the heap; other
    // platforms may keep it in shared memory, which mallinfo2 does not see.
    const double heap = double(after - before);
    Figures figures;
    figures.backingStorePerWidget = backingStore / count;
    figures.totalPerWidget = (heap >= backingStore ? heap : heap + backingStore) / count;
    return figures;
}

void print(const char *what, const Figures &figures)
{
    std::printf("%-12s total %8.1f kB, backing store %6.1f kB, own %7.1f kB\n", what,
        figures.totalPerWidget / BytesPerKB, figures.backingStorePerWidget / BytesPerKB,
        (figures.totalPerWidget - figures.backingStorePerWidget) / BytesPerKB);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Memory per widget odometer at rest."));
    parser.addHelpOption();
    const QCommandLineOption countOption(QStringLiteral("count"),
        QStringLiteral("How many widgets in the window (1000)."), QStringLiteral("N"),
        QString::number(DefaultCount));
    const QCommandLineOption noChanges(
        QStringLiteral("no-changes"), QStringLiteral("Skip the bytes kept per value change."));
    parser.addOptions({ countOption, noChanges });
    parser.process(app);
    bool ok = false;
    const int count = parser.value(countOption).toInt(&ok);
    if (!ok || count <= 0) {
        std::fprintf(stderr, "bench_widgetmemory: bad count\n");
        return 2;
    }

    // Fonts, styles and plugins load once for the process, before measuring.
    {
        QWidget warmUp;
        auto *layout = new QGridLayout(&warmUp);
        layout->addWidget(new ZerEzivuWidget(&warmUp), 0, 0);
        layout->addWidget(new QLCDNumber(LcdDigits, &warmUp), 0, 1);
        warmUp.show();
        settle();
    }
    settle();

    QSize size;
    qreal ratio = 1;
    const Figures odometers = measure(count, [&](QWidget *parent) {
        auto *odometer = new ZerEzivuWidget(parent);
        size = odometer->size();
        ratio = odometer->devicePixelRatioF();
        return odometer;
    });
    const Figures lcds = measure(count, [&](QWidget *parent) {
        auto *lcd = new QLCDNumber(LcdDigits, parent);
        lcd->setFixedSize(size);
        return lcd;
    });
    const double image = double(size.width()) * size.height() * BytesPerPixel * ratio * ratio;
    std::printf(
        "%d widgets of %dx%d at a ratio of %g, per widget:\n", count, size.width(), size.height(), ratio);
    print("odometer", odometers);
    print("QLCDNumber", lcds);
    const double own = odometers.totalPerWidget - odometers.backingStorePerWidget;
    std::printf("odometer image %.1f kB; own memory beyond it %.1f kB\n", image / BytesPerKB,
        (own - image) / BytesPerKB);
    if (!parser.isSet(noChanges)) {
        using zol::bench::ValueChange;
        std::printf("heap kept per value change (%d odometers, %d changes): jump %.2f B, fine %.2f B, "
                    "coarse %.2f B\n",
            ChangeCount, MeasuredChanges,
            zol::bench::heapKeptPerValueChange(ValueChange::Jump, ChangeCount, MeasuredChanges),
            zol::bench::heapKeptPerValueChange(ValueChange::Fine, ChangeCount, MeasuredChanges),
            zol::bench::heapKeptPerValueChange(ValueChange::Coarse, ChangeCount, MeasuredChanges));
    }
    return 0;
}
