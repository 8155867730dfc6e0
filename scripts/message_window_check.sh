#!/usr/bin/env bash
# Shows the message window with Japanese dialogue in the game's real window
# (tests/checks/MessageWindowCheck.cpp) and keeps a screenshot of the screen as
# build/message_window_check.png for a person to read. Uses the display in
# DISPLAY, or starts Xvfb when there is none. Needs ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/check_display.sh
build_checks MessageWindowCheck
use_display 96 800x600x24
build/tests/MessageWindowCheck 3000 &
check=$!
sleep 2
import -window "$(xwininfo -name MessageWindowCheck | awk '/Window id/ {print $4}')" build/message_window_check.png
wait "$check"
echo "screenshot: build/message_window_check.png"
