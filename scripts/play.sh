#!/usr/bin/env bash
# Installs what is missing (sudo is asked for the package install alone),
# builds the game and starts it, as the user who ran this script, from the
# folder that holds its data archives (rk410.dat, rk410bgm.dat, rk410b.dat):
# the folder given as the first argument, or game-data/ beside this checkout.
# The game ships no data: a folder without archives gets the project's default
# data set (made anew when the program that makes it or what it made there
# changed, as long as the folder holds that set only); archives of anyone
# else's are never touched. The game is built in build-play/, a folder of its
# own, so that this and scripts/test.sh (build/) never undo each other's
# options. JOBS sets the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Started through sudo: the build and the game belong to the user who asked.
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  exec sudo -u "$SUDO_USER" --preserve-env=DISPLAY,XAUTHORITY,WAYLAND_DISPLAY,JOBS -- \
    bash scripts/play.sh "$@"
fi
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF \
  -DVELMORA_FUZZ=OFF -DVELMORA_SANITIZE=OFF -DVELMORA_SANITIZE_THREAD=OFF
cmake --build build-play -j "${JOBS:-$(nproc)}" --target Velmora configurator make_default_data
folder="${1:-$PWD/game-data}"
mkdir -p "$folder"
if [ ! -w "$folder" ]; then
  echo "play.sh: $folder is not writable by $(id -un); an earlier run as root may own it:" >&2
  echo "  sudo chown -R $(id -un) \"$folder\"" >&2
  exit 1
fi
# The set is made again only when make_default_data or the files it made
# there differ from the last time it ran for this folder.
stamp="$folder/default-data.stamp"
default_data_state() {
  sha256sum build-play/make_default_data | cut -d' ' -f1
  for file in default-data.txt rk410.dat rk410bgm.dat rk410b.dat; do
    if [ -f "$folder/$file" ]; then sha256sum "$folder/$file" | cut -d' ' -f1; else echo "no $file"; fi
  done
}
if [ -f "$stamp" ] && [ "$(default_data_state)" = "$(cat "$stamp")" ]; then
  echo "play.sh: the default data set in $folder is up to date"
else
  rm -f "$stamp"
  build-play/make_default_data "$folder"
  # Only a folder that holds the default set remembers it.
  if [ -f "$folder/default-data.txt" ]; then default_data_state > "$stamp"; fi
fi
cp build-play/Velmora "$folder/Velmora"
cp build-play/configurator "$folder/configurator"
cd "$folder"
exec ./Velmora
