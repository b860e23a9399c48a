#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz and runs each for SECONDS
# (default 5) from its seed corpus. New inputs go to a temporary folder, not
# into the repository; a finding is kept in build-fuzz/findings and fails.
#   bash fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
shift || true

cmake -S . -B build-fuzz -G Ninja -DKX_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz --target kx_fuzz

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi

mkdir -p build-fuzz/findings
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for t in "${targets[@]}"; do
  mkdir -p "$work/$t"
  if build-fuzz/fuzz/"$t" "$work/$t" "fuzz/corpus/$t" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=2048 -artifact_prefix="build-fuzz/findings/$t-" \
      -print_final_stats=1 >"$work/$t.log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log")
    echo "fuzz: $t: ${runs:-?} runs in ${seconds}s, no finding"
  else
    echo "fuzz: $t: FINDING (input in build-fuzz/findings/)"
    tail -n 40 "$work/$t.log"
    status=1
  fi
done
exit $status
