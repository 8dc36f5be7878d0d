#!/usr/bin/env bash
# Runs the big-number operation mix on our HugeNumber (bench/huge_number_bench.cpp) and on a
# general-purpose JavaScript big-number library (bench/compare/mix.js, same inputs), and prints
# the operations per second of both and their ratio side by side. Both sides count their own
# thread's CPU time, so that the load of a shared machine does not tilt the ratios; ours names
# the instruction-set path its loops ran on (engine/cpu_paths.hpp). Each side's best round makes
# the ratio; its slowest round is printed beside it, to show how much the machine moved it.
#
#   bash bench/compare/run.sh                          # builds the release benchmark if needed
#   ROUNDS=9 bash bench/compare/run.sh                 # best of 9 rounds per operation (default 5)
#   HI_CPU_PATH=baseline bash bench/compare/run.sh     # our side on the portable path
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
rounds="${ROUNDS:-5}"

# The library, at the version pinned by package-lock.json, into bench/compare/node_modules.
(cd "$here" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)

(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release -j 4 --target huge_number_bench >/dev/null)
bench="$root/build/release/huge_number_bench"

ours="$(mktemp)"
theirs="$(mktemp)"
trap 'rm -f "$ours" "$theirs"' EXIT

# Alternate the two sides round by round so that both see the same load on a shared machine.
for ((round = 1; round <= rounds; ++round)); do
  "$bench" --benchmark_min_time=0.5 --benchmark_format=json >>"$ours"
  node "$here/mix.js" >>"$theirs"
done

node - "$ours" "$theirs" <<'EOF'
const fs = require('fs');
const [oursFile, theirsFile] = process.argv.slice(2);
// Best of the rounds: the least disturbed run of each operation. The slowest round is kept too,
// to show how far the machine moved each side between rounds.
const best = {};
const slowest = {};
const paths = new Set();
const keep = (side, name, rate) => {
  best[name] = best[name] || { ours: 0, theirs: 0 };
  slowest[name] = slowest[name] || { ours: Infinity, theirs: Infinity };
  best[name][side] = Math.max(best[name][side], rate);
  slowest[name][side] = Math.min(slowest[name][side], rate);
};
// Google Benchmark writes one JSON document per run; split them at the top-level braces.
const text = fs.readFileSync(oursFile, 'utf8');
for (const doc of text.split(/\n(?=\{)/)) {
  const run = JSON.parse(doc);
  paths.add(run.context.cpu_path);
  for (const b of run.benchmarks) keep('ours', b.name, b.items_per_second);
}
for (const line of fs.readFileSync(theirsFile, 'utf8').trim().split('\n')) {
  for (const [name, rate] of Object.entries(JSON.parse(line))) keep('theirs', name, rate);
}
const mops = (x) => (x / 1e6).toFixed(1).padStart(10);
// Cut, not rounded, so that a ratio just under the target never reads as the target.
const times = (r) => (Math.floor(r * 10) / 10).toFixed(1);
const target = 10;
console.log(`our path: ${[...paths].join(', ')}; rates by each side's thread CPU time`);
const header = `operation     ours Mop/s  theirs Mop/s   ratio  (target ${target}x)`;
const slowLabel = '   slowest round:';
console.log(header + slowLabel + 'ours'.padStart(10) + 'theirs'.padStart(10));
let worst = Infinity;
for (const [name, { ours, theirs }] of Object.entries(best)) {
  const ratio = ours / theirs;
  worst = Math.min(worst, ratio);
  const verdict = ratio >= target ? 'met' : 'below';
  const slow = slowest[name];
  const line = `${name.padEnd(12)} ${mops(ours)}    ${mops(theirs)}  ${times(ratio).padStart(6)}x  ${verdict}`;
  console.log(line.padEnd(header.length + slowLabel.length) + mops(slow.ours) + mops(slow.theirs));
}
console.log(`lowest ratio: ${times(worst)}x (target ${target}x)`);
EOF
