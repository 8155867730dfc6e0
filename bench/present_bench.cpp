// Frames shown in the game's window, as the frame loop shows them: a battle
// frame of the default data set drawn (as battle_frame_bench draws it) and
// presented, under the display in DISPLAY. Without a graphics processor, as
// under Xvfb:
//   Xvfb :77 -screen 0 2560x1440x24 &  DISPLAY=:77 build/bench/present_bench
//   present/window  the 640 by 480 window
//   present/full    full screen: the window over the whole desktop
// The counter `scaler` is 1 when frames go through our own scaler into the
// window's surface, 0 when SDL's renderer shows them. The end of the run
// prints each case's median and best frame against the 16.7 ms of a frame
// at 60 frames a second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchBattle.h"
#include "bench/BenchSummary.h"
#include "engine/graphics/DGraphics.h"
#include "platform/GraphicsPresenter.h"
#include "platform/Platform.h"
#include "platform/Window.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

intptr_t Procedure(platform::WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  return platform::DefWindowProc(window, message, wParam, lParam);
}

void PumpMessages() {
  platform::Message message;
  while (platform::PeekMessage(&message)) {
    if (!platform::GetMessage(&message)) return;
    platform::DispatchMessage(&message);
  }
}

platform::WindowHandle g_window = nullptr;
bench::Battle* g_battle = nullptr;

void Present(benchmark::State& state, bool fullScreen) {
  bench::Battle& battle = *g_battle;
  if (!battle.Ok()) {
    state.SkipWithError("the match could not be set up");
    return;
  }
  if (IsWindowed() == fullScreen) ChangeScreenMode();
  // A few frames for the window to take its new size.
  for (int i = 0; i < 10; ++i) {
    PumpMessages();
    battle.Scene().Render();
    PresentFrame();
  }
  battle.TopUp();
  g_presentFrame = 1;
  for (auto _ : state) {
    PumpMessages();
    battle.Scene().Render();
    PresentFrame();
  }
  const platform::Presenter* presenter = platform::PresenterOf(g_window);
  int width = 0, height = 0;
  if (presenter) presenter->OutputSize(&width, &height);
  state.counters["scaler"] = presenter && presenter->ScalesInSoftware() ? 1 : 0;
  state.counters["width"] = width;
  state.counters["height"] = height;
}

void PresentWindow(benchmark::State& state) { Present(state, false); }
void PresentFull(benchmark::State& state) { Present(state, true); }

BENCHMARK(PresentWindow)
    ->Name("present/window")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", bench::Min);
BENCHMARK(PresentFull)->Name("present/full")->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", bench::Min);

// Each case's frame against a frame at 60 frames a second.
void PrintFrames(const bench::SummaryReporter& summary) {
  std::printf("\n%-24s %12s %12s %16s %12s\n", "case", "median (ms)", "best (ms)", "frames a second", "60 a second");
  for (const std::string& name : summary.Names()) {
    double median = 0, best = 0;
    summary.Times(name, &median, &best);
    std::printf("%-24s %12.2f %12.2f %16.1f %12s\n", name.c_str(), median, best, 1000.0 / median,
                median < kFrameMs ? "yes" : "NO");
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (platform::Startup(platform::StartupMode::Auto) != platform::Backend::Sdl) {
    std::fprintf(stderr, "present_bench: no display (run it under X, or Xvfb)\n");
    return 2;
  }
  platform::RegisterWindowClass("present_bench", Procedure);
  g_window = platform::CreateMainWindow("present_bench", "present_bench", 640, 480);
  if (!g_window) return 2;
  platform::ShowWindow(g_window);
  int status = 0;
  {
    auto battle = std::make_unique<bench::Battle>(g_window);
    g_battle = battle.get();
    bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintFrames(reporter);
    if (IsWindowed() == false) ChangeScreenMode();
    g_battle = nullptr;
  }
  benchmark::Shutdown();
  platform::DestroyWindow(g_window);
  platform::Shutdown();
  return status;
}
