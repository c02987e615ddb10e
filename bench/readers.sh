#!/usr/bin/env bash
# Runs every reader benchmark and prints one line per reader: milliseconds per megabyte at
# each size, and the ratio of 10 MB to 1 MB (about 1 for a reader that takes linear time).
# build/bench/bench_read_* time the fuzz targets at 1 and 10 MB; build/bench/bench_lists times
# the list and text readers at 1, 2, 5 and 10 MB. BUILD names another build folder.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD:-$ROOT/build}"
export QT_QPA_PLATFORM=offscreen
printf '%-16s %10s %10s %10s %10s %7s\n' reader "1 MB" "2 MB" "5 MB" "10 MB" ratio
# reads "name,mb,ms_per_mb" lines, prints the table rows
table() {
  awk -F, '{ v[$1 "/" $2] = $3; if (!($1 in seen)) { seen[$1] = 1; order[n++] = $1 } }
    END { for (i = 0; i < n; i++) { r = order[i]; printf "%-16s", r
            for (s = 1; s <= 10; s++) { if (s != 1 && s != 2 && s != 5 && s != 10) continue
              k = r "/" s; if (k in v) printf " %10.1f", v[k]; else printf " %10s", "-" }
            a = v[r "/1"]; b = v[r "/10"]
            printf " %7.2f\n", (a > 0 ? b / a : 0) } }'
}
# the ms_per_MB column of a benchmark's CSV: "name/size/iterations:n",...,ms_per_MB
csv() {
  "$1" --benchmark_format=csv 2>/dev/null | awk -F, -v pre="$2" '
    /^name,/ { for (i = 1; i <= NF; i++) { h = $i; gsub(/"/, "", h); if (h == "ms_per_MB") col = i }; next }
    /^"/ { gsub(/"/, "", $1); split($1, p, "/"); print (pre != "" ? pre : p[1]) "," p[2] "," $col }'
}
{
  for bin in "$BUILD"/bench/bench_read_*; do
    [ -f "$bin" ] && [ -x "$bin" ] || continue
    csv "$bin" "${bin##*/bench_read_}"
  done
  if [ -x "$BUILD/bench/bench_lists" ]; then
    csv "$BUILD/bench/bench_lists" ""
  fi
} | table
