#!/usr/bin/env bash
# Installs what is missing (sudo is asked for the package install alone),
# builds the game and starts it, as the user who ran this script, from the
# folder that holds its data archives (rk410.dat, rk410bgm.dat, rk410b.dat):
# the folder given as the first argument, or game-data/ beside this checkout.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Started through sudo: the build and the game belong to the user who asked.
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  exec sudo -u "$SUDO_USER" --preserve-env=DISPLAY,XAUTHORITY,WAYLAND_DISPLAY -- \
    bash scripts/play.sh "$@"
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF
cmake --build build -j "$(nproc)" --target Velmora
folder="${1:-$PWD/game-data}"
mkdir -p "$folder"
if [ ! -w "$folder" ]; then
  echo "play.sh: $folder is not writable by $(id -un); an earlier run as root may own it:" >&2
  echo "  sudo chown -R $(id -un) \"$folder\"" >&2
  exit 1
fi
cp build/Velmora "$folder/Velmora"
cd "$folder"
exec ./Velmora
