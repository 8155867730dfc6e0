#!/usr/bin/env bash
# Soak: computer-against-computer battles headless for a given time, with the
# process's resident memory sampled from outside. Not part of the test run.
#   scripts/soak.sh [MINUTES=60] [SAMPLE_SECONDS=60] [BUILD_DIR=build]
# Builds the soak program in BUILD_DIR (configured already, or configured
# here), runs it on one core at low priority, writes every sample to
# BUILD_DIR/soak-rss.txt and the program's own lines to BUILD_DIR/soak-log.txt,
# and ends with the first, middle and last sample and the growth over the
# second half. Exit status: the program's.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-60}"
interval="${2:-60}"
build="${3:-build}"

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_BENCH=OFF >/dev/null
cmake --build "$build" -j 3 --target BattleSoak >/dev/null

# A copy runs, so that the build may go on meanwhile.
program="$(mktemp -d)"
cp "$build/tests/BattleSoak" "$program/BattleSoak"
rss_file="$build/soak-rss.txt"
log_file="$build/soak-log.txt"
: >"$rss_file"
# Headless: the soak never opens a window.
env -u DISPLAY -u WAYLAND_DISPLAY nice -n 19 taskset -c 0 "$program/BattleSoak" "$((minutes * 60))" >"$log_file" 2>&1 &
soak=$!
trap 'kill "$soak" 2>/dev/null || true' INT TERM
trap 'rm -rf "$program"' EXIT

start=$(date +%s)
while kill -0 "$soak" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$soak/status" 2>/dev/null || true)
  [ -n "$rss" ] && echo "$(( $(date +%s) - start )) $rss $(grep -c '^match ' "$log_file" || true)" >>"$rss_file"
  # Sleep in short steps so that the end of the run is not waited for long.
  for _ in $(seq "$interval"); do
    kill -0 "$soak" 2>/dev/null || break
    sleep 1
  done
done
status=0
wait "$soak" || status=$?

tail -n 1 "$log_file"
echo "samples (seconds, resident KiB, matches so far): $rss_file"
awk '{ s[NR] = $0; r[NR] = $2 }
     END {
       if (NR == 0) { print "no samples"; exit }
       m = int((NR + 1) / 2)
       printf "start  %s\nmiddle %s\nend    %s\n", s[1], s[m], s[NR]
       # The first half holds the start-up and the first look at each stage;
       # flat memory shows over the second.
       printf "growth over the second half: %d KiB\n", r[NR] - r[m]
     }' "$rss_file"
exit "$status"
