#!/usr/bin/env bash
# Presses keys in the game's real window and checks that they reach the two
# controllers (see tests/checks/InputCheck.cpp). Uses the display in DISPLAY,
# or starts Xvfb when there is none; needs xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/check_display.sh
build_checks InputCheck
use_display 97 1280x1024x24
build/tests/InputCheck 30000 &
check=$!
window=""
for _ in $(seq 50); do
  window="$(xdotool search --name '^InputCheck$' 2>/dev/null | head -1 || true)"
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "input_check: no window"; kill "$check"; exit 1; }
hold() { xdotool keydown "$@"; sleep 0.2; xdotool keyup "$@"; sleep 0.15; }
xdotool windowfocus --sync "$window"
sleep 0.3
xdotool keydown j; sleep 0.2; xdotool keydown g; sleep 0.2; xdotool keyup g j; sleep 0.15
hold Left
hold bracketleft
hold backslash
xdotool keydown alt; sleep 0.05; hold Return; xdotool keyup alt; sleep 0.2
window="$(xdotool search --name '^InputCheck$' | head -1)"; xdotool windowfocus --sync "$window"
xdotool keydown Alt_R; sleep 0.05; hold Return; xdotool keyup Alt_R; sleep 0.2
xdotool key Escape
wait "$check"
