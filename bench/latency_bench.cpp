// Input latency: from a key press's time stamp to the end of the present of
// the first frame that shows what it did, as the game runs headless with its
// frame timer: the main loop waits for the timer's frame event and runs the
// battle's frame (input poll, logic, drawing, present), as WinMain's loop
// does. Player 1 stands in a two-player battle of the default data set; each
// iteration presses its A key at a random moment of a frame (the key goes
// down then, as a key event would arrive) and runs frames until player 1's
// action is the attack the key starts. The iteration's time is that latency.
// The end of the run prints the median and the worst, in milliseconds and in
// frames of the timer's period.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "bench/BenchBattle.h"
#include "engine/FrameTimer.h"
#include "engine/input/Controller.h"
#include "platform/Event.h"
#include "platform/Input.h"
#include "platform/Platform.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPeriodMs = 16;
constexpr uint8_t kKeyA = 0x2C;  // the key in the Z position
constexpr int16_t kFirstAttack = 300;

bench::Battle* g_battle = nullptr;
platform::EventHandle g_frameEvent = nullptr;
std::vector<double> g_latencies;  // milliseconds

// One pass of the main loop: wait for the frame, run it; when it ended.
Clock::time_point NextFrame() {
  platform::WaitForEvent(g_frameEvent, platform::kInfinite);
  g_battle->Frame();
  return Clock::now();
}

bool Standing() {
  return g_battle->Scene().phase == BATTLE_PHASE_FIGHT && g_player1->action < kFirstAttack;
}

void Latency(benchmark::State& state) {
  bench::Battle& battle = *g_battle;
  if (!battle.Ok()) {
    state.SkipWithError("the match could not be set up");
    return;
  }
  uint32_t random = 12345;
  for (auto _ : state) {
    // Key up, and player 1 back on its feet for a few frames.
    platform::TestSetKey(kKeyA, false);
    for (int standing = 0; standing < 4;) {
      NextFrame();
      standing = Standing() ? standing + 1 : 0;
    }
    // The press comes at a random moment of the next frame's period.
    platform::WaitForEvent(g_frameEvent, platform::kInfinite);
    const Clock::time_point frameStart = Clock::now();
    battle.Frame();
    random = random * 1664525u + 1013904223u;
    const auto offset = std::chrono::microseconds((random >> 8) % (kPeriodMs * 1000));
    std::this_thread::sleep_until(frameStart + offset);
    platform::TestSetKey(kKeyA, true);
    const Clock::time_point pressed = Clock::now();
    Clock::time_point shown;
    for (int frames = 0; frames < 30; ++frames) {
      shown = NextFrame();
      if (g_player1->action >= kFirstAttack) break;
    }
    const double ms = std::chrono::duration<double, std::milli>(shown - pressed).count();
    g_latencies.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
  }
  platform::TestSetKey(kKeyA, false);
}

BENCHMARK(Latency)->Name("input/latency")->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  platform::SetTestMode(true);
  platform::Startup(platform::StartupMode::Headless);
  benchmark::Initialize(&argc, argv);
  ControllerAssignment keys;
  keys.device = -1;
  keys.codeA = kKeyA;
  {
    auto battle = std::make_unique<bench::Battle>(nullptr, &keys);
    g_battle = battle.get();
    FrameTimer timer(kPeriodMs);
    g_frameEvent = platform::CreateEvent(false, false);
    RegisterFrameEvent(&g_frameEvent);
    benchmark::RunSpecifiedBenchmarks();
    platform::EventHandle event = g_frameEvent;
    ClearFrameEvent(&g_frameEvent);
    platform::CloseEvent(event);
    g_battle = nullptr;
  }
  if (!g_latencies.empty()) {
    std::sort(g_latencies.begin(), g_latencies.end());
    const double median = g_latencies[g_latencies.size() / 2];
    const double worst = g_latencies.back();
    std::printf("\n%zu presses: from the press to the end of the present that shows it\n", g_latencies.size());
    std::printf("  median %6.2f ms  %4.2f frames\n", median, median / kPeriodMs);
    std::printf("  worst  %6.2f ms  %4.2f frames\n", worst, worst / kPeriodMs);
  }
  benchmark::Shutdown();
  platform::Shutdown();
  return 0;
}
