#!/usr/bin/env bash
# Builds the program and its tests with clang's address and undefined-behaviour checks into
# build-fuzz/clang (the fuzz stage's folder: one clang build serves both) and runs the tests
# headless there. Any report ends its test with a failure; the stage fails on a failed test
# or on a report anywhere in the log. Arguments go to ctest. Called by scripts/test.sh.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
BUILD="$ROOT/build-fuzz/clang"
start=$(date +%s)
# configured every time: a folder fuzz/run.sh made alone has the sanitizers off
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZEL_SANITIZE=ON -DZEL_FUZZ=ON >/dev/null
cmake --build "$BUILD" --parallel "$JOBS"
cd "$BUILD"
export QT_QPA_PLATFORM=offscreen
# Leaks are not looked for: every test process ends with objects that live until the exit by
# design (the program-wide menu bar and its windows, the key-state filter) and fontconfig's
# caches, which LeakSanitizer reports in almost every test.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
status=0
ctest --output-on-failure --parallel "$JOBS" "$@" || status=$?
# The random walk through every window: a fixed seed and a fixed number of steps (about 150 s
# in this build), so that a failure replays on any machine by the seed and steps it prints.
# WALK_SECONDS is a guard only: a walk that takes longer ends there and says after how many
# steps (WALK_SECONDS=0 skips the walk; WALK_SEED and WALK_STEPS change seed and steps).
if [ "${WALK_SECONDS:-240}" != 0 ]; then
    if ! ./tests/walk/walk --seed "${WALK_SEED:-1}" --steps "${WALK_STEPS:-6000}" --seconds "${WALK_SECONDS:-240}" \
        > walk.log 2>&1; then
        grep -v "^  " walk.log | tail -5
        tail -70 walk.log
        echo "walk: failed (build-fuzz/clang/walk.log)"
        status=1
    else
        grep "walk: seed\|walk: the time guard" walk.log
    fi
fi
# a report in a process whose failure no test saw
reports='^==[0-9]+==ERROR: |runtime error: '
if grep -qE "$reports" Testing/Temporary/LastTest.log; then
    grep -E "$reports" Testing/Temporary/LastTest.log
    echo "sanitizers: reports above"
    status=1
fi
echo "sanitizers: stage took $(( $(date +%s) - start ))s"
exit "$status"
