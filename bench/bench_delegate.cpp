// SPDX-License-Identifier: LGPL-2.1-or-later
// One cell of an item view's odometer column: painted by ZerEzivuPainter,
// as ZerEzivuDelegate does, against render() of a hidden ZerEzivuWidget
// into the cell, the way a view showed odometers without a painter. Each
// iteration paints the next value into the same image.

#include "zerezivupainter.h"
#include "zerezivuwidget.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void BM_PainterCell(benchmark::State &state)
{
    ZerEzivuPainter painter;
    QImage cell(painter.sizeHint(), QImage::Format_ARGB32_Premultiplied);
    double value = 0;
    for (auto _ : state) {
        QPainter onCell(&cell);
        painter.paint(&onCell, cell.rect(), value);
        value += 1.5;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PainterCell)->Unit(benchmark::kMicrosecond);

void BM_HiddenWidgetCell(benchmark::State &state)
{
    ZerEzivuWidget widget;
    QImage cell(widget.size(), QImage::Format_ARGB32_Premultiplied);
    double value = 0;
    for (auto _ : state) {
        widget.setValue(value);
        QPainter onCell(&cell);
        widget.render(&onCell);
        value += 1.5;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HiddenWidgetCell)->Unit(benchmark::kMicrosecond);

} // namespace
