#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Installs the packages, the programs' zvcalc and the Python module's
# python3-zvquote, with dpkg -i, then removes them (dpkg -r) and purges them
# (dpkg --purge), all in a root directory of its own with a package
# database of its own (dpkg --root), never on this machine: installed, every
# file dpkg lists for them is there and the programs and the module run from
# there; removed, and again purged, nothing is left of them, not even an
# empty directory, and dpkg knows them no more.
# usage: check_removal.sh BUILD_DIR WORK_DIR VERSION
set -u
build=$1
work=$2
version=$3
command -v dpkg >/dev/null 2>&1 || { echo "dpkg is not installed"; exit 77; }
# dpkg gives the files their owner, which only root may.
if [ "$(id -u)" -ne 0 ]; then
    if command -v fakeroot >/dev/null 2>&1; then
        exec fakeroot sh "$0" "$@"
    fi
    echo "not root, and fakeroot is not installed"
    exit 77
fi
packages="zvcalc python3-zvquote"
debs=""
for package in $packages; do
    deb="$build/${package}_${version}_$(dpkg --print-architecture).deb"
    [ -f "$deb" ] || { echo "FAILED: no package $deb"; exit 1; }
    debs="$debs $deb"
done
# The interpreter the package build made the module for.
python=$(sed -n 's/^Python3_EXECUTABLE:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$python" ] || { echo "FAILED: the package build $build made no Python module"; exit 1; }

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

rm -rf "$work"
root="$work/root"
admin="$root/var/lib/dpkg"
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers" "$root/var/log"
: >"$admin/status"
: >"$admin/available"
# The database's own files, which dpkg keeps whatever it installs.
database() {
    find "$root" -mindepth 1 | sed "s|^$root/||" | grep -Ev '^var(/lib(/dpkg(/.*)?)?|/log(/.*)?)?$' | sort
}
before=$(database)
# The libraries it depends on are this machine's, not the private root's.
run_dpkg() {
    dpkg --root="$root" --log="$root/var/log/dpkg.log" --force-depends "$@" >>"$work/dpkg.log" 2>&1
}
status() {
    dpkg-query --admindir="$admin" -W -f='${Status}' "$1" 2>/dev/null
}

# shellcheck disable=SC2086
run_dpkg -i $debs || { cat "$work/dpkg.log"; fail "dpkg -i"; }
for package in $packages; do
    [ "$(status "$package")" = "install ok installed" ] \
        || fail "after dpkg -i the status of $package is '$(status "$package")'"
    listed=$(dpkg-query --admindir="$admin" -L "$package" 2>/dev/null)
    [ -n "$listed" ] || fail "dpkg lists no files of the installed package $package"
    for path in $listed; do
        [ -e "$root$path" ] || fail "$path, listed as installed with $package, is not there"
    done
done
"$root/usr/bin/zvquote" --defaults --shares 100 --price 25 | grep -Eq 'Stock Cost +2,500.00' \
    || fail "the installed zvquote does not quote a trade"
PYTHONPATH="$root/usr/lib/python3/dist-packages" "$python" -c '
import sys, zvquote
sys.exit(not zvquote.__file__.startswith(sys.argv[1]) or zvquote.quote(100, "25", 10, "2.8").stock_cost != 2500)' \
    "$root/" || fail "the installed Python module does not quote a trade"

for step in -r --purge; do
    # shellcheck disable=SC2086
    run_dpkg "$step" $packages || { cat "$work/dpkg.log"; fail "dpkg $step"; }
    left=$(database)
    if [ "$left" != "$before" ]; then
        fail "after dpkg $step there is left: $(echo "$left" | grep -vxF "$before" | tr '\n' ' ')"
    fi
done
for package in $packages; do
    [ -z "$(status "$package")" ] || [ "$(status "$package")" = "unknown ok not-installed" ] \
        || fail "after dpkg --purge the status of $package is '$(status "$package")'"
    for record in "$admin"/info/"$package".*; do
        [ -e "$record" ] && fail "dpkg keeps ${record#"$root"} after --purge"
    done
done

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
rm -rf "$work"
echo "installed, removed and purged: nothing of the packages is left"
