#!/usr/bin/env bash
# Builds the game and its tests under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ (optimised a little, -O1, which
# halves the tests' time, with line tables for the reports) and runs the
# tests there: all but the whole-match and whole-story runs (the cast program
# among them), which the plain suite plays and which cost ten times as much
# here. ALL=1 runs those too. PROGRAMS="cast_tests ..." builds only those test
# programs (and what they need) and runs every test of theirs.
# JOBS sets the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DVELMORA_SANITIZE=ON -DVELMORA_TESTS=ON -DVELMORA_BENCH=OFF -DVELMORA_CHECKS=OFF \
  -DVELMORA_FUZZ=OFF -DVELMORA_SANITIZE_THREAD=OFF >/dev/null
select=()
if [ -n "${PROGRAMS:-}" ]; then
  read -ra programs <<<"$PROGRAMS"
  cmake --build build-asan -j "$jobs" --target "${programs[@]}"
  select=(-L "^($(IFS='|'; echo "${programs[*]}"))\$")
else
  cmake --build build-asan -j "$jobs"
  long='^(EveryCharacter/ComputerMatch|EveryFighter/FighterFilesTest\.Screenshot'
  long+='|Recordings/GoldenReplayTest|Matches/GoldenMatchTest|EachDifficulty/|HumanSideAndDifficulty/TovanMatchReplay'
  long+='|[A-Za-z]+StoryRun\.|[A-Za-z]+Match\.)'
  [ "${ALL:-0}" = 1 ] || select=(-E "$long" -LE '^cast_tests$')
fi
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --no-tests=error -j "$jobs" "${select[@]}"
