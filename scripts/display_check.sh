#!/usr/bin/env bash
# Shows frames in the game's real window, full screen and back (see
# tests/checks/DisplayCheck.cpp), and checks what the screen shows in each
# state: the window's place and size on the screen (xwininfo) and, when
# ImageMagick is there, a screenshot kept as build/display_check_<state>.png.
# Uses the display in DISPLAY, or starts Xvfb when there is none.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/check_display.sh
build_checks DisplayCheck
use_display 98 1280x1024x24
screen="$(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')"
status=0
last=""
while IFS= read -r line; do
  echo "$line"
  last="$line"
  case "$line" in
    "state "*)
      state="${line#state }"
      sleep 0.5
      geometry="$(xwininfo -name DisplayCheck | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}')"
      echo "$state: the screen shows the window at $geometry (screen $screen)"
      if [ "$state" = full ]; then
        [ "${geometry%%+*}" = "$screen" ] || { echo "$state: the window does not cover the screen"; status=1; }
      else
        [ "${geometry%%+*}" = "640x480" ] || { echo "$state: the client area is not 640x480"; status=1; }
      fi
      if command -v import >/dev/null; then import -window root "build/display_check_$state.png"; fi
      ;;
  esac
done < <(build/tests/DisplayCheck 2000 "${screen%x*}" "${screen#*x}"; echo "exit $?")
[ "$last" = "exit 0" ] || status=1
exit "$status"
