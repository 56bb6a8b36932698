#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Runs the command given as root: as it is in a root shell (where there may
# be no sudo at all), else through sudo.
#   scripts/as-root.sh apt-get install ./build-deb/zvcalc_1.0.0_amd64.deb
set -eu
if [ "$#" -eq 0 ]; then
  echo "usage: scripts/as-root.sh COMMAND [ARGUMENT...]" >&2
  exit 2
fi
if [ "$(id -u)" -eq 0 ]; then
  exec "$@"
fi
if ! command -v sudo >/dev/null 2>&1; then
  echo "as-root.sh: this needs root, and sudo is not installed: run it in a root shell" >&2
  exit 1
fi
exec sudo "$@"
