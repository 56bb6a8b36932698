#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Builds the fuzz targets with clang (libFuzzer, address and undefined-
# behaviour sanitizers) in build-fuzz and runs each for a bounded time from
# its committed corpus in tests/fuzz/corpus/<target>. A crash, a sanitizer
# report or a broken property fails the run; the input that did it is left in
# build-fuzz/artifacts/<target>/ and the end of the target's log is printed.
#   scripts/fuzz.sh [seconds per target, default 30] [target ...]
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-30}"
[ $# -gt 0 ] && shift
jobs="$(nproc)"
build=build-fuzz

# The fuzz preset of CMakePresets.json; its build is the target zvfuzz.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"

if [ $# -gt 0 ]; then
  targets="$*"
else
  targets="$(ls tests/fuzz/corpus)"
fi

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# The largest input and the memory ceiling of a target. The profile target
# gets inputs longer than its reader's 64 KiB buffer (and fills files up to
# the 16 MiB limit itself); reading stays in a fixed buffer, so its memory
# stays far below the ceiling. The CSV target gets inputs beyond the record
# limit (64 KiB) and checks its reader's memory itself. (Both have libFuzzer
# schedule their inputs by speed themselves: fuzz_by_speed.h.)
limits_of() {
  case "$1" in
    profile) echo "-max_len=262144 -malloc_limit_mb=64 -rss_limit_mb=1024" ;;
    csv) echo "-max_len=200000 -rss_limit_mb=1024" ;;
    *) echo "-rss_limit_mb=2048" ;;
  esac
}

# Runs one target; its exit status is the fuzzer's.
run_target() {
  name="$1"
  work="$build/corpus-work/$name"
  artifacts="$build/artifacts/$name"
  mkdir -p "$work" "$artifacts"
  # shellcheck disable=SC2046 # the limits are separate words
  "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 $(limits_of "$name") \
    -artifact_prefix="$artifacts/" "$work" "tests/fuzz/corpus/$name" \
    >"$build/fuzz_$name.log" 2>&1
}

failed=""
set -- $targets
while [ $# -gt 0 ]; do
  # One batch of as many targets as there are processors, as name:pid pairs.
  batch=""
  n=0
  while [ $# -gt 0 ] && [ "$n" -lt "$jobs" ]; do
    run_target "$1" &
    batch="$batch $1:$!"
    n=$((n + 1))
    shift
  done
  for entry in $batch; do
    name="${entry%%:*}"
    if wait "${entry##*:}"; then
      echo "fuzz $name: $(grep -E '^#[0-9]+.*DONE' "$build/fuzz_$name.log" | tail -1)"
    else
      echo "fuzz $name: FAILED" >&2
      tail -n 40 "$build/fuzz_$name.log" >&2
      failed="$failed $name"
    fi
  done
done

if [ -n "$failed" ]; then
  echo "fuzz targets failed:$failed (inputs in $build/artifacts/)" >&2
  exit 1
fi
