#!/usr/bin/env bash
# Runs every reader benchmark (build/bench/bench_read_*, 1 MB and 10 MB each) and prints one
# line per reader: milliseconds per megabyte at 1 MB and at 10 MB, and their ratio (about 1 for
# a reader that takes linear time). BUILD names another build folder.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD:-$ROOT/build}"
export QT_QPA_PLATFORM=offscreen
printf '%-14s %12s %12s %8s\n' reader "ms/MB 1MB" "ms/MB 10MB" ratio
for bin in "$BUILD"/bench/bench_read_*; do
  [ -f "$bin" ] && [ -x "$bin" ] || continue
  name="${bin##*/bench_read_}"
  out="$("$bin" --benchmark_format=csv 2>/dev/null | grep "^\"BM_Reader/" || true)"
  one="$(echo "$out" | awk -F, '/^"BM_Reader\/1\// {print $NF}')"
  ten="$(echo "$out" | awk -F, '/^"BM_Reader\/10\// {print $NF}')"
  awk -v n="$name" -v a="$one" -v b="$ten" \
    'BEGIN { printf "%-14s %12.1f %12.1f %8.2f\n", n, a, b, (a > 0 ? b / a : 0) }'
done
