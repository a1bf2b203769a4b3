#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# Builds Zerezivu and runs the whole test suite through CTest on Qt's
# offscreen platform, after installing any missing packages; then builds the
# project again with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-san/, runs the suite there, and gives
# each libFuzzer target a short run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
jobs="$(nproc)"

cd "$root/build"
ctest --output-on-failure --parallel "$jobs"

# The sanitizer tree: the whole project with -fsanitize=address,undefined,
# faults fatal, and the libFuzzer programs of fuzz/. Benchmarks and the
# install check are left to the main build.
san="$root/build-san"
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
build_start=$SECONDS
cmake -S "$root" -B "$san" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DZOL_SANITIZE=ON "${launcher[@]}" >/dev/null
cmake --build "$san" --parallel "$jobs"
build_seconds=$((SECONDS - build_start))

# Every sanitized process, the programs that tests start included, writes
# its report to a file of its own, so that no report hides in the captured
# output of a child process.
reports="$san/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
symbolizer="$(command -v llvm-symbolizer-14 || true)"
sanitizer_options() {
    export ASAN_OPTIONS="detect_leaks=1:handle_abort=1:check_initialization_order=1:$1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:$1"
    export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
    export ASAN_SYMBOLIZER_PATH="$symbolizer"
}
sanitizer_options "log_path=$reports/report"
suite_start=$SECONDS
suite_status=0
(cd "$san" && ctest --output-on-failure --parallel "$jobs" | tee "$san/ctest.log") || suite_status=$?
suite_seconds=$((SECONDS - suite_start))
if compgen -G "$reports/report*" >/dev/null; then
    for report in "$reports"/report*; do
        echo "=== $report"
        cat "$report"
    done
    suite_status=1
fi
if [ "$suite_status" -ne 0 ]; then
    echo "The suite failed under AddressSanitizer and UndefinedBehaviorSanitizer"
    exit 1
fi
tests_run="$(sed -n 's/.*tests passed, 0 tests failed out of //p' "$san/ctest.log")"
echo "Sanitizer run: ${tests_run} tests passed under AddressSanitizer and UndefinedBehaviorSanitizer," \
    "no report (build ${build_seconds} s, suite ${suite_seconds} s)"

# A short run of each libFuzzer target on a copy of its committed corpus
# (the corpora themselves were replayed by the suite above). The control
# targets allocate heavily: a smaller quarantine of freed memory and shorter
# allocation stacks keep them fast, and a report is reproduced in full by
# running the target on the input it writes. One input may take a minute or
# more under the sanitizers: a stored set can ask for a row of tens of
# thousands of one-pixel cells, each painted on every repaint.
fuzz_seconds="${ZOL_FUZZ_SECONDS:-20}"
sanitizer_options "quarantine_size_mb=64:malloc_context_size=10"
for target in libraryreader svgpicture propertystore formfile; do
    corpus="$san/fuzz/corpus-$target"
    log="$san/fuzz/$target.log"
    mkdir -p "$corpus"
    "$san/bin/fuzz_$target" -dict="$root/fuzz/$target.dict" -max_total_time="$fuzz_seconds" -timeout=300 \
        -print_final_stats=1 -artifact_prefix="$san/fuzz/$target-" "$corpus" "$root/fuzz/corpus/$target" \
        >"$log" 2>&1 || { tail -n 60 "$log"; echo "fuzz_$target failed"; exit 1; }
    awk -v target="fuzz_$target" -v seconds="$fuzz_seconds" '
        /^stat::number_of_executed_units/ { runs = $2 }
        /^stat::average_exec_per_sec/ { rate = $2 }
        /^stat::new_units_added/ { added = $2 }
        /^stat::peak_rss_mb/ { rss = $2 }
        END { printf "Fuzzing %s: %d runs in %d s (%d/s), %d new inputs, peak RSS %d MB, no fault\n",
              target, runs, seconds, rate, added, rss }' "$log"
done
echo "The test command took $SECONDS s"
