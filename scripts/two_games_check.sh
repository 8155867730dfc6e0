#!/usr/bin/env bash
# Two games started in one folder, headless: the second says so on standard
# error and ends at once with exit status 0, before it touches any file; the
# first one runs on, its log as it was, and ends in order on SIGTERM with its
# record saved. (The files two games write at the same moments are checked by
# the SaveRace test: 150 replays and records from each of two processes.)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/check_display.sh
build_checks Velmora
game_alone
unset DISPLAY WAYLAND_DISPLAY

status=0
"$folder/Velmora" 2>/dev/null &
first=$!
at_exit "kill $first 2>/dev/null || true"
for _ in $(seq 100); do game_started "$folder" && break; sleep 0.1; done
game_started "$folder" || { echo "two_games_check: the first game did not start"; exit 1; }
before="$(cd "$folder" && ls -l --time-style=+%s.%N && md5sum log.txt)"

start="$(date +%s%3N)"
second=0
"$folder/Velmora" 2>"$folder/second.txt" || second=$?
took=$(( $(date +%s%3N) - start ))
message="$(tr -d '\n' <"$folder/second.txt")"
rm -f "$folder/second.txt"
echo "second game: exit status $second after $took ms: $message"
[ "$second" -eq 0 ] || { echo "two_games_check: the second game's status is not 0"; status=1; }
[ "$took" -lt 1000 ] || { echo "two_games_check: the second game did not end at once"; status=1; }
[ -n "$message" ] || { echo "two_games_check: the second game said nothing"; status=1; }
after="$(cd "$folder" && ls -l --time-style=+%s.%N && md5sum log.txt)"
[ "$before" = "$after" ] || { echo "two_games_check: the second game touched the folder"; status=1; }

kill -0 "$first" 2>/dev/null || { echo "two_games_check: the first game has gone"; exit 1; }
kill -TERM "$first"
result=0
wait "$first" || result=$?
echo "first game: exit status $result after SIGTERM, score.dat $(stat -c %s "$folder/score.dat" 2>/dev/null || echo missing)"
[ "$result" -eq 0 ] && [ -s "$folder/score.dat" ] || status=1
exit "$status"
