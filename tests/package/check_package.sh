#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Checks the Debian package built in BUILD_DIR (build_package.sh) without
# installing it on this machine: its fields (dpkg-deb -I), the dependencies
# dpkg-shlibdeps computed from the binaries and the libraries the programs
# open themselves, its files (dpkg-deb -c), the distribution's hardening of
# its binaries, its machine-readable copyright file, lintian (no error and
# no warning) when present; then unpacks it (dpkg -x) and runs the unpacked
# programs: zvcalc finds its help file beside its bin directory and starts
# offscreen, zvquote quotes a trade. The Python module's package
# python3-zvquote, built beside it, is checked the same way, with the
# interpreter the build made the module for, and the unpacked module
# quotes as zvquote does.
# usage: check_package.sh BUILD_DIR WORK_DIR VERSION SOURCE_DIR HOMEPAGE
set -u
build=$1
work=$2
version=$3
source=$4
homepage=$5
app_id=com.zvsoftware.CommissionCalculator

for tool in dpkg-deb dpkg objdump readelf strings; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed (scripts/install-deps.sh --test installs it)"
        exit 77
    fi
done

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT
trap 'exit 1' INT TERM

rm -rf "$work"
mkdir -p "$work"
arch=$(dpkg --print-architecture)
deb="$build/zvcalc_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "FAILED: no package $deb"; exit 1; }
echo "checking $deb"
# The interpreter the package build made the Python module for.
python=$(sed -n 's/^Python3_EXECUTABLE:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$python" ] || { echo "FAILED: the package build $build made no Python module"; exit 1; }

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zvcalc ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = misc ] || fail "Section is '$(field Section)'"
field Maintainer | grep -Eq '^[^<]+ <[^@> ]+@[^> ]+>$' || fail "Maintainer '$(field Maintainer)' is not a name and an address"
field Description | head -n 1 | grep -q 'commission' || fail "Description: '$(field Description | head -n 1)'"
[ "$(field Description | wc -l)" -gt 2 ] || fail "Description has no long text"
[ "$(field Homepage)" = "$homepage" ] || fail "Homepage is '$(field Homepage)', not $homepage"
depends=$(field Depends)
echo "Depends: $depends"
# depends_on PACKAGE [versioned]: Depends names the package (with a lower bound).
depends_on() {
    echo "$depends" | tr ',' '\n' | awk -v p="$1" -v v="${2:-}" \
        '{ sub(/^ +/, "") } $1 == p && (v == "" || $2 == "(>=") { found = 1 } END { exit !found }'
}
for package in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libc6 libstdc++6; do
    depends_on "$package" versioned || fail "Depends lacks a versioned $package"
done
# The metric copies of the fonts the windows were laid out in.
field Recommends | tr ',' '\n' | grep -qx ' *fonts-liberation' || fail "Recommends is '$(field Recommends)'"

# The files.
dpkg-deb -c "$deb" >"$work/contents.txt" || fail "dpkg-deb -c"
for file in usr/bin/zvcalc usr/bin/zvquote usr/share/zvcalc/ZVHELP.HLP \
    "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
    "usr/share/icons/hicolor/32x32/apps/$app_id.png" usr/share/man/man1/zvcalc.1.gz \
    usr/share/doc/zvcalc/copyright usr/share/doc/zvcalc/changelog.gz usr/share/doc/zvcalc/CHANGELOG.md; do
    grep -q " \./$file\$" "$work/contents.txt" || fail "the package lacks /$file"
