#!/usr/bin/env bash
# Installs what is missing, builds everything in build/ and runs all tests.
# Every option the suite needs is stated here, so that whatever configured
# build/ before (an older play.sh, a hand-made cache) cannot leave tests out;
# a run that finds no test fails. JOBS sets the parallel jobs (default: every
# core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=ON -DVELMORA_BENCH=ON \
  -DVELMORA_CHECKS=ON -DVELMORA_FUZZ=OFF -DVELMORA_SANITIZE=OFF -DVELMORA_SANITIZE_THREAD=OFF
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"
