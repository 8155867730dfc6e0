#include <gtest/gtest.h>

#include <vector>

#include "GaddoDuel.h"
#include "support/ScriptedRuns.h"

namespace {

using namespace gaddotest;

// Every command of the recogniser and every button of the move rules, from a
// standing start (or a fall), against an opponent that stands still and is
// never hit (the duel resolves no hits).
const std::vector<testsupport::ScriptedRun>& ScriptedRuns() {
  static const std::vector<testsupport::ScriptedRun> runs = {
      {"236A", {}, "2 3 6 6A", 10, {500, 0}, {{811, 1}}, 250, 0},
      {"236B", {}, "2 3 6 6B", 11, {501, 0}, {{811, 1}}, 250, 0},
      // Without a card "236D" ends in D with the stick forward: the run.
      {"236D without a card", {}, "2 3 6 6D", 13, {200, 207, 0}, {}, 0, 0},
      {"236D, first round, choice 0", {.skillGauge = 200.0f, .cardTimer = 500}, "2 3 6 6D", 13, {700, 701, 0}, {}, 0,
       0},
      {"236D, first round, choice 1", {.skillGauge = 200.0f, .cardTimer = 500, .choice1 = 1}, "2 3 6 6D", 13,
       {702, 0}, {}, 500, 0},
      {"214A", {}, "2 1 4 4A", 20, {600, 0}, {{801, 8}}, 250, 16},
      {"214B", {}, "2 1 4 4B", 21, {601, 0}, {{802, 16}}, 250, 32},
      // "214D" starts nothing and leaves the history: its D with the stick
      // back is the back run.
      {"214D", {}, "2 1 4 4D", 23, {201, 207, 0}, {}, 0, 0},
      // The ground bursts end falling, which on the ground is standing.
      {"421A", {}, "4 2 1 1A", 40, {602, 9, 0}, {{812, 12}, {832, 1}}, 250, 36},
      {"421B", {}, "4 2 1 1B", 41, {603, 9, 0}, {{832, 1}, {833, 1}}, 250, 0},
      {"2N2A", {}, "2 5 2 2A", 100, {310, 0}, {}, 0, 0},
      {"2N2B", {}, "2 5 2 2B", 101, {309, 0}, {}, 0, 0},
      {"2N2C", {}, "2 5 2 2C", 102, {594, 0}, {}, 0, 0},
      {"2N2D", {.skillGauge = 200.0f}, "2 5 2 2D", 103, {795, 0}, {{997, 1}}, 0, 0},
      {"2N2D without gauge", {}, "2 5 2 2D", 103, {1, 3, 0}, {}, 0, 0},
      {"NRNR", {}, "5 6 5 6", 1, {200, 207, 0}, {}, 0, 0},
      {"NLNL", {}, "5 4 5 4", 2, {201, 207, 0}, {}, 0, 0},
      {"N28", {}, "5 2 8", 3, {204, 10, 3, 0}, {}, 0, 0},
      {"N27", {}, "5 2 7", 4, {206, 10, 3, 0}, {}, 0, 0},
      {"N29", {}, "5 2 9", 5, {205, 10, 3, 0}, {}, 0, 0},
      {"A", {}, "A", 0, {300, 0}, {}, 0, 0},
      {"B", {}, "B", 0, {301, 0}, {{800, 1}}, 0, 0},
      {"C", {}, "C", 0, {400, 0}, {{803, 1}}, 150, 0},
      {"6A", {}, "6A", 0, {308, 0}, {}, 0, 0},
      {"6B", {}, "6B", 0, {307, 0}, {{832, 1}}, 0, 0},
      {"6C", {}, "6C", 0, {401, 0}, {{807, 1}}, 150, 0},
      {"2A", {}, "2A", 0, {302, 2, 3, 0}, {{832, 1}}, 0, 0},
      {"2B", {}, "2B", 0, {303, 2, 3, 0}, {}, 0, 0},
      {"2C", {}, "2C", 0, {402, 2, 3, 0}, {{808, 1}}, 150, 0},
      {"A exactly 360 apart", {.apart = 360.0f}, "A", 0, {300, 0}, {}, 0, 0},
      {"A from afar", {.apart = 361.0f}, "A", 0, {406, 0}, {{824, 1}}, 200, 0},
      {"6A from afar", {.apart = 361.0f}, "6A", 0, {407, 0}, {{824, 1}}, 200, 0},
      {"2A from afar", {.apart = 361.0f}, "2A", 0, {408, 2, 3, 0}, {{825, 1}}, 300, 0},
      {"2B from afar", {.apart = 361.0f}, "2B", 0, {414, 2, 3, 0}, {{828, 1}}, 300, 0},
      {"B between 360 and 420", {.apart = 400.0f}, "B", 0, {301, 0}, {{800, 1}}, 0, 0},
      {"B from afar", {.apart = 421.0f}, "B", 0, {412, 0}, {{829, 1}}, 100, 0},
      {"6B from afar", {.apart = 421.0f}, "6B", 0, {412, 0}, {{829, 1}}, 100, 0},
      {"A from afar without spirit", {.apart = 500.0f, .spirit = 0}, "A", 0, {300, 0}, {}, 0, 0},
      {"air A", {.air = true}, "A", 0, {304, 9, 10, 3, 0}, {}, 0, 0},
      {"air 2A", {.air = true}, "2A", 0, {306, 9, 10, 3, 0}, {}, 0, 0},
      {"air B", {.air = true}, "B", 0, {305, 9, 10, 3, 0}, {{834, 1}, {835, 1}}, 0, 0},
      {"air C", {.air = true}, "C", 0, {404, 9, 10, 3, 0}, {{803, 1}}, 150, 0},
      {"air 6C", {.air = true}, "6C", 0, {405, 9, 10, 3, 0}, {{807, 1}}, 150, 0},
      {"air A from afar", {.air = true, .apart = 401.0f}, "A", 0, {410, 9, 10, 3, 0}, {{824, 1}}, 200, 0},
      {"air 2A from afar", {.air = true, .apart = 401.0f}, "2A", 0, {411, 9, 10, 3, 0}, {{824, 1}}, 200, 0},
      {"air B from afar", {.air = true, .apart = 361.0f}, "B", 0, {416, 9, 10, 3, 0}, {{829, 1}}, 100, 0},
      {"air 236A", {.air = true}, "2 3 6 6A", 10, {502, 0}, {{814, 1}}, 200, 0},
      {"air 236B", {.air = true}, "2 3 6 6B", 11, {503, 0}, {{814, 1}}, 200, 0},
      {"air NRNR", {.air = true}, "5 6 5 6", 1, {202, 9, 10, 3, 0}, {}, 0, 0},
      {"air NLNL", {.air = true}, "5 4 5 4", 2, {203, 9, 10, 3, 0}, {}, 0, 0},
  };
  return runs;
}

TEST(FighterGaddoCommands, ScriptedRunsFromAStandingStart) { testsupport::ExpectScriptedRuns<Duel>(ScriptedRuns()); }

// The recogniser takes the first of its 23 rows that matches, in its order.
TEST(FighterGaddoCommands, RecogniserOrder) {
  const testsupport::RecognisedCommand cases[] = {
      {"236D", "2 3 6 D", 13},
      {"421B before 421A", "4 2 1 A B", 41},
      {"421A", "4 2 1 A", 40},
      {"214D", "2 1 4 D", 23},
      {"214B before 214A", "2 1 4 A B", 21},
      {"214A", "2 1 4 A", 20},
      {"421A before 214A", "4 2 1 4 A", 40},
      {"236B before 236A", "2 3 6 A B", 11},
      {"236A", "2 3 6 A", 10},
      {"2N2D", "2 5 2 D", 103},
      {"2N2C", "2 5 2 C", 102},
      {"2N2B", "2 5 2 B", 101},
      {"2N2A", "2 5 2 A", 100},
      {"236A before 2N2A", "2 5 2 3 6 A", 10},
      {"N29", "5 2 9", 5},
      {"N39", "5 3 9", 5},
      {"N19", "5 1 9", 5},
      {"N27", "5 2 7", 4},
      {"N37", "5 3 7", 4},
      {"N17", "5 1 7", 4},
      {"N28", "5 2 8", 3},
      {"N38", "5 3 8", 3},
      {"N18", "5 1 8", 3},
      {"high jump forward before up", "5 2 8 9", 5},
      {"NRNR", "5 6 5 6", 1},
      {"NLNL", "5 4 5 4", 2},
      {"nothing", "6 6 A", 0},
  };
  testsupport::ExpectRecognisedCommands<Duel>(cases);
}

// Facing left the double taps keep their screen sides: right twice is the
// back run (in the air the back dash), left twice the forward run.
TEST(FighterGaddoCommands, DoubleTapsFacingLeft) {
  struct Case {
    uint8_t command;
    bool air;
    int16_t action;
  };
  for (const Case& c : {Case{CMD_DASH_RIGHT, false, 201}, Case{CMD_DASH_LEFT, false, 200},
                        Case{CMD_DASH_RIGHT, true, 203}, Case{CMD_DASH_LEFT, true, 202}}) {
    SCOPED_TRACE(testing::Message() << int{c.command} << (c.air ? " in the air" : ""));
    Duel duel;
    Gaddo& f = duel.p1;
    f.facing = -1;
    if (c.air) StartFalling(f);
    f.command = c.command;
    f.SelectMove();
    EXPECT_EQ(f.action, c.action);
  }
}

// "214D" names a command that no rule takes: nothing starts and the history
// is not flushed, so the next frames read it again; a code a rule takes
// flushes the history at once.
TEST(FighterGaddoCommands, TheUnusedCodeLeavesTheHistory) {
  struct Case {
    const char* inputs;
    uint8_t command;
    int16_t action;
    uint8_t commandAfter;
  };
  for (const Case& c : {Case{"2 1 4 D", 23, 0, 23}, Case{"2 5 2 C", 102, 594, 0}}) {
    SCOPED_TRACE(c.inputs);
    Duel duel;
    Gaddo& f = duel.p1;
    for (uint8_t input : testsupport::DuelInputs(c.inputs)) duel.Frame(input);
    EXPECT_EQ(f.command, c.command);
    EXPECT_EQ(f.action, c.action);
    duel.Frame();
    EXPECT_EQ(f.command, c.commandAfter);
  }
}

}  // namespace
