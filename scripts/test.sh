#!/usr/bin/env bash
# Sets up, builds and runs every test, in the release preset and under the sanitizers, then
# fuzzes each file loader for a bounded time (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
for preset in release asan; do
  echo "=== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
echo "=== fuzz"
bash scripts/fuzz.sh
