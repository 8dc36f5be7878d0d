#!/usr/bin/env bash
# Builds the loaders' fuzz targets (clang, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer)
# and fuzzes each for a bounded time from its corpus (tests/fuzz/corpus/<target>): about a
# minute in all, FUZZ_SECONDS per target. An input that crashes a target is kept in
# build/fuzz/artifacts/; once the fault is mended, add it to the corpus as crash-<what>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-15}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p build/fuzz/artifacts
for target in main_record save_file settings line_format; do
  work=$(mktemp -d)
  cp tests/fuzz/corpus/"$target"/* "$work"/
  echo "=== fuzz $target (${seconds} s)"
  status=0
  build/fuzz/"${target}_fuzz" -max_total_time="$seconds" -max_len=32768 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix=build/fuzz/artifacts/"$target"- "$work" > build/fuzz/"$target".log 2>&1 || status=$?
  grep -E "^(Done|stat::number_of_executed_runs|==[0-9]+==ERROR|SUMMARY)" build/fuzz/"$target".log || true
  rm -rf "$work"
  if [ "$status" -ne 0 ]; then tail -n 40 build/fuzz/"$target".log; exit "$status"; fi
done
