#!/usr/bin/env bash
# Full screen and back in the game's own window, on a 1024x768 display of its
# own, twice: under a window manager (openbox) and with none. Alt+Enter must
# give a window whose absolute upper-left corner is (0,0) and whose size is
# the display's, and Alt+Enter again the 640x480 window. The geometry is read
# with xwininfo; screenshots are kept as
# build/fullscreen_check_<manager>_<state>.png. Installs Xvfb, openbox,
# xdotool, xwininfo and ImageMagick when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh xvfb openbox xdotool x11-utils imagemagick
. scripts/check_display.sh
build_checks Velmora make_default_data
game_in_folder
screen=1024x768

# geometry WINDOW: "WxH+X+Y" of the window's client area, absolute.
geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}'
}

# toggle WINDOW EXPECTED: Alt+Enter until the window shows EXPECTED (the game
# refuses the switch during a screen transition), at most five times.
toggle() {
  local window="$1" expected="$2" _ __ now
  for _ in $(seq 5); do
    xdotool keydown alt keydown Return sleep 0.1 keyup Return keyup alt
    for __ in $(seq 20); do
      sleep 0.1
      now="$(geometry "$window")"
      [[ "$now" == $expected ]] && { echo "$now"; return 0; }
    done
  done
  echo "$now"
  return 1
}

# run_case MANAGER DISPLAY_NUMBER
run_case() {
  local manager="$1" number="$2" status=0
  export DISPLAY=":$number"
  Xvfb "$DISPLAY" -screen 0 "${screen}x24" >/dev/null 2>&1 &
  local xvfb=$! manager_pid="" _
  for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
  if [ "$manager" = openbox ]; then
    openbox >/dev/null 2>&1 &
    manager_pid=$!
    sleep 1
  fi
  rm -f "$game_folder/log.txt"
  start_game "fullscreen_check $manager"
  local window
  window="$(xdotool search --onlyvisible --name '^Velmora' | tail -1)"
  echo "$manager: window $(geometry "$window")"
  local full back
  if full="$(toggle "$window" "$screen+0+0")"; then
    echo "$manager: full screen $full"
  else
    echo "$manager: full screen shows $full, not $screen at (0,0)"; status=1
  fi
  import -window root "build/fullscreen_check_${manager}_full.png"
  if back="$(toggle "$window" "640x480+*")"; then
    echo "$manager: back in the window $back"
  else
    echo "$manager: back in the window shows $back, not 640x480"; status=1
  fi
  import -window root "build/fullscreen_check_${manager}_window.png"
  stop_game
  [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null
  kill "$xvfb"
  wait "$xvfb" 2>/dev/null || true
  return "$status"
}

status=0
run_case openbox 87 || status=1
run_case none 88 || status=1
echo "screenshots: build/fullscreen_check_{openbox,none}_{full,window}.png"
exit "$status"
