#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test.
# Extra arguments go to ctest (for example: -R MessageFiles).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DKX_WERROR=ON
cmake --build build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2 "$@"
