#!/usr/bin/env bash
# The display going away under the running game must end it as a logout's
# termination request does: exit status 0, "score.dat" written, a line in
# "log.txt" that says why, and never an abort. Each case starts its own Xvfb
# (whatever DISPLAY says, since the case takes it away) and the game in a
# window on the default data:
#   server      the Xvfb is ended while the game runs (its opening logo);
#   xkill       the game's connection is killed, as xkill or a window
#               manager's force-close does, while the Xvfb goes on;
#   window      another program destroys the game's window;
#   box         with a "config.ini" naming pad 97, which is not there, the
#               game shows "パッドが見つかりません" while it starts, and
#               another program destroys the box's window;
#   box-server  the Xvfb is ended while that box shows.
# Installs Xvfb and xdotool when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh xvfb xdotool
. scripts/check_display.sh
build_checks Velmora make_default_data
game_in_folder
folder="$game_folder"

xvfb=""
stop_xvfb() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  xvfb=""
}
at_exit stop_xvfb
# start_xvfb: a fresh Xvfb of its own, in $xvfb, on a display number it finds
# free (each case ends its server, so it must never be another's).
start_xvfb() {
  local number_file="$folder/display-number"
  rm -f "$number_file"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb=$!
  local _
  for _ in $(seq 50); do
    if [ -s "$number_file" ]; then
      export DISPLAY=":$(cat "$number_file")"
      return 0
    fi
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  echo "Xvfb did not start" >&2
  return 1
}

# run_case KIND: runs one case and checks how the game ended.
run_case() {
  local kind="$1"
  rm -f "$folder/score.dat" "$folder/log.txt" "$folder/config.ini" "$folder/stderr.txt"
  [[ "$kind" == box* ]] && write_pad_config
  start_xvfb
  (cd "$folder" && exec ./Velmora 2>stderr.txt) &
  game=$!
  local window="" _
  case "$kind" in
    server|xkill|window)
      for _ in $(seq 100); do game_started "$folder" && break; sleep 0.1; done
      game_started "$folder" || { echo "$kind: the game did not start"; kill -KILL "$game"; stop_xvfb; return 1; }
      window="$(window_named '^Velmora')"
      [ -n "$window" ] || { echo "$kind: no window showed"; kill -KILL "$game"; stop_xvfb; return 1; }
      sleep 1
      ;;
    box*)
      window="$(window_named '^DInput-Error$')"
      [ -n "$window" ] || { echo "$kind: no box showed"; kill -KILL "$game"; stop_xvfb; return 1; }
      sleep 0.5
      ;;
  esac
  case "$kind" in
    server|box-server) stop_xvfb ;;
    xkill) xdotool windowkill "$window" ;;
    window|box) xdotool windowclose "$window" ;;
  esac
  local status=0 waited=0
  while kill -0 "$game" 2>/dev/null && [ "$waited" -lt 100 ]; do sleep 0.1; waited=$((waited + 1)); done
  if kill -0 "$game" 2>/dev/null; then
    echo "$kind: the game still ran 10 s later"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
    status=running
  else
    wait "$game" || status=$?
  fi
  game=""
  stop_xvfb

  local failed=0
  echo "$kind: exit status $status"
  [ "$status" = 0 ] || failed=1
  if [ -s "$folder/score.dat" ]; then
    echo "$kind: score.dat written ($(stat -c %s "$folder/score.dat") bytes)"
  else
    echo "$kind: score.dat not written"; failed=1
  fi
  local reason="The display went away"
  case "$kind" in window|box) reason="destroyed by another program" ;; esac
  grep -aq "$reason" "$folder/log.txt" 2>/dev/null ||
    { echo "$kind: no line in log.txt says \"$reason\""; failed=1; }
  if grep -aq "terminate called" "$folder/stderr.txt"; then
    echo "$kind: a thread ended the process"; failed=1
  fi
  [ "$failed" -eq 0 ] || tail -n 5 "$folder/stderr.txt" "$folder/log.txt" 2>&1 | sed "s/^/$kind: /"
  return "$failed"
}

status=0
for kind in server xkill window box box-server; do
  run_case "$kind" || status=1
done
exit "$status"