done
# Every manual page of the sources is in the package.
for page in "$source"/docs/man/*.1; do
    grep -q " \./usr/share/man/man1/$(basename "$page").gz\$" "$work/contents.txt" \
        || fail "the package lacks the manual page $(basename "$page")"
done
grep -Eq '^-rwxr-xr-x root/root .* \./usr/bin/zvcalc$' "$work/contents.txt" || fail "usr/bin/zvcalc is not an executable of root's"

if command -v lintian >/dev/null 2>&1; then
    lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 \
        || { cat "$work/lintian.txt"; fail "lintian finds errors or warnings"; }
fi

# Unpacked, as apt would lay it out, but in a directory of its own.
root="$work/root"
dpkg -x "$deb" "$root" || { echo "FAILED: dpkg -x"; exit 1; }

# The copyright file in Debian's machine-readable format: its header, one
# paragraph for every file, and the licence's text whole.
sed -n '/^Permission/,$p' "$source/LICENSE" | sed 's/^$/./; s/^/ /' >"$work/licence.txt"
[ "$(wc -l <"$work/licence.txt")" -gt 10 ] || fail "LICENSE has no text after its copyright line"
check_copyright() {
    copyright=$1
    [ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
        || fail "$copyright starts '$(head -n 1 "$copyright")', not with the machine-readable format"
    for line in "Upstream-Name: zvcalc" "Source: $homepage" "Files: *" \
        "Copyright: 2026 Z&V Commission Calculator developers" "License: Expat"; do
        grep -qxF "$line" "$copyright" || fail "$copyright lacks the line '$line'"
    done
    sed -n '/^License: Expat$/,$p' "$copyright" | tail -n +2 | cmp -s - "$work/licence.txt" \
        || fail "the licence text of $copyright is not LICENSE's"
}
check_copyright "$root/usr/share/doc/zvcalc/copyright"

# Every binary stripped and hardened as the distribution's own: a read-only
# relocation table bound at start, the stack protector, position-independent
# executables calling the fortified library functions.
check_hardening() {
    for binary in $(find "$1" -type f -exec sh -c '[ "$(head -c 4 "$1" | tail -c 3)" = ELF ]' sh {} \; -print); do
        name=${binary#"$1"}
        objdump -h "$binary" | grep -q '\.debug_info' && fail "$name is not stripped"
        readelf -lW "$binary" | grep -q GNU_RELRO || fail "$name has no read-only relocations (relro)"
        readelf -d "$binary" | grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).* NOW' || fail "$name is not bound now"
        objdump -T "$binary" | grep -q ' __stack_chk_fail$' || fail "$name has no stack protector"
        case $name in
        /usr/bin/*)
            readelf -d "$binary" | grep -q '(FLAGS_1).*PIE' || fail "$name is no position-independent executable"
            objdump -T "$binary" | grep -Eq ' __[a-z_]+_chk$' || fail "$name calls no fortified function"
            ;;
        esac
    done
}
check_hardening "$root"

# Every library the binaries and the program's modules (the printout module,
# the set-up library with the toolkit's print support) link is in Depends:
# the dependencies are computed from the binaries, not written by hand.
modules=$(find "$root/usr/lib" -path '*/zvcalc/*.so' -type f)
[ "$(echo "$modules" | grep -c .)" -eq 2 ] || fail "the package holds the modules '$modules', not two"
for binary in "$root/usr/bin/zvcalc" "$root/usr/bin/zvquote" $modules; do
    for soname in $(objdump -p "$binary" | awk '$1 == "NEEDED" { print $2 }'); do
        # "name => path (address)", or for the dynamic loader "path (address)".
        path=$(ldd "$binary" | awk -v n="$soname" '$1 == n && $2 == "=>" { print $3 }
            $2 ~ /^\(/ && substr($1, length($1) - length(n) + 1) == n { print $1 }')
        owner=""
        for candidate in "$path" "$(readlink -f "$path" 2>/dev/null)" "/usr$path"; do
            [ -n "$candidate" ] || continue
            owner=$(dpkg -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1) && [ -n "$owner" ] && break
        done
        if [ -z "$owner" ]; then
            fail "no package owns $soname ($path), needed by $(basename "$binary")"
        elif ! depends_on "$owner"; then
            fail "$(basename "$binary") needs $soname of $owner, which Depends lacks"
        fi
    done
done

# A library the programs open themselves (the print system's client, opened
# by name when first needed) is in Depends as well, and of the print
# library only its documented functions are named (no name begins with an
# underscore).
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
for binary in "$root/usr/bin/zvcalc" "$root/usr/bin/zvquote"; do
    needed=$(objdump -p "$binary" | awk '$1 == "NEEDED" { print $2 }')
    for soname in $(strings -a "$binary" | grep -oE 'lib[A-Za-z0-9_+-]+\.so\.[0-9]+' | sort -u); do
        # The linked ones are checked above.
        echo "$needed" | grep -qxF "$soname" && continue
        owner=""
        for path in "/usr/lib/$multiarch/$soname" "/lib/$multiarch/$soname"; do
            [ -e "$path" ] || continue
            owner=$(dpkg -S "$path" 2>/dev/null | head -n 1 | cut -d: -f1)
            [ -n "$owner" ] && break
        done
        if [ -z "$owner" ]; then
            fail "no package owns $soname, which $(basename "$binary") opens"
        elif ! depends_on "$owner" versioned; then
            fail "$(basename "$binary") opens $soname of $owner, which Depends lacks"
        fi
    done
    private=$(strings -a "$binary" | grep -oE '(^|[^A-Za-z0-9_])_(cups|http|ipp|ppd)[A-Z][A-Za-z0-9]*' | tr '\n' ' ')
    [ -z "$private" ] || fail "$(basename "$binary") names the print library's undocumented $private"
done
depends_on libcups2 versioned || fail "Depends lacks a versioned libcups2"

# The desktop entry's icon is in the package under the name it gives.
icon=$(sed -n 's/^Icon=//p' "$root/usr/share/applications/$app_id.desktop")
[ "$icon" = "$app_id" ] || fail "the desktop entry's icon is '$icon'"
ls "$root"/usr/share/icons/hicolor/*/apps/"$icon".png >/dev/null 2>&1 || fail "no icon $icon.png in the package"

