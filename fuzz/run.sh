#!/usr/bin/env bash
# Builds the fuzz targets with clang (-DZEL_FUZZ=ON) and runs each for FUZZ_SECONDS seconds
# (default 60) with the random seed FUZZ_SEED (default 1, so that a run repeats), starting from
# the saved inputs in tests/fuzz/corpus/<target>/. FUZZ_JOBS targets (default: one per core)
# run side by side, so the stage takes about FUZZ_SECONDS x targets / FUZZ_JOBS. New inputs go
# to $BUILD/corpus/<target>/, crashes to $BUILD/findings/<target>/. Names of targets as
# arguments run only those. Fails when a target found a fault, after running all of them.
# Does nothing when clang++ is missing.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(dirname "$HERE")"
BUILD="${FUZZ_BUILD:-$ROOT/build-fuzz/clang}"
SECONDS_EACH="${FUZZ_SECONDS:-60}"
SEED="${FUZZ_SEED:-1}"
JOBS="${FUZZ_JOBS:-$(nproc)}"
[ "$JOBS" -ge 1 ] 2>/dev/null || JOBS=1
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found, fuzz targets skipped"
  exit 0
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in "$ROOT"/tests/fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DZEL_FUZZ=ON >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target "${targets[@]/#/fuzz_}"

# Leaks are not looked for (Qt keeps caches for the run), so -detect_leaks=0 spares libFuzzer
# running again every input that left memory allocated.
# One target: its own log in $BUILD/fuzz-<target>.log, its exit code in $BUILD/fuzz-<target>.rc.
# Without the stacks of where each block was allocated and freed (malloc_context_size=0) the
# allocator does a third less work per input; what is checked stays the same, and the replay
# binary (fuzz_replay_<target>, full stacks) shows a finding's allocation and free.
run_one() {
  local t="$1" bin rc=0
  bin="$(find "$BUILD" -name "fuzz_$t" -type f -perm -u+x | head -n 1)"
  mkdir -p "$BUILD/corpus/$t" "$BUILD/findings/$t"
  ASAN_OPTIONS="${ASAN_OPTIONS:-malloc_context_size=0}" QT_QPA_PLATFORM=offscreen "$bin" -max_total_time="$SECONDS_EACH" -seed="$SEED" \
      -timeout=10 -detect_leaks=0 -max_len=8192 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$BUILD/findings/$t/" "$BUILD/corpus/$t" "$ROOT/tests/fuzz/corpus/$t" \
      > "$BUILD/fuzz-$t.log" 2>&1 || rc=$?
  echo "$rc" > "$BUILD/fuzz-$t.rc"
}

echo "fuzz: ${#targets[@]} targets for ${SECONDS_EACH}s each, $JOBS side by side"
start=$(date +%s)
for t in "${targets[@]}"; do
  rm -f "$BUILD/fuzz-$t.rc"
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n || true; done
  echo "fuzz: $t started"
  run_one "$t" &
done
wait || true

found=()
for t in "${targets[@]}"; do
  rc="$(cat "$BUILD/fuzz-$t.rc" 2>/dev/null || echo 1)"
  if [ "$rc" != 0 ]; then
    # a finding prints the end of its run's log
    tail -n 80 "$BUILD/fuzz-$t.log"
    echo "fuzz: $t found a fault (input in $BUILD/findings/$t/)"
    found+=("$t")
    continue
  fi
  runs="$(grep -E '^stat::number_of_executed_units' "$BUILD/fuzz-$t.log" | grep -oE '[0-9]+$' || echo '?')"
  rate="$(grep -E '^stat::average_exec_per_sec' "$BUILD/fuzz-$t.log" | grep -oE '[0-9]+$' || echo '?')"
  echo "fuzz: $t: $runs inputs, $rate a second"
done
echo "fuzz: stage took $(( $(date +%s) - start ))s"
if [ ${#found[@]} -gt 0 ]; then
  echo "fuzz: faults found by: ${found[*]}"
  exit 1
fi
