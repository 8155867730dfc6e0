#!/usr/bin/env bash
# Ends the running game with a termination signal, as a logout, Ctrl+C or a
# service manager would, and checks that it shut down in order: "score.dat"
# written and exit status 0. First in a window with SIGTERM (the display in
# DISPLAY, or Xvfb), then headless, without a display, with SIGINT. Then
# SIGTERM in the first milliseconds, before the window exists, with a display
# and without (the moment its handler is in place, then 0.2 s on); and a game
# whose standard error is a pipe whose reader has gone, made to write to it at
# start-up (a "config.ini" naming a pad that is not there), which must run on
# and end in order all the same.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/check_display.sh
build_checks Velmora
game_alone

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
    game_started "$folder" && break
    sleep 0.1
  done
  game_started "$folder" || { echo "$label: the game did not start"; tail -n 3 "$folder/log.txt" "$folder/stderr.txt" 2>&1; kill -KILL "$game"; return 1; }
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

# early LABEL [ENV...]: SIGTERM at the first moment the game takes it (its
# handler shows in /proc), long before its window or its log exist; and
# again a little later, while it starts.
catches_term() {
  local key value
  while read -r key value; do
    [ "$key" = SigCgt: ] && { [ $(( 0x$value & 0x4000 )) -ne 0 ]; return; }
  done <"/proc/$1/status"
  return 1
}
early() {
  local label="$1" delay="$2"
  shift 2
  rm -f "$folder/score.dat" "$folder/log.txt"
  env "$@" "$folder/Velmora" 2>/dev/null &
  local game=$! result=0 _ window=""
  if [ "$delay" = first ]; then
    for _ in $(seq 5000); do catches_term "$game" && break; done
    [ -f "$folder/log.txt" ] && window=" (the log was already there)"
  else
    sleep "$delay"
  fi
  kill -TERM "$game"
  wait "$game" || result=$?
  echo "$label: SIGTERM at $delay$window, exit status $result"
  [ "$result" -eq 0 ] && [ -s "$folder/score.dat" ] ||
    { echo "$label: not an orderly end (score.dat $( [ -s "$folder/score.dat" ] && echo written || echo missing))"; return 1; }
}
for delay in first 0.2; do
  early "early, window" "$delay" || status=1
  early "early, headless" "$delay" -u DISPLAY -u WAYLAND_DISPLAY || status=1
done

# Standard error on a pipe whose reader has gone.
rm -f "$folder/score.dat" "$folder/log.txt" "$folder/pipe"
{
  printf '\x61'; head -c 39 /dev/zero
  printf '\xff'; head -c 39 /dev/zero
  printf '\x01\x00\x01\x00\x00\x00\x01\x00\x64\x64'
} >"$folder/config.ini"
mkfifo "$folder/pipe"
env -u DISPLAY -u WAYLAND_DISPLAY "$folder/Velmora" 2>"$folder/pipe" &
game=$!
exec 3<"$folder/pipe"  # the game's open goes through once a reader is there
exec 3<&-              # and the reader is gone before the game writes
for _ in $(seq 100); do game_started "$folder" && break; sleep 0.1; done
sleep 0.5
result=0
if kill -TERM "$game" 2>/dev/null; then
  wait "$game" || result=$?
else
  wait "$game" || result=$?
  echo "broken pipe: the game had already ended"
  result=${result:-1}; [ "$result" -eq 0 ] && result=1
fi
echo "broken pipe: exit status $result"
[ "$result" -eq 0 ] && [ -s "$folder/score.dat" ] ||
  { echo "broken pipe: not an orderly end"; status=1; }
grep -q "DInput-Error: " "$folder/log.txt" ||
  { echo "broken pipe: the game wrote nothing it could have lost"; status=1; }
rm -f "$folder/config.ini" "$folder/pipe"
exit "$status"
