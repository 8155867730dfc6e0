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
//                most of them within reach of the other side's.
// The end of the run prints both next to the 16.7 ms of a frame.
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

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/ProjectileManager.h"
#include "battle/objects/EffectManager.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/MatchSetUp.h"
#include "data/DefaultData.h"
#include "engine/GameState.h"
#include "engine/Trig.h"
#include "engine/data/Archive.h"
#include "engine/graphics/DGraphics.h"
#include "engine/input/DInput.h"
#include "engine/sound/DSound.h"
#include "frontend/SystemData.h"
#include "platform/Faults.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/raster/Kernels.h"

namespace {

constexpr size_t kEffects = 100;
constexpr size_t kProjectiles = 100;
constexpr size_t kCrowd = 2000;
constexpr int kLayeredStage = 2;
constexpr double kFrameBudgetMs = 16.7;

// Effects that the default set animates, hit sparks to floor rings, and
// tovan's shots; each spawn takes the next, spread over the stage.
constexpr int16_t kEffectIds[] = {1, 2, 3, 5, 14, 50, 56, 60, 63, 101, 117, 126, 131, 141};
constexpr int16_t kShotActions[] = {800, 801, 805, 808, 824, 834};

// The game as its start-up leaves it, headless, over the default data set
// written into a folder of its own; then a match of the computer against
// itself, set up as the loading scene does.
class Battle {
 public:
  Battle() {
    char pattern[] = "/tmp/velmora-bench-XXXXXX";
    folder_ = ::mkdtemp(pattern) ? pattern : "";
    platform::SetGameFolder(folder_);
    BuildDefaultData(folder_);
    InstallSystemDataHooks();
    InitTrigTable();
    archives_.emplace();
    MountGameArchives();
    systemData_.emplace();
    DirectGraphicsInit(nullptr, 640, 480, true, false, false);
    DirectInputInit(nullptr, nullptr);
    DirectSoundInit(nullptr);
    KeyboardInit();
    SystemDataInit();
    platform::SeedRand(1);

    g_gameMode = MODE_DEMO;
    g_replayState = REPLAY_OFF;
    g_selectedCharacter[0] = g_selectedCharacter[1] = 0;
    g_palette[0] = 0;
    g_palette[1] = 1;
    g_stageId = kLayeredStage;
    g_fullBackgrounds = 1;
    g_fullFrameRate = 1;
    g_showJuggleMeter = 1;
    ok_ = LoadCharacter() && LoadStage();
    if (!ok_) return;
    scene_ = std::make_unique<BattleScene>();
    // Through the round's opening into the fight, then a while of it.
    for (int frame = 0; frame < 2000 && scene_->phase != BATTLE_PHASE_FIGHT; ++frame) Frame();
    for (int frame = 0; frame < 240; ++frame) Frame();
    ok_ = scene_->phase == BATTLE_PHASE_FIGHT;
    // Both in a move: a special and a normal attack, a few frames in.
    g_player1->SetAction(500);
    g_player2->SetAction(303);
    for (int frame = 0; frame < 4; ++frame) Frame();
    for (int hits = 2; hits <= 5; ++hits) scene_->comboDisplays[0]->RegisterHit(static_cast<int16_t>(hits), 1340, 720);
    TopUp();
  }

  ~Battle() {
    scene_.reset();
    systemData_.reset();
    archives_.reset();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

  bool Ok() const { return ok_; }
  BattleScene& Scene() { return *scene_; }

  // One whole frame of the scene; the demo's clock and the fighters' health
  // are held so that the fight goes on for as long as it is measured.
  void Frame() {
    scene_->idleCounter = 0;
    for (Fighter* fighter : {g_player1, g_player2}) {
      fighter->health = Fighter::kFullHealth;
      fighter->recoverableHealth = Fighter::kFullHealth;
    }
    scene_->Update();
  }

  // Effects and projectiles back to their numbers, spread over the stage
  // around the fighters; the projectiles of both sides in turn.
  void TopUp(size_t projectiles = kProjectiles) {
    while (g_effectManager.layers.Count() < kEffects) {
      const int16_t id = kEffectIds[next_ % std::size(kEffectIds)];
      g_effectManager.Spawn(id, Spread(), 40.0f + static_cast<float>(next_ % 7) * 30.0f, next_ % 2 ? 1 : -1,
                            static_cast<int8_t>(next_ % 2), 0, 0);
      ++next_;
    }
    while (ProjectileCount() < projectiles) {
      Fighter* owner = next_ % 2 ? g_player1 : g_player2;
      const int16_t action = kShotActions[next_ % std::size(kShotActions)];
      owner->SpawnProjectile(action, Spread(), 30.0f + static_cast<float>(next_ % 5) * 40.0f, owner->facing,
                             static_cast<int8_t>(next_ % 3));
      ++next_;
    }
  }

  static size_t ProjectileCount() {
    return g_player1->projectiles->layers.Count() + g_player2->projectiles->layers.Count();
  }

 private:
  // Stage x within the view around the fighters.
  float Spread() const {
    const float middle = (g_player1->x + g_player2->x) * 0.5f;
    return middle - 300.0f + static_cast<float>(next_ * 37 % 600);
  }

  std::string folder_;
  DGraphics graphics_;
  DInput input_;
  DSound sound_;
  std::optional<ArchiveRegistry> archives_;
  std::optional<SystemData> systemData_;
  std::unique_ptr<BattleScene> scene_;
  size_t next_ = 0;
  bool ok_ = false;
};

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
  benchmark::Initialize(&argc, argv);
  // One core, the one the frame loop would have.
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  sched_setaffinity(0, sizeof(one), &one);
  if (getenv("KSET")) platform::raster::UseKernels(static_cast<platform::raster::KernelSet>(atoi(getenv("KSET"))));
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
