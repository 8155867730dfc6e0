#!/usr/bin/env bash
# Builds every libFuzzer target (fuzz/*_fuzz.cpp) with clang, under
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs each for a bounded
# time from the seeds it writes. FUZZ_SECONDS sets the time per target
# (default 60). Exits non-zero on the first crash; the input that caused it is
# kept under build-fuzz/artifacts/<target>/. Each target writes every input
# as a file into a game folder of its own, made under TMPDIR: here a
# memory-backed folder (/dev/shm), where a disk would make that write the
# most of every execution.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"

targets=()
for source in fuzz/*_fuzz.cpp; do
  [ -e "$source" ] && targets+=("$(basename "$source" .cpp)")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets"
  exit 0
fi

# Optimised a little (-O1) with line tables: quick to build, fast enough to
# fuzz, and every report names its lines.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"

memory="$(mktemp -d -p /dev/shm velmora-fuzz.XXXXXX 2>/dev/null || mktemp -d)"
trap 'rm -rf "$memory"' EXIT
export TMPDIR="$memory"

for target in "${targets[@]}"; do
  # Absolute: a target may change its working folder.
  corpus="$PWD/build-fuzz/corpus/$target"
  artifacts="$PWD/build-fuzz/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  echo "== $target: ${seconds} s"
  # The fuzzer's running commentary goes to a log; the last lines show how it
  # ended, and the whole log when it found something.
  log="$PWD/build-fuzz/$target.log"
  if VELMORA_FUZZ_SEEDS="$corpus" \
     ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
     UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
       "$PWD/build-fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
         -artifact_prefix="$artifacts/" "$corpus" > "$log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || tail -n 3 "$log"
  else
    cat "$log"
    exit 1
  fi
done
