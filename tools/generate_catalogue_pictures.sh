#!/bin/sh
# Draws the rider and board pictures the catalogues name (resources/Profile/*.json:
# charSprite, rankSprite, leaderboardSprite) from the models themselves, with the game's
# renderer in an Xvfb window, and writes them under resources/ (committed PNGs). Run it after
# tools/generate_rider_models.py changes a model; the same models give the same bytes.
# Usage: tools/generate_catalogue_pictures.sh [build-dir]   (default build/, configured by tools/setup.sh)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target catalogue_pictures -j8 >/dev/null
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
TMPDIR=$shots xvfb-run -a -s "-screen 0 1280x1024x24" "$build/catalogue_pictures" "$root/resources"
