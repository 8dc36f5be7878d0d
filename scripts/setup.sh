#!/usr/bin/env bash
# Installs every Debian package the game and its tests need; does nothing when all are present.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libx11-dev
  nlohmann-json3-dev libssl-dev openssl libcurl4-openssl-dev libfmt-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-dejavu-core fonts-symbola fonts-noto-color-emoji
  xvfb xauth xdotool
  clang libclang-rt-14-dev  # libFuzzer, for the loaders' fuzz targets (scripts/fuzz.sh)
)
# Node.js is only for the benchmark comparison; a machine may carry its own, so take Debian's only when none is there.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
# A machine just switched on often runs its own package update: wait for its locks, a few
# minutes at most, instead of failing at once. apt-get install waits for the dpkg lock itself;
# apt-get update does not wait for the package lists' lock, so it is tried again.
lock_wait_seconds=300
lock_poll_seconds=3
waited=0
until update_output=$("${sudo_cmd[@]}" apt-get update -qq 2>&1); do
  if ! grep -q "Could not get lock" <<<"$update_output" || [ "$waited" -ge "$lock_wait_seconds" ]; then
    echo "$update_output" >&2
    exit 1
  fi
  [ "$waited" -eq 0 ] && echo "Another package manager run holds its lock; waiting up to ${lock_wait_seconds} s for it..."
  sleep "$lock_poll_seconds"
  waited=$((waited + lock_poll_seconds))
done
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout="$lock_wait_seconds" "${missing[@]}"
