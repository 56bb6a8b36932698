#!/bin/sh
# Installs what is needed (scripts/install-deps.sh --test), builds the
# programs, tests and benchmarks, and runs every test headless: the unit and
# widget tests (offscreen), the print tests (against a private print server
# that the tests start themselves), the same suite built with the address and
# undefined-behaviour sanitizers, and the fuzz targets for a bounded time.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DZV_BENCH=ON
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs"

# The same suite built with the address and undefined-behaviour sanitizers;
# any report ends the test that made it with a failure.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_SANITIZE=ON -DBUILD_TESTING=ON -DZV_BENCH=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j"$jobs"

# Each fuzz target for a bounded time from its corpus.
scripts/fuzz.sh 30
