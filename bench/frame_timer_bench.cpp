// The pace the frame timer actually keeps: one iteration is one wait for the
// frame event, so the time per iteration is the frame period as the main loop
// sees it (16 ms in play, shorter periods for replay fast-forward).
#include <benchmark/benchmark.h>

#include "engine/FrameTimer.h"
#include "platform/Event.h"

static void BM_FramePace(benchmark::State& state) {
  FrameTimer timer(static_cast<int>(state.range(0)));
  platform::EventHandle event = platform::CreateEvent(false, false);
  RegisterFrameEvent(&event);
  platform::WaitForEvent(event, platform::kInfinite);  // start on a frame boundary
  for (auto _ : state) platform::WaitForEvent(event, platform::kInfinite);
  platform::EventHandle closing = event;
  ClearFrameEvent(&event);
  platform::CloseEvent(closing);
}
BENCHMARK(BM_FramePace)
    ->Arg(16)
    ->Arg(8)
    ->Arg(1)
    ->Iterations(125)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
