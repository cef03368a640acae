#!/bin/sh
# Regenerates the sound effects and loops under resources/Sounds/ (committed WAV files).
# Usage: tools/generate_sounds.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
c++ -std=c++20 -O2 -Wall -Wextra "$root/tools/sounds/generate_sounds.cpp" -o "$bin/generate_sounds" -lm
mkdir -p "$root/resources/Sounds"
"$bin/generate_sounds" "$root/resources/Sounds"
