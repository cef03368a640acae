#!/usr/bin/env bash
# Build and run every test. --sanitize: the same in an address+undefined build (build-asan/).
set -euo pipefail
cd "$(dirname "$0")"
build=build
args=()
if [ "${1:-}" = "--sanitize" ]; then
  build=build-asan
  args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNNER_SANITIZE=ON -DRUNNER_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
tools/setup.sh "$build" "${args[@]}"
# Render tests need a display; the rest never open one, so one Xvfb serves all.
cd "$build"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$(nproc)"
