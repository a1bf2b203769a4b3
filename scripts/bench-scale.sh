#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# CPU use of many odometers at once and of Spinview at rest, under Xvfb (the
# program and the X server) and on Qt's offscreen platform. Each case runs
# for WARMUP + WINDOW seconds; the CPU time used during the window is given
# as a share of one core. Needs a build (scripts/build.sh) and Xvfb.
#
#   scripts/bench-scale.sh            # every case
#   WARMUP=5 WINDOW=20 scripts/bench-scale.sh spinview
#   MODES=jump TIMERS=spread scripts/bench-scale.sh odometers
#
# Mode "idle" and the "Qt alone" lines run the same timers with nothing to
# do: the cost of the event loop and its wake-ups on this machine, below
# which no figure can go.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$root/build/bin"
warmup="${WARMUP:-5}"
window="${WINDOW:-20}"
ticks="$(getconf CLK_TCK)"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

# User and system clock ticks a process has used.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

percent() {
    awk -v used="$1" -v ticks="$ticks" -v seconds="$window" 'BEGIN { printf "%.1f", 100 * used / ticks / seconds }'
}

# Runs "$@" on the given platform (xcb under a fresh Xvfb, or offscreen) and
# prints the program's share of a core, and the X server's under Xvfb.
measure() {
    local platform="$1"
    shift
    local xvfb_pid="" display=""
    if [ "$platform" = xcb ]; then
        local fdfile
        fdfile="$(mktemp)"
        Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
        xvfb_pid=$!
        for _ in $(seq 50); do
            [ -s "$fdfile" ] && break
            sleep 0.1
        done
        display=":$(cat "$fdfile")"
        rm -f "$fdfile"
    fi
    DISPLAY="$display" QT_QPA_PLATFORM="$platform" "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep "$warmup"
    local start xstart=0
    start="$(cpu_ticks "$pid")"
    [ -n "$xvfb_pid" ] && xstart="$(cpu_ticks "$xvfb_pid")"
    sleep "$window"
    local used xused=0
    used=$(($(cpu_ticks "$pid") - start))
    [ -n "$xvfb_pid" ] && xused=$(($(cpu_ticks "$xvfb_pid") - xstart))
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        echo "$(percent "$used") % program + $(percent "$xused") % X server = $(percent $((used + xused))) % of one core"
    else
        echo "$(percent "$used") % of one core"
    fi
}

run_seconds=$((warmup + window + 5))
what="${1:-all}"
if [ "$what" = all ] || [ "$what" = odometers ]; then
    for mode in ${MODES:-jump fine coarse idle}; do
        for timers in ${TIMERS:-spread in-phase}; do
            for platform in xcb offscreen; do
                printf '100 odometers, %s, timers %s, %s: ' "$mode" "$timers" "$platform"
                measure "$platform" "$bin/bench_scale" --mode "$mode" --timers "$timers" --seconds "$run_seconds"
            done
        done
    done
fi
if [ "$what" = all ] || [ "$what" = spinview ]; then
    "$bin/zolregsvr" "$root/build/lib/libZerezivu.so" >/dev/null
    for platform in xcb offscreen; do
        # What Spinview's fastest timer costs with nothing to do: the floor
        # its figures stand on, which depends on the machine alone.
        printf 'Qt alone, one idle 10 ms timer, %s: ' "$platform"
        measure "$platform" "$bin/bench_scale" --mode idle --count 1 --interval 10 --seconds "$run_seconds"
        printf 'Spinview at rest (the start-up About closed), %s: ' "$platform"
        # --screenshot closes the start-up About; the picture is not wanted.
        measure "$platform" "$bin/spinview" --screenshot /dev/null --quit-after "$run_seconds"
    done
fi
