#!/bin/sh
# Regenerates the letter, portrait and badge textures under resources/ (committed PNGs).
# Usage: tools/generate_progression_art.sh [font.ttf]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
font=${1:-}
if [ -z "$font" ]; then
    for f in "$root/resources/Fonts/DejaVuSans-Bold.ttf" /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf; do
        if [ -f "$f" ]; then font=$f; break; fi
    done
fi
[ -n "$font" ] || { echo "no DejaVu Sans Bold found (install fonts-dejavu-core or pass a TTF)" >&2; exit 1; }
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
c++ -std=c++20 -O2 -Wall -Wextra $(pkg-config --cflags stb) \
    "$root/tools/progression_art/generate_progression_art.cpp" -o "$bin/generate_progression_art" -lm
"$bin/generate_progression_art" "$font" "$root/resources"
