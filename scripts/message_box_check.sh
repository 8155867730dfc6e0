#!/usr/bin/env bash
# A message box must not hold off a termination request. With a "config.ini"
# that names pad 97, which is not there, the game shows "パッドが見つかりません"
# while it starts. Under Xvfb, while that box is on the screen, SIGTERM,
# SIGINT and SIGHUP must each end the game in order: exit status 0 within a
# second, "score.dat" written, the box's line in "log.txt". Headless the same
# with SIGTERM. Then the game is killed (SIGKILL) while the box shows: the box
# must go with it. A screenshot of the box is kept as
# build/message_box_check.png. Installs Xvfb, xdotool and ImageMagick when
# missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh xvfb xdotool imagemagick
. scripts/check_display.sh
build_checks Velmora
game_alone

# end_while_boxed SIGNAL LABEL [ENV...]: starts the game, waits until the box
# is up (with a display) or its line is on standard error (headless), sends
# the signal and checks how and how fast the game ended.
end_while_boxed() {
  local signal="$1" label="$2"
  shift 2
  rm -f "$folder/score.dat" "$folder/log.txt"
  write_pad_config
  set -m  # so that a background job keeps SIGINT
  env "$@" "$folder/Velmora" 2>"$folder/stderr.txt" &
  local game=$!
  set +m
  local _ window=""
  if [ -n "${DISPLAY:-}" ] && [[ " $* " != *" -u DISPLAY "* ]]; then
    window="$(window_named '^DInput-Error$')"
    [ -n "$window" ] || { echo "$label: no box showed"; kill -KILL "$game"; return 1; }
    sleep 0.5
    [ "$signal" = TERM ] && import -window root build/message_box_check.png
  else
    for _ in $(seq 100); do grep -q 'パッドが見つかりません' "$folder/stderr.txt" && break; sleep 0.1; done
  fi
  sleep 0.3
  end_by_signal "$signal" "$game"
  local failed=0
  echo "$label: SIG$signal while the box showed, exit status $ended_status after $ended_ms ms"
  [ "$ended_status" = 0 ] || { echo "$label: exit status $ended_status, not 0"; failed=1; }
  [ "$ended_ms" -lt 1000 ] || { echo "$label: took $ended_ms ms, not under a second"; failed=1; }
  [ -s "$folder/score.dat" ] || { echo "$label: score.dat not written"; failed=1; }
  grep -q "DInput-Error: " "$folder/log.txt" ||
    { echo "$label: the box's line is not in log.txt"; failed=1; }
  return "$failed"
}

status=0
use_display 86 1024x768x24
for signal in TERM INT HUP; do
  end_while_boxed "$signal" window || status=1
done
end_while_boxed TERM headless -u DISPLAY -u WAYLAND_DISPLAY || status=1

# Killed outright, the game takes its box with it.
rm -f "$folder/log.txt"
write_pad_config
"$folder/Velmora" 2>/dev/null &
game=$!
window="$(window_named '^DInput-Error$')"
if [ -z "$window" ]; then
  echo "killed: no box showed"; status=1
else
  kill -KILL "$game"
  wait "$game" 2>/dev/null || true
  sleep 0.5
  if xdotool search --onlyvisible --name '^DInput-Error$' >/dev/null 2>&1; then
    echo "killed: the box stayed on the screen"; status=1
  else
    echo "killed: the box went with the game"
  fi
fi
echo "screenshot: build/message_box_check.png"
exit "$status"
