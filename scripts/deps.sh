#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages the game needs to build and run, when any is missing; with
# --test, also those that only the tests need; further arguments name more packages.
#   deps.sh [--test] [PACKAGE...]
set -euo pipefail

# The translations are built with Qt's lupdate and lrelease (qt6-l10n-tools), driven by CMake
# through the LinguistTools package (qt6-tools-dev); Qt's own catalogues, for its standard
# buttons, are in qt6-translations-l10n.
packages=(cmake make g++ clang-format qt6-base-dev qt6-base-private-dev qt6-svg-dev libgl-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          fonts-dejavu-core fonts-liberation2 desktop-file-utils appstream groff-base)
# lintian checks the Debian package; the screen-reader test (tests/orca) runs a real Orca
# beside the game under a private X server, with a window manager, the D-Bus session and
# accessibility buses, and speech-dispatcher, presses keys and moves the mouse with xdotool,
# and finds places on screen through the AT-SPI library's Python bindings; its Italian run
# compiles the Italian locale from the sources in locales when the system has none.
test_packages=(lintian orca speech-dispatcher at-spi2-core dbus xvfb openbox xdotool x11-utils
               python3 python3-gi gir1.2-atspi-2.0 locales)
if [ "${1-}" = --test ]; then
    shift
    packages+=("${test_packages[@]}")
fi
packages+=("$@")
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
