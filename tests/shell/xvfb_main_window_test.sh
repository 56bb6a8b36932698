#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Runs the program under a private X server of its own, checks its main
# window (mapped, centred, titled "Commission Calculator"), closes it as a
# window manager does and expects the program to exit with status 0; then
# starts it again and ends it as the session does, with SIGTERM.
# usage: xvfb_main_window_test.sh ZVCALC X_WINDOW_CHECK
set -u
zvcalc=$1
check=$2

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is not installed (scripts/install-deps.sh installs it)"
    exit 77
fi

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAILED: $*"
    echo "--- program output"; cat "$work/app.log" 2>/dev/null
    echo "--- X server output"; cat "$work/xvfb.log" 2>/dev/null
    exit 1
}

# The server picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
tries=0
while [ ! -s "$work/display" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
    tries=$((tries + 1))
    [ "$tries" -gt 300 ] && fail "Xvfb gave no display number"
    sleep 0.1
done
DISPLAY=":$(head -n 1 "$work/display")"
echo "X server on display $DISPLAY"

mkdir -m 700 "$work/runtime"
export DISPLAY
export QT_QPA_PLATFORM=xcb
export HOME="$work"
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
# In a sanitizer build: a system library's buffer is not the program's leak.
LSAN_OPTIONS="suppressions=$(dirname "$0")/xvfb_lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS

# timeout ends a program that does not exit; it passes the status on.
run_and_end() {
    how=$1
    timeout 60 "$zvcalc" >"$work/app.log" 2>&1 &
    app_pid=$!
    if [ "$how" = close ]; then
        "$check" "Commission Calculator" || fail "main window check"
    else
        "$check" "Commission Calculator" --leave-open || fail "main window check"
        # timeout hands SIGTERM on to the program.
        kill -TERM "$app_pid"
    fi
    wait "$app_pid"
    status=$?
    app_pid=""
    [ "$status" -eq 124 ] && fail "the program did not exit ($how)"
    [ "$status" -eq 0 ] || fail "the program exited with status $status ($how)"
    echo "the program exited with status 0 ($how)"
}

run_and_end close
run_and_end sigterm
exit 0
