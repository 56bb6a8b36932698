#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Installs the Debian 12 packages the program needs:
#   scripts/install-deps.sh          building and running zvcalc and zvquote
#   scripts/install-deps.sh --test   that, and testing, benchmarking, fuzzing
#                                    and building the Debian package as well
# Safe to run again; uses sudo when not run as root.
set -eu

# Building and running the programs.
PACKAGES="
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-liberation fonts-dejavu-core
  libfontconfig-dev libcups2-dev
"
# The tests (a private print server, an X server and a window manager, the desktop and package
# checkers, the format check, the tracer of a save's system calls), the
# benchmarks, the fuzz targets, the Debian package, and the Python module
# with its tests and its benchmark.
TEST_PACKAGES="
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format
  qt6-qpa-plugins locales
  cups cups-client cups-bsd poppler-utils zlib1g-dev
  xvfb xauth x11-utils libxcb1-dev openbox desktop-file-utils librsvg2-bin
  appstream groff-base dpkg-dev file lintian
  dbus-daemon at-spi2-core python3 python3-pyatspi python3-xlib
  clang libclang-rt-14-dev
  strace
  pybind11-dev python3-dev python3-numpy python3-pytest python3-pandas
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

if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
else
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
# shellcheck disable=SC2086
$SUDO apt-get install -y --no-install-recommends $missing
