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

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchBattle.h"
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

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(PresentWindow)->Name("present/window")->Unit(benchmark::kMillisecond)->UseRealTime()
    ->ComputeStatistics("min", Min);
BENCHMARK(PresentFull)->Name("present/full")->Unit(benchmark::kMillisecond)->UseRealTime()
    ->ComputeStatistics("min", Min);

// Each case's time per frame (median and best of the repetitions, or the one
// run), printed against a frame at 60 frames a second.
class FrameReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Iteration && run.repetitions <= 1) {
        median_[name] = best_[name] = run.GetAdjustedRealTime();
      } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        median_[name] = run.GetAdjustedRealTime();
      } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
        best_[name] = run.GetAdjustedRealTime();
      }
    }
  }
  void Print() const {
    std::printf("\n%-16s %12s %12s %14s %12s\n", "case", "median (ms)", "best (ms)", "frames a second", "60 a second");
    for (const auto& [name, median] : median_) {
      const double best = best_.count(name) ? best_.at(name) : median;
      std::printf("%-16s %12.2f %12.2f %14.1f %12s\n", name.c_str(), median, best, 1000.0 / median,
                  median < kFrameMs ? "yes" : "NO");
    }
  }

 private:
  std::map<std::string, double> median_;
  std::map<std::string, double> best_;
};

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
    FrameReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Print();
    if (IsWindowed() == false) ChangeScreenMode();
    g_battle = nullptr;
  }
  benchmark::Shutdown();
  platform::DestroyWindow(g_window);
  platform::Shutdown();
  return status;
}
