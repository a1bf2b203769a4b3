#!/usr/bin/env bash
# Builds Zerezivu and runs the whole test suite through CTest on Qt's
# offscreen platform, after installing any missing packages.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

# The library-file record reader under libFuzzer, in a clang build tree of its
# own with AddressSanitizer and UndefinedBehaviorSanitizer, for a short run
# on a copy of the committed corpus (the main build replays that corpus as an
# ordinary test).
fuzz_seconds="${ZOL_FUZZ_SECONDS:-25}"
cmake -S "$root/fuzz" -B "$root/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build-fuzz" --parallel "$(nproc)"
mkdir -p "$root/build-fuzz/corpus"
echo "Fuzzing the library-file reader for ${fuzz_seconds} s"
"$root/build-fuzz/fuzz_libraryreader" -max_total_time="$fuzz_seconds" -print_final_stats=1 \
    -artifact_prefix="$root/build-fuzz/" "$root/build-fuzz/corpus" "$root/fuzz/corpus/libraryreader" \
    >"$root/build-fuzz/fuzz.log" 2>&1 || { tail -n 40 "$root/build-fuzz/fuzz.log"; exit 1; }
grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$root/build-fuzz/fuzz.log"

cd "$root/build"
ctest --output-on-failure --parallel "$(nproc)"
