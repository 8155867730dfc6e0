#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PelkaDuel.h"
#include "support/ScriptedRuns.h"

namespace {

using namespace pelkatest;

// Four options orbiting her, at rest.
void FourOptions(Fighter& f) {
  auto& pelka = static_cast<FighterPelka&>(f);
  pelka.optionsAlive = 4;
  pelka.optionMode = 1;
}

// Every command of the recogniser and every button of the move rules, from a
// standing start (or a fall), against an opponent that stands still and is
// never hit (the duel resolves no hits).
const std::vector<testsupport::ScriptedRun>& ScriptedRuns() {
  static const std::vector<testsupport::ScriptedRun> runs = {
      // The codes no rule takes leave the button to the normal attacks.
      {"236A", {}, "2 3 6 6A", 10, {307, 0}, {}, 0, 0},
      {"236B", {}, "2 3 6 6B", 11, {308, 0}, {}, 0, 0},
      {"236C", {}, "2 3 6 6C", 12, {407, 0}, {{811, 1}}, 100, 0},
      {"236D without a card", {}, "2 3 6 6D", 13, {200, 207, 0}, {}, 0, 0},
      {"236236D", {.skillGauge = 200.0f}, "2 3 6 2 3 6 6D", 113, {200, 207, 0}, {}, 0, 0},
      {"236D with the card of choice 2", {.skillGauge = 200.0f, .cardTimer = 500, .choice1 = 2},
       "2 3 6 6D", 13, {705, 0}, {{834, 1}}, 500, 0},
      {"236D to four options", {.choice1 = 2, .own = FourOptions}, "2 3 6 6D", 13, {708, 0}, {}, 500, 0},
      // D with the stick still back would be the back dash's first.
      {"214D to four options", {.choice1 = 2, .own = FourOptions}, "2 1 4 D", 23, {707, 0}, {}, 500, 0},
      {"214A", {}, "2 1 4 4A", 20, {524, 526, 0}, {}, 0, 0},
      {"214B", {}, "2 1 4 4B", 21, {525, 526, 0}, {}, 0, 0},
      {"214C", {}, "2 1 4 4C", 22, {406, 0}, {{811, 1}}, 100, 0},
      {"214D", {}, "2 1 4 4D", 23, {201, 0}, {}, 0, 0},
      {"623A", {}, "6 2 3 3A", 30, {500, 0}, {}, 0, testsupport::kUncountedDraws},
      {"623B", {}, "6 2 3 3B", 31, {501, 0}, {}, 0, testsupport::kUncountedDraws},
      {"4136A", {}, "4 1 3 6 6A", 50, {624, 0}, {{818, 1}}, 250, 0},
      {"4136B", {}, "4 1 3 6 6B", 51, {625, 0}, {{818, 1}}, 250, 0},
      {"2N2A", {}, "2 5 2 2A", 100, {310, 0}, {{805, 1}}, 0, 0},
      {"2N2B", {}, "2 5 2 2B", 101, {309, 0}, {}, 0, 0},
      {"2N2C", {}, "2 5 2 2C", 102, {594, 0}, {}, 0, 0},
      {"2N2D", {.skillGauge = 200.0f}, "2 5 2 2D", 103, {795, 0}, {{997, 1}}, 0, 0},
      {"NRNR", {}, "5 6 5 6", 1, {200, 207, 0}, {}, 0, 0},
      {"NLNL", {}, "5 4 5 4", 2, {201, 0}, {}, 0, 0},
      {"N28", {}, "5 2 8", 3, {204, 10, 3, 0}, {}, 0, 0},
      {"N27", {}, "5 2 7", 4, {206, 10, 3, 0}, {}, 0, 0},
      {"N29", {}, "5 2 9", 5, {205, 10, 3, 0}, {}, 0, 0},
      {"A", {}, "A", 0, {300, 0}, {}, 0, 0},
      {"B", {}, "B", 0, {301, 0}, {}, 0, 0},
      {"C", {}, "C", 0, {406, 0}, {{811, 1}}, 100, 0},
      {"6A", {}, "6A", 0, {307, 0}, {}, 0, 0},
      {"6B", {}, "6B", 0, {308, 0}, {}, 0, 0},
      {"6C", {}, "6C", 0, {407, 0}, {{811, 1}}, 100, 0},
      {"2A", {}, "2A", 0, {302, 2, 3, 0}, {}, 0, 0},
      {"2B", {}, "2B", 0, {303, 2, 3, 0}, {}, 0, 0},
      {"2C", {}, "2C", 0, {409, 0}, {{811, 1}}, 100, 0},
      {"D forward", {}, "6D", 0, {200, 207, 0}, {}, 0, 0},
      {"A from afar", {.apart = 330.0f}, "A", 0, {400, 0}, {{800, 1}}, 150, 0},
      {"6A from afar", {.apart = 370.0f}, "6A", 0, {400, 0}, {{800, 1}}, 150, 0},
      {"6A between 320 and 360", {.apart = 340.0f}, "6A", 0, {307, 0}, {}, 0, 0},
      {"2A from afar", {.apart = 330.0f}, "2A", 0, {402, 2, 3, 0}, {{801, 1}}, 150, 0},
      {"B from afar", {.apart = 330.0f}, "B", 0, {412, 0}, {{812, 1}}, 200, 0},
      {"6B from afar", {.apart = 330.0f}, "6B", 0, {413, 0}, {{812, 1}}, 200, 0},
      {"2B from afar", {.apart = 330.0f}, "2B", 0, {415, 0}, {{812, 1}}, 200, 0},
      {"air A", {.air = true}, "A", 0, {304, 9, 10, 3, 0}, {{803, 1}, {804, 1}}, 0, 0},
      {"air B", {.air = true}, "B", 0, {305, 9, 10, 3, 0}, {}, 0, 0},
      {"air C", {.air = true}, "C", 0, {410, 9, 10, 3, 0}, {{811, 1}}, 100, 0},
      {"air 2C", {.air = true}, "2C", 0, {411, 9, 10, 3, 0}, {{811, 1}}, 100, 0},
      {"air C with 100 spirit", {.air = true, .spirit = 100}, "C", 0, {9, 10, 3, 0}, {}, 0, 0},
      {"air A from afar", {.air = true, .apart = 410.0f}, "A", 0, {404, 9, 10, 3, 0}, {{802, 1}}, 150, 0},
      {"air B from afar", {.air = true, .apart = 370.0f}, "B", 0, {416, 9, 10, 3, 0}, {{812, 1}}, 200, 0},
      {"air 2B from afar", {.air = true, .apart = 370.0f}, "2B", 0, {417, 9, 10, 3, 0}, {{812, 1}}, 200, 0},
      {"air 214A", {.air = true}, "2 1 4 4A", 20, {522, 526, 0}, {}, 0, 0},
      {"air 214B", {.air = true}, "2 1 4 4B", 21, {523, 526, 0}, {}, 0, 0},
      {"air NRNR", {.air = true}, "5 6 5 6", 1, {202, 9, 10, 3, 0}, {}, 0, 0},
      {"air NLNL", {.air = true}, "5 4 5 4", 2, {203, 9, 10, 3, 0}, {}, 0, 0},
  };
  return runs;
}

TEST(FighterPelkaCommands, ScriptedRunsFromAStandingStart) {
  // The rising attacks' sparks and draws are counted on their own below.
  testsupport::ExpectScriptedRuns<Duel>(ScriptedRuns(), {816});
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
    Duel duel({.air = c.air, .spirit = c.spirit});
    for (int i = 0; i < 150; ++i) {
      const bool held = c.hold == 0 || i < c.hold;
      duel.Frame(held ? c.input : N);
      if (i == 0) {
        ASSERT_EQ(duel.p1.action, c.action);
      }
    }
    EXPECT_EQ(duel.p1.ParametersA(811), c.directions);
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
  const testsupport::RecognisedCommand cases[] = {
      {"236236D before 236D", "2 3 6 2 3 6 D", 113},
      {"4136B before 4136A", "4 1 3 6 A B", 51},
      {"4136A before 236A", "4 1 2 3 6 A", 50},
      {"623B before 236B", "2 3 6 2 3 B", 31},
      {"214D", "2 1 4 D", 23},
      {"2N2C", "2 5 2 C", 102},
      {"high jump forward before up", "5 2 8 9", 5},
      {"a dash tap left", "5 4 5 4", 2},
      {"nothing", "6 6 A", 0},
  };
  testsupport::ExpectRecognisedCommands<Duel>(cases);
}

}  // namespace
