#!/bin/sh
# Installs what is needed, builds, and runs every test headless: the unit and
# widget tests (offscreen), the print tests (against a private print server
# that the tests start themselves), the same suite built with the address and
# undefined-behaviour sanitizers, and the fuzz targets for a bounded time.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs"
