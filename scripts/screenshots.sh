#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Renders every window of the program to PNG files offscreen, at normal size
# and at twice the size (a high-density screen, QT_SCALE_FACTOR=2):
#   scripts/screenshots.sh OUTDIR    (OUTDIR/*.png and OUTDIR/scale-2/*.png)
set -eu
cd "$(dirname "$0")/.."
out="${1:?usage: scripts/screenshots.sh OUTDIR}"
cmake -S . -B build -DBUILD_TESTING=ON >/dev/null
cmake --build build -j"$(nproc)" --target zvscreenshots >/dev/null
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime"
build/tests/screenshots/zvscreenshots "$out"
QT_SCALE_FACTOR=2 build/tests/screenshots/zvscreenshots "$out/scale-2"
ls "$out"/*.png "$out"/scale-2/*.png
