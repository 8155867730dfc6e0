#!/usr/bin/env bash
# Shows the message window with Japanese dialogue in the game's real window
# (tests/checks/MessageWindowCheck.cpp) and keeps a screenshot of the screen as
# build/message_window_check.png for a person to read. Uses the display in
# DISPLAY, or starts Xvfb when there is none. Needs ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build -j 4 --target MessageWindowCheck
xvfb=""
if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:96
  Xvfb "$DISPLAY" -screen 0 800x600x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
fi
trap 'if [ -n "$xvfb" ]; then kill "$xvfb"; fi' EXIT
build/tests/MessageWindowCheck 3000 &
check=$!
sleep 2
import -window "$(xwininfo -name MessageWindowCheck | awk '/Window id/ {print $4}')" build/message_window_check.png
wait "$check"
echo "screenshot: build/message_window_check.png"
