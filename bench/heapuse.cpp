// SPDX-License-Identifier: LGPL-2.1-or-later
#include "heapuse.h"

#include "zerezivuwidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QWidget>

#include <malloc.h>

#include <vector>

namespace zol::bench {

namespace {

constexpr int Columns = 10;
constexpr int WarmUpRounds = 200;
constexpr int LastDigit = 9;
// Puts the same digit into each of nine cells and the first decimal.
constexpr double EveryCell = 111111111.1;

} // namespace

qint64 heapInUse()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

double heapKeptPerValueChange(ValueChange change, int count, int changes)
{
    QWidget window;
    auto *grid = new QGridLayout(&window);
    std::vector<ZerEzivuWidget *> odometers;
    for (int i = 0; i < count; ++i) {
        auto *odometer = new ZerEzivuWidget(&window);
        odometer->setDecayEnabled(change != ValueChange::Jump);
        odometer->setDecayRate(1);
        grid->addWidget(odometer, i / Columns, i % Columns);
        odometers.push_back(odometer);
    }
    window.show();
    double value = 0;
    const double stepBy = change == ValueChange::Coarse ? 100 : (change == ValueChange::Fine ? 1 : 0.1);
    const auto round = [&] {
        value += stepBy;
        for (ZerEzivuWidget *odometer : odometers)
            odometer->setValue(value);
        QCoreApplication::processEvents();
    };
    // Every character once in every cell: what the surfaces keep of each
    // (cell, character) is made once and then put back by a copy.
    for (int digit = 0; digit <= LastDigit; ++digit) {
        for (ZerEzivuWidget *odometer : odometers)
            odometer->setValue(digit * EveryCell);
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < WarmUpRounds; ++i)
        round();
    const qint64 before = heapInUse();
    for (int i = 0; i < changes / count; ++i)
        round();
    return double(heapInUse() - before) / double(changes);
}

} // namespace zol::bench
