#!/usr/bin/env bash
# Works the settings program under a display with the mouse and the keyboard
# (xdotool), from an empty folder: clicks player 2's "B" slot, presses K in
# the dialog, clicks OK, and checks that "config.ini" holds K's key code 0x25
# as player 2's B (bytes 64 to 67) beside the default options. Then starts the
# game with that file (tests/checks/ConfigGameCheck.cpp), presses K in its
# window and checks that the game counts it as player 2's B. Keeps a
# screenshot of the dialog, taken after the key was captured, as
# build/configurator_check.png. Before all that, the dialog left alone must
# take next to no processor time (it draws only when something changed).
# Uses the display in DISPLAY, or starts Xvfb
# when there is none; installs Xvfb, xdotool and ImageMagick when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh xvfb xdotool imagemagick
cmake -S . -B build >/dev/null
cmake --build build -j 4 --target configurator ConfigGameCheck
folder="$(mktemp -d)"
xvfb=""
if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:94
  Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
fi
trap 'rm -rf "$folder"; if [ -n "$xvfb" ]; then kill "$xvfb"; fi' EXIT

find_window() {
  local name="$1" found=""
  for _ in $(seq 50); do
    found="$(xdotool search --name "$name" 2>/dev/null | head -1 || true)"
    [ -n "$found" ] && break
    sleep 0.1
  done
  echo "$found"
}
# Still running after a few seconds: a failure.
wait_for() {
  local pid="$1"
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; return $?; }
    sleep 0.1
  done
  echo "configurator_check: process $pid did not end"
  kill "$pid"
  return 1
}
press() { xdotool keydown "$1"; sleep 0.25; xdotool keyup "$1"; sleep 0.3; }

# The dialog's template is in dialog units of two pixels each way; each point
# below lies on one of its controls.
cp build/configurator "$folder/configurator"
"$folder/configurator" &
configurator=$!
dialog="$(find_window '^Zyxo configuration$')"
[ -n "$dialog" ] || { echo "configurator_check: no dialog"; kill "$configurator"; exit 1; }
xdotool windowfocus --sync "$dialog"
sleep 1
# Left alone, the dialog draws nothing: its share of a core over three
# seconds, from the process's own times (clock ticks).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
ticks_before="$(cpu_ticks "$configurator")"
sleep 3
idle=$(( ($(cpu_ticks "$configurator") - ticks_before) * 100 / ($(getconf CLK_TCK) * 3) ))
echo "configurator idle: ${idle} % of a core"
idle_status=0
[ "$idle" -le 5 ] || { echo "configurator_check: the idle dialog keeps a core busy"; idle_status=1; }
click() { xdotool mousemove --window "$dialog" $(($1 * 2)) $(($2 * 2)) click 1; sleep 0.3; }
click 99 142   # player 2's "B" radio button (95, 135, 30 by 15)
press k
import -window "$dialog" build/configurator_check.png
click 197 222  # "OK" (175, 215, 45 by 14)
wait_for "$configurator"

status=$idle_status
bytes() { od -An -tx1 -v -j "$1" -N "$2" "$folder/config.ini" | xargs; }
size="$(stat -c %s "$folder/config.ini" 2>/dev/null || echo 0)"
echo "config.ini: $size bytes; player 2's B: $(bytes 64 4); options: $(bytes 80 10)"
[ "$size" = 90 ] || { echo "configurator_check: config.ini is not 90 bytes"; status=1; }
[ "$(bytes 64 4)" = "25 00 00 00" ] || { echo "configurator_check: K is not player 2's B"; status=1; }
[ "$(bytes 80 10)" = "01 00 01 00 00 00 01 00 64 64" ] ||
  { echo "configurator_check: the options are not the defaults"; status=1; }

SDL_AUDIODRIVER=dummy build/tests/ConfigGameCheck "$folder" 0x25 20000 &
game=$!
window="$(find_window '^Velmora')"
[ -n "$window" ] || { echo "configurator_check: no game window"; kill "$game"; exit 1; }
xdotool windowfocus --sync "$window"
sleep 0.5
press k
wait "$game" || status=1
echo "screenshot: build/configurator_check.png"
exit "$status"
