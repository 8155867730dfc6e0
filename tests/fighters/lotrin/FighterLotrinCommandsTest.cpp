#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LotrinDuel.h"
#include "battle/replay/ReplayRecorder.h"
#include "support/DuelNotation.h"
#include "support/MoveRuleGates.h"
#include "support/ScriptedRuns.h"

namespace {

using namespace lotrintest;

// The first notation of its own order that the history completes names the
// frame's command; it has no 4136, 6314, 412, nor C and D forms but these.
TEST(FighterLotrinCommands, TheRecogniserTakesTheFirstThatMatches) {
  const testsupport::RecognisedCommand cases[] = {
      {"236236D, not 236D", "2 3 6 2 3 6 6D", 113},
      {"236D", "2 3 6 6D", 13},
      {"236B", "2 3 6 6B", 11},
      {"236A", "2 3 6 6A", 10},
      {"236C is none of its", "2 3 6 6C", 0},
      {"623C", "6 2 3 3C", 32},
      {"623B", "6 2 3 3B", 31},
      {"623A", "6 2 3 3A", 30},
      {"421B", "4 2 1 1B", 41},
      {"421A", "4 2 1 1A", 40},
      {"214B", "2 1 4 4B", 21},
      {"214D is none of its", "2 1 4 4D", 0},
      {"2N2D", "2 5 2 2D", 103},
      {"2N2A", "2 5 2 2A", 100},
      {"NRNR", "5 6 5 6", 1},
      {"NLNL", "5 4 5 4", 2},
      {"the dash comes before the high jump", "5 6 5 6 8 5 2 9", 1},
      {"N29", "5 2 9", 5},
      {"N17", "5 1 7", 4},
      {"N38", "5 3 8", 3},
      {"4136B is none of its", "4 1 3 6 6B", 0},
  };
  testsupport::ExpectRecognisedCommands<Duel>(cases);
}

// "236236D" and "623C" are read, start nothing and leave the history as it
// is, so the next frame reads them again; a command that starts its move
// empties the history.
TEST(FighterLotrinCommands, TheCommandsWithoutAMoveStartNothingAndKeepTheHistory) {
  struct Case {
    const char* name;
    std::string inputs;
    uint8_t command;
    int16_t started;
    uint8_t nextCommand;
  };
  const Case cases[] = {
      {"236236D", "2 3 6 2 3 6 D", 113, 0, 113},
      {"623C", "6 2 3 C", 32, 0, 32},
      {"236D with a card running", "2 3 6 D", 13, 700, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    Lotrin& f = duel.p1;
    f.cardTimer = 500;
    f.skillGauge = 300.0f;
    for (uint8_t input : testsupport::DuelInputs(c.inputs)) {
      g_replayRecorder.PushInput(input);
      f.ReadInput();
    }
    EXPECT_EQ(f.command, c.command);
    // The command alone: its button is left out.
    f.buttonC = f.buttonD = 0;
    f.ClearInputBuffer();
    f.SelectMove();
    EXPECT_EQ(f.action, c.started);
    g_replayRecorder.PushInput(0);
    f.ReadInput();
    EXPECT_EQ(f.command, c.nextCommand);
  }
}

// Its state as the move rules read it.
struct RuleState {
  int16_t current = 0;  // at `frame`, where the action may be cut
  int16_t frame = 2;
  int32_t hitResult = HIT_NONE;
  bool air = false;
  float apart = 200.0f;
  int8_t roundsLeft = 2;
  int16_t choice1 = 0, choice2 = 0;
  bool cardRunning = false;
  float gauge = 300.0f;
  uint8_t cardEnded = 0;
  int8_t stock = 2;
  int8_t airDashes = 0;
  bool anyCancel = false;  // any level may cut the current action at any frame, as a pattern file may say
};

struct RuleCase {
  const char* name;
  RuleState state;
  uint8_t command;
  const char* pressed;  // buttons pressed this frame: "A", "BD" ...
  int32_t forward;      // the stick by facing, forward positive
  int32_t down;         // and down positive
  int16_t expected;     // the action that starts, or the current one
};

void ExpectRules(const std::vector<RuleCase>& cases) {
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RuleState& s = c.state;
    Duel duel(s.apart);
    Lotrin& f = duel.p1;
    if (s.air) StartFalling(f, 150.0f);
    if (s.current != 0) {
      f.SetAction(s.current);
      f.SetFrame(s.frame);
      if (s.anyCancel) {
        testsupport::Record(f, s.current).cancelLevel = 0;
        testsupport::SetCancellable(f, true);
      }
    }
    f.hitResult = s.hitResult;
    f.roundsLeft = s.roundsLeft;
    f.selectChoice1 = s.choice1;
    f.selectChoice2 = s.choice2;
    f.cardTimer = s.cardRunning ? 500 : 0;
    f.skillGauge = s.gauge;
    f.cardEnded = s.cardEnded;
    f.stock = s.stock;
    f.airDashCount = s.airDashes;
    f.command = c.command;
    int32_t* buttons[] = {&f.buttonA, &f.buttonB, &f.buttonC, &f.buttonD};
    for (char button : std::string(c.pressed)) *buttons[button - 'A'] = 1;
    f.stickX = f.facing * c.forward;
    f.stickY = c.down;
    f.SelectMove();
    EXPECT_EQ(f.action, c.expected);
  }
}

// The standing chains go 300, 320, 322, 324 on A and branch to 321, 323
// and 325 on B, the crouching B from 322 to 326; each link needs the last
// to have made contact, a clash being none. The crouching jab repeats from
// itself.
TEST(FighterLotrinCommands, TheChainsGoOnOnlyAfterContact) {
  const RuleState jab{.current = 300, .hitResult = HIT_LANDED};
  ExpectRules({
      {"A after the jab hit", jab, 0, "A", 0, 0, 320},
      {"A after the jab was guarded", {.current = 300, .hitResult = HIT_GUARDED}, 0, "A", 0, 0, 320},
      {"A after the jab whiffed", {.current = 300}, 0, "A", 0, 0, 300},
      {"A after the jab clashed", {.current = 300, .hitResult = HIT_CLASH}, 0, "A", 0, 0, 300},
      {"A after 320", {.current = 320, .hitResult = HIT_LANDED}, 0, "A", 0, 0, 322},
      {"A after 322", {.current = 322, .hitResult = HIT_LANDED}, 0, "A", 0, 0, 324},
      {"A after 324 ends the chain", {.current = 324, .hitResult = HIT_LANDED}, 0, "A", 0, 0, 324},
      {"B after the jab", jab, 0, "B", 0, 0, 321},
      {"B after 320", {.current = 320, .hitResult = HIT_LANDED}, 0, "B", 0, 0, 323},
      {"B after 322", {.current = 322, .hitResult = HIT_LANDED}, 0, "B", 0, 0, 325},
      {"B after the crouching jab: nothing", {.current = 303, .hitResult = HIT_LANDED}, 0, "B", 0, 0, 303},
      {"down B after the crouching jab: nothing", {.current = 303, .hitResult = HIT_LANDED}, 0, "B", 0, 1, 303},
      {"A after a branch: nothing", {.current = 321, .hitResult = HIT_LANDED, .anyCancel = true}, 0, "A", 0, 0,
       321},
      {"B after the last link: nothing", {.current = 324, .hitResult = HIT_LANDED, .anyCancel = true}, 0, "B", 0,
       0, 324},
      {"down B after 322", {.current = 322, .hitResult = HIT_LANDED}, 0, "B", 0, 1, 326},
      {"down B after the jab: nothing", jab, 0, "B", 0, 1, 300},
      {"down A after the crouching jab", {.current = 303, .hitResult = HIT_LANDED}, 0, "A", 0, 1, 303},
      {"A after the crouching jab", {.current = 303, .hitResult = HIT_LANDED}, 0, "A", 0, 0, 320},
      {"forward A from a link: nothing but the chain", {.current = 320, .hitResult = HIT_LANDED}, 0, "A", 1, 0,
       322},
  });
}

// The cards, by the rounds left and the select screen's choices while a card
// runs; the declaration only while none ran or runs this round.
TEST(FighterLotrinCommands, CardsFollowTheRoundAndTheChoices) {
  const RuleState running{.cardRunning = true};
  ExpectRules({
      {"two rounds left, first choice 0", running, 13, "D", 1, 0, 700},
      {"two rounds left, first choice 1", {.choice1 = 1, .cardRunning = true}, 13, "D", 1, 0, 702},
      {"two rounds left, first choice 2", {.choice1 = 2, .cardRunning = true}, 13, "D", 1, 0, 704},
      {"one round left, second choice 0", {.roundsLeft = 1, .cardRunning = true}, 13, "D", 1, 0, 701},
      {"one round left, second choice 1", {.roundsLeft = 1, .choice2 = 1, .cardRunning = true}, 13, "D", 1, 0,
       703},
      {"one round left, second choice 2", {.roundsLeft = 1, .choice2 = 2, .cardRunning = true}, 13, "D", 1, 0,
       706},
      {"no round left: no card", {.roundsLeft = 0, .cardRunning = true}, 13, "D", 0, 0, 0},
      {"no card running: no card", {}, 13, "D", 0, 0, 0},
      {"too little gauge: no card", {.cardRunning = true, .gauge = 99.0f}, 13, "D", 0, 0, 0},
      {"the declaration", {}, 103, "D", 0, 0, 795},
      {"no declaration once a card ended", {.cardEnded = 1}, 103, "D", 0, 0, 0},
      {"no declaration while one runs", running, 103, "D", 0, 0, 0},
  });
}

// The stock move, the specials out of a connected attack, the dashes and
// the dash attacks, the shots from afar and the air dashes' limits.
TEST(FighterLotrinCommands, MovesByTheirRules) {
  const RuleState falling{.air = true};
  ExpectRules({
      {"2N2C standing", {}, 102, "C", 0, 0, 594},
      {"2N2C out of a connected attack", {.current = 304, .frame = 4, .hitResult = HIT_LANDED}, 102, "C", 0, 0,
       595},
      {"2N2C without stock: the C gives its shot", {.stock = 0}, 102, "C", 0, 0, 400},
      {"421B", {}, 41, "B", -1, 1, 509},
      {"623A out of a whiffed attack: none", {.current = 304, .frame = 4}, 30, "A", 1, 1, 304},
      {"623A out of a connected attack", {.current = 304, .frame = 4, .hitResult = HIT_LANDED}, 30, "A", 1, 1, 506},
      {"2N2B below the chains", {}, 101, "B", 0, 1, 309},
      {"2N2B from a link: none", {.current = 320, .hitResult = HIT_LANDED}, 101, "B", 0, 1, 320},
      {"A out of the dash", {.current = 200}, 0, "A", 1, 0, 390},
      {"down A out of the dash", {.current = 200}, 0, "A", 1, 1, 392},
      {"B out of the dash", {.current = 200}, 0, "B", 1, 0, 391},
      {"down B out of the dash", {.current = 200}, 0, "B", 1, 1, 393},
      {"A from afar", {.apart = 330.0f}, 0, "A", 0, 0, 406},
      {"forward A from afar", {.apart = 330.0f}, 0, "A", 1, 0, 407},
      {"forward A up close", {}, 0, "A", 1, 0, 308},
      {"forward B", {}, 0, "B", 1, 0, 307},
      {"down A from afar", {.apart = 370.0f}, 0, "A", 0, 1, 408},
      {"down B from afar", {.apart = 250.0f}, 0, "B", 0, 1, 414},
      {"C", {}, 0, "C", 0, 0, 400},
      {"down C", {}, 0, "C", 0, 1, 402},
      {"air C", falling, 0, "C", 0, 0, 404},
      {"air A from afar", {.air = true, .apart = 370.0f}, 0, "A", 0, 0, 410},
      {"air forward A from afar", {.air = true, .apart = 370.0f}, 0, "A", 1, 0, 411},
      {"air B", falling, 0, "B", 0, 0, 306},
      {"air D forward", falling, 0, "D", 1, 0, 202},
      {"air D back", falling, 0, "D", -1, 0, 203},
      {"a third air dash", {.air = true, .airDashes = 2}, 0, "D", 1, 0, 9},
  });
}

// The story computer's card commands reach no rule of its: nothing starts.
TEST(FighterLotrinCommands, TheStoryCardCodesStartNothing) {
  const testsupport::StoryCardCode cases[] = {{200, false, 0}, {205, false, 0}, {210, false, 0},
                                              {220, false, 0}, {230, false, 0}, {207, true, 9}};
  testsupport::ExpectStoryCardCodes<Duel>(cases);
}

}  // namespace
