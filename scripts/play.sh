#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it from the folder that
# holds its data archives (rk410.dat, rk410bgm.dat, rk410b.dat): the folder
# given as the first argument, or game/ beside this checkout.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF
cmake --build build -j "$(nproc)" --target Velmora
folder="${1:-$PWD/game-data}"
mkdir -p "$folder"
cp build/Velmora "$folder/Velmora"
cd "$folder"
exec ./Velmora
