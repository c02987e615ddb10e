#!/usr/bin/env bash
# Builds the program and runs every test headless, then runs each fuzz target for FUZZ_SECONDS
# seconds (default 60; 0 skips them) when clang is installed.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
build
cd "$ROOT/build"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure --parallel "$(nproc)" "$@"
if [ "${FUZZ_SECONDS:-60}" != 0 ]; then
    FUZZ_JOBS="$(nproc)" "$ROOT/fuzz/run.sh"
fi
