#!/usr/bin/env bash
# The README's two commands in the README's order, as a newcomer runs them:
# in a fresh clone of the current commit, `bash scripts/play.sh` (its game,
# headless, closed with SIGTERM once it has started: exit status 0 and
# "score.dat" written), then `bash scripts/test.sh`, which must build and run
# the whole suite: every test program of tests/ with tests in it, and every
# test passed. JOBS is handed to both (default: every core). Only committed
# work is checked.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/check_display.sh
commit="$(git rev-parse HEAD)"
work="$(mktemp -d)"
game=""
at_exit 'if [ -n "$game" ]; then kill -KILL "$game" 2>/dev/null || true; fi; rm -rf "$work"'
clone="$work/clone"
git clone --quiet --no-checkout "$PWD" "$clone"
git -C "$clone" checkout --quiet --detach "$commit"
cd "$clone"
echo "fresh clone of $(git rev-parse --short HEAD) in $clone"

# 1. play.sh: it builds, fills game-data/ with the default data set and
# becomes the game.
folder="$clone/game-data"
(unset DISPLAY WAYLAND_DISPLAY; exec bash scripts/play.sh) >"$work/play.txt" 2>&1 &
game=$!
while kill -0 "$game" 2>/dev/null && ! game_started "$folder"; do sleep 1; done
if ! game_started "$folder"; then
  status=0
  wait "$game" || status=$?
  game=""
  echo "play.sh ended (status $status) before its game started:"
  tail -n 20 "$work/play.txt"
  exit 1
fi
sleep 1
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=""
echo "play.sh: the game started and ended on SIGTERM with status $status"
[ "$status" -eq 0 ] || { tail -n 20 "$work/play.txt"; exit 1; }
[ -s "$folder/score.dat" ] || { echo "play.sh: the game left no score.dat"; exit 1; }

# 2. test.sh, after play.sh, in the same checkout.
status=0
bash scripts/test.sh >"$work/test.txt" 2>&1 || status=$?
summary="$(grep -E '^[0-9]+% tests passed' "$work/test.txt" | tail -n 1 || true)"
echo "test.sh: status $status: ${summary:-no summary}"
[ "$status" -eq 0 ] || { tail -n 30 "$work/test.txt"; exit 1; }

# The whole suite: as many tests as the build holds, and each test program
# of tests/ among them.
total="$(ctest --test-dir build -N | sed -n 's/^Total Tests: //p')"
[ -n "$total" ] && [ "$total" -gt 0 ] || { echo "the build holds no tests"; exit 1; }
[ "$summary" = "100% tests passed, 0 tests failed out of $total" ] ||
  { echo "test.sh did not run the build's $total tests"; exit 1; }
programs="$(sed -n 's/^velmora_tests(\([A-Za-z_]*\) .*/\1/p' tests/CMakeLists.txt)"
[ -n "$programs" ] || { echo "no test programs named in tests/CMakeLists.txt"; exit 1; }
for program in $programs; do
  count="$(ctest --test-dir build -N -L "^${program}\$" | sed -n 's/^Total Tests: //p')"
  echo "  $program: ${count:-0} tests"
  [ "${count:-0}" -gt 0 ] || { echo "test.sh ran no test of $program"; exit 1; }
done
echo "readme_commands_check: play.sh then test.sh ran the whole suite ($total tests)"
