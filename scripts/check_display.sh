# Sourced by the display checks (scripts/*_check.sh) for what they share:
#   build_checks TARGET...  configures build/ and builds those programs;
#   use_display NUMBER SIZE keeps the display in DISPLAY, or starts Xvfb on
#                           :NUMBER with one screen of SIZE (WxHxDEPTH) and
#                           waits until it takes clients;
#   at_exit COMMAND         runs COMMAND when the script ends; Xvfb is stopped
#                           then too.
# Each check uses its own NUMBER, so that checks can run side by side.

check_exit_commands=()
at_exit() { check_exit_commands+=("$1"); }
run_exit_commands() {
  local command
  for command in "${check_exit_commands[@]}"; do eval "$command" || true; done
}
trap run_exit_commands EXIT

build_checks() {
  cmake -S . -B build >/dev/null
  cmake --build build -j 4 --target "$@"
}

use_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  export DISPLAY=":$1"
  Xvfb "$DISPLAY" -screen 0 "$2" >/dev/null 2>&1 &
  local xvfb=$!
  at_exit "kill $xvfb"
  local _
  for _ in $(seq 50); do
    [ -S "/tmp/.X11-unix/X$1" ] && return 0
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  echo "Xvfb did not start on $DISPLAY" >&2
  return 1
}

# For the checks that play the game itself in its window:
#   game_in_folder          makes a fresh folder (removed at exit) with the
#                           default data set and the game, in $game_folder;
#                           with OPEN_ALL set, a record in which every
#                           character is open too (the check builds
#                           OpenRecord);
#   start_game CHECK        starts the game there, in $game (killed at exit
#                           when still running), and waits until its window
#                           has the focus;
#   to_title                from start_game past the opening to the title,
#                           once it takes keys;
#   stop_game               ends it and waits for it;
#   press KEY...            presses the keys one after another, each held for
#                           about five frames, from one xdotool process: a
#                           key held past fifteen frames repeats on the
#                           select screen.
game=""
# game_alone: a fresh folder (removed at exit) with the game and no data,
# in $folder.
game_alone() {
  folder="$(mktemp -d)"
  at_exit 'rm -rf "$folder"'
  cp build/Velmora "$folder/Velmora"
}
game_in_folder() {
  game_folder="$(mktemp -d)"
  at_exit 'if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi'
  at_exit "rm -rf '$game_folder'"
  build/make_default_data "$game_folder" >/dev/null
  cp build/Velmora "$game_folder/Velmora"
  if [ -n "${OPEN_ALL:-}" ]; then build/tests/OpenRecord "$game_folder"; fi
}
start_game() {
  (cd "$game_folder" && exec ./Velmora 2>/dev/null) &
  game=$!
  # The window of an earlier run may still be listed for a moment.
  local _ window
  for _ in $(seq 100); do
    window="$(xdotool search --name '^Velmora' 2>/dev/null | tail -1 || true)"
    if [ -n "$window" ] && xdotool windowfocus --sync "$window" 2>/dev/null; then return 0; fi
    sleep 0.1
  done
  echo "$1: no window"
  exit 1
}
to_title() {
  sleep 5
  press q                      # the opening
  sleep 7                      # the title takes no keys while it comes in
}
stop_game() {
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
}
press() { for key in "$@"; do xdotool keydown "$key" sleep 0.08 keyup "$key"; sleep 0.15; done; }
# From start_game to the computer's side of the select screen for a match
# against the computer, player 1 on tovan with both choices made.
to_versus_select() {
  to_title
  press n n n
  sleep 0.5
  press q                      # versus the computer
  sleep 2
  press q q q                  # player 1: tovan and both choices
  sleep 0.5
}

# For the checks that end the game from outside:
#   game_started FOLDER     the start-up has run its last logged step (its
#                           "...OK" may follow lines of the step's own);
#   end_by_signal SIGNAL PID
#                           sends the signal and waits at most 5 s for the
#                           process to end; sets ended_status (its exit
#                           status, or "running" when it had to be killed)
#                           and ended_ms (how long it took).
game_started() {
  [ -f "$1/log.txt" ] &&
    tr -d '\r' < "$1/log.txt" | sed -n '/^SystemDataInit\.\.\.$/,$p' | grep -aqx '\.\.\.OK'
}
end_by_signal() {
  local sent
  sent="$(date +%s%3N)"
  ended_ms=0
  ended_status=0
  kill -"$1" "$2"
  while kill -0 "$2" 2>/dev/null && [ "$ended_ms" -lt 5000 ]; do
    sleep 0.02
    ended_ms=$(( $(date +%s%3N) - sent ))
  done
  if kill -0 "$2" 2>/dev/null; then
    ended_status=running
    kill -KILL "$2"
    wait "$2" 2>/dev/null || true
    return
  fi
  wait "$2" || ended_status=$?
}

# For the checks that bring up the input-error box:
#   write_pad_config        config.ini in $folder: player 1 on pad 97 (which no
#                           machine has), player 2 on the keyboard, default
#                           options;
#   window_named PATTERN    the id of the first visible window whose name
#                           matches, once there is one (empty after 10 s).
write_pad_config() {
  {
    printf '\x61'; head -c 39 /dev/zero
    printf '\xff'; head -c 39 /dev/zero
    printf '\x01\x00\x01\x00\x00\x00\x01\x00\x64\x64'
  } >"$folder/config.ini"
}
window_named() {
  local _ found=""
  for _ in $(seq 100); do
    found="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)"
    [ -n "$found" ] && break
    sleep 0.1
  done
  echo "$found"
}
