#!/usr/bin/env bash
# Builds Zerezivu and runs the whole test suite through CTest on Qt's
# offscreen platform, after installing any missing packages.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
cd "$root/build"
ctest --output-on-failure --parallel "$(nproc)"
