// SPDX-License-Identifier: LGPL-2.1-or-later
// Heap kept per value change: 100 shown odometers in one window take new
// values (jumps, fine rolls, coarse rolls) with the event loop turning
// between rounds, as on a dashboard. After a warm-up, 100,000 changes; the
// heap in use before and after (mallinfo2, which the sanitizers' allocator
// bypasses: run this without them) gives the bytes kept per change.

#include "heapuse.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Count = 100;
constexpr int MeasuredChanges = 100'000;

using zol::bench::ValueChange;

void BM_HeapPerValueChange(benchmark::State &state)
{
    const ValueChange change = ValueChange(state.range(0));
    double kept = 0;
    for (auto _ : state)
        kept += zol::bench::heapKeptPerValueChange(change, Count, MeasuredChanges);
    state.counters["bytes kept per change"] = benchmark::Counter(kept, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeapPerValueChange)
    ->ArgName("change")
    ->Arg(int(ValueChange::Jump))
    ->Arg(int(ValueChange::Fine))
    ->Arg(int(ValueChange::Coarse))
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
