#!/bin/bash
# Builds the benchmarks and prints every figure of the program's speed and
# footprint:
#   1. start-up: zvcalc against a bare window of the same widgets (zvfloor)
#      that starts with the same font warm-up, on a private X server with a
#      private session bus, alternating runs: median time to the first mapped
#      window, to the end of its first paint, median peak resident memory,
#      the processor time of the main thread up to the first paint, and
#      their ratios; and whether a second thread loading the main window's
#      faces first makes them cheaper for the main thread;
#   2. the commission rules and a whole trade calculation, one trade at a
#      time and as a batch (Google Benchmark);
#   3. responsiveness: leaving a numeric box until the eight results show
#      (the program's logic through the real widgets, offscreen), and a real
#      Tab through a private X server until the X server has the results
#      repainted, zvcalc beside the bare window, alternating;
#   4. batch: zvquote --csv on one million generated trades, rows a second
#      and peak memory against ten thousand rows.
# Usage: scripts/bench.sh [RUNS]   (start-up runs of each program, default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-15}"
build=build-bench

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZV_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

work="$(mktemp -d)"
xvfb_pid=""
bus_pid=""
cleanup() {
  if [ -n "$bus_pid" ]; then kill "$bus_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A private X server on a display it picks itself, with no TCP listener, and
# a private session bus, as a desktop session has one: without a bus the
# toolkit starts one of its own at every start (dbus-launch --autolaunch).
start_x_server() {
  rm -f "$work/display"
  exec 3>"$work/display"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$work/display")"
  dbus-daemon --session --fork --nopidfile --print-address=4 --print-pid=5 4>"$work/bus" 5>"$work/bus.pid"
  bus_pid=$(cat "$work/bus.pid")
  export DBUS_SESSION_BUS_ADDRESS="$(cat "$work/bus")"
}
stop_x_server() {
  kill "$bus_pid" 2>/dev/null || true
  bus_pid=""
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  unset DISPLAY DBUS_SESSION_BUS_ADDRESS
}

echo "== Start-up and memory against the toolkit's floor ($runs runs each, alternating)"
start_x_server
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# A settings file for the program to read, as a user's would be.
zvcalc_settings="$XDG_CONFIG_HOME/zvcalc/ZV.INI"
mkdir -p "$(dirname "$zvcalc_settings")"
printf '[Schedule]\r\nCusName=Pat Jones\r\nAccNum=123-45678\r\nZVPhone=555-0100\r\nComPort=Com2\r\n' >"$zvcalc_settings"
for n in $(seq 48); do printf 'Value%d=%s\r\n' "$n" "$n" >>"$zvcalc_settings"; done

probe="$build/bench/zvstartprobe"
# One unmeasured start of each, so both find the libraries and fonts in the cache.
"$probe" "$build/zvcalc" >/dev/null
"$probe" "$build/bench/zvfloor" >/dev/null
for _ in $(seq "$runs"); do
  "$probe" "$build/zvcalc" >>"$work/zvcalc.txt"
  "$probe" "$build/bench/zvfloor" >>"$work/floor.txt"
done
column() { cut -d' ' -f"$1" "$2" | median; }
awk -v cm="$(column 1 "$work/zvcalc.txt")" -v fm="$(column 1 "$work/floor.txt")" \
    -v cp="$(column 2 "$work/zvcalc.txt")" -v fp="$(column 2 "$work/floor.txt")" \
    -v ck="$(column 3 "$work/zvcalc.txt")" -v fk="$(column 3 "$work/floor.txt")" \
    -v cc="$(column 4 "$work/zvcalc.txt")" -v fc="$(column 4 "$work/floor.txt")" 'BEGIN {
  printf "zvcalc  %6.1f ms to mapped  %6.1f ms to painted  %7d kB peak  %6.1f ms main thread busy\n", cm, cp, ck, cc
  printf "floor   %6.1f ms to mapped  %6.1f ms to painted  %7d kB peak  %6.1f ms main thread busy\n", fm, fp, fk, fc
  printf "ratio   %6.2f x mapped  %6.2f x painted (goal 1.05)  %5.2f x memory (goal 1.10)  %5.2f x busy\n", \
    cm / fm, cp / fp, ck / fk, cc / fc
}'
stop_x_server
# The main window's faces beyond the default loaded and drawn on the main
# thread, with and without a second thread having done the same first.
for _ in $(seq 20); do
  "$build/bench/zvfontthreads" first >>"$work/fonts-first.txt"
  "$build/bench/zvfontthreads" none >>"$work/fonts-none.txt"
done 2>/dev/null
awk -v f="$(median <"$work/fonts-first.txt")" -v n="$(median <"$work/fonts-none.txt")" 'BEGIN {
  printf "the four faces beyond the default on the main thread: %.2f ms after a second thread loaded them, %.2f ms without\n", f, n
}'

echo
echo "== Commission rules and a whole trade (goal 50 M trades/s)"
"$build/bench/zvbench_rules" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null \
  | grep -E '_median|^Benchmark'

echo
echo "== Responsiveness: leaving a box until all eight results show"
echo "-- the program's logic through the real widgets, offscreen, no X server (goal < 1 ms)"
QT_QPA_PLATFORM=offscreen "$build/bench/zvbench_focus" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '_median|^Benchmark'
echo "-- key to screen: a Tab through the X server until the results are repainted (3 x 30 rounds each)"
start_x_server
for _ in 1 2 3; do
  /usr/bin/python3 bench/key_to_screen.py 30 "$build/zvcalc" | tr ' ' '\n' >>"$work/zvcalc-keys.txt"
  /usr/bin/python3 bench/key_to_screen.py 30 "$build/bench/zvfloor" | tr ' ' '\n' >>"$work/floor-keys.txt"
done
stop_x_server
awk -v c="$(median <"$work/zvcalc-keys.txt")" -v f="$(median <"$work/floor-keys.txt")" 'BEGIN {
  printf "zvcalc  %6.2f ms key to repainted results (median)\n", c / 1000
  printf "floor   %6.2f ms (the bare window making the same kind of widget changes)\n", f / 1000
  printf "ratio   %6.2f x\n", c / f
}'

echo
echo "== Batch: zvquote --csv (goal 2 M rows/s, memory flat)"
"$build/bench/zvgentrades" 1000000 >"$work/trades-1m.csv"
"$build/bench/zvgentrades" 10000 >"$work/trades-10k.csv"
batch() { # FILE -> "seconds peak_kB"
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$work/time.txt" "$build/zvquote" --defaults --csv "$1" >/dev/null
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 ))e-6 $(cat "$work/time.txt")"
}
batch "$work/trades-1m.csv" >/dev/null # warm the page cache
best=""
for _ in 1 2 3; do # the best of three, the others being disturbed by whatever else runs
  read -r secs big_kb < <(batch "$work/trades-1m.csv")
  if [ -z "$best" ] || awk -v a="$secs" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$secs; fi
done
read -r _ small_kb < <(batch "$work/trades-10k.csv")
awk -v s="$best" -v b="$big_kb" -v k="$small_kb" 'BEGIN {
  printf "1,000,000 rows in %.3f s (best of 3): %.2f M rows/s\n", s, (s > 0 ? 1 / s : 0)
  printf "peak memory %d kB for 1M rows, %d kB for 10k rows (%.2f x)\n", b, k, b / k
}'