# The unpacked programs, with no display, a private home and no session bus
# (an address that leads nowhere, so none is started for them).
home="$work/home"
mkdir -p "$home/config" "$home/runtime"
chmod 700 "$home/runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$home/no-bus"
out=$("$root/usr/bin/zvcalc" --version) || fail "zvcalc --version failed"
[ "$out" = "zvcalc $version" ] || fail "zvcalc --version says '$out'"
"$root/usr/bin/zvcalc" --help >"$work/help.txt" 2>&1 || fail "zvcalc --help failed"
grep -qxF "  help index  $root/usr/share/zvcalc/ZVHELP.HLP" "$work/help.txt" \
    || { cat "$work/help.txt"; fail "the unpacked zvcalc does not find its help file beside its bin directory"; }
out=$("$root/usr/bin/zvquote" --defaults --shares 100 --price 25) || fail "zvquote failed"
echo "$out" | grep -Eq 'Stock Cost +2,500.00' || fail "zvquote did not quote a trade: $out"

# zvcalc starts, shows its window, and ends as the session ends it.
ZV_REPORT_MAPPED=1 "$root/usr/bin/zvcalc" -platform offscreen >"$work/app.out" 2>"$work/app.err" &
app_pid=$!
tries=0
until grep -q '^mapped ' "$work/app.out"; do
    if ! kill -0 "$app_pid" 2>/dev/null; then
        break
    fi
    tries=$((tries + 1))
    [ "$tries" -gt 600 ] && break
    sleep 0.1
done
if grep -q '^mapped ' "$work/app.out"; then
    kill -TERM "$app_pid"
    wait "$app_pid"
    status=$?
    [ "$status" -eq 0 ] || fail "the unpacked zvcalc exited with status $status"
else
    cat "$work/app.err"
    fail "the unpacked zvcalc did not show its window"
fi
app_pid=""

