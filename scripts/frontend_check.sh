#!/usr/bin/env bash
# Starts the game in its real window with the default data set and walks the
# front end with keys pressed by xdotool, keeping a screenshot of each screen
# as build/frontend_check_<screen>.png. First run: the logo, the opening
# (skipped with A), the title, the select screen in story mode, back to the
# title and quit from its menu, which saves the record. Second run: versus
# mode through both sides' choices and the stage to the loading picture.
# Third run: the replay list, the music room, the records and the options.
# Fourth run, on a record with every character open (tests/checks/OpenRecord):
# each character the versus and story select screens offer, one screenshot
# each (build/frontend_check_all_<mode>_<n>.png), until the cursor is back on
# the first: eleven in versus, the ten with a story in story mode.
# Uses the display in DISPLAY, or starts Xvfb when there is none; needs
# xdotool and ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/check_display.sh
build_checks Velmora make_default_data OpenRecord
game_in_folder
use_display 96 1024x768x24

shot() { sleep "$2"; import -window root "build/frontend_check_$1.png"; echo "screen $1"; }
# Player 1 is on the letters; player 2 on the arrows and on the keys where a
# Japanese keyboard has his buttons: A right of P, C next to it.

start_game frontend_check
shot logo 1.5
sleep 2.5
shot opening 3
press q                      # A skips the opening
shot title 1.5
press q                      # story
shot select_story 1.5
press j j                    # two characters to the right
shot select_story_moved 1
press Escape                 # back to the title
sleep 1
press Escape                 # the cursor goes to quit
press Escape                 # and quits
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then echo "frontend_check: the game did not quit"; exit 1; fi
wait "$game" || true
game=""
[ -s "$game_folder/score.dat" ] || { echo "frontend_check: the record was not saved"; exit 1; }
echo "quit from the title, record saved"

start_game frontend_check
sleep 5
press q                      # the opening
sleep 1.5
press n n q                  # versus player
sleep 1.2
press q q q                  # player 1: character and both choices
press Right bracketleft bracketright
shot select_versus_choice 0.3
press bracketleft
press j j n                  # the stage: two columns right, the other page
shot select_versus_stage 1.5
press q                      # the match: on to the loading picture
shot loading 1.5
shot battle 4                # the match has begun
stop_game

# Third run: the title menu's own screens, each left with B back to the
# title, whose cursor stays on the item left from.
start_game frontend_check
sleep 5
press q                      # the opening
sleep 1.5
press n n n n n q            # replays
shot replay_select 1.5
press w
sleep 1.5
press n q                    # music room
shot music_room 1.5
press n q                    # down onto a track not heard yet: A plays nothing
sleep 0.2
press w
sleep 1.5
press n q                    # records
shot records 1.5
press q                      # the skill-card page
shot records_cards 0.5
press w
sleep 1.5
press n q                    # options
shot options 1.5
press n n n n n              # the sound volume, whose sample plays
shot options_volume 0.5
press w
sleep 1.5
stop_game

build/tests/OpenRecord "$game_folder"
# Steps the cursor right through the offered characters, a screenshot each.
walk_cursor() {
  local mode="$1" count="$2" n
  for n in $(seq 0 "$count"); do
    import -window root "build/frontend_check_all_${mode}_$(printf %02d "$n").png"
    press j
    sleep 0.6
  done
}
start_game frontend_check
to_title
press n n q                  # versus player
sleep 1.5
walk_cursor versus 11
press w                      # back to the title, on versus player
sleep 1.5
press y y                    # up to the story
sleep 0.5
press q
sleep 1.5
walk_cursor story 10
stop_game
echo "frontend_check: done"
