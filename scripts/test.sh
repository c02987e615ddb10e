#!/usr/bin/env bash
# Builds the program and runs every test headless.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
build
cd "$ROOT/build"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure --parallel "$(nproc)" "$@"
