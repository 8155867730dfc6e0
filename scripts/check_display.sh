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
#   start_game CHECK        starts the game there, in $game (killed at exit
#                           when still running), and waits until its window
#                           has the focus;
#   stop_game               ends it and waits for it;
#   press KEY...            presses the keys one after another, each held for
#                           about five frames, from one xdotool process: a
#                           key held past fifteen frames repeats on the
#                           select screen.
game=""
game_in_folder() {
  game_folder="$(mktemp -d)"
  at_exit 'if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi'
  at_exit "rm -rf '$game_folder'"
  build/make_default_data "$game_folder" >/dev/null
  cp build/Velmora "$game_folder/Velmora"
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
stop_game() {
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
}
press() { for key in "$@"; do xdotool keydown "$key" sleep 0.08 keyup "$key"; sleep 0.15; done; }
