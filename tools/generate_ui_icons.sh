#!/bin/sh
# Regenerates the menus' shapes and icons under resources/UI/Sprites/ (committed PNGs).
# Usage: tools/generate_ui_icons.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
c++ -std=c++20 -O2 -Wall -Wextra $(pkg-config --cflags stb) \
    "$root/tools/ui_icons/generate_ui_icons.cpp" -o "$bin/generate_ui_icons" $(pkg-config --libs stb) -lm
mkdir -p "$root/resources/UI/Sprites"
"$bin/generate_ui_icons" "$root/resources/UI/Sprites"
