#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Installs the Debian 12 packages the program needs:
#   scripts/install-deps.sh          building, packaging and running zvcalc,
#                                    zvquote and the Python module
#   scripts/install-deps.sh --test   that, and testing, benchmarking and
#                                    fuzzing as well
# Safe to run again; as root it installs them itself, else through sudo
# (scripts/as-root.sh).
set -eu

# Building and running the programs and the Python module (which the dev
# and package presets build); the distribution's hardening flags
# (dpkg-buildflags) and the Debian packages' tools (dpkg-shlibdeps, file).
PACKAGES="
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-liberation fonts-dejavu-core
  libfontconfig-dev libcups2-dev
  pybind11-dev python3-dev python3-numpy
  dpkg-dev file
"
# The tests (a private print server, an X server and a window manager, the desktop and package
# checkers, the format check, the tracer of a save's system calls), the
# benchmarks, the fuzz targets, the Debian package's checker, and the Python
# module's tests and its benchmark.
TEST_PACKAGES="
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format
  qt6-qpa-plugins locales
  cups cups-client cups-bsd poppler-utils zlib1g-dev
  xvfb xauth x11-utils libxcb1-dev openbox desktop-file-utils librsvg2-bin
  appstream groff-base lintian
  dbus-daemon at-spi2-core python3 python3-pyatspi python3-xlib
  clang libclang-rt-14-dev
  strace
  python3-pytest python3-pandas
"

case "${1:-}" in
  "") ;;
  --test) PACKAGES="$PACKAGES $TEST_PACKAGES" ;;
  *)
    echo "usage: scripts/install-deps.sh [--test]" >&2
    exit 2
    ;;
esac

missing=""
for package in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done
[ -z "$missing" ] && exit 0

as_root="$(dirname "$0")/as-root.sh"
"$as_root" apt-get update
# shellcheck disable=SC2086
"$as_root" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
