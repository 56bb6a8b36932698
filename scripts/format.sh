#!/bin/bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Formats every tracked C++ source and header (*.cpp, *.h) with clang-format
# and the project's .clang-format (written for clang-format 14, Debian 12's):
#   scripts/format.sh           rewrites the files that differ
#   scripts/format.sh --check   rewrites nothing: shows each file that differs
#                               and how, and exits with status 1 if any does
# CLANG_FORMAT names the program to use (default: clang-format).
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  *)
    echo "usage: scripts/format.sh [--check]" >&2
    exit 2
    ;;
esac

tool="${CLANG_FORMAT:-clang-format}"
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "format.sh: $tool not found (scripts/install-deps.sh --test installs clang-format)" >&2
  exit 1
fi

# The files git tracks; outside a git checkout (or where git refuses the
# tree), every source and header outside the build trees at the top.
list_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- '*.cpp' '*.h'
  else
    find . \( -path './.git' -o -path './build*' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0'
  fi
}

formatted="$(mktemp)"
trap 'rm -f "$formatted"' EXIT
checked=0
differing=0
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue # tracked but deleted in the work tree
  checked=$((checked + 1))
  "$tool" --style=file "$file" >"$formatted"
  cmp -s "$formatted" "$file" && continue
  differing=$((differing + 1))
  if [ "$check" -eq 1 ]; then
    diff -u --label "$file" --label "$file (formatted)" "$file" "$formatted" || true
  else
    cat "$formatted" >"$file"
    echo "formatted $file"
  fi
done < <(list_files)

if [ "$checked" -eq 0 ]; then
  echo "format.sh: no C++ files found" >&2
  exit 1
fi
if [ "$check" -eq 1 ] && [ "$differing" -gt 0 ]; then
  echo "format.sh: $differing of $checked files are not formatted; scripts/format.sh formats them" >&2
  exit 1
fi
if [ "$check" -eq 1 ]; then
  echo "format.sh: all $checked files formatted"
fi
