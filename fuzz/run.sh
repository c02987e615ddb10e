#!/usr/bin/env bash
# Builds the fuzz targets with clang (-DZEL_FUZZ=ON) and runs each for FUZZ_SECONDS seconds
# (default 60) with the random seed FUZZ_SEED (default 1, so that a run repeats), starting from
# the saved inputs in tests/fuzz/corpus/<target>/. New inputs go to $BUILD/corpus/<target>/,
# crashes to $BUILD/findings/<target>/. Names of targets as arguments run only those. Fails
# when a target found a fault, after running all of them. Does nothing when clang++ is missing.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(dirname "$HERE")"
BUILD="${FUZZ_BUILD:-$ROOT/build-fuzz/clang}"
SECONDS_EACH="${FUZZ_SECONDS:-60}"
SEED="${FUZZ_SEED:-1}"
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found, fuzz targets skipped"
  exit 0
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in "$ROOT"/tests/fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DZEL_FUZZ=ON >/dev/null
cmake --build "$BUILD" -j "${FUZZ_JOBS:-4}" --target "${targets[@]/#/fuzz_}"
found=()
for t in "${targets[@]}"; do
  bin="$(find "$BUILD" -name "fuzz_$t" -type f -perm -u+x | head -n 1)"
  mkdir -p "$BUILD/corpus/$t" "$BUILD/findings/$t"
  echo "fuzz: $t for ${SECONDS_EACH}s"
  # the run's own log stays in $BUILD/fuzz-<target>.log; a finding prints its end
  if ! QT_QPA_PLATFORM=offscreen "$bin" -max_total_time="$SECONDS_EACH" -seed="$SEED" \
      -timeout=10 -max_len=8192 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$BUILD/findings/$t/" "$BUILD/corpus/$t" "$ROOT/tests/fuzz/corpus/$t" \
      > "$BUILD/fuzz-$t.log" 2>&1; then
    tail -n 80 "$BUILD/fuzz-$t.log"
    echo "fuzz: $t found a fault (input in $BUILD/findings/$t/)"
    found+=("$t")
    continue
  fi
  grep -E '^stat::number_of_executed_units' "$BUILD/fuzz-$t.log" || true
done
if [ ${#found[@]} -gt 0 ]; then
  echo "fuzz: faults found by: ${found[*]}"
  exit 1
fi
