#!/usr/bin/env bash
# Runs bench/window_bench.cpp (the main screen idle in a window, software renderer) under a
# virtual display and prints, for a new player and for a late game, the CPU per second of play
# and the draw's cost per frame.
#
#   bash bench/window/run.sh [SECONDS]   # default 10 seconds of play
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release -j 4 --target window_bench >/dev/null)
SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' "$root/build/release/window_bench" "${1:-10}"
