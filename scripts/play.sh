#!/usr/bin/env bash
# Installs what is missing (sudo is asked for the package install alone),
# builds the game and starts it, as the user who ran this script, from the
# folder that holds its data archives (rk410.dat, rk410bgm.dat, rk410b.dat):
# the folder given as the first argument, or game-data/ beside this checkout.
# The game ships no data: a folder without archives gets the project's default
# data set (made anew on every start, as long as the folder holds that set
# only); archives of anyone else's are never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Started through sudo: the build and the game belong to the user who asked.
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  exec sudo -u "$SUDO_USER" --preserve-env=DISPLAY,XAUTHORITY,WAYLAND_DISPLAY -- \
    bash scripts/play.sh "$@"
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF
cmake --build build -j "$(nproc)" --target Velmora configurator make_default_data
folder="${1:-$PWD/game-data}"
mkdir -p "$folder"
if [ ! -w "$folder" ]; then
  echo "play.sh: $folder is not writable by $(id -un); an earlier run as root may own it:" >&2
  echo "  sudo chown -R $(id -un) \"$folder\"" >&2
  exit 1
fi
build/make_default_data "$folder"
cp build/Velmora "$folder/Velmora"
cp build/configurator "$folder/configurator"
cd "$folder"
exec ./Velmora
