#!/usr/bin/env bash
# Starts the game in its real window with the default data set and plays a
# match against the computer on each of a few stages, keeping screenshots of
# the stage chosen and the battle in progress as
# build/battle_check_stage<id>_<n>.png for a person to look at: the stage's
# layers around two fighters, their shadows, effects and the HUD. Player 1
# walks in and attacks; the computer answers.
# OPPONENT=n picks the computer's fighter n places right of tovan (default 0),
# counting the fighters the select screen offers; OPEN_ALL=1 starts the game
# with a record in which every character is open, so that the fighters a
# fresh record keeps closed are offered too.
# Uses the display in DISPLAY, or starts Xvfb when there is none; needs
# xdotool and ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/check_display.sh
build_checks Velmora make_default_data OpenRecord
game_in_folder
use_display 95 1024x768x24

# Player 1's keys: G J Y N for the stick, Q W E D for A to D.
hold() { xdotool keydown "$1" sleep "$2" keyup "$1"; }

# Each stage by its place on the select screen: columns to the right, and
# whether to flip to the second page ("5 5 no"); the arguments may name
# others in the same form.
stages=("0 0 no" "2 2 no" "5 5 no")
if [ $# -gt 0 ]; then stages=("$@"); fi
for row in "${stages[@]}"; do
  read -r id columns flip <<<"$row"
  start_game battle_check
  to_versus_select
  for _ in $(seq "${OPPONENT:-0}"); do press j; sleep 0.4; done
  press q q q                  # the computer's side: tovan, or OPPONENT places on
  sleep 2
  for _ in $(seq "$columns"); do press j; sleep 0.4; done
  if [ "$flip" = yes ]; then press n; sleep 0.4; fi
  import -window root "build/battle_check_stage${id}_0.png"  # the stage chosen
  press q                      # the match
  sleep 6                      # loading and the round's opening
  import -window root "build/battle_check_stage${id}_1.png"
  hold j 0.6
  press q w q
  sleep 0.2
  import -window root "build/battle_check_stage${id}_2.png"
  press e d q w
  sleep 1.5
  import -window root "build/battle_check_stage${id}_3.png"
  echo "stage $id: three screenshots"
  stop_game
done
echo "battle_check: done"
