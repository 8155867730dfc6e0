/*
 * Checks Berrit's command handling against a Duel: scripted inputs from a standing start or a
 * fall, the recogniser's precedence, the story computer's card codes, the chain between the light
 * normals, and the cancel-level gate on air dashes. Each check builds a table of cases and hands
 * it to a shared testsupport checker, which plays each case in a fresh Duel. The two chain and
 * air-dash tests instead edit a copy of the pattern actions and load it with ReplacePattern before
 * feeding input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BerritDuel.h"
#include "support/ScriptedRuns.h"

namespace {

using namespace berrittest;
using testsupport::RunStart;

// Unchecked downcast: the setup hooks get a plain Fighter&, so this relies on them being called
// only on the Berrit side.
FighterBerrit& AsBerrit(Fighter& f) { return static_cast<FighterBerrit&>(f); }
// The second round's card runs, on the player's second choice.
void SecondRoundCard(Fighter& f, int16_t choice2) {
  // With one round left the run counts as the second round, so 236D looks at choice2: 0 gives card
  // 701 and 2 gives 705, where the first round gives 700 and 704.
  f.roundsLeft = 1;
  f.selectChoice2 = choice2;
}
// While the double acts, the far B normals fall back to the near ones (B from afar gives 301, not
// 412), and the double's card is refused, so 236D gives the dash 200.
void DoubleActs(Fighter& f) { AsBerrit(f).doubleActive = 1; }

// Every command of the recogniser and every button of the move rules, from a
// standing start (or a fall), against an opponent that stands still and is
// never hit. Its companion is a still object here: no volley, no double.
const std::vector<testsupport::ScriptedRun>& ScriptedRuns() {
  // Static, so the table is built once and the returned reference stays valid. In each row the
  // number after the input is the recogniser's command (0 for none), and the braces that follow
  // hold the actions entered in turn and the objects spawned with their counts. For 236A the row
  // reads 10 then 308, as for a plain 6A.
  static const std::vector<testsupport::ScriptedRun> runs = {
      // 236A, 236B, 6314A and 6314B start nothing: the button goes to the
      // normals.
      {"236A", {}, "2 3 6 6A", 10, {308, 0}, {{820, 1}}, 0, 0},
      {"236B", {}, "2 3 6 6B", 11, {307, 0}, {}, 0, 0},
      {"6314A", {}, "6 3 1 4 4A", 60, {300, 0}, {}, 0, 0},
      {"6314B", {}, "6 3 1 4 4B", 61, {301, 0}, {}, 0, 0},
      {"236C", {}, "2 3 6 6C", 12, {600, 0}, {{832, 1}}, 250, 0},
      {"236D without a card", {}, "2 3 6 6D", 13, {200, 207, 0}, {}, 0, 0},
      {"236D, card of the first round, choice 0", {.skillGauge = 200.0f, .cardTimer = 500}, "2 3 6 6D", 13, {700, 0}, {}, 500, 0},
      {"236D, card of the first round, choice 1", {.skillGauge = 200.0f, .cardTimer = 500, .choice1 = 1},
       "2 3 6 6D", 13, {702, 0}, {{828, 1}}, 500, 0},
      {"236D, card of the first round, choice 2", {.skillGauge = 200.0f, .cardTimer = 500, .choice1 = 2},
       "2 3 6 6D", 13, {704, 0}, {{837, 1}}, 0, 0},
      {"236D, the double's card on 250 spirit", {.spirit = 250, .skillGauge = 200.0f, .cardTimer = 500, .choice1 = 2},
       "2 3 6 6D", 13, {200, 207, 0}, {}, 0, 0},
      {"236D, the double's card while the double acts",
       {.skillGauge = 200.0f, .cardTimer = 500, .choice1 = 2, .own = DoubleActs}, "2 3 6 6D", 13, {200, 207, 0}, {},
       0, 0},
      {"236D, second round, choice 0",
       {.skillGauge = 200.0f, .cardTimer = 500, .own = [](Fighter& f) { SecondRoundCard(f, 0); }}, "2 3 6 6D", 13,
       {701, 0}, {}, 500, 0},
      {"236D, second round, choice 2",
       {.skillGauge = 200.0f, .cardTimer = 500, .own = [](Fighter& f) { SecondRoundCard(f, 2); }}, "2 3 6 6D", 13,
       {705, 0}, {{837, 1}}, 0, 0},
      {"214A", {}, "2 1 4 4A", 20, {502, 0}, {{822, 1}}, 0, 0},
      {"214B", {}, "2 1 4 4B", 21, {513, 0}, {{822, 1}}, 0, 0},
      {"623A", {}, "6 2 3 3A", 30, {500, 0}, {{824, 1}}, 0, 0},
      {"623B", {}, "6 2 3 3B", 31, {501, 0}, {{824, 1}, {827, 1}}, 0, 0},
      {"4136A", {}, "4 1 3 6 6A", 50, {509, 0}, {}, 0, 0},
      {"4136B", {}, "4 1 3 6 6B", 51, {510, 0}, {}, 0, 0},
      {"2N2A", {}, "2 5 2 2A", 100, {310, 0}, {{826, 1}}, 0, 0},
      {"2N2B", {}, "2 5 2 2B", 101, {309, 0}, {{825, 1}}, 0, 0},
      {"2N2C", {}, "2 5 2 2C", 102, {594, 0}, {}, 0, 0},
      {"2N2D", {.skillGauge = 200.0f}, "2 5 2 2D", 103, {795, 0}, {{997, 1}}, 0, 0},
      {"NRNR", {}, "5 6 5 6", 1, {200, 207, 0}, {}, 0, 0},
      {"NLNL", {}, "5 4 5 4", 2, {201, 0}, {}, 0, 0},
      {"N28", {}, "5 2 8", 3, {204, 10, 0}, {}, 0, 0},
      {"N27", {}, "5 2 7", 4, {206, 10, 0}, {}, 0, 0},
      {"N29", {}, "5 2 9", 5, {205, 10, 0}, {}, 0, 0},
      {"A", {}, "A", 0, {300, 0}, {}, 0, 0},
      {"B", {}, "B", 0, {301, 0}, {}, 0, 0},
      {"C", {}, "C", 0, {400, 0}, {{800, 1}}, 250, 0},
      {"6A", {}, "6A", 0, {308, 0}, {{820, 1}}, 0, 0},
      {"6B", {}, "6B", 0, {307, 0}, {}, 0, 0},
      {"2A", {}, "2A", 0, {302, 2, 3, 0}, {}, 0, 0},
      {"2B", {}, "2B", 0, {303, 2, 3, 0}, {}, 0, 0},
      {"2C", {}, "2C", 0, {402, 2, 3, 0}, {{800, 1}}, 250, 0},
      {"A from afar", {.apart = 330.0f}, "A", 0, {406, 0}, {{851, 1}}, 200, 0},
      {"6A from afar", {.apart = 330.0f}, "6A", 0, {406, 0}, {{851, 1}}, 200, 0},
      {"2A from afar", {.apart = 330.0f}, "2A", 0, {408, 2, 3, 0}, {{849, 1}}, 200, 0},
      {"B from afar", {.apart = 330.0f}, "B", 0, {412, 0}, {}, 0, 0},
      {"2B from afar", {.apart = 330.0f}, "2B", 0, {414, 0}, {}, 0, 0},
      {"B from afar while the double acts", {.apart = 330.0f, .own = DoubleActs}, "B", 0, {301, 0}, {}, 0, 0},
      {"2B from afar while the double acts", {.apart = 330.0f, .own = DoubleActs}, "2B", 0, {303, 2, 3, 0}, {}, 0, 0},
      {"air A", {.air = true}, "A", 0, {304, 9, 10, 0}, {}, 0, 0},
      {"air B", {.air = true}, "B", 0, {305, 9, 10, 0}, {}, 0, 0},
      {"air C", {.air = true}, "C", 0, {404, 9, 10, 0}, {{800, 1}}, 250, 0},
      {"air A from afar", {.air = true, .apart = 330.0f}, "A", 0, {410, 9, 10, 0}, {{850, 1}}, 200, 0},
      {"air B from afar", {.air = true, .apart = 330.0f}, "B", 0, {416, 9, 10, 0}, {}, 0, 0},
      {"air B from afar while the double acts", {.air = true, .apart = 330.0f, .own = DoubleActs}, "B", 0,
       {305, 9, 10, 0}, {}, 0, 0},
      {"air NRNR", {.air = true}, "5 6 5 6", 1, {202, 9, 10, 0}, {}, 0, 0},
      {"air NLNL", {.air = true}, "5 4 5 4", 2, {203, 9, 10, 0}, {}, 0, 0},
  };
  // The cases are returned in their listed order.
  return runs;
}

// The {810} passed below is the companion, expected alongside each run's own objects.
TEST(FighterBerritCommands, ScriptedRunsFromAStandingStart) {
  // Each round's companion comes out whatever the run does.
  testsupport::ExpectScriptedRuns<Duel>(ScriptedRuns(), {810});
}

// The recogniser takes the first row that matches in its own order.
TEST(FighterBerritCommands, RecogniserOrder) {
  // Each case is its name, its input and the command number expected. Row order decides when an
  // input fits several commands: "2 3 6 2 3 B" fits both 236B and 623B and gives 31.
  const testsupport::RecognisedCommand cases[] = {
      {"6314B before 6314A", "6 3 1 4 A B", 61},
      {"6314A before 236A", "6 3 2 1 4 A", 60},
      {"4136B before 236B", "4 1 2 3 6 B", 51},
      {"4136A before 236A", "4 1 2 3 6 A", 50},
      {"623B before 236B", "2 3 6 2 3 B", 31},
      {"214A", "2 1 4 A", 20},
      {"236D", "2 3 6 D", 13},
      {"2N2C", "2 5 2 C", 102},
      {"high jump forward before up", "5 2 8 9", 5},
      {"a dash tap left", "5 4 5 4", 2},
      {"nothing", "6 6 A", 0},
  };
  // The whole array is passed at once, so a single checker call covers every case.
  testsupport::ExpectRecognisedCommands<Duel>(cases);
}

// The story computer's card codes start its card actions on the ground; 210
// picks the blast of the difficulty.
TEST(FighterBerritCommands, StoryCardCodes) {
  // Each case is the card code, whether she is in the air, the expected action and, for 210, the
  // difficulty. In the air both 230 and 210 leave her in 9, and 205 maps to no action (0).
  const testsupport::StoryCardCode cases[] = {
      {230, false, 760}, {220, false, 752}, {202, false, 733}, {201, false, 732}, {200, false, 731},
      {210, false, 746, DIFFICULTY_EASY}, {210, false, 745, DIFFICULTY_NORMAL}, {210, false, 744, DIFFICULTY_HARD},
      {210, false, 743, DIFFICULTY_EXTREME}, {230, true, 9}, {210, true, 9}, {205, false, 0},
  };
  testsupport::ExpectStoryCardCodes<Duel>(cases);
}

// Standing A (300) and crouching B (303) follow each other whatever their
// levels, once one has touched; no other normal does.
TEST(FighterBerritCommands, LightNormalsChainWhateverTheirLevels) {
  struct Case {
    int16_t from;
    uint8_t input;
    int16_t expected;
  };
  // The cases D|Bt and Bt both lead from 303 to 303, and standing B (301) with A stays in 301:
  // only 300 and 303 chain.
  const Case cases[] = {{300, A, 300}, {300, static_cast<uint8_t>(D | Bt), 303}, {303, A, 300},
                        {303, static_cast<uint8_t>(D | Bt), 303}, {303, Bt, 303}, {301, A, 301}};
  // The cancel levels of 300 to 303 are raised to 90 on a copy of the data, so an ordinary
  // level-based cancel cannot pass. Any move between them must come from the chain rule.
  std::vector<PatternFileAction> locked = BerritPatternActions();
  for (PatternFileAction& action : locked)
    if (action.number >= 300 && action.number <= 303) action.cancelLevel = 90;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " then " << int{c.input});
    Duel duel;
    ReplacePattern(duel.p1, locked);
    duel.p1.SetAction(c.from);
    // Frame 2 with a landed hit stands for the normal having touched, which the chain needs.
    duel.p1.SetFrame(2);
    duel.p1.hitResult = HIT_LANDED;
    // One frame with a single input byte is enough for the cancel to take effect.
    duel.Frame(c.input);
    EXPECT_EQ(duel.p1.action, c.expected);
  }
}

// Its air dashes, by tap or by D, pass over a cancel level of 49 or 99, but
// never over 39.
TEST(FighterBerritCommands, AirDashesRefuseCancelLevel39) {
  // Each level is tried with both inputs: 39 must refuse the dash, while 49 and 99 must let it
  // through.
  for (uint16_t level : {uint16_t{39}, uint16_t{49}, uint16_t{99}}) {
    for (const char* input : {"5 6 5 6", "6D"}) {
      SCOPED_TRACE(testing::Message() << "cancel level " << level << ", " << input);
      std::vector<PatternFileAction> actions = BerritPatternActions();
      for (PatternFileAction& action : actions) {
        if (action.number != 9) continue;
        action.cancelLevel = level;
        // Above every move's level, so that only the air rule passes.
        action.moveLevel = 0;
      }
      // The air dash 202 is removed and then appended from a fresh, unedited copy, so it ends up
      // last in the list with its own data untouched.
      actions.erase(std::remove_if(actions.begin(), actions.end(),
                                   [](const PatternFileAction& a) { return a.number == 202; }),
                    actions.end());
      std::vector<PatternFileAction> withDash = BerritPatternActions();
      for (const PatternFileAction& a : withDash)
        if (a.number == 202) actions.push_back(a);
      Duel duel;
      ReplacePattern(duel.p1, actions);
      StartFalling(duel.p1, 300.0f);
      // Each byte from the input string is fed as one frame.
      for (uint8_t byte : testsupport::DuelInputs(input)) duel.Frame(byte);
      // At level 39 she stays in the fall action 9; otherwise the air dash 202 has started.
      EXPECT_EQ(duel.p1.action, level == 39 ? 9 : 202);
    }
  }
}

}  // namespace
