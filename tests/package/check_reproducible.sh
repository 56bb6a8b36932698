#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Builds the package of the same sources a second time, in another directory
# at another depth and some time after the first, and compares the two
# packages byte for byte; on a difference, says which members and which
# files differ. Then looks through the package's files for the path of the
# sources and of either build directory, which must not be there.
# usage: check_reproducible.sh SOURCE_DIR FIRST_BUILD_DIR WORK_DIR VERSION
set -u
source=$1
first=$2
work=$3
version=$4
for tool in cpack dpkg-buildflags dpkg-deb ar tar cmp; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done
arch=$(dpkg --print-architecture)
name="zvcalc_${version}_${arch}.deb"
[ -f "$first/$name" ] || { echo "FAILED: the first build's $first/$name is missing"; exit 1; }
first=$(cd "$first" && pwd)

rm -rf "$work"
second="$work/somewhere/else/build"
mkdir -p "$second"
deb=$(JOBS=4 sh "$source/scripts/package.sh" "$second") || { echo "FAILED: scripts/package.sh"; exit 1; }
failures=0
if cmp -s "$first/$name" "$deb"; then
    echo "the two builds give the same $name"
else
    failures=1
    echo "FAILED: the two builds give different packages"
    for build in first second; do
        [ "$build" = first ] && package="$first/$name" || package=$deb
        parts="$work/$build-parts"
        mkdir -p "$parts/data" "$parts/control"
        (cd "$parts" && ar x "$package" && tar -xzf data.tar.gz -C data && tar -xzf control.tar.gz -C control \
            && tar -tvzf data.tar.gz >data.list && ar tv "$package" >members.list)
    done
    for list in members.list data.list; do
        diff "$work/first-parts/$list" "$work/second-parts/$list"
    done
    diff -r "$work/first-parts/control" "$work/second-parts/control"
    diff -rq "$work/first-parts/data" "$work/second-parts/data"
fi

# No path of the sources or of either build directory inside.
unpacked="$work/unpacked"
dpkg -x "$deb" "$unpacked"
for file in $(find "$unpacked" -type f); do
    for path in "$source" "$first" "$second"; do
        case $file in
        *.gz) zcat "$file" | grep -aqF "$path" ;;
        *) grep -aqF "$path" "$file" ;;
        esac && {
            failures=$((failures + 1))
            echo "FAILED: ${file#"$unpacked"} holds the build path $path"
        }
    done
done
[ "$failures" -eq 0 ] || exit 1
rm -rf "$work"
echo "two builds in two directories give the same bytes, and no build path"
