#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Installs what building and running the programs needs (no test tools),
# builds zvcalc and zvquote alone, and starts the desktop program with the
# arguments given.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DZV_BENCH=OFF
cmake --build build -j"$(nproc)" --target zvcalc zvquote
exec build/zvcalc "$@"
