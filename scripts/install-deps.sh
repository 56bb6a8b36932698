#!/bin/sh
# Installs the Debian 12 packages that building, running and testing need.
# Safe to run again; uses sudo when not run as root.
set -eu

PACKAGES="
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core locales
  libfontconfig-dev
  cups cups-client cups-bsd libcups2-dev poppler-utils
  xvfb xauth x11-utils libxcb1-dev desktop-file-utils groff-base
  clang libclang-rt-14-dev
"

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
