#!/bin/bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Builds the benchmarks and prints every figure of the program's speed and
# footprint:
#   1. start-up: zvcalc against two floors that start with the same font
#      warm-up, a bare window of the same widgets in the toolkit's default
#      face (zvfloor) and plain Qt drawing the main window's same content in
#      the same faces (zvfloorsame), on a private X server with a private
#      session bus, alternating runs: median time to the first mapped window,
#      to the end of its first paint, median peak resident memory, the
#      processor time of the main thread up to the first paint, and their
#      ratios to each floor; and whether a second thread loading the main
#      window's faces first makes them cheaper for the main thread;
#   2. the commission rules and a whole trade calculation, one trade at a
#      time and as a batch (Google Benchmark);
#   3. responsiveness: leaving a numeric box until the eight results show
#      (the program's logic through the real widgets, offscreen), and a real
#      Tab through a private X server until the X server has the results
#      repainted, zvcalc beside the bare window, alternating;
#   4. batch: zvquote --csv on ten million generated trades with some company
#      names in quotes and some CR LF line ends against a lean program doing
#      the same job (bench/lean_quote.cpp), on one core (time and callgrind
#      instructions a row; also on the plain file), and on k cores (k =
#      nproc) against one thread and against k processes of one thread
#      quoting the rows cut in k files, with the load average; its peak
#      memory;
#   5. python: the Python module's quote_many on the same ten million trades,
#      against zvquote --csv and against NumPy doing the same arithmetic in
#      float64 (bench/quote_many_bench.py).
# Usage: scripts/bench.sh [RUNS [SECTION...]]
#   RUNS: start-up runs of each program, default 15; SECTION: startup, rules,
#   responsiveness, batch or python, default all five.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-15}"
sections="${*:2}"
build=build-bench
wanted() { [ -z "$sections" ] || [[ " $sections " == *" $1 "* ]]; }

# The bench preset of CMakePresets.json: a Release build of the programs and
# the benchmarks.
cmake --preset bench >/dev/null
cmake --build --preset bench -j"$(nproc)" >/dev/null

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

if wanted startup; then
echo "== Start-up and memory against the toolkit's floors ($runs runs each, alternating)"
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
# One unmeasured start of each, so all find the libraries and fonts in the cache.
"$probe" "$build/zvcalc" >/dev/null
"$probe" "$build/bench/zvfloor" >/dev/null
"$probe" "$build/bench/zvfloorsame" >/dev/null
# Each round starts with the next of the three, so none is always first.
programs=("$build/zvcalc" "$build/bench/zvfloor" "$build/bench/zvfloorsame")
results=("$work/zvcalc.txt" "$work/floor.txt" "$work/same.txt")
for round in $(seq "$runs"); do
  for turn in 0 1 2; do
    i=$(( (round + turn) % 3 ))
    "$probe" "${programs[$i]}" >>"${results[$i]}"
  done
done
column() { cut -d' ' -f"$1" "$2" | median; }
figures() { # NAME FILE -> the program's medians
  awk -v n="$1" -v m="$(column 1 "$2")" -v p="$(column 2 "$2")" -v k="$(column 3 "$2")" -v c="$(column 4 "$2")" 'BEGIN {
    printf "%-24s %6.1f ms to mapped  %6.1f ms to painted  %7d kB peak  %6.1f ms main thread busy\n", n, m, p, k, c
  }'
}
startup_ratios() { # NAME FILE GOALS -> zvcalc's medians over the floor's
  awk -v n="$1" -v g="$3" \
      -v cm="$(column 1 "$work/zvcalc.txt")" -v fm="$(column 1 "$2")" \
      -v cp="$(column 2 "$work/zvcalc.txt")" -v fp="$(column 2 "$2")" \
      -v ck="$(column 3 "$work/zvcalc.txt")" -v fk="$(column 3 "$2")" \
      -v cc="$(column 4 "$work/zvcalc.txt")" -v fc="$(column 4 "$2")" 'BEGIN {
    printf "%-24s %6.2f x mapped  %6.2f x painted  %5.2f x memory  %5.2f x busy%s\n", n, cm / fm, cp / fp, ck / fk, cc / fc, g
  }'
}
echo "$(nproc) processors"
figures zvcalc "$work/zvcalc.txt"
figures "bare floor" "$work/floor.txt"
figures "same-content floor" "$work/same.txt"
startup_ratios "against the bare floor" "$work/floor.txt" ""
startup_ratios "against the same content" "$work/same.txt" "  (goals: painted 1.00, memory 1.10)"
if command -v valgrind >/dev/null; then
  # The steady measure on a shared machine: the main thread's instructions
  # from the start of the process to the end of the first paint, and to the
  # window's first exposure, counted by callgrind (one start of each), which
  # writes them out just before the program reports the paint, or just
  # before the toolkit handles the exposure.
  painted_instructions() { # PROGRAM [FUNCTION] -> instructions
    rm -f "$work"/cg.*
    ZV_REPORT_MAPPED=1 valgrind --tool=callgrind --separate-threads=yes --dump-instr=no \
      "--dump-before=${2:-*MappedReport::eventFilter*lambda*impl*}" --callgrind-out-file="$work/cg.%p" "$1" \
      >"$work/cg.out" 2>/dev/null &
    local pid=$!
    for _ in $(seq 600); do
      if grep -q '^painted' "$work/cg.out"; then break; fi
      sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    sed -n 's/^summary: *//p' "$work/cg.$pid.1-01"
  }
  awk -v c="$(painted_instructions "$build/zvcalc")" -v f="$(painted_instructions "$build/bench/zvfloor")" \
      -v s="$(painted_instructions "$build/bench/zvfloorsame")" 'BEGIN {
    printf "main thread to the end of the first paint (callgrind): zvcalc %.1f M instructions, bare floor %.1f M (%.2f x), same-content floor %.1f M (%.2f x)\n", \
      c / 1e6, f / 1e6, c / f, s / 1e6, c / s
  }'
  exposed='QXcbWindow::handleExposeEvent*'
  awk -v c="$(painted_instructions "$build/zvcalc" "$exposed")" -v f="$(painted_instructions "$build/bench/zvfloor" "$exposed")" \
      -v s="$(painted_instructions "$build/bench/zvfloorsame" "$exposed")" 'BEGIN {
    printf "main thread to the first exposure (callgrind): zvcalc %.1f M instructions, bare floor %.1f M (%.2f x), same-content floor %.1f M (%.2f x)\n", \
      c / 1e6, f / 1e6, c / f, s / 1e6, c / s
  }'
