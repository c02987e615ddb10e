#!/usr/bin/env bash
# Builds the program and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found. Start it on a virtual display with:"
    echo "  xvfb-run -a scripts/run.sh"
    exit 1
fi
exec "$ROOT/build/zelmarant" "$@"
