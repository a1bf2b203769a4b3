// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

namespace zol::bench {

// Starts the process's peak resident size afresh (Linux 4.0 and later).
void resetPeakRss();

// VmHWM of /proc/self/status: the peak resident size since the last reset,
// in MiB; 0 where the system does not tell.
double peakRssMiB();

} // namespace zol::bench
