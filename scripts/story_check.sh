#!/usr/bin/env bash
# Starts the game in its real window with the default data set and plays the
# story from the title for the characters at the given places of the story
# select screen (default: "0 1", the first two), on the Easy level chosen on
# the options screen. Player 1 walks and attacks, pressing the scenes on with
# the same button, until the game loads the second stage's opponent (at most
# MASH_SECONDS, default 300); then only presses the second stage's scenes on.
# A screenshot every few seconds, build/story_check_<place>_<n>.png, shows the
# first stage's opponent, the stage clear and the second stage's scenes and
# opponent, for a person to look at. OPEN_ALL=1 starts the game with a record
# in which every character is open.
# Uses the display in DISPLAY, or starts Xvfb when there is none; needs
# xdotool and ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/check_display.sh
build_checks Velmora make_default_data OpenRecord
game_in_folder
use_display 94 1024x768x24

places=(0 1)
if [ $# -gt 0 ]; then places=("$@"); fi
mash="${MASH_SECONDS:-300}"
rm -f build/story_check_*.png
take() {
  import -window root "build/story_check_${place}_$(printf %02d "$shot").png"
  shot=$((shot + 1))
}
# What the game has read so far: it reads its archives only to load, so
# a jump once the first fight is on is the second stage's opponent.
read_so_far() { awk '/^rchar/ {print $2}' "/proc/$game/io"; }
mash_round() {                # across the stage both ways, whichever side it is on
  for way in j g; do
    xdotool keydown "$way" sleep 1 keyup "$way"
    press q q w e q d
  done
}
for place in "${places[@]}"; do
  start_game story_check
  to_title
  press n n n n n n n n q      # options
  sleep 1.5
  press g                      # the level: Normal to Easy
  press w                      # back to the title, on the options
  sleep 1.5
  press y y y y y y y y        # up to the story
  sleep 0.5
  press q
  sleep 1.5
  for _ in $(seq "$place"); do press j; sleep 0.4; done
  press q q q                  # the character and both choices
  shot=0
  for _ in 1 2 3; do mash_round; done
  take
  loaded="$(read_so_far)"
  end=$((SECONDS + mash))
  while [ "$SECONDS" -lt "$end" ] && [ "$(read_so_far)" -lt $((loaded + 100000)) ]; do
    for _ in 1 2; do mash_round; done
    take
  done
  if [ "$SECONDS" -ge "$end" ]; then echo "story_check: the first stage was not won in $mash s"; fi
  for _ in $(seq 10); do       # the second stage's scenes and fight
    press q
    sleep 2
    take
  done
  echo "character at place $place: $shot screenshots"
  stop_game
done
echo "story_check: done"
