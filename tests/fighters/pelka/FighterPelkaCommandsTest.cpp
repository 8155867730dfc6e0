#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PelkaDuel.h"
#include "battle/replay/ReplayRecorder.h"

namespace {

using namespace pelkatest;

// How a scripted run starts: on the ground or falling from a jump, this far
// from the opponent, with this much spirit and these card conditions.
struct Start {
  bool air = false;
  float apart = 320.0f;
  int16_t spirit = 1000;
  float skillGauge = 0.0f;
  int16_t cardTimer = 0;
  int8_t roundsLeft = 2;
  int16_t choice1 = 0;
  int16_t optionsAlive = 0;  // orbiting the fighter
};

constexpr int kSparkDraws = -1;

struct Scripted {
  std::string name;
  Start start;
  std::vector<uint8_t> script;
  uint8_t command;                 // recognised in the script's last frame
  std::vector<int16_t> actions;    // from that frame on
  std::map<int16_t, int> spawned;  // projectiles by action
  int16_t spirit;                  // spent
  int draws;                       // synced random numbers (kSparkDraws: see below)
};

// The directions the shots of `action` were given, in spawn order.
std::vector<float> Directions(const Pelka& f, int16_t action) {
  std::vector<float> directions;
  for (const Projectile* shot : f.SpawnedOf(action)) directions.push_back(shot->SpawnF(0));
  return directions;
}

void Prepare(Duel& duel, const Start& start) {
  Pelka& f = duel.p1;
  f.spirit = start.spirit;
  duel.lowestSpirit = start.spirit;
  f.skillGauge = start.skillGauge;
  f.cardTimer = start.cardTimer;
  f.roundsLeft = start.roundsLeft;
  f.selectChoice1 = start.choice1;
  f.optionsAlive = start.optionsAlive;
  f.optionMode = start.optionsAlive != 0 ? 1 : 0;
  if (start.air) StartFalling(f);
}

// Every command of the recogniser and every button of the move rules, from a
// standing start (or a fall), against an opponent that stands still and is
// never hit (the duel resolves no hits).
const std::vector<Scripted>& ScriptedRuns() {
  static const std::vector<Scripted> runs = {
      // The codes no rule takes leave the button to the normal attacks.
      {"236A", {}, {D, D | F, F, F | A}, 10, {307, 0}, {}, 0, 0},
      {"236B", {}, {D, D | F, F, F | Bt}, 11, {308, 0}, {}, 0, 0},
      {"236C", {}, {D, D | F, F, F | C}, 12, {407, 0}, {{811, 1}}, 100, 0},
      {"236D without a card", {}, {D, D | F, F, F | Dt}, 13, {200, 207, 0}, {}, 0, 0},
      {"236236D", {.skillGauge = 200.0f}, {D, D | F, F, D, D | F, F, F | Dt}, 113, {200, 207, 0}, {}, 0, 0},
      {"236D with the card of choice 2", {.skillGauge = 200.0f, .cardTimer = 500, .choice1 = 2},
       {D, D | F, F, F | Dt}, 13, {705, 0}, {{834, 1}}, 500, 0},
      {"236D to four options", {.choice1 = 2, .optionsAlive = 4}, {D, D | F, F, F | Dt}, 13, {708, 0}, {}, 500, 0},
      // D with the stick still back would be the back dash's first.
      {"214D to four options", {.choice1 = 2, .optionsAlive = 4}, {D, D | B, B, Dt}, 23, {707, 0}, {}, 500, 0},
      {"214A", {}, {D, D | B, B, B | A}, 20, {524, 526, 0}, {}, 0, 0},
      {"214B", {}, {D, D | B, B, B | Bt}, 21, {525, 526, 0}, {}, 0, 0},
      {"214C", {}, {D, D | B, B, B | C}, 22, {406, 0}, {{811, 1}}, 100, 0},
      {"214D", {}, {D, D | B, B, B | Dt}, 23, {201, 0}, {}, 0, 0},
      {"623A", {}, {F, D, D | F, D | F | A}, 30, {500, 0}, {}, 0, kSparkDraws},
      {"623B", {}, {F, D, D | F, D | F | Bt}, 31, {501, 0}, {}, 0, kSparkDraws},
      {"4136A", {}, {B, D | B, D | F, F, F | A}, 50, {624, 0}, {{818, 1}}, 250, 0},
      {"4136B", {}, {B, D | B, D | F, F, F | Bt}, 51, {625, 0}, {{818, 1}}, 250, 0},
      {"2N2A", {}, {D, N, D, D | A}, 100, {310, 0}, {{805, 1}}, 0, 0},
      {"2N2B", {}, {D, N, D, D | Bt}, 101, {309, 0}, {}, 0, 0},
      {"2N2C", {}, {D, N, D, D | C}, 102, {594, 0}, {}, 0, 0},
      {"2N2D", {.skillGauge = 200.0f}, {D, N, D, D | Dt}, 103, {795, 0}, {{997, 1}}, 0, 0},
      {"NRNR", {}, {N, F, N, F}, 1, {200, 207, 0}, {}, 0, 0},
      {"NLNL", {}, {N, B, N, B}, 2, {201, 0}, {}, 0, 0},
      {"N28", {}, {N, D, U}, 3, {204, 10, 3, 0}, {}, 0, 0},
      {"N27", {}, {N, D, U | B}, 4, {206, 10, 3, 0}, {}, 0, 0},
      {"N29", {}, {N, D, U | F}, 5, {205, 10, 3, 0}, {}, 0, 0},
      {"A", {}, {A}, 0, {300, 0}, {}, 0, 0},
      {"B", {}, {Bt}, 0, {301, 0}, {}, 0, 0},
      {"C", {}, {C}, 0, {406, 0}, {{811, 1}}, 100, 0},
      {"6A", {}, {F | A}, 0, {307, 0}, {}, 0, 0},
      {"6B", {}, {F | Bt}, 0, {308, 0}, {}, 0, 0},
      {"6C", {}, {F | C}, 0, {407, 0}, {{811, 1}}, 100, 0},
      {"2A", {}, {D | A}, 0, {302, 2, 3, 0}, {}, 0, 0},
      {"2B", {}, {D | Bt}, 0, {303, 2, 3, 0}, {}, 0, 0},
      {"2C", {}, {D | C}, 0, {409, 0}, {{811, 1}}, 100, 0},
      {"D forward", {}, {F | Dt}, 0, {200, 207, 0}, {}, 0, 0},
      {"A from afar", {.apart = 330.0f}, {A}, 0, {400, 0}, {{800, 1}}, 150, 0},
      {"6A from afar", {.apart = 370.0f}, {F | A}, 0, {400, 0}, {{800, 1}}, 150, 0},
      {"6A between 320 and 360", {.apart = 340.0f}, {F | A}, 0, {307, 0}, {}, 0, 0},
      {"2A from afar", {.apart = 330.0f}, {D | A}, 0, {402, 2, 3, 0}, {{801, 1}}, 150, 0},
      {"B from afar", {.apart = 330.0f}, {Bt}, 0, {412, 0}, {{812, 1}}, 200, 0},
      {"6B from afar", {.apart = 330.0f}, {F | Bt}, 0, {413, 0}, {{812, 1}}, 200, 0},
      {"2B from afar", {.apart = 330.0f}, {D | Bt}, 0, {415, 0}, {{812, 1}}, 200, 0},
      {"air A", {.air = true}, {A}, 0, {304, 9, 10, 3, 0}, {{803, 1}, {804, 1}}, 0, 0},
      {"air B", {.air = true}, {Bt}, 0, {305, 9, 10, 3, 0}, {}, 0, 0},
      {"air C", {.air = true}, {C}, 0, {410, 9, 10, 3, 0}, {{811, 1}}, 100, 0},
      {"air 2C", {.air = true}, {D | C}, 0, {411, 9, 10, 3, 0}, {{811, 1}}, 100, 0},
      {"air C with 100 spirit", {.air = true, .spirit = 100}, {C}, 0, {9, 10, 3, 0}, {}, 0, 0},
      {"air A from afar", {.air = true, .apart = 410.0f}, {A}, 0, {404, 9, 10, 3, 0}, {{802, 1}}, 150, 0},
      {"air B from afar", {.air = true, .apart = 370.0f}, {Bt}, 0, {416, 9, 10, 3, 0}, {{812, 1}}, 200, 0},
      {"air 2B from afar", {.air = true, .apart = 370.0f}, {D | Bt}, 0, {417, 9, 10, 3, 0}, {{812, 1}}, 200, 0},
      {"air 214A", {.air = true}, {D, D | B, B, B | A}, 20, {522, 526, 0}, {}, 0, 0},
      {"air 214B", {.air = true}, {D, D | B, B, B | Bt}, 21, {523, 526, 0}, {}, 0, 0},
      {"air NRNR", {.air = true}, {N, F, N, F}, 1, {202, 9, 10, 3, 0}, {}, 0, 0},
      {"air NLNL", {.air = true}, {N, B, N, B}, 2, {203, 9, 10, 3, 0}, {}, 0, 0},
  };
  return runs;
}

TEST(FighterPelkaCommands, ScriptedRunsFromAStandingStart) {
  for (const Scripted& run : ScriptedRuns()) {
    SCOPED_TRACE(run.name);
    Duel duel(run.start.apart);
    Prepare(duel, run.start);
    // The command is read in the frame that completes it.
    for (uint8_t input : run.script) duel.Frame(input);
    EXPECT_EQ(duel.p1.command, run.command);
    const int16_t firstAction = duel.p1.action;
    duel.Play({}, 240);
    std::vector<int16_t> actions = {firstAction};
    for (int16_t a : duel.actions)
      if (a != actions.back()) actions.push_back(a);
    EXPECT_EQ(actions, run.actions);
    // The rising attacks' sparks and draws are counted on their own below.
    std::map<int16_t, int> spawned = duel.p1.SpawnCounts();
    spawned.erase(816);
    EXPECT_EQ(spawned, run.spawned);
    EXPECT_EQ(run.start.spirit - duel.lowestSpirit, run.spirit);
    if (run.draws != kSparkDraws) {
      EXPECT_EQ(duel.Draws(), run.draws);
    }
  }
}

// The rising attacks draw one synced number every update they run, and two
// more for each spark of frames 4 to 7.
TEST(FighterPelkaCommands, RisingAttackDrawsEveryUpdate) {
  for (uint8_t button : {A, Bt}) {
    SCOPED_TRACE(int{button});
    Duel duel;
    for (uint8_t input : {F, D, static_cast<uint8_t>(D | F), static_cast<uint8_t>(D | F | button)}) duel.Frame(input);
    const int16_t action = duel.p1.action;
    ASSERT_EQ(action, button == A ? 500 : 501);
    // The update of the selection frame, then one per frame up to the one
    // that ends the action.
    int updates = 1;
    for (; duel.p1.action == action && updates < 400; ++updates) duel.Frame();
    EXPECT_EQ(duel.Draws(), updates + 2 * duel.p1.Spawned(816));
    EXPECT_GT(duel.p1.Spawned(816), 0);
  }
}

TEST(FighterPelkaCommands, CShotsRepeatWhileCIsHeld) {
  struct Case {
    const char* name;
    bool air;
    uint8_t input;
    int16_t action;
    int16_t spirit;  // at the start
    int hold;        // frames C is held; 0 all along
    std::vector<float> directions;
  };
  const Case cases[] = {
      {"406 held", false, C, 406, 1000, 0, {0, 8, 16, 24, 32, 40}},
      {"407 held", false, F | C, 407, 1000, 0, {30, 38, 46, 54, 62, 70}},
      {"409 held", false, D | C, 409, 1000, 0, {45, 37, 29, 21, 13, 5}},
      {"410 held", true, C, 410, 1000, 0, {0, -8, -16, -24, -32, -40}},
      {"411 held", true, D | C, 411, 1000, 0, {-45, -37, -29, -21, -13, -5}},
      {"406 let go at once", false, C, 406, 1000, 1, {0}},
      // The repeat asks only for spirit above 0; the gauge then breaks.
      {"406 on 130 spirit", false, C, 406, 130, 0, {0, 8, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    Prepare(duel, {.air = c.air, .spirit = c.spirit});
    for (int i = 0; i < 150; ++i) {
      const bool held = c.hold == 0 || i < c.hold;
      duel.Frame(held ? c.input : N);
      if (i == 0) {
        ASSERT_EQ(duel.p1.action, c.action);
      }
    }
    EXPECT_EQ(Directions(duel.p1, 811), c.directions);
    const int shots = static_cast<int>(c.directions.size());
    if (c.spirit == 1000) {
      EXPECT_EQ(1000 - duel.lowestSpirit, 100 + 20 * (shots - 1));
    } else {
      EXPECT_EQ(duel.lowestSpirit, 0);
      EXPECT_GT(duel.p1.spiritBreakTime, 0);
    }
  }
}

// The recogniser takes the first row that matches in its own order.
TEST(FighterPelkaCommands, RecogniserOrder) {
  struct Case {
    const char* name;
    std::vector<uint8_t> history;
    uint8_t command;
  };
  const Case cases[] = {
      {"236236D before 236D", {D, D | F, F, D, D | F, F, Dt}, 113},
      {"4136B before 4136A", {B, D | B, D | F, F, A, Bt}, 51},
      {"4136A before 236A", {B, D | B, D, D | F, F, A}, 50},
      {"623B before 236B", {D, D | F, F, D, D | F, Bt}, 31},
      {"214D", {D, D | B, B, Dt}, 23},
      {"2N2C", {D, N, D, C}, 102},
      {"high jump forward before up", {N, D, U, U | F}, 5},
      {"a dash tap left", {N, B, N, B}, 2},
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

}  // namespace
