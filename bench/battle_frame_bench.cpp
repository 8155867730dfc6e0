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

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchBattle.h"
#include "bench/BenchKernels.h"
#include "bench/BenchSummary.h"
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

BENCHMARK(FrameDraw)->Name("frame/draw")->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::Min);
BENCHMARK(FrameLogic)->Name("frame/logic")->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::Min);
BENCHMARK(FrameLogicCrowd)
    ->Name("frame/logic_crowd")
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::Min);

// Each part's time per frame against its target and the frame's budget.
void PrintBudget(const bench::SummaryReporter& summary) {
  std::printf("\n%-18s %12s %12s %10s %14s\n", "part", "median (ms)", "best (ms)", "target", "frame budget");
  const std::pair<const char*, double> parts[] = {{"frame/draw", 0.35}, {"frame/logic", 0.2}, {"frame/logic_crowd", 1.0}};
  for (const auto& [part, target] : parts) {
    double median = 0, best = 0;
    if (!summary.Times(part, &median, &best)) continue;
    std::printf("%-18s %12.3f %12.3f %8.2f ms %11.1f ms  (%.1f %% of it)\n", part, median, best, target, kFrameBudgetMs,
                100.0 * median / kFrameBudgetMs);
  }
}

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
  bench::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintBudget(reporter);
  benchmark::Shutdown();
  g_battle = nullptr;
  battle.reset();
  platform::Shutdown();
  return 0;
}
