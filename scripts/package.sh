#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Builds the Debian packages: a release build configured for /usr (the
# "package" preset of CMakePresets.json, hardened with the distribution's
# flags, with the Python module) in BUILD_DIR (build-deb/ by default), then
# cpack. Prints the packages' paths, one a line: the programs' zvcalc, then
# the Python module's python3-zvquote. Two builds of the same commit, in any
# two directories, give the same bytes.
#   scripts/package.sh [BUILD_DIR]
# JOBS sets how many compile jobs run at once (default: one a processor).
set -eu
source=$(cd "$(dirname "$0")/.." && pwd)
case "${1:-}" in
  -*)
    echo "usage: scripts/package.sh [BUILD_DIR]" >&2
    exit 2
    ;;
esac
build=${1:-$source/build-deb}
mkdir -p "$build"
build=$(cd "$build" && pwd)
cd "$source"
cmake --preset package -B "$build" >"$build/configure.log" 2>&1 || { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" -j"${JOBS:-$(nproc)}" >"$build/build.log" 2>&1 || { tail -n 40 "$build/build.log" >&2; exit 1; }
(cd "$build" && cpack -G DEB) >"$build/cpack.log" 2>&1 || { cat "$build/cpack.log" >&2; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
for package in zvcalc python3-zvquote; do
  echo "$build/${package}_${version}_${arch}.deb"
done
