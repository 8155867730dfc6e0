#!/usr/bin/env bash
# Plays a streamed track through SDL audio for twelve seconds and checks that
# it never runs dry: with SDL's "disk" driver (which writes what it plays to a
# file, at the pace of a real device) the output is compared frame by frame
# with the track; with the "dummy" driver, or the machine's own driver when
# AUDIO_DRIVER is set to it, the music ahead of the play cursor is watched.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/check_display.sh
build_checks AudioPlaybackCheck
output="$(mktemp -d)"
at_exit 'rm -rf "$output"'
# The game opens its audio device only with a display.
use_display 95 800x600x24
echo "== disk driver"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$output/out.raw" build/tests/AudioPlaybackCheck "$output/out.raw"
echo "== ${AUDIO_DRIVER:-dummy} driver"
SDL_AUDIODRIVER="${AUDIO_DRIVER:-dummy}" build/tests/AudioPlaybackCheck
