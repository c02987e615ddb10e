#!/bin/sh
# Regenerates resources/pictures/ from the SVG sources (needs qt6-svg-dev).
set -e
here=$(cd "$(dirname "$0")" && pwd)
python3 "$here/make_svgs.py"
tmp=$(mktemp -d)
g++ -std=c++17 -fPIC -o "$tmp/render" "$here/render.cpp" $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
QT_QPA_PLATFORM=offscreen "$tmp/render" "$here" "$here/../pictures"
rm -rf "$tmp"
