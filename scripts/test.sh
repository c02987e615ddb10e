#!/usr/bin/env bash
# Builds the program and runs every test headless; then the same tests built with clang's
# address and undefined-behaviour checks (scripts/sanitize.sh; SANITIZE=0 skips it); then each
# fuzz target for FUZZ_SECONDS seconds (default 60; 0 skips them) in the same clang build.
# JOBS (default: one per core) bounds the parallel builds, tests and fuzz targets.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
# A compiler warning fails the tests (what is compiled is compiled once for both commands; a
# fresh clone, as in CI, compiles and so checks every file).
log="$(mktemp)"
build 2>&1 | tee "$log"
if grep -qE ': warning: ' "$log"; then
    grep -E ': warning: ' "$log" | head -20
    echo "build: the compiler warnings above fail the tests"
    exit 1
fi
cd "$ROOT/build"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure --parallel "$JOBS" "$@"

if [ "${SANITIZE:-1}" != 0 ]; then
    "$ROOT/scripts/sanitize.sh" "$@"
fi

# The timed search finds other inputs on every machine, so what it finds is reported and kept
# (add it to tests/fuzz/corpus, whose inputs the tests above replay) but fails the run only
# with FUZZ_STRICT=1.
if [ "${FUZZ_SECONDS:-60}" != 0 ]; then
    if ! FUZZ_JOBS="$JOBS" "$ROOT/fuzz/run.sh"; then
        echo "fuzz: see the findings above"
        if [ "${FUZZ_STRICT:-0}" = 1 ]; then exit 1; fi
    fi
fi
