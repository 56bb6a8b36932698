#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Builds the Debian packages, the programs' and the Python module's, as the
# README tells a user to, with scripts/package.sh, in BUILD_DIR; the other
# package tests check them.
# Skipped where the Debian packaging tools are missing.
# usage: build_package.sh SOURCE_DIR BUILD_DIR
set -u
source=$1
build=$2
for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-buildflags dpkg file; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed (scripts/install-deps.sh --test installs it)"
        exit 77
    fi
done
rm -rf "$build"
# Four compile jobs: the rest of the suite runs beside it.
debs=$(JOBS=4 sh "$source/scripts/package.sh" "$build") || { echo "FAILED: scripts/package.sh"; exit 1; }
[ "$(echo "$debs" | wc -l)" -eq 2 ] || { echo "FAILED: scripts/package.sh named not two packages: $debs"; exit 1; }
for deb in $debs; do
    [ -f "$deb" ] || { echo "FAILED: scripts/package.sh named $deb, which is not there"; exit 1; }
    echo "built $deb"
done
