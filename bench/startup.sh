#!/usr/bin/env bash
# Start-up ratio of the program against a bare window (see bench/startup.py) on a fresh Xvfb.
# Needs build/bench/bench_startup_app and bench_startup_bare (cmake --build build).
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
exec xvfb-run -a -s "-screen 0 1280x1024x24" python3 "$HERE/startup.py" "$@"
