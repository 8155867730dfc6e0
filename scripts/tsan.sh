#!/usr/bin/env bash
# Builds the tests that drive threads (frame timer, music thread, mixer, the
# program's whole run) with ThreadSanitizer, in build-tsan/, and runs them.
# Any data race or lock-order problem fails the run. JOBS sets the parallel
# jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DVELMORA_SANITIZE_THREAD=ON \
  -DVELMORA_TESTS=ON -DVELMORA_BENCH=OFF -DVELMORA_SANITIZE=OFF -DVELMORA_FUZZ=OFF >/dev/null
cmake --build build-tsan -j "$jobs" --target thread_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  ctest --test-dir build-tsan --output-on-failure --no-tests=error -j "$jobs"
