#!/usr/bin/env bash
# The long soak, not run in CI: 24 hours of game time (or the hours given) headless at 60 frames
# a second with a scripted player who taps, buys, fights, runs the arena and takes the resets.
# It checks every game hour that no number of either record is NaN or infinite, samples the
# resident memory, and at the end loads the saved records and compares them with the game's.
# Usage: scripts/soak.sh [hours] [build-dir]   (default 24, build/release; build it first)
set -euo pipefail
cd "$(dirname "$0")/.."
hours=${1:-24}
build=${2:-build/release}
dir=$(mktemp -d)
log="$dir/game.log"
trap 'rm -rf "$dir"' EXIT
status=0
"$build/soak" --hours "$hours" --data-dir "$dir/data" 2>"$log" || status=$?
errors=$(grep -c '^\[error\]' "$log" || true)
echo "errors in the game's log: $errors"
grep '^\[error\]' "$log" | sort | uniq -c | sort -rn | head -10 || true
[ "$status" -eq 0 ] && [ "$errors" -eq 0 ]
