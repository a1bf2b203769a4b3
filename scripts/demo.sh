#!/usr/bin/env bash
# Builds Zerezivu, registers the control library for the current user and
# renders a newly placed odometer to build/odometer.png.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
"$root/build/bin/zolregsvr" "$root/build/lib/libZerezivu.so"
image="$root/build/odometer.png"
"$root/build/bin/zoltool" control --put Value=1234.5 --size --png "$image"
echo "The odometer's image is in $image"
