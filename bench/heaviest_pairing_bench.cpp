// The heaviest pairing of the cast, headless on one core: the one whose
// computer match keeps the most objects live (the cast test records each
// pairing's peak as a property; lotrin against gaddo, whose debris fills
// the stage, on the stage and at the difficulty the cast test gives them),
// both computers fighting on their own with their life held, so that the
// fight goes on for as long as it is measured.
//   pairing/frame  one whole battle frame: input, both computers, fighters,
//                  projectiles, hits, effects, the stage and the drawing of
//                  every pixel through the rasteriser.
// The end of the run prints the median and best of five runs next to the
// 0.35 ms target and the 16.7 ms of a frame. --pairing=P1,P2,STAGE,DIFFICULTY measures another.
#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchBattle.h"
#include "bench/BenchSummary.h"
#include "platform/Platform.h"

namespace {

using bench::Battle;

constexpr double kTargetMs = 0.35;
constexpr double kFrameBudgetMs = 16.7;

Battle* g_battle = nullptr;

size_t LiveObjects() { return g_effectManager.layers.Count() + Battle::ProjectileCount(); }

void PairingFrame(benchmark::State& state) {
  Battle& battle = *g_battle;
  if (!battle.Ok()) {
    state.SkipWithError("the match could not be set up");
    return;
  }
  g_presentFrame = 1;
  size_t most = 0, total = 0;
  for (auto _ : state) {
    battle.Frame();
    state.PauseTiming();
    const size_t live = LiveObjects();
    most = std::max(most, live);
    total += live;
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(total) / static_cast<double>(state.iterations());
  state.counters["most_objects"] = static_cast<double>(most);
}

// A whole match's worth of frames a run, so that the load swings as in play;
// five runs, the fight going on from one to the next, for a median and a
// best.
BENCHMARK(PairingFrame)
    ->Name("pairing/frame")
    ->Iterations(3000)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::Min);

// "--pairing=P1,P2,STAGE,DIFFICULTY", taken out of the arguments; false when
// it is there but malformed.
bool TakePairing(int* argc, char** argv, bench::Pairing* pairing) {
  constexpr const char* kFlag = "--pairing=";
  for (int i = 1; i < *argc; ++i) {
    if (std::strncmp(argv[i], kFlag, std::strlen(kFlag)) != 0) continue;
    unsigned p1 = 0, p2 = 0, stage = 0, difficulty = 0;
    if (std::sscanf(argv[i] + std::strlen(kFlag), "%u,%u,%u,%u", &p1, &p2, &stage, &difficulty) != 4 ||
        p1 >= kCharacterCount || p2 >= kCharacterCount || stage > 255 || difficulty > DIFFICULTY_EXTREME) {
      std::fprintf(stderr, "--pairing=P1,P2,STAGE,DIFFICULTY: characters 0..%d, difficulty 0..%d\n",
                   kCharacterCount - 1, DIFFICULTY_EXTREME);
      return false;
    }
    *pairing = {static_cast<uint8_t>(p1), static_cast<uint8_t>(p2), static_cast<uint8_t>(stage),
                static_cast<uint8_t>(difficulty), true};
    std::copy(argv + i + 1, argv + *argc, argv + i);
    --*argc;
    return true;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  platform::SetTestMode(true);
  platform::Startup(platform::StartupMode::Headless);
  // Lotrin (10) against gaddo (9) on stage 7 at the hardest difficulty.
  bench::Pairing pairing{
      .player1 = 10, .player2 = 9, .stage = 7, .difficulty = DIFFICULTY_EXTREME, .computersPlay = true};
  if (!TakePairing(&argc, argv, &pairing)) return 1;
  benchmark::Initialize(&argc, argv);
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  sched_setaffinity(0, sizeof(one), &one);
  auto battle = std::make_unique<Battle>(nullptr, nullptr, pairing);
  g_battle = battle.get();
  bench::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double median = 0, best = 0;
  // The case's name carries its iterations and repetitions.
  const std::vector<std::string> names = reporter.Names();
  const auto frame = std::find_if(names.begin(), names.end(),
                                  [](const std::string& name) { return name.rfind("pairing/frame", 0) == 0; });
  if (frame != names.end() && reporter.Times(*frame, &median, &best))
    std::printf("\n%-14s %12.3f ms median %10.3f ms best   target %.2f ms   frame %.1f ms (%.1f %% of it)\n",
                "pairing/frame", median, best, kTargetMs, kFrameBudgetMs, 100.0 * median / kFrameBudgetMs);
  benchmark::Shutdown();
  g_battle = nullptr;
  battle.reset();
  platform::Shutdown();
  return 0;
}