# The Python module's package, a package of its own beside zvcalc.
pydeb="$build/python3-zvquote_${version}_${arch}.deb"
[ -f "$pydeb" ] || { echo "FAILED: no package $pydeb"; exit 1; }
echo "checking $pydeb"
pyfield() { dpkg-deb -f "$pydeb" "$1"; }
[ "$(pyfield Package)" = python3-zvquote ] || fail "the module's Package is '$(pyfield Package)'"
[ "$(pyfield Version)" = "$version" ] || fail "the module's Version is '$(pyfield Version)'"
[ "$(pyfield Section)" = python ] || fail "the module's Section is '$(pyfield Section)'"
[ -z "$(pyfield Recommends)" ] || fail "the module recommends '$(pyfield Recommends)'"
[ "$(pyfield Description | wc -l)" -gt 2 ] || fail "the module's Description has no long text"
depends=$(pyfield Depends)
echo "Depends: $depends"
# The interpreter's version the module was built for, and no other.
minor=$("$python" -c 'import sys; print("%d.%d" % sys.version_info[:2])')
next=$("$python" -c 'import sys; print("%d.%d" % (sys.version_info[0], sys.version_info[1] + 1))')
echo "$depends" | tr ',' '\n' | grep -qx " *python3 (>= $minor~)" || fail "the module's Depends lacks python3 (>= $minor~)"
echo "$depends" | tr ',' '\n' | grep -qx " *python3 (<< $next)" || fail "the module's Depends lacks python3 (<< $next)"
depends_on python3-numpy || fail "the module's Depends lacks python3-numpy"
dpkg-deb -c "$pydeb" >"$work/pycontents.txt" || fail "dpkg-deb -c of the module's package"
module=$(awk '$NF ~ /^\.\/usr\/lib\/python3\/dist-packages\/zvquote\.cpython-.*\.so$/ { print substr($NF, 3) }' \
    "$work/pycontents.txt")
[ -n "$module" ] || { cat "$work/pycontents.txt"; fail "the module's package lacks usr/lib/python3/dist-packages/zvquote*.so"; }
for file in usr/share/doc/python3-zvquote/copyright usr/share/doc/python3-zvquote/changelog.gz; do
    grep -q " \./$file\$" "$work/pycontents.txt" || fail "the module's package lacks /$file"
done
grep -Eq ' \./usr/(bin|share/zvcalc)/' "$work/pycontents.txt" && fail "the module's package holds the programs' files"
grep -q 'python3/dist-packages' "$work/contents.txt" && fail "the programs' package holds the module"
if command -v lintian >/dev/null 2>&1; then
    lintian --fail-on error,warning "$pydeb" >"$work/pylintian.txt" 2>&1 \
        || { cat "$work/pylintian.txt"; fail "lintian finds errors or warnings in the module's package"; }
fi
pyroot="$work/pyroot"
dpkg -x "$pydeb" "$pyroot" || { echo "FAILED: dpkg -x of the module's package"; exit 1; }
check_copyright "$pyroot/usr/share/doc/python3-zvquote/copyright"
# Stripped and hardened as the programs are.
check_hardening "$pyroot"
# Every library the module links is in Depends.
for soname in $(objdump -p "$pyroot/$module" | awk '$1 == "NEEDED" { print $2 }'); do
    path=$(ldd "$pyroot/$module" | awk -v n="$soname" '$1 == n && $2 == "=>" { print $3 }')
    owner=""
    for candidate in "$path" "$(readlink -f "$path" 2>/dev/null)" "/usr$path"; do
        [ -n "$candidate" ] || continue
        owner=$(dpkg -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1) && [ -n "$owner" ] && break
    done
    depends_on "$owner" || fail "the module needs $soname of '$owner', which Depends lacks"
done
# Installed, the module is where the interpreter looks; unpacked, it
# quotes as the unpacked zvquote does.
"$python" -c 'import sys; sys.exit("/usr/lib/python3/dist-packages" not in sys.path)' \
    || fail "$python does not search /usr/lib/python3/dist-packages"
got=$(PYTHONPATH="$pyroot/usr/lib/python3/dist-packages" "$python" -c '
import zvquote
q = zvquote.quote(100, "25.8", 10, "2.8")
print(zvquote.__file__)
print("%.2f %.2f %.2f %.2f" % (q.stock_cost, q.stock_commission, q.option_premiums, q.option_commission))') \
    || fail "the unpacked module does not quote"
echo "$got" | head -n 1 | grep -q "^$pyroot/" || fail "the module imported is not the unpacked one: $got"
expected=$(printf 'company,shares,price,contracts,premium\nA,100,25.8,10,2.8\n' \
    | "$root/usr/bin/zvquote" --defaults --csv | tail -n 1 | awk -F, '{ print $6, $7, $10, $11 }')
[ "$(echo "$got" | tail -n 1)" = "$expected" ] || fail "the unpacked module quotes '$got', zvquote '$expected'"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the packages hold and run everything"
exit 0
