/*
 * Drives tovan duels through scripted inputs and checks what the recogniser and move rules make of
 * them: the command code, the actions played in turn, the objects spawned, the spirit spent and
 * the draws. Most checks go through testsupport helpers templated on Duel, which take a table of
 * cases. The held-shot and volley tests drive a Duel directly. Every case builds its own Duel, so
 * no fighter state carries over from one case to the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TovanDuel.h"
#include "support/ScriptedRuns.h"

namespace {

using namespace tovantest;

// Every command of the recogniser and every button of the move rules, from a
// standing start (or a fall), against an opponent that stands still.
const std::vector<testsupport::ScriptedRun>& ScriptedRuns() {
  // The table is a function-local static, built on the first call and shared by every later
  // caller; a row can name a command code with no move rule behind it, as 32 shows.
  static const std::vector<testsupport::ScriptedRun> runs = {
      {"236A", {}, "2 3 6 6A", 10, {604, 0}, {{800, 2}}, 100, 0},
      {"236B", {}, "2 3 6 6B", 11, {605, 0}, {{800, 6}}, 250, 0},
      {"214A", {}, "2 1 4 4A", 20, {600, 0}, {{801, 4}}, 250, 0},
      {"214B", {}, "2 1 4 4B", 21, {601, 0}, {{802, 4}}, 250, 0},
      {"623A", {}, "6 2 3 3A", 30, {506, 0}, {{813, 1}}, 0, 0},
      {"623B", {}, "6 2 3 3B", 31, {507, 0}, {{813, 1}}, 0, 0},
      // 32 has no rule; without spirit C starts nothing, with it the C press
      // still makes the volley.
      {"623C without spirit", {.spirit = 0}, "6 2 3 C", 32, {3, 0}, {}, 0, 0},
      {"623C", {}, "6 2 3 C", 32, {400, 0}, {{811, 5}}, 100, 0},
      {"421A", {}, "4 2 1 1A", 40, {500, 0}, {}, 0, 0},
      {"421B", {}, "4 2 1 1B", 41, {501, 0}, {}, 0, 0},
      {"2N2A", {}, "2 5 2 2A", 100, {310, 0}, {}, 0, 0},
      {"2N2B", {}, "2 5 2 2B", 101, {309, 2, 3, 0}, {}, 0, 0},
      {"2N2C", {}, "2 5 2 2C", 102, {594, 0}, {}, 0, 0},
      {"2N2D", {.skillGauge = 200.0f}, "2 5 2 2D", 103, {795, 0}, {{997, 1}}, 0, 0},
      {"236D", {.skillGauge = 200.0f, .cardTimer = 500}, "2 3 6 6D", 13, {700, 0},
       {{950, 1}, {807, 3}, {809, 3}, {810, 2}}, 500, 0},
      {"NRNR", {}, "5 6 5 6", 1, {200, 207, 0}, {}, 0, 0},
      {"NLNL", {}, "5 4 5 4", 2, {201, 0}, {}, 0, 0},
      {"N28", {}, "5 2 8", 3, {204, 10, 0}, {}, 0, 0},
      {"N27", {}, "5 2 7", 4, {206, 10, 0}, {}, 0, 0},
      {"N29", {}, "5 2 9", 5, {205, 10, 0}, {}, 0, 0},
      {"A", {}, "A", 0, {300, 0}, {}, 0, 0},
      {"B", {}, "B", 0, {301, 0}, {}, 0, 0},
      {"6A", {}, "6A", 0, {308, 0}, {}, 0, 0},
      {"6B", {}, "6B", 0, {307, 0}, {}, 0, 0},
      {"6C", {}, "6C", 0, {401, 0}, {{811, 5}}, 100, 0},
      {"2A", {}, "2A", 0, {303, 2, 3, 0}, {}, 0, 0},
      {"2B", {}, "2B", 0, {304, 0}, {}, 0, 0},
      {"2C", {}, "2C", 0, {402, 2, 3, 0}, {{824, 1}}, 250, 0},
      {"A from afar", {.apart = 500.0f}, "A", 0, {406, 0}, {{827, 2}}, 40, 2},
      {"6A from afar", {.apart = 500.0f}, "6A", 0, {407, 0}, {{827, 2}}, 40, 2},
      {"B from afar", {.apart = 500.0f}, "B", 0, {412, 0}, {{834, 2}}, 50, 2},
      {"2A from afar", {.apart = 500.0f}, "2A", 0, {408, 2, 3, 0}, {{826, 1}}, 250, 0},
      {"2B from afar", {.apart = 400.0f}, "2B", 0, {414, 2, 3, 0}, {{825, 1}}, 250, 0},
      {"D forward", {}, "6D", 0, {200, 207, 0}, {}, 0, 0},
      {"air A", {.air = true}, "A", 0, {305, 9, 10, 0}, {{808, 1}}, 0, 0},
      {"air B", {.air = true}, "B", 0, {306, 9, 10, 0}, {}, 0, 0},
      {"air C", {.air = true}, "C", 0, {404, 9, 10, 0}, {{811, 5}}, 100, 0},
      {"air 2C", {.air = true}, "2C", 0, {405, 9, 10, 0}, {{811, 5}}, 100, 0},
      {"air A from afar", {.air = true, .apart = 500.0f}, "A", 0, {410, 9, 10, 0}, {{827, 2}}, 40, 2},
      {"air 2A from afar", {.air = true, .apart = 400.0f}, "2A", 0, {411, 9, 10, 0}, {{827, 2}}, 40, 2},
      {"air B from afar", {.air = true, .apart = 400.0f}, "B", 0, {416, 9, 10, 0}, {{834, 2}}, 60, 2},
      {"air 236A", {.air = true}, "2 3 6 6A", 10, {606, 9, 10, 0}, {{800, 2}}, 100, 0},
      {"air 236B", {.air = true}, "2 3 6 6B", 11, {607, 9, 10, 0}, {{800, 6}}, 250, 0},
      {"air 214A", {.air = true}, "2 1 4 4A", 20, {602, 9, 10, 0}, {{801, 4}}, 250, 0},
      {"air 214B", {.air = true}, "2 1 4 4B", 21, {603, 9, 10, 0}, {{802, 4}}, 250, 0},
      {"air 421A", {.air = true}, "4 2 1 1A", 40, {503, 0}, {}, 0, 0},
      {"air 421B", {.air = true}, "4 2 1 1B", 41, {504, 0}, {}, 0, 0},
      {"air NRNR", {.air = true}, "5 6 5 6", 1, {202, 10, 0}, {}, 0, 0},
      {"air NLNL", {.air = true}, "5 4 5 4", 2, {203, 10, 0}, {}, 0, 0},
  };
  return runs;
}

TEST(FighterTovanCommands, ScriptedRunsFromAStandingStart) {
  // One call checks the whole table, so a failure reports the row's name rather than a separate
  // test.
  testsupport::ExpectScriptedRuns<Duel>(ScriptedRuns());
}

// Holding one button for 120 updates makes the move loop through its extra passes; spirit spent is
// read as 1000 less the lowest spirit seen, so a refill after the spend cannot hide it.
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
  // Worked example: 412 fires 8 shots costing 30 + 20 + 3 × (30 + 20) = 200, while the C volleys
  // of 400 fire 15 objects for 100 + 25 + 25 = 150 and draw nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The distance picks the move: A from 500 apart starts the far shot 406 rather than the near
    // attack.
    Duel duel({.air = c.air, .apart = c.apart});
    for (int i = 0; i < 120; ++i) duel.Frame(c.button);
    EXPECT_EQ(duel.p1.Spawned(c.shot), c.shots);
    EXPECT_EQ(duel.Draws(), c.draws);
    EXPECT_EQ(1000 - duel.lowestSpirit, c.spirit);
  }
}

// 236A should spawn its volley of 800 objects on one exact update, with the fixed angles and
// spirit cost checked after.
TEST(FighterTovanCommands, VolleysFanOutFromTheirFrame) {
  Duel duel;
  const std::vector<uint8_t> script = {D, D | F, F, F | A};
  for (uint8_t input : script) duel.Frame(input);
  ASSERT_EQ(duel.p1.action, 604);
  // The volley comes in the first update spent in frame 6, before the step.
  for (int i = 0; i < 100 && duel.p1.Spawned(800) == 0; ++i) {
    // Read before the update runs, so the check holds only if the volley appears on the very
    // update that begins in frame 6 at tick 0, and on no earlier one.
    const bool atFrame6 = duel.p1.frameIndex == 6 && duel.p1.tick == 0;
    duel.Frame();
    EXPECT_EQ(duel.p1.Spawned(800) != 0, atFrame6);
  }
  EXPECT_EQ(duel.p1.ParametersA(800), (std::vector<float>{30.0f, -30.0f}));
  // 1000 less the 100 the 236A row charges.
  EXPECT_EQ(duel.p1.spirit, 900);

  // 605 on the ground reaches 70 degrees, 607 in the air only 60.
  Duel air({.air = true});
  for (uint8_t input : {D, static_cast<uint8_t>(D | F), F, static_cast<uint8_t>(F | Bt)}) air.Frame(input);
  // Forty idle updates give the air volley time to fire all six objects.
  air.Play({}, 40);
  // Six angles in steps of 20, mirrored above and below.
  EXPECT_EQ(air.p1.ParametersA(800), (std::vector<float>{20.0f, 40.0f, 60.0f, -20.0f, -40.0f, -60.0f}));
}

// The recogniser takes the first row that matches in its own order.
TEST(FighterTovanCommands, RecogniserOrder) {
  // Several inputs here end in a tail that more than one row could match; the expected code shows
  // which row wins, and 0 means no row matched.
  const testsupport::RecognisedCommand cases[] = {
      {"421B before 421A", "4 2 1 A B", 41},
      {"421B before 236B", "2 3 6 4 2 1 B", 41},
      {"623C keeps 2N2C out", "2 5 2 6 2 3 C", 32},
      {"2N2C", "2 5 2 C", 102},
      {"a dash tap", "5 6 5 6", 1},
      {"high jump back", "5 1 7", 4},
      {"nothing", "6 6 A", 0},
  };
  testsupport::ExpectRecognisedCommands<Duel>(cases);
}

// The story computer's card codes, which only its generator writes.
TEST(FighterTovanCommands, StoryCardCodes) {
  // The same first value can give different codes depending on the flag, as 208 gives 723 or 0.
  const testsupport::StoryCardCode cases[] = {
      {230, false, 761}, {220, false, 751}, {210, false, 741}, {200, false, 731}, {200, true, 731}, {205, false, 735},
      {206, false, 736}, {207, false, 720}, {207, true, 722},  {208, true, 723},  {208, false, 0},  {210, true, 9}};
  // Each case is checked against the code the generator writes, outside any input script.
  testsupport::ExpectStoryCardCodes<Duel>(cases);
}

}  // namespace
