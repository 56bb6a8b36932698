#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Installs the package with dpkg -i, then removes it (dpkg -r) and purges it
# (dpkg --purge), all in a root directory of its own with a package
# database of its own (dpkg --root), never on this machine: installed, every
# file dpkg lists for it is there and the programs run from there; removed,
# and again purged, nothing is left of it, not even an empty directory, and
# dpkg knows it no more.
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
deb="$build/zvcalc_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAILED: no package $deb"; exit 1; }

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
    dpkg-query --admindir="$admin" -W -f='${Status}' zvcalc 2>/dev/null
}

run_dpkg -i "$deb" || { cat "$work/dpkg.log"; fail "dpkg -i"; }
[ "$(status)" = "install ok installed" ] || fail "after dpkg -i the status is '$(status)'"
listed=$(dpkg-query --admindir="$admin" -L zvcalc 2>/dev/null)
[ -n "$listed" ] || fail "dpkg lists no files of the installed package"
for path in $listed; do
    [ -e "$root$path" ] || fail "$path, listed as installed, is not there"
done
"$root/usr/bin/zvquote" --defaults --shares 100 --price 25 | grep -Eq 'Stock Cost +2,500.00' \
    || fail "the installed zvquote does not quote a trade"

for step in -r --purge; do
    run_dpkg "$step" zvcalc || { cat "$work/dpkg.log"; fail "dpkg $step"; }
    left=$(database)
    if [ "$left" != "$before" ]; then
        fail "after dpkg $step there is left: $(echo "$left" | grep -vxF "$before" | tr '\n' ' ')"
    fi
done
[ -z "$(status)" ] || [ "$(status)" = "unknown ok not-installed" ] \
    || fail "after dpkg --purge the status is '$(status)'"
for record in "$admin"/info/zvcalc.*; do
    [ -e "$record" ] && fail "dpkg keeps ${record#"$root"} after --purge"
done

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
rm -rf "$work"
echo "installed, removed and purged: nothing of the package is left"
