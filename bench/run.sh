#!/usr/bin/env bash
# Runs the game's benchmarks (a late-game frame with each screen open, the autosave frame, the
# upgrade shop, saving and loading both records, start-up) and prints each figure beside its
# target: a frame's mean, 99th percentile and worst by the thread's CPU time, and by the wall
# clock what waits on the disk or on another thread.
# Usage: bench/run.sh [build-dir]   (default build/release; build it first)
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
WORST_TARGET = 2000  # a frame bench's worst frame autosaves: the autosave frame's own target
rows, missed = [], 0
def verdict(us, target):
    global missed
    if us is None or target is None:
        return ""
    missed += us >= target
    return "met" if us < target else "MISSED"
for path in sys.argv[1:]:
    for b in json.load(open(path))["benchmarks"]:
        if b.get("run_type") == "aggregate":
            continue
        # The thread's CPU time (a busy machine shares its cores), but the wall time of a bench
        # that waits on the disk or on another thread, and of the autosave frame, which times
        # the main thread's wall time itself.
        wall = b["name"].endswith(("/real_time", "/manual_time"))
        u = scale[b["time_unit"]]
        us = b["real_time" if wall else "cpu_time"] * u
        target = b.get("target_us")
        p99, worst = b.get("p99_us"), b.get("worst_us")
        marks = [verdict(us, target), verdict(p99, target), verdict(worst, WORST_TARGET if worst else None)]
        rows.append((b["name"], "wall" if wall else "CPU", us, p99, worst, target,
                     "MISSED" if "MISSED" in marks else marks[0]))
width = max(len(r[0]) for r in rows)
fmt = lambda us: "" if us is None else (f"{us / 1000:9.2f} ms" if us >= 1000 else f"{us:9.2f} us")
print(f"{'benchmark':{width}}  clock  {'mean':>12}  {'p99':>12}  {'worst':>12}  {'target':>12}")
for name, clock, us, p99, worst, target, marks in rows:
    print(f"{name:{width}}  {clock:5}  {fmt(us):>12}  {fmt(p99):>12}  {fmt(worst):>12}  {fmt(target):>12}  {marks}")
print(f"\nA frame's mean and p99 meet its target; its worst frame, which autosaves, {fmt(WORST_TARGET).strip()}.")
print(f"{missed} missed" if missed else "every target met")
PY