fi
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
fi

if wanted rules; then
echo
echo "== Commission rules and a whole trade (goal 50 M trades/s)"
"$build/bench/zvbench_rules" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null \
  | grep -E '_median|^Benchmark'

fi

if wanted responsiveness; then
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

fi

if wanted batch; then
echo
echo "== Batch: zvquote --csv against its lean floor, on one core and on every core"
# Ten million generated trades (some 330 MB), 2 % of the company names in
# quotes and 1 % of the lines ended by CR LF as a spreadsheet may write them
# (zvgentrades N quoted), the output to /dev/null; the same trades without
# quotes or CR for the plain-file figures. One core: zvquote --jobs 1 and
# bench/lean_quote.cpp (the same job and output, nothing else) run
# alternately, 7 of each; their CPU time compared pair by pair, the median
# of the ratios (the machine may be shared and its speed drift; a pair run
# back to back sees the same machine). k cores (k = nproc): --jobs k against
# --jobs 1, and against the same rows cut into k files quoted by k processes
# of --jobs 1 at once, alternately, wall time, the median of the pairs'
# ratios. The load average is printed before and after, since other work on
# the machine takes cores from both.
"$build/bench/zvgentrades" 10000000 quoted >"$work/trades-10m.csv"
"$build/bench/zvgentrades" 10000000 >"$work/plain-10m.csv"
"$build/bench/zvgentrades" 10000 quoted >"$work/trades-10k.csv"
times() { # COMMAND... -> "wall_ms cpu_ms peak_kB"
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f '%U %S %M' -o "$work/time.txt" "$@" >/dev/null
  end=$(date +%s%N)
  awk -v w=$(( (end - start) / 1000000 )) '{ printf "%d %d %d\n", w, ($1 + $2) * 1000, $3 }' "$work/time.txt"
}
ratios() { # FILE_A FILE_B COLUMN -> median of a/b, median a, median b (pair by pair)
  paste -d' ' "$1" "$2" | awk -v c="$3" '{ print $c / $(c + 3), $c, $(c + 3) }' >"$work/pairs.txt"
  echo "$(cut -d' ' -f1 "$work/pairs.txt" | median) $(cut -d' ' -f2 "$work/pairs.txt" | median)" \
       "$(cut -d' ' -f3 "$work/pairs.txt" | median)"
}
load() { cut -d' ' -f1-3 /proc/loadavg; }
quote=("$build/zvquote" --defaults)
lean=("$build/bench/zvleanquote")
cores=$(nproc)
cmp <("${quote[@]}" --jobs 1 --csv "$work/trades-10k.csv") <("${lean[@]}" "$work/trades-10k.csv") \
  || { echo "zvquote and the lean floor differ" >&2; exit 1; }
cmp <("${quote[@]}" --jobs 1 --csv "$work/trades-10m.csv") <("${lean[@]}" "$work/trades-10m.csv") \
  || { echo "zvquote and the lean floor differ" >&2; exit 1; }
cmp <("${quote[@]}" --jobs 1 --csv "$work/trades-10m.csv") <("${quote[@]}" --jobs "$cores" --csv "$work/trades-10m.csv") \
  || { echo "--jobs $cores differs from --jobs 1" >&2; exit 1; }
