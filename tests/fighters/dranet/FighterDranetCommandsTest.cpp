#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DranetDuel.h"
#include "battle/replay/ReplayRecorder.h"

namespace {

using namespace dranettest;

// The recogniser tries its notations in its own order; the first that
// matches the history names the frame's command.
TEST(FighterDranetCommands, RecogniserTakesTheFirstNotationThatMatches) {
  const uint8_t DF = D | F;
  const uint8_t DB = D | B;
  struct Case {
    const char* name;
    std::vector<uint8_t> history;
    uint8_t command;
  };
  const std::vector<Case> cases = {
      {"236236D, not 236D", {D, DF, F, D, DF, F, static_cast<uint8_t>(F | Dt)}, 113},
      {"236D", {D, DF, F, static_cast<uint8_t>(F | Dt)}, 13},
      {"236A", {D, DF, F, static_cast<uint8_t>(F | A)}, 10},
      {"236C", {D, DF, F, static_cast<uint8_t>(F | C)}, 12},
      {"214D", {D, DB, B, static_cast<uint8_t>(B | Dt)}, 23},
      {"214A", {D, DB, B, static_cast<uint8_t>(B | A)}, 20},
      {"214C is none of hers", {D, DB, B, static_cast<uint8_t>(B | C)}, 0},
      {"623B", {F, D, DF, static_cast<uint8_t>(DF | Bt)}, 31},
      {"421C", {B, D, DB, static_cast<uint8_t>(DB | C)}, 42},
      {"421A", {B, D, DB, static_cast<uint8_t>(DB | A)}, 40},
      {"2N2C", {D, N, D, static_cast<uint8_t>(D | C)}, 102},
      {"2N2D", {D, N, D, static_cast<uint8_t>(D | Dt)}, 103},
      {"N29", {N, D, static_cast<uint8_t>(U | F)}, 5},
      {"N27", {N, D, static_cast<uint8_t>(U | B)}, 4},
      {"N28", {N, D, U}, 3},
      {"NRNR", {N, F, N, F}, 1},
      {"NLNL", {N, B, N, B}, 2},
      {"nothing", {N, A, N}, 0},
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

// Her state as a move rule reads it: standing (or falling, or in an action
// at its first frame) with these gauges, time effects and card.
struct RuleState {
  bool air = false;
  int16_t current = 0;  // the action she is in, at this frame
  int16_t frame = 0;
  int16_t spirit = 1000;
  int16_t halt = 0;      // haltActive (and haltLevel)
  int16_t slowDown = 0;  // slowDownLevel
  bool card = false;     // a card runs, gauge for it
  int8_t roundsLeft = 2;
  int16_t choice1 = 0, choice2 = 0;
  int16_t cardObject = 0;
  int8_t stock = 2;
  int32_t hitResult = HIT_LANDED;
  float apart = 200.0f;
};

struct RuleCase {
  const char* name;
  RuleState state;
  uint8_t command;
  uint8_t buttons;  // pressed this frame: INPUT_A .. INPUT_D bits
  int32_t stickX, stickY;  // by facing: forward positive; down positive
  int16_t expected;        // the action started (the current one when none)
};

void ExpectRules(const std::vector<RuleCase>& cases) {
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel(c.state.apart);
    Dranet& f = duel.p1;
    if (c.state.air) StartFalling(f, 150.0f);
    if (c.state.current != 0) f.SetAction(c.state.current);
    if (c.state.frame != 0) f.SetFrame(c.state.frame);
    f.spirit = c.state.spirit;
    f.haltActive = f.haltLevel = c.state.halt;
    f.slowDownLevel = c.state.slowDown;
    if (c.state.card) {
      f.cardTimer = 500;
      f.skillGauge = 300.0f;
    }
    f.roundsLeft = c.state.roundsLeft;
    f.selectChoice1 = c.state.choice1;
    f.selectChoice2 = c.state.choice2;
    f.cardObjectActive = c.state.cardObject;
    f.stock = c.state.stock;
    f.hitResult = c.state.hitResult;
    f.command = c.command;
    f.buttonA = (c.buttons & A) ? 1 : 0;
    f.buttonB = (c.buttons & Bt) ? 1 : 0;
    f.buttonC = (c.buttons & C) ? 1 : 0;
    f.buttonD = (c.buttons & Dt) ? 1 : 0;
    f.stickX = c.stickX;
    f.stickY = c.stickY;
    f.SelectMove();
    EXPECT_EQ(f.action, c.expected);
  }
}

// While the halt runs every normal attack bursts instead, by the rule that
// fires: standing, forward, crouching, in the air, downward in the air; the
// specials and 2N2A and 2N2B start nothing, so their button falls to the
// normal attacks.
TEST(FighterDranetCommands, HaltTurnsEveryNormalIntoABurst) {
  const RuleState halt{.halt = 1};
  const RuleState airHalt{.air = true, .halt = 1};
  ExpectRules({
      {"A", halt, 0, A, 0, 0, 416},
      {"far A", {.halt = 1, .apart = 330.0f}, 0, A, 0, 0, 416},
      {"forward A", halt, 0, A, 1, 0, 417},
      {"forward B", halt, 0, Bt, 1, 0, 417},
      {"C", halt, 0, C, 0, 0, 416},
      {"forward C", halt, 0, C, 1, 0, 417},
      {"down A", halt, 0, A, 0, 1, 418},
      {"down C", halt, 0, C, 0, 1, 418},
      {"air A", airHalt, 0, A, 0, 0, 419},
      {"air down A", airHalt, 0, A, 0, 1, 420},
      {"air down C", airHalt, 0, C, 0, 1, 420},
      {"236A: the A bursts", halt, 10, A, 0, 0, 416},
      {"623A: nothing but the A", halt, 30, A, 1, 1, 418},
      {"2N2B: the B bursts low", halt, 101, Bt, 0, 1, 418},
      {"2N2C refused", halt, 102, C, 0, 1, 418},
      {"without the halt, A", {}, 0, A, 0, 0, 300},
      {"without the halt, 236A", {}, 10, A, 1, 0, 607},
  });
}

// The shot normals need the opponent farther than their bound: 400 for the
// air A ones, 480 for the air B ones; at the bound the plain blow starts.
TEST(FighterDranetCommands, FarNormalsByDistance) {
  const auto air = [](float apart) { return RuleState{.air = true, .apart = apart}; };
  ExpectRules({
      {"air A at 400", air(400.0f), 0, A, 0, 0, 304},
      {"air A beyond 400", air(401.0f), 0, A, 0, 0, 409},
      {"air down A at 400", air(400.0f), 0, A, 0, 1, 304},
      {"air down A beyond 400", air(401.0f), 0, A, 0, 1, 410},
      {"air B at 480", air(480.0f), 0, Bt, 0, 0, 305},
      {"air B beyond 480", air(481.0f), 0, Bt, 0, 0, 414},
      {"air down B at 480", air(480.0f), 0, Bt, 0, 1, 305},
      {"air down B beyond 480", air(481.0f), 0, Bt, 0, 1, 415},
  });
}

// The cards of the round's choice while a card runs; the time cards wait
// until neither effect runs, the double circling shots for their card object
// to go; the declaration needs the gauge and no card running.
TEST(FighterDranetCommands, CardsByRoundAndChoice) {
  ExpectRules({
      {"236D, round 2, choice 0", {.card = true}, 13, Dt, 1, 0, 700},
      {"236D, round 2, choice 1", {.card = true, .choice1 = 1}, 13, Dt, 1, 0, 704},
      {"214D, round 2, choice 1", {.card = true, .choice1 = 1}, 23, Dt, -1, 0, 705},
      {"236D, round 2, choice 2", {.card = true, .choice1 = 2}, 13, Dt, 1, 0, 702},
      {"236D, round 1, choice 0", {.card = true, .roundsLeft = 1}, 13, Dt, 1, 0, 701},
      {"236D, round 1, choice 1", {.card = true, .roundsLeft = 1, .choice2 = 1}, 13, Dt, 1, 0, 706},
      {"214D, round 1, choice 1", {.card = true, .roundsLeft = 1, .choice2 = 1}, 23, Dt, -1, 0, 707},
      {"236D, round 1, choice 2", {.card = true, .roundsLeft = 1, .choice2 = 2}, 13, Dt, 1, 0, 703},
      // Refused: D with the stick forward is then the dash.
      {"701 while its object lives", {.card = true, .roundsLeft = 1, .cardObject = 1}, 13, Dt, 1, 0, 200},
      {"704 while the halt holds spirit", {.halt = 5, .card = true, .choice1 = 1}, 13, Dt, 1, 0, 200},
      {"705 while the slow-down runs", {.slowDown = 9, .card = true, .choice1 = 1}, 23, Dt, -1, 0, 201},
      {"700 without spirit", {.spirit = 0, .card = true}, 13, Dt, 1, 0, 200},
      {"the cards during the halt", {.halt = 1, .card = true, .choice1 = 2}, 13, Dt, 1, 0, 702},
      {"no card running", {}, 13, Dt, 1, 0, 200},
  });
  // The declaration needs gauge and no card of its own running.
  Duel duel;
  Dranet& f = duel.p1;
  f.skillGauge = 150.0f;
  f.command = 103;
  f.SelectMove();
  EXPECT_EQ(f.action, 795);
}

// 2N2C spends a stock: 594 from a free state, 595 as a cancel out of an
// attack that connected, 596 where the level keeps 594 out of a guard.
TEST(FighterDranetCommands, StockMoveByWhereItStarts) {
  ExpectRules({
      {"free", {}, 102, C, 0, 1, 594},
      {"out of a connected B", {.current = 301, .frame = 4}, 102, C, 0, 1, 595},
      {"out of a guard", {.current = 150}, 102, C, 0, 1, 596},
      {"no stock", {.stock = 0}, 102, C, 0, 1, 402},
  });
}

// In the air 623, 236 and 236C start their air forms; 214 and 421 start
// nothing there.
TEST(FighterDranetCommands, AirForms) {
  const RuleState air{.air = true};
  ExpectRules({
      {"623A", air, 30, 0, 0, 0, 502},
      {"623B", air, 31, 0, 0, 0, 503},
      {"236A", air, 10, 0, 0, 0, 609},
      {"236B", air, 11, 0, 0, 0, 610},
      {"236C", air, 12, 0, 0, 0, 606},
      {"214A", air, 20, 0, 0, 0, 9},
      {"421B", air, 41, 0, 0, 0, 9},
      {"421C on the ground", {}, 42, 0, 0, 0, 506},
      {"421A on the ground dashes back", {}, 40, 0, 0, 0, 505},
  });
}

// A third air dash in one jump is refused; a forward one while rising below
// 60 too, a back one not. The forward dash does not restart out of its stop.
TEST(FighterDranetCommands, DashLimits) {
  struct Case {
    const char* name;
    float y, speedY;
    int8_t dashes;
    int32_t stickX;
    int16_t expected;
  };
  const Case cases[] = {{"forward, rising low", 40.0f, 5.0f, 0, 1, 9},   {"forward, falling low", 40.0f, -1.0f, 0, 1, 202},
                        {"back, rising low", 40.0f, 5.0f, 0, -1, 203},  {"a third", 150.0f, -1.0f, 2, 1, 9},
                        {"a second", 150.0f, -1.0f, 1, -1, 203}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    Dranet& f = duel.p1;
    StartFalling(f, c.y);
    f.speedY = c.speedY;
    f.airDashCount = c.dashes;
    f.buttonD = 1;
    f.stickX = c.stickX;
    f.SelectMove();
    EXPECT_EQ(f.action, c.expected);
  }
  Duel duel;
  Dranet& f = duel.p1;
  f.SetAction(207);
  f.command = CMD_DASH_RIGHT;
  f.SelectMove();
  EXPECT_EQ(f.action, 207);
  f.command = CMD_DASH_LEFT;
  f.SelectMove();
  EXPECT_EQ(f.action, 201);
}

// The story computer's card codes, judged without spirit, gauge or
// connection: from standing each starts its card; in the air none.
TEST(FighterDranetCommands, StoryCardCodes) {
  struct Case {
    uint8_t code;
    int16_t action;
  };
  for (const Case& c : {Case{200, 741}, Case{201, 742}, Case{211, 763}, Case{220, 770}, Case{221, 771}}) {
    SCOPED_TRACE(int{c.code});
    for (bool air : {false, true}) {
      Duel duel;
      Dranet& f = duel.p1;
      f.spirit = 0;
      if (air) StartFalling(f, 150.0f);
      f.command = c.code;
      f.SelectMove();
      EXPECT_EQ(f.action, air ? 9 : c.action);
    }
  }
}

}  // namespace
