#!/usr/bin/env bash
# Installs what is needed, builds, and opens the manager on the simulated stack.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja
cmake --build build

if [ ! -x build/src/app/crestline ]; then
  echo "demo: built; the manager window is not part of this build yet."
  exit 0
fi
exec bash scripts/run-demo.sh