echo "load average before: $(load) ($cores processors)"
for file in trades plain; do
  : >"$work/one.txt"; : >"$work/lean.txt"
  for _ in 1 2 3 4 5 6 7; do
    times "${quote[@]}" --jobs 1 --csv "$work/$file-10m.csv" >>"$work/one.txt"
    times "${lean[@]}" "$work/$file-10m.csv" >>"$work/lean.txt"
  done
  read -r ratio one_ms lean_ms < <(ratios "$work/one.txt" "$work/lean.txt" 2)
  awk -v r="$ratio" -v q="$one_ms" -v l="$lean_ms" -v f="$( [ "$file" = trades ] && echo "quoted names, CR LF" || echo "the plain file")" 'BEGIN {
    printf "one core (%s): zvquote %d ms CPU (%.2f M rows/s), lean floor %d ms (%.2f M rows/s): %.2f x (goal 1.0)\n",
           f, q, 10000 / q, l, 10000 / l, r
  }'
done
if command -v valgrind >/dev/null; then
  # Instructions a row: 200,000 rows less an empty input, counted by callgrind.
  "$build/bench/zvgentrades" 200000 quoted >"$work/trades-200k.csv"
  "$build/bench/zvgentrades" 200000 >"$work/plain-200k.csv"
  "$build/bench/zvgentrades" 0 >"$work/trades-0.csv"
  instructions() { # COMMAND... FILE -> instructions
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$@" 2>&1 >/dev/null \
      | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
  }
  q_empty=$(instructions "${quote[@]}" --jobs 1 --csv "$work/trades-0.csv")
  l_empty=$(instructions "${lean[@]}" "$work/trades-0.csv")
  for file in trades plain; do
    q_rows=$(( $(instructions "${quote[@]}" --jobs 1 --csv "$work/$file-200k.csv") - q_empty ))
    l_rows=$(( $(instructions "${lean[@]}" "$work/$file-200k.csv") - l_empty ))
    awk -v q="$q_rows" -v l="$l_rows" -v f="$( [ "$file" = trades ] && echo "quoted names, CR LF" || echo "the plain file")" 'BEGIN {
      printf "instructions a row (callgrind, %s): zvquote %d, lean floor %d: %.2f x\n", f, q / 200000, l / 200000, q / l
    }'
  done
fi
# The rows cut into k files of as many rows each, each with the header.
split_rows() { # K -> $work/part-K-*.csv
  local rows per
  rows=$(( $(wc -l <"$work/trades-10m.csv") - 1 ))
  per=$(( (rows + $1 - 1) / $1 ))
  tail -n +2 "$work/trades-10m.csv" | split -l "$per" -d -a 3 - "$work/body-$1-"
  for body in "$work/body-$1-"*; do
    { head -n 1 "$work/trades-10m.csv"; cat "$body"; } >"$work/part-$1-${body##*-}.csv"
    rm "$body"
  done
}
processes() { # K -> "wall_ms": k processes of --jobs 1 at once, one file each
  local start end
  start=$(date +%s%N)
  for part in "$work/part-$1-"*.csv; do "${quote[@]}" --jobs 1 --csv "$part" >/dev/null & done
  wait
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000000 )) 0 0"
}
for jobs in $( [ "$cores" -gt 8 ] && echo 8 ) "$cores"; do
  split_rows "$jobs"
  : >"$work/single.txt"; : >"$work/many.txt"; : >"$work/processes.txt"
  for _ in 1 2 3 4 5 6 7; do
    times "${quote[@]}" --jobs 1 --csv "$work/trades-10m.csv" >>"$work/single.txt"
    times "${quote[@]}" --jobs "$jobs" --csv "$work/trades-10m.csv" >>"$work/many.txt"
    processes "$jobs" >>"$work/processes.txt"
  done
  rm -f "$work/part-$jobs-"*.csv
  read -r ratio s_ms m_ms < <(ratios "$work/single.txt" "$work/many.txt" 1)
  read -r against p_ms _ < <(ratios "$work/processes.txt" "$work/many.txt" 1)
  awk -v r="$ratio" -v s="$s_ms" -v m="$m_ms" -v j="$jobs" -v c="$cores" -v a="$against" -v p="$p_ms" 'BEGIN {
    printf "--jobs %d (%d processors): %d ms (%.1f M rows/s) against %d ms: %.2f x the one-core rate (goal %.2f);", \
           j, c, m, 10000 / m, s, r, 0.75 * j
    printf " %d processes at once %d ms (%.1f M rows/s): %.2f x their rate (goal 0.6)\n", j, p, 10000 / p, a
  }'
done
echo "load average after: $(load)"
read -r _ _ one_kb < <(times "${quote[@]}" --jobs 1 --csv "$work/trades-10m.csv")
read -r _ _ small_kb < <(times "${quote[@]}" --jobs 1 --csv "$work/trades-10k.csv")
read -r _ _ all_kb < <(times "${quote[@]}" --jobs "$cores" --csv "$work/trades-10m.csv")
awk -v o="$one_kb" -v s="$small_kb" -v a="$all_kb" -v c="$cores" 'BEGIN {
  printf "peak memory: %d kB for 10M rows on one thread (%d kB for 10k rows: %.2f x), %d kB on %d (%.1f MB a thread more)\n",
         o, s, o / s, a, c, (a - o) / 1024 / c
}'
fi

if wanted python; then
echo
echo "== Python: quote_many on ten million trades, against zvquote --csv and NumPy in float64"
PYTHONPATH="$build/python" /usr/bin/python3 bench/quote_many_bench.py "$build" 10000000 5
fi
