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
