#!/usr/bin/env bash
# Installs what is missing, builds the game and its settings program, puts
# both into the folder that holds the data archives (rk410.dat, rk410bgm.dat,
# rk410b.dat) and starts the game there: the folder given as the first
# argument, or game-data/ in this checkout. The settings program is started
# from that folder by hand (./configurator).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF
cmake --build build -j "$(nproc)" --target Velmora configurator
folder="${1:-$PWD/game-data}"
mkdir -p "$folder"
cp build/Velmora "$folder/Velmora"
cp build/configurator "$folder/configurator"
cd "$folder"
exec ./Velmora
