#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test, then each
# fuzz target for KX_FUZZ_SECONDS (default 5; 0 skips them) when clang is
# there.
#   bash scripts/test.sh [ctest arguments]          the build in build/
#   bash scripts/test.sh --sanitize [ctest args]    the same suite built with
#                                                   AddressSanitizer and UBSan
#                                                   in build-asan/
# Extra arguments go to ctest (for example: -R MessageFiles); the fuzz
# targets then do not run.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
options=(-DKX_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  shift
  build=build-asan
  options+=(-DKX_SANITIZE=ON)
  # Any report fails the test it happens in; no suppressions.
  export ASAN_OPTIONS="detect_leaks=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

bash scripts/setup.sh
cmake -S . -B "$build" -G Ninja "${options[@]}"
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j2 "$@"

if [ $# -eq 0 ] && [ "$build" = build ] && [ "${KX_FUZZ_SECONDS:-5}" != 0 ] &&
   command -v clang++ >/dev/null; then
  bash fuzz/run.sh "${KX_FUZZ_SECONDS:-5}"
fi
