#!/usr/bin/env bash
# The long soak, not run in CI: 24 hours of game time (or the hours given) headless at 60 frames
# a second with a keen scripted player who plays by presses alone: it taps, buys the best upgrades,
# takes the bravery resets and awakenings, fights every Dreadling it reaches with the fight shop,
# runs the arena and spends its points in the item shop and on item and monster levels, fights the
# arena's bosses, taps in both side worlds, buys skills, the old man's cards and the helpers, watches
# the tape now and then and takes the offers, gifts and daily rewards. It checks every game hour that no number of either record is NaN or infinite, samples
# the resident memory and prints the hour's fights, resets, arena runs and side-world taps; at the
# end it loads the saved records, compares them with the game's and lists the presses the player
# could not make. SOAK_TRACE=1 writes the first refusals of each kind to the log, with what could
# be pressed instead. With --late the run starts from a long game's records a little short of
# Reflex and must play him, the Friend's fight and the end of the game; from there it goes on into
# the arena's shops and bosses.
# Usage: scripts/soak.sh [--late] [hours] [build-dir]   (default 24, build/release; build it first)
set -euo pipefail
cd "$(dirname "$0")/.."
start=()
if [ "${1:-}" = "--late" ]; then
    start=(--late)
    shift
fi
hours=${1:-24}
build=${2:-build/release}
dir=$(mktemp -d)
log="$dir/game.log"
trap 'rm -rf "$dir"' EXIT
status=0
trace=()
[ -n "${SOAK_TRACE:-}" ] && trace=(--trace)
"$build/soak" --hours "$hours" --data-dir "$dir/data" "${start[@]}" "${trace[@]}" 2>"$log" || status=$?
[ -n "${SOAK_TRACE:-}" ] && grep '^\[soak\]' "$log" | head -200
errors=$(grep -c '^\[error\]' "$log" || true)
echo "errors in the game's log: $errors"
grep '^\[error\]' "$log" | sort | uniq -c | sort -rn | head -10 || true
[ "$status" -eq 0 ] && [ "$errors" -eq 0 ]
