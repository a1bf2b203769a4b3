// SPDX-License-Identifier: LGPL-2.1-or-later
#include "peakmemory.h"

#include <cstdio>

namespace zol::bench {

// Writing 5 to clear_refs sets the peak back to the current resident size; without the file, the
// peak keeps counting from before.
void resetPeakRss()
{
    std::FILE *file = std::fopen("/proc/self/clear_refs", "w");
    if (!file)
        return;
    std::fputs("5", file);
    std::fclose(file);
}

double peakRssMiB()
{
    std::FILE *file = std::fopen("/proc/self/status", "r");
    if (!file)
        return 0;
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, file)) {
        // Lines other than VmHWM fail the literal match and leave kib alone, so no such line gives
        // 0; "VmHWM: 204800 kB" gives 200.
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            break;
    }
    std::fclose(file);
    return double(kib) / 1024.0;
}

} // namespace zol::bench
