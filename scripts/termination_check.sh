#!/usr/bin/env bash
# Ends the running game with a termination signal, as a logout, Ctrl+C or a
# service manager would, and checks that it shut down in order: "score.dat"
# written and exit status 0. First in a window with SIGTERM (the display in
# DISPLAY, or Xvfb), then headless, without a display, with SIGINT.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/check_display.sh
build_checks Velmora
folder="$(mktemp -d)"
at_exit 'rm -rf "$folder"'
cp build/Velmora "$folder/Velmora"

# started LABEL: the start-up has run its last logged step.
started() {
  [ -f "$folder/log.txt" ] &&
    tr -d '\r' < "$folder/log.txt" | grep -A1 -x 'SystemDataInit\.\.\.' | grep -qx '\.\.\.OK'
}

# end_with SIGNAL LABEL [ENV...]: runs the game until it has started and run a
# few frames, sends the signal and checks how it ended.
end_with() {
  local signal="$1" label="$2"
  shift 2
  rm -f "$folder/score.dat" "$folder/log.txt"
  # Job control on, so that the game is not started with SIGINT ignored, as a
  # script's background jobs otherwise are.
  set -m
  env "$@" "$folder/Velmora" 2>"$folder/stderr.txt" &
  local game=$!
  set +m
  local _
  for _ in $(seq 100); do
    started && break
    sleep 0.1
  done
  started || { echo "$label: the game did not start"; kill -KILL "$game"; return 1; }
  sleep 0.5
  kill -"$signal" "$game"
  local status=0
  wait "$game" || status=$?
  local failed=0
  echo "$label: SIG$signal, exit status $status"
  [ "$status" -eq 0 ] || { echo "$label: exit status $status, not 0"; failed=1; }
  if [ -s "$folder/score.dat" ]; then
    echo "$label: score.dat written ($(stat -c %s "$folder/score.dat") bytes)"
  else
    echo "$label: score.dat not written"; failed=1
  fi
  return "$failed"
}

status=0
use_display 94 800x600x24
end_with TERM window || status=1
if grep -q "No display" "$folder/log.txt"; then
  echo "window: the game found no display"; status=1
fi
end_with INT headless -u DISPLAY -u WAYLAND_DISPLAY || status=1
grep -q "No display" "$folder/log.txt" || { echo "headless: the game opened a window"; status=1; }
exit "$status"
