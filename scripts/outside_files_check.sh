#!/usr/bin/env bash
# Outside files that are no files, or far too large: the game must start or
# refuse them cleanly and still end in order on SIGTERM, with exit status 0
# within a second.
#   - A pipe (FIFO) under "score.dat", "config.ini", an archive ("rk410.dat")
#     and "log.txt", headless: the game starts without blocking in open().
#   - With the default data set under Xvfb, a versus match is started with
#     the keys (xdotool), so that tovan's loose scenario script is read: once
#     a pipe, once a 3 GiB and once a 12 GiB sparse file in its place.
#   - A 3 GiB sparse replay (a valid header, then nothing) is listed by the
#     replay screen and confirmed: it is refused, unread.
# Screenshots of the match and of the replay list are kept as
# build/outside_files_check_*.png. Installs Xvfb, xdotool and ImageMagick when
# missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh xvfb xdotool imagemagick
. scripts/check_display.sh
build_checks Velmora make_default_data
game_in_folder
status=0

# end_in_order LABEL PID: SIGTERM, then the exit status and the time it took.
end_in_order() {
  end_by_signal TERM "$2"
  echo "$1: exit status $ended_status, $ended_ms ms after SIGTERM"
  [ "$ended_status" = 0 ] && [ "$ended_ms" -lt 1000 ]
}

# A pipe under each name the game opens while it starts.
for name in score.dat config.ini rk410.dat log.txt; do
  aside=""
  if [ -e "$game_folder/$name" ]; then aside="$game_folder/$name.aside"; mv "$game_folder/$name" "$aside"; fi
  rm -f "$game_folder/log.txt"
  mkfifo "$game_folder/$name"
  (cd "$game_folder" && exec env -u DISPLAY -u WAYLAND_DISPLAY ./Velmora 2>/dev/null) &
  pid=$!
  sleep 3
  end_in_order "pipe as $name" "$pid" || status=1
  rm -f "$game_folder/$name"
  if [ -n "$aside" ]; then mv "$aside" "$game_folder/$name"; fi
done

use_display 85 1024x768x24
script="$game_folder/data/character/tovan/tovan.sce"
mkdir -p "$(dirname "$script")"

# The loose script, read when the match loads.
for kind in pipe 3G 12G; do
  rm -f "$script" "$game_folder/log.txt"
  if [ "$kind" = pipe ]; then mkfifo "$script"; else truncate -s "$kind" "$script"; fi
  start_game outside_files_check
  to_versus_select
  press q q q                  # the computer: tovan
  sleep 2
  press q                      # the stage: on to the match
  for _ in $(seq 100); do
    grep -aq 'LoadCharacter' "$game_folder/log.txt" 2>/dev/null && break
    sleep 0.1
  done
  if grep -aq 'LoadCharacter' "$game_folder/log.txt" 2>/dev/null; then
    sleep 3
    import -window root "build/outside_files_check_script_$kind.png"
    end_in_order "loose script ($kind)" "$game" || status=1
  else
    echo "loose script ($kind): the match did not load"; status=1
    stop_game
  fi
  game=""
done
rm -f "$script"

# A 3 GiB replay: listed, then refused when it is confirmed.
mkdir -p "$game_folder/replay"
replay="$game_folder/replay/replay000.rep"
{
  printf '\x00\x01\x02\x03\x04\x05\x06\x07\x01\x01'  # name, month, day
  printf '\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00'  # tovan, versus, one match
  head -c 40 /dev/zero                               # match offsets
  printf '\x00'                                      # the first opponent: tovan
} >"$replay"
truncate -s 3G "$replay"
start_game outside_files_check
sleep 5
press q                        # the opening
sleep 7
press n n n n n q              # replays
sleep 1.5
press q                        # the 3 GiB replay
sleep 2
import -window root build/outside_files_check_replay.png
end_in_order "3 GiB replay" "$game" || status=1
game=""
rm -f "$replay"
exit "$status"
