#!/usr/bin/env bash
# Plays a streamed track through SDL audio for twelve seconds and checks that
# it never runs dry: with SDL's "disk" driver (which writes what it plays to a
# file, at the pace of a real device) the output is compared frame by frame
# with the track; with the "dummy" driver, or the machine's own driver when
# AUDIO_DRIVER is set to it, the music ahead of the play cursor is watched.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build -j 4 --target AudioPlaybackCheck
output="$(mktemp -d)"
# The game opens its audio device only with a display: use the one in
# DISPLAY, or start Xvfb.
xvfb=""
if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:95
  Xvfb "$DISPLAY" -screen 0 800x600x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
fi
trap 'rm -rf "$output"; if [ -n "$xvfb" ]; then kill "$xvfb"; fi' EXIT
echo "== disk driver"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$output/out.raw" build/tests/AudioPlaybackCheck "$output/out.raw"
echo "== ${AUDIO_DRIVER:-dummy} driver"
SDL_AUDIODRIVER="${AUDIO_DRIVER:-dummy}" build/tests/AudioPlaybackCheck
