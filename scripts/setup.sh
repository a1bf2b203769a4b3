#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# Installs the Debian packages that building, testing and running Zerezivu
# need, skipping what is already installed. Uses sudo when not run as root.
set -euo pipefail

packages=(
    build-essential
    cmake
    ninja-build
    pkg-config
    qt6-base-dev
    qt6-qpa-plugins
    qt6-svg-dev
    qt6-tools-dev
    qt6-l10n-tools
    libqt6opengl6-dev
    qt6-declarative-dev
    qt6-declarative-dev-tools
    qml-qt6
    qml6-module-qtqml
    qml6-module-qtqml-models
    qml6-module-qtqml-workerscript
    qml6-module-qtquick
    qml6-module-qtquick-controls
    qml6-module-qtquick-templates
    qml6-module-qtquick-layouts
    qml6-module-qtquick-window
    qml6-module-qttest
    libgl-dev
    libbenchmark-dev
    clang-14
    libclang-rt-14-dev
    llvm-14
    clang-format-14
    doxygen
    fonts-dejavu-core
    locales
    fonts-wqy-microhei
    libwmf-bin
    fonts-urw-base35
    xvfb
    xauth
    dbus-daemon
    at-spi2-core
    python3-pyatspi
    python3-pyqt6
    python3-pyqt6.qtqml
    python3-pyqt6.qtquick
    pyqt6-dev
    sip-tools
    python3-pyqtbuild
    python3-dev
    python3-pytest
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
