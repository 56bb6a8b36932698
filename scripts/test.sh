#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Installs what is needed (scripts/install-deps.sh --test), builds the
# programs, tests and benchmarks, and runs every test headless: the unit and
# widget tests (offscreen), the print tests (against a private print server
# that the tests start themselves), the same suite built with the address and
# undefined-behaviour sanitizers, and the fuzz targets for a bounded time.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
jobs="$(nproc)"

# The presets of CMakePresets.json: compiler warnings are errors in both.
# The plain build has the Python module (ZV_PYTHON) and runs its tests; the
# sanitizers' build has not, since an extension module built with them runs
# only in an interpreter with their run-time library preloaded.
cmake --preset dev
cmake --build --preset dev -j"$jobs"
ctest --preset dev -j"$jobs"

# The same suite built with the address and undefined-behaviour sanitizers;
# any report ends the test that made it with a failure.
cmake --preset asan
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"

# Each fuzz target for a bounded time from its corpus.
scripts/fuzz.sh 30
