#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Builds the packages of the same sources a second time, in another
# directory at another depth and some time after the first, and compares
# each of the two builds' packages (the programs' and the Python module's)
# byte for byte; on a difference, says which members and which files
# differ. Then looks through the packages' files for the path of the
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
names="zvcalc_${version}_${arch}.deb python3-zvquote_${version}_${arch}.deb"
for name in $names; do
    [ -f "$first/$name" ] || { echo "FAILED: the first build's $first/$name is missing"; exit 1; }
done
first=$(cd "$first" && pwd)

rm -rf "$work"
second="$work/somewhere/else/build"
mkdir -p "$second"
debs=$(JOBS=4 sh "$source/scripts/package.sh" "$second") || { echo "FAILED: scripts/package.sh"; exit 1; }
failures=0
for name in $names; do
    deb="$second/$name"
    echo "$debs" | grep -qxF "$deb" || { echo "FAILED: scripts/package.sh did not name $deb: $debs"; exit 1; }
    if cmp -s "$first/$name" "$deb"; then
        echo "the two builds give the same $name"
        continue
    fi
    failures=$((failures + 1))
    echo "FAILED: the two builds give different packages $name"
    for build in first second; do
        [ "$build" = first ] && package="$first/$name" || package=$deb
        parts="$work/$name/$build-parts"
        mkdir -p "$parts/data" "$parts/control"
        (cd "$parts" && ar x "$package" && tar -xzf data.tar.gz -C data && tar -xzf control.tar.gz -C control \
            && tar -tvzf data.tar.gz >data.list && ar tv "$package" >members.list)
    done
    for list in members.list data.list; do
        diff "$work/$name/first-parts/$list" "$work/$name/second-parts/$list"
    done
    diff -r "$work/$name/first-parts/control" "$work/$name/second-parts/control"
    diff -rq "$work/$name/first-parts/data" "$work/$name/second-parts/data"
done

# No path of the sources or of either build directory inside.
unpacked="$work/unpacked"
for name in $names; do
    dpkg -x "$second/$name" "$unpacked"
done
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
