#!/usr/bin/env bash
# Runs the game's benchmarks (a late-game frame with each screen open, the autosave frame, the
# upgrade shop, saving and loading both records, start-up) and prints each figure beside its
# target. Usage: bench/run.sh [build-dir]   (default build/release; build it first)
# The HugeNumber comparison and the window's cost have their own scripts (bench/compare,
# bench/window).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for bench in game_frame_bench upgrade_shop_bench persistence_bench records_bench; do
  "$build/$bench" --benchmark_format=json --benchmark_out="$out/$bench.json" --benchmark_out_format=json \
    >/dev/null 2>"$out/$bench.log" || { echo "$bench failed:"; tail -5 "$out/$bench.log"; exit 1; }
done
python3 - "$out"/*.json <<'PY'
import json, sys
scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
rows, missed = [], 0
for path in sys.argv[1:]:
    for b in json.load(open(path))["benchmarks"]:
        if b.get("run_type") == "aggregate":
            continue
        # CPU time of the thread that ran it (a busy machine shares its cores); the autosave
        # frame times the main thread's own wall time itself.
        us = b["real_time" if "manual_time" in b["name"] else "cpu_time"] * scale[b["time_unit"]]
        target = b.get("target_us")
        verdict = "" if target is None else ("met" if us < target else "MISSED")
        missed += verdict == "MISSED"
        rows.append((b["name"], us, target, verdict))
width = max(len(r[0]) for r in rows)
fmt = lambda us: f"{us / 1000:9.2f} ms" if us >= 1000 else f"{us:9.2f} us"
print(f"{'benchmark':{width}}  {'measured':>12}  {'target':>12}")
for name, us, target, verdict in rows:
    print(f"{name:{width}}  {fmt(us):>12}  {fmt(target) if target else '':>12}  {verdict}")
print(f"\n{missed} missed" if missed else "\nevery target met")
PY
