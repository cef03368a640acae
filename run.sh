#!/usr/bin/env bash
# Build the game and start it; arguments go to the runner (see README.md).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh build
exec build/runner "$@"
