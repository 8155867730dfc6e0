#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it from the folder that
# holds its data archives (rk410.dat, rk410bgm.dat, rk410b.dat): the folder
# given as the first argument, or game-data/ beside this checkout. The game
# ships no data: a folder without archives gets the project's default data
# set (made anew on every start, as long as the folder holds that set only);
# archives of anyone else's are never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF
cmake --build build -j "$(nproc)" --target Velmora configurator make_default_data
folder="${1:-$PWD/game-data}"
mkdir -p "$folder"
build/make_default_data "$folder"
cp build/Velmora "$folder/Velmora"
cp build/configurator "$folder/configurator"
cd "$folder"
exec ./Velmora
