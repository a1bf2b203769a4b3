#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# Builds Zerezivu, registers the control library for the current user and
# starts Spinview. Without a display, Spinview runs under Xvfb for a few
# seconds and leaves a screenshot in build/spinview.png.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
"$root/build/bin/zolregsvr" "$root/build/lib/libZerezivu.so"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$root/build/bin/spinview"
fi
screenshot="$root/build/spinview.png"
echo "No display: running Spinview under Xvfb for a few seconds."
xvfb-run -a -s "-screen 0 1024x768x24" \
    "$root/build/bin/spinview" --screenshot "$screenshot" --quit-after 5
echo "Spinview's screenshot is in $screenshot"
