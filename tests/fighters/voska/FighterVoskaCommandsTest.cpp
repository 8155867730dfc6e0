#include <gtest/gtest.h>

#include <vector>

#include "VoskaDuel.h"
#include "support/ScriptedRuns.h"

namespace {

using namespace voskatest;

void SecondChoice(int16_t choice, Fighter& f) { f.selectChoice2 = choice; }
void ChoiceTwoOf0(Fighter& f) { SecondChoice(0, f); }
void ChoiceTwoOf1(Fighter& f) { SecondChoice(1, f); }
void ChoiceTwoOf2(Fighter& f) { SecondChoice(2, f); }

// Every command of the recogniser and every button of the move rules, from a
// standing start (or a fall), against an opponent that stands still and is
// never hit (the duel resolves no hits).
const std::vector<testsupport::ScriptedRun>& ScriptedRuns() {
  static const std::vector<testsupport::ScriptedRun> runs = {
      // Specials: the throws, the volleys of divers, the leaps back.
      {"236A", {}, "2 3 6 6A", 10, {600, 0}, {{807, 1}}, 200, 0},
      {"236B", {}, "2 3 6 6B", 11, {601, 0}, {{808, 1}}, 200, 0},
      {"236C", {}, "2 3 6 6C", 12, {602, 0}, {{809, 1}}, 200, 0},
      {"214A", {}, "2 1 4 4A", 20, {606, 0}, {{821, 4}}, 250, 8},
      {"214B", {}, "2 1 4 4B", 21, {607, 0}, {{821, 4}}, 250, 8},
      {"214C", {}, "2 1 4 4C", 22, {608, 0}, {{821, 4}}, 250, 8},
      {"623A", {}, "6 2 3 3A", 30, {612, 0}, {{810, 3}}, 250, 0},
      {"623B", {}, "6 2 3 3B", 31, {613, 0}, {{812, 4}}, 120, 0},
      {"214A without spirit", {.spirit = 0}, "2 1 4 4A", 20, {300, 0}, {}, 0, 0},
      // 236D without a card leaves D with the stick forward: the dash.
      {"236D without a card", {}, "2 3 6 6D", 13, {200, 207, 0}, {}, 0, 0},
      // The long motion wins over the card's, and voska has no move for it.
      {"236236D", {.skillGauge = 200.0f, .cardTimer = 500}, "2 3 6 2 3 6 6D", 113, {200, 207, 0}, {}, 0, 0},
      // The cards of the running card: the first choice on entry 2, the
      // second on entry 1.
      {"236D, entry 2, choice 0", {.skillGauge = 200.0f, .cardTimer = 500}, "2 3 6 6D", 13, {700, 0},
       {{832, 1}}, 250, 0},
      {"236D, entry 2, choice 1", {.skillGauge = 200.0f, .cardTimer = 500, .choice1 = 1}, "2 3 6 6D", 13,
       {701, 0}, {{837, 6}, {838, 1}}, 500, 0},
      {"236D, entry 2, choice 2", {.skillGauge = 200.0f, .cardTimer = 500, .choice1 = 2}, "2 3 6 6D", 13,
       {702, 0}, {{828, 1}, {830, 1}}, 500, 0},
      {"236D, entry 1, choice 0", {.skillGauge = 200.0f, .cardTimer = 500, .roundsLeft = 1, .own = ChoiceTwoOf0},
       "2 3 6 6D", 13, {703, 0}, {{833, 1}}, 500, 0},
      {"236D, entry 1, choice 1", {.skillGauge = 200.0f, .cardTimer = 500, .roundsLeft = 1, .own = ChoiceTwoOf1},
       "2 3 6 6D", 13, {704, 0}, {{839, 6}, {840, 6}, {841, 1}}, 500, 0},
      {"236D, entry 1, choice 2", {.skillGauge = 200.0f, .cardTimer = 500, .roundsLeft = 1, .own = ChoiceTwoOf2},
       "2 3 6 6D", 13, {705, 0}, {{829, 1}, {831, 1}}, 500, 0},
      {"236D on entry 3", {.skillGauge = 200.0f, .cardTimer = 500, .roundsLeft = 3}, "2 3 6 6D", 13,
       {200, 207, 0}, {}, 0, 0},
      {"2N2A", {}, "2 5 2 2A", 100, {310, 0}, {}, 0, 0},
      {"2N2B", {}, "2 5 2 2B", 101, {309, 0}, {{846, 3}, {847, 1}}, 0, 0},
      {"2N2C", {}, "2 5 2 2C", 102, {594, 0}, {}, 0, 0},
      {"2N2D", {.skillGauge = 200.0f}, "2 5 2 2D", 103, {795, 0}, {{997, 1}}, 0, 0},
      {"2N2D with a card running", {.skillGauge = 200.0f, .cardTimer = 500}, "2 5 2 2D", 103, {1, 3, 0}, {}, 0,
       0},
      {"NRNR", {}, "5 6 5 6", 1, {200, 207, 0}, {}, 0, 0},
      {"NLNL", {}, "5 4 5 4", 2, {201, 0}, {}, 0, 0},
      {"N28", {}, "5 2 8", 3, {204, 10, 0}, {}, 0, 0},
      {"N27", {}, "5 2 7", 4, {206, 10, 0}, {}, 0, 0},
      {"N29", {}, "5 2 9", 5, {205, 10, 0}, {}, 0, 0},
      // The normals.
      {"A", {}, "A", 0, {300, 0}, {}, 0, 0},
      {"B", {}, "B", 0, {301, 0}, {}, 0, 0},
      {"C", {}, "C", 0, {400, 0}, {{816, 1}}, 200, 0},
      {"6A", {}, "6A", 0, {307, 0}, {{880, 1}}, 0, 0},
      {"6B", {}, "6B", 0, {308, 0}, {}, 0, 0},
      {"6C", {}, "6C", 0, {401, 0}, {{817, 1}}, 200, 0},
      {"2A", {}, "2A", 0, {302, 2, 3, 0}, {}, 0, 0},
      {"2B", {}, "2B", 0, {303, 2, 3, 0}, {}, 0, 0},
      {"2C", {}, "2C", 0, {402, 2, 3, 0}, {{818, 1}}, 200, 0},
      {"C without spirit", {.spirit = 0}, "C", 0, {0}, {}, 0, 0},
      {"D forward", {}, "6D", 0, {200, 207, 0}, {}, 0, 0},
      {"A from afar", {.apart = 490.0f}, "A", 0, {408, 0}, {{844, 1}}, 100, 0},
      {"6A from afar", {.apart = 490.0f}, "6A", 0, {408, 0}, {{844, 1}}, 100, 0},
      {"6A at 480", {.apart = 480.0f}, "6A", 0, {307, 0}, {{880, 1}}, 0, 0},
      {"2A from afar", {.apart = 470.0f}, "2A", 0, {410, 2, 3, 0}, {{844, 1}}, 100, 0},
      {"B from afar", {.apart = 330.0f}, "B", 0, {414, 0}, {{845, 3}}, 250, 0},
      {"6B from afar", {.apart = 330.0f}, "6B", 0, {415, 0}, {{845, 3}}, 250, 0},
      {"2B from afar", {.apart = 330.0f}, "2B", 0, {416, 0}, {{845, 3}}, 250, 0},
      {"air A", {.air = true}, "A", 0, {304, 9, 10, 0}, {}, 0, 0},
      {"air B", {.air = true}, "B", 0, {305, 9, 10, 0}, {}, 0, 0},
      {"air C", {.air = true}, "C", 0, {407, 9, 10, 0}, {{843, 1}}, 200, 0},
      {"air 2C", {.air = true}, "2C", 0, {404, 9, 10, 0}, {{842, 1}}, 200, 0},
      {"air A from afar", {.air = true, .apart = 530.0f}, "A", 0, {412, 9, 10, 0}, {{844, 1}}, 100, 0},
      {"air 2A from afar", {.air = true, .apart = 530.0f}, "2A", 0, {413, 9, 10, 0}, {{844, 1}}, 100, 0},
      {"air B from afar", {.air = true, .apart = 410.0f}, "B", 0, {418, 0}, {{845, 3}}, 250, 0},
      {"air NRNR", {.air = true}, "5 6 5 6", 1, {202, 9, 10, 0}, {}, 0, 0},
      {"air NLNL", {.air = true}, "5 4 5 4", 2, {203, 9, 10, 0}, {}, 0, 0},
      // Out of the dash, A or B with forward held runs in.
      {"dash, 6A", {}, "5 6 5 6 6 6 6A", 0, {390, 0}, {}, 0, 0},
      {"dash, 6B", {}, "5 6 5 6 6 6 6B", 0, {391, 0}, {}, 0, 0},
      {"dash, 3A", {}, "5 6 5 6 6 6 3A", 0, {392, 0}, {}, 0, 0},
      {"dash, 3B", {}, "5 6 5 6 6 6 3B", 0, {393, 0}, {}, 0, 0},
  };
  return runs;
}

TEST(FighterVoskaCommands, ScriptedRunsFromAStandingStart) {
  testsupport::ExpectScriptedRuns<Duel>(ScriptedRuns());
}

// The recogniser tries the long motion first and the later buttons first.
TEST(FighterVoskaCommands, TheRecogniserTakesItsFirstMatch) {
  const testsupport::RecognisedCommand cases[] = {
      {"236236D before 236D", "2 3 6 2 3 6 6D", 113},
      {"623B over 236B", "6 2 3 6B", 31},
      {"214C", "2 1 4 4C", 22},
      {"2N2D", "2 5 2 2D", 103},
      {"N28", "5 2 8", 3},
      {"NLNL", "5 4 5 4", 2},
  };
  testsupport::ExpectRecognisedCommands<Duel>(cases);
}

// The story computer's card codes start their cards only on the ground.
TEST(FighterVoskaCommands, StoryCardCodes) {
  const testsupport::StoryCardCode cases[] = {
      {200, false, 731}, {201, false, 732}, {202, false, 733}, {205, false, 720}, {210, false, 741},
      {220, false, 751}, {200, true, 9},    {205, true, 9},    {220, true, 9},    {230, false, 0},
  };
  testsupport::ExpectStoryCardCodes<Duel>(cases);
}

}  // namespace
