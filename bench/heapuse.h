// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QtGlobal>

namespace zol::bench {

// The heap in use, after giving back what malloc holds free: mallinfo2's
// allocated bytes, small blocks and mapped ones. The sanitizers' allocator
// bypasses malloc: run what uses this without them.
qint64 heapInUse();

// How odometers take their new values.
enum class ValueChange { Jump = 0, Fine = 1, Coarse = 2 };

// Heap kept per value change: `count` shown odometers in one window take
// new values with the event loop turning between rounds, as on a
// dashboard. After every character has been in every cell and a warm-up,
// `changes` changes are made; the heap in use before and after gives the
// bytes kept per change.
double heapKeptPerValueChange(ValueChange change, int count, int changes);

} // namespace zol::bench
