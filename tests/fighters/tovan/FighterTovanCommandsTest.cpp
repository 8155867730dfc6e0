#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TovanDuel.h"
#include "battle/replay/ReplayRecorder.h"

namespace {

using namespace tovantest;

// How a scripted run starts: on the ground or falling from a jump, this far
// from the opponent, with this much spirit and these card conditions.
struct Start {
  bool air = false;
  float apart = 320.0f;
  int16_t spirit = 1000;
  float skillGauge = 0.0f;
  int16_t cardTimer = 0;
};

struct Scripted {
  std::string name;
  Start start;
  std::vector<uint8_t> script;
  uint8_t command;                  // recognised in the script's last frame
  std::vector<int16_t> actions;     // from that frame on
  std::map<int16_t, int> spawned;   // projectiles by action
  int16_t spirit;                   // spent
  int draws;                        // synced random numbers
};

void Prepare(Duel& duel, const Start& start) {
  Tovan& f = duel.p1;
  f.spirit = start.spirit;
  duel.lowestSpirit = start.spirit;
  f.skillGauge = start.skillGauge;
  f.cardTimer = start.cardTimer;
  if (start.air) StartFalling(f);
}

// Every command of the recogniser and every button of the move rules, from a
// standing start (or a fall), against an opponent that stands still.
const std::vector<Scripted>& ScriptedRuns() {
  static const std::vector<Scripted> runs = {
      {"236A", {}, {D, D | F, F, F | A}, 10, {604, 0}, {{800, 2}}, 100, 0},
      {"236B", {}, {D, D | F, F, F | Bt}, 11, {605, 0}, {{800, 6}}, 250, 0},
      {"214A", {}, {D, D | B, B, B | A}, 20, {600, 0}, {{801, 4}}, 250, 0},
      {"214B", {}, {D, D | B, B, B | Bt}, 21, {601, 0}, {{802, 4}}, 250, 0},
      {"623A", {}, {F, D, D | F, D | F | A}, 30, {506, 0}, {{813, 1}}, 0, 0},
      {"623B", {}, {F, D, D | F, D | F | Bt}, 31, {507, 0}, {{813, 1}}, 0, 0},
      // 32 has no rule; without spirit C starts nothing, with it the C press
      // still makes the volley.
      {"623C without spirit", {.spirit = 0}, {F, D, D | F, C}, 32, {3, 0}, {}, 0, 0},
      {"623C", {}, {F, D, D | F, C}, 32, {400, 0}, {{811, 5}}, 100, 0},
      {"421A", {}, {B, D, D | B, D | B | A}, 40, {500, 0}, {}, 0, 0},
      {"421B", {}, {B, D, D | B, D | B | Bt}, 41, {501, 0}, {}, 0, 0},
      {"2N2A", {}, {D, N, D, D | A}, 100, {310, 0}, {}, 0, 0},
      {"2N2B", {}, {D, N, D, D | Bt}, 101, {309, 2, 3, 0}, {}, 0, 0},
      {"2N2C", {}, {D, N, D, D | C}, 102, {594, 0}, {}, 0, 0},
      {"2N2D", {.skillGauge = 200.0f}, {D, N, D, D | Dt}, 103, {795, 0}, {{997, 1}}, 0, 0},
      {"236D", {.skillGauge = 200.0f, .cardTimer = 500}, {D, D | F, F, F | Dt}, 13, {700, 0},
       {{950, 1}, {807, 3}, {809, 3}, {810, 2}}, 500, 0},
      {"NRNR", {}, {N, F, N, F}, 1, {200, 207, 0}, {}, 0, 0},
      {"NLNL", {}, {N, B, N, B}, 2, {201, 0}, {}, 0, 0},
      {"N28", {}, {N, D, U}, 3, {204, 10, 0}, {}, 0, 0},
      {"N27", {}, {N, D, U | B}, 4, {206, 10, 0}, {}, 0, 0},
      {"N29", {}, {N, D, U | F}, 5, {205, 10, 0}, {}, 0, 0},
      {"A", {}, {A}, 0, {300, 0}, {}, 0, 0},
      {"B", {}, {Bt}, 0, {301, 0}, {}, 0, 0},
      {"6A", {}, {F | A}, 0, {308, 0}, {}, 0, 0},
      {"6B", {}, {F | Bt}, 0, {307, 0}, {}, 0, 0},
      {"6C", {}, {F | C}, 0, {401, 0}, {{811, 5}}, 100, 0},
      {"2A", {}, {D | A}, 0, {303, 2, 3, 0}, {}, 0, 0},
      {"2B", {}, {D | Bt}, 0, {304, 0}, {}, 0, 0},
      {"2C", {}, {D | C}, 0, {402, 2, 3, 0}, {{824, 1}}, 250, 0},
      {"A from afar", {.apart = 500.0f}, {A}, 0, {406, 0}, {{827, 2}}, 40, 2},
      {"6A from afar", {.apart = 500.0f}, {F | A}, 0, {407, 0}, {{827, 2}}, 40, 2},
      {"B from afar", {.apart = 500.0f}, {Bt}, 0, {412, 0}, {{834, 2}}, 50, 2},
      {"2A from afar", {.apart = 500.0f}, {D | A}, 0, {408, 2, 3, 0}, {{826, 1}}, 250, 0},
      {"2B from afar", {.apart = 400.0f}, {D | Bt}, 0, {414, 2, 3, 0}, {{825, 1}}, 250, 0},
      {"D forward", {}, {F | Dt}, 0, {200, 207, 0}, {}, 0, 0},
      {"air A", {.air = true}, {A}, 0, {305, 9, 10, 0}, {{808, 1}}, 0, 0},
      {"air B", {.air = true}, {Bt}, 0, {306, 9, 10, 0}, {}, 0, 0},
      {"air C", {.air = true}, {C}, 0, {404, 9, 10, 0}, {{811, 5}}, 100, 0},
      {"air 2C", {.air = true}, {D | C}, 0, {405, 9, 10, 0}, {{811, 5}}, 100, 0},
      {"air A from afar", {.air = true, .apart = 500.0f}, {A}, 0, {410, 9, 10, 0}, {{827, 2}}, 40, 2},
      {"air 2A from afar", {.air = true, .apart = 400.0f}, {D | A}, 0, {411, 9, 10, 0}, {{827, 2}}, 40, 2},
      {"air B from afar", {.air = true, .apart = 400.0f}, {Bt}, 0, {416, 9, 10, 0}, {{834, 2}}, 60, 2},
      {"air 236A", {.air = true}, {D, D | F, F, F | A}, 10, {606, 9, 10, 0}, {{800, 2}}, 100, 0},
      {"air 236B", {.air = true}, {D, D | F, F, F | Bt}, 11, {607, 9, 10, 0}, {{800, 6}}, 250, 0},
      {"air 214A", {.air = true}, {D, D | B, B, B | A}, 20, {602, 9, 10, 0}, {{801, 4}}, 250, 0},
      {"air 214B", {.air = true}, {D, D | B, B, B | Bt}, 21, {603, 9, 10, 0}, {{802, 4}}, 250, 0},
      {"air 421A", {.air = true}, {B, D, D | B, D | B | A}, 40, {503, 0}, {}, 0, 0},
      {"air 421B", {.air = true}, {B, D, D | B, D | B | Bt}, 41, {504, 0}, {}, 0, 0},
      {"air NRNR", {.air = true}, {N, F, N, F}, 1, {202, 10, 0}, {}, 0, 0},
      {"air NLNL", {.air = true}, {N, B, N, B}, 2, {203, 10, 0}, {}, 0, 0},
  };
  return runs;
}

TEST(FighterTovanCommands, ScriptedRunsFromAStandingStart) {
  for (const Scripted& run : ScriptedRuns()) {
    SCOPED_TRACE(run.name);
    Duel duel(run.start.apart);
    Prepare(duel, run.start);
    std::vector<uint8_t> script = run.script;
    // The command is read in the frame that completes it.
    const uint8_t last = script.back();
    script.pop_back();
    for (uint8_t input : script) duel.Frame(input);
    duel.Frame(last);
    EXPECT_EQ(duel.p1.command, run.command);
    const int16_t firstAction = duel.p1.action;
    duel.Play({}, 240);
    std::vector<int16_t> actions = {firstAction};
    for (int16_t a : duel.actions)
      if (a != actions.back()) actions.push_back(a);
    EXPECT_EQ(actions, run.actions);
    EXPECT_EQ(duel.p1.SpawnCounts(), run.spawned);
    EXPECT_EQ(run.start.spirit - duel.lowestSpirit, run.spirit);
    EXPECT_EQ(duel.Draws(), run.draws);
  }
}

TEST(FighterTovanCommands, ShotsHeldToTheEnd) {
  struct Case {
    const char* name;
    bool air;
    uint8_t button;
    float apart;
    int16_t action;
    int16_t shot;
    int shots;
    int16_t spirit;
    int draws;
  };
  // Each extra pass fires at the frame it goes back from and again at the
  // frame after the one it goes back to: A shots two and four extra passes,
  // B shots two and three, C volleys one and two.
  const Case cases[] = {
      {"406", false, A, 500.0f, 406, 827, 10, 10 * 20, 10},
      {"410", true, A, 500.0f, 410, 827, 10, 10 * 20, 10},
      {"412", false, Bt, 500.0f, 412, 834, 8, 30 + 20 + 3 * (30 + 20), 8},
      {"416", true, Bt, 400.0f, 416, 834, 8, 30 + 30 + 3 * (20 + 30), 8},
      {"400", false, C, 320.0f, 400, 811, 15, 100 + 25 + 25, 0},
      {"404", true, C, 320.0f, 404, 811, 15, 100 + 25 + 25, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel(c.apart);
    Prepare(duel, {.air = c.air});
    for (int i = 0; i < 120; ++i) duel.Frame(c.button);
    EXPECT_EQ(duel.p1.Spawned(c.shot), c.shots);
    EXPECT_EQ(duel.Draws(), c.draws);
    EXPECT_EQ(1000 - duel.lowestSpirit, c.spirit);
  }
}

TEST(FighterTovanCommands, VolleysFanOutFromTheirFrame) {
  Duel duel;
  const std::vector<uint8_t> script = {D, D | F, F, F | A};
  for (uint8_t input : script) duel.Frame(input);
  ASSERT_EQ(duel.p1.action, 604);
  // The volley comes in the first update spent in frame 6, before the step.
  for (int i = 0; i < 100 && duel.p1.Spawned(800) == 0; ++i) {
    const bool atFrame6 = duel.p1.frameIndex == 6 && duel.p1.tick == 0;
    duel.Frame();
    EXPECT_EQ(duel.p1.Spawned(800) != 0, atFrame6);
  }
  EXPECT_EQ(duel.p1.ParametersA(800), (std::vector<float>{30.0f, -30.0f}));
  EXPECT_EQ(duel.p1.spirit, 900);

  // 605 on the ground reaches 70 degrees, 607 in the air only 60.
  Duel air;
  Prepare(air, {.air = true});
  for (uint8_t input : {D, static_cast<uint8_t>(D | F), F, static_cast<uint8_t>(F | Bt)}) air.Frame(input);
  air.Play({}, 40);
  EXPECT_EQ(air.p1.ParametersA(800), (std::vector<float>{20.0f, 40.0f, 60.0f, -20.0f, -40.0f, -60.0f}));
}

// The recogniser takes the first row that matches in its own order.
TEST(FighterTovanCommands, RecogniserOrder) {
  struct Case {
    const char* name;
    std::vector<uint8_t> history;
    uint8_t command;
  };
  const Case cases[] = {
      {"421B before 421A", {B, D, D | B, A, Bt}, 41},
      {"421B before 236B", {D, D | F, F, B, D, D | B, Bt}, 41},
      {"623C keeps 2N2C out", {D, N, D, F, D, D | F, C}, 32},
      {"2N2C", {D, N, D, C}, 102},
      {"a dash tap", {N, F, N, F}, 1},
      {"high jump back", {N, D | B, U | B}, 4},
      {"nothing", {F, F, A}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    for (uint8_t input : c.history) {
      g_replayRecorder.PushInput(input);
      duel.p1.ReadInput();
    }
    EXPECT_EQ(duel.p1.command, c.command);
  }
}

// The story computer's card codes, which only its generator writes.
TEST(FighterTovanCommands, StoryCardCodes) {
  struct Case {
    uint8_t code;
    bool air;
    int16_t action;  // 0: nothing starts
  };
  const Case cases[] = {{230, false, 761}, {220, false, 751}, {210, false, 741}, {200, false, 731},
                        {200, true, 731},  {205, false, 735}, {206, false, 736}, {207, false, 720},
                        {207, true, 722},  {208, true, 723},  {208, false, 0},   {210, true, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.code} << (c.air ? " in the air" : ""));
    Duel duel;
    Prepare(duel, {.air = c.air});
    duel.p1.command = c.code;
    duel.p1.SelectMove();
    EXPECT_EQ(duel.p1.action, c.action);
  }
}

}  // namespace
