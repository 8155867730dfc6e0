// One battle frame of the default data set, headless on one core: two tovan
// fighters of the computer in the middle of their moves on a layered stage
// (stage 2, with its spinning sprites), 100 effects and 100 projectiles
// live, the whole HUD with a combo panel and the juggle meter.
//   frame/draw   BattleScene::Render: the world under the zoom, the HUD, the
//                frame counter, every pixel through the rasteriser.
//   frame/logic  the rest of a battle frame: input, fighters and their
//                computer, projectiles, hits, pushing apart, effects and the
//                stage, with drawing refused so that only the logic runs.
//   frame/logic_crowd  the same with 2,000 projectiles live (1,000 a side),
//                spread over the stage around the fighters as the 100 are.
// The end of the run prints each part's median and best next to its target
// and the 16.7 ms of a frame. --kernels=baseline|avx2|avx512 draws with that
// set of span kernels instead of the widest the processor runs.
#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchBattle.h"
#include "bench/BenchKernels.h"
#include "platform/Faults.h"
#include "platform/Platform.h"

namespace {

using bench::Battle;
using bench::kCrowd;
using bench::kProjectiles;

constexpr double kFrameBudgetMs = 16.7;

// Made in main, after the platform starts and before the benchmarks run,
// and gone before the platform stops.
Battle* g_battle = nullptr;
Battle& TheBattle() { return *g_battle; }

void FrameDraw(benchmark::State& state) {
  Battle& battle = TheBattle();
  if (!battle.Ok()) {
    state.SkipWithError("the match could not be set up");
    return;
  }
  battle.TopUp();
  g_presentFrame = 1;
  for (auto _ : state) battle.Scene().Render();
  state.counters["objects"] =
      static_cast<double>(g_effectManager.layers.Count() + Battle::ProjectileCount());
}

void RunLogic(benchmark::State& state, size_t projectiles) {
  Battle& battle = TheBattle();
  if (!battle.Ok()) {
    state.SkipWithError("the match could not be set up");
    return;
  }
  battle.TopUp(projectiles);
  // Render stops at its BeginFrame: what is left of Update is the logic.
  platform::InjectFault("BeginScene", -1);
  int64_t fighting = 0;
  for (auto _ : state) {
    battle.Frame();
    state.PauseTiming();
    fighting += battle.Scene().phase == BATTLE_PHASE_FIGHT;
    battle.TopUp(projectiles);
    state.ResumeTiming();
  }
  platform::ClearFaults();
  state.counters["objects"] =
      static_cast<double>(g_effectManager.layers.Count() + Battle::ProjectileCount());
  // The share of the measured frames that were frames of the fight.
  state.counters["fight"] = static_cast<double>(fighting) / static_cast<double>(state.iterations());
}

void FrameLogic(benchmark::State& state) { RunLogic(state, kProjectiles); }
void FrameLogicCrowd(benchmark::State& state) { RunLogic(state, kCrowd); }

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(FrameDraw)->Name("frame/draw")->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);
BENCHMARK(FrameLogic)->Name("frame/logic")->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);
BENCHMARK(FrameLogicCrowd)->Name("frame/logic_crowd")->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

// Remembers each part's time per frame (the median and the best of the
// repetitions, or the one run) to print them against the frame's budget.
class BudgetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.run_name.str();
      const double ms = run.GetAdjustedRealTime();  // in the run's unit, milliseconds
      if (run.run_type == Run::RT_Iteration && run.repetitions <= 1) {
        median_[name] = best_[name] = ms;
      } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        median_[name] = ms;
      } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
        best_[name] = ms;
      }
    }
  }
  void PrintBudget() const {
    std::printf("\n%-18s %12s %12s %10s %14s\n", "part", "median (ms)", "best (ms)", "target", "frame budget");
    const std::pair<const char*, double> parts[] = {
        {"frame/draw", 1.0}, {"frame/logic", 0.2}, {"frame/logic_crowd", 1.0}};
    for (const auto& [part, target] : parts) {
      auto median = median_.find(part);
      auto best = best_.find(part);
      if (median == median_.end() || best == best_.end()) continue;
      std::printf("%-18s %12.3f %12.3f %8.1f ms %11.1f ms  (%.1f %% of it)\n", part, median->second, best->second,
                  target, kFrameBudgetMs, 100.0 * median->second / kFrameBudgetMs);
    }
  }

 private:
  std::map<std::string, double> median_;
  std::map<std::string, double> best_;
};

}  // namespace

int main(int argc, char** argv) {
  platform::SetTestMode(true);
  platform::Startup(platform::StartupMode::Headless);
  if (!bench::ChooseKernels(&argc, argv)) return 1;
  benchmark::Initialize(&argc, argv);
  // One core, the one the frame loop would have.
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  sched_setaffinity(0, sizeof(one), &one);
  auto battle = std::make_unique<Battle>();
  g_battle = battle.get();
  BudgetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintBudget();
  benchmark::Shutdown();
  g_battle = nullptr;
  battle.reset();
  platform::Shutdown();
  return 0;
}
