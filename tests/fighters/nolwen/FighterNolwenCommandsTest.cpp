#include <gtest/gtest.h>

#include <vector>

#include "NolwenDuel.h"
#include "battle/objects/PatternData.h"
#include "support/ScriptedRuns.h"

namespace {

using namespace nolwentest;
using testsupport::RecognisedCommand;
using testsupport::ScriptedRun;

// The second round's cards: a card running, the select screen's second
// choice.
void SecondRound(Fighter& f, int16_t choice) {
  f.roundsLeft = 1;
  f.selectChoice2 = choice;
}
void SecondRoundCard0(Fighter& f) { SecondRound(f, 0); }
void SecondRoundCard1(Fighter& f) { SecondRound(f, 1); }
void SecondRoundCard2(Fighter& f) { SecondRound(f, 2); }

constexpr testsupport::RunStart kCard{.skillGauge = 200.0f, .cardTimer = 500};
constexpr testsupport::RunStart CardOf(int16_t choice1, void (*own)(Fighter&) = nullptr) {
  testsupport::RunStart start = kCard;
  start.choice1 = choice1;
  start.own = own;
  return start;
}
constexpr testsupport::RunStart Apart(float apart, bool air = false) { return {.air = air, .apart = apart}; }

// Every command of the recogniser and every button of the move rules, from a
// standing start (or a fall), against an opponent that stands still and is
// never hit.
const std::vector<ScriptedRun>& Runs() {
  static const std::vector<ScriptedRun> runs = {
      // Specials, and the codes no rule of hers takes: 236D without a card
      // leaves the D to the run; so does 236236D.
      {"236A", {}, "2 3 6 6A", 10, {600, 0}, {{812, 5}}, 250, 0},
      {"236B", {}, "2 3 6 6B", 11, {601, 0}, {{816, 5}}, 250, 0},
      {"236C", {}, "2 3 6 6C", 12, {602, 0}, {{817, 5}}, 250, 0},
      {"236D without a card", {}, "2 3 6 6D", 13, {200, 207, 0}, {}, 0, 0},
      {"236236D", {.skillGauge = 200.0f}, "2 3 6 2 3 6 6D", 113, {200, 207, 0}, {}, 0, 0},
      {"214A", {}, "2 1 4 4A", 20, {607, 0}, {{822, 1}}, 200, 0},
      {"214B", {}, "2 1 4 4B", 21, {608, 0}, {{825, 1}}, 250, 0},
      {"623A", {}, "6 2 3 3A", 30, {611, 0}, {{831, 6}}, 200, 0},
      {"623B", {}, "6 2 3 3B", 31, {612, 0}, {{838, 8}}, 200, 0},
      {"623C", {}, "6 2 3 3C", 32, {613, 0}, {{838, 8}}, 200, 0},
      {"412A", {}, "4 1 2 2A", 70, {500, 0}, {{835, 4}}, 0, 0},
      {"412B", {}, "4 1 2 2B", 71, {501, 0}, {{835, 8}}, 0, 0},
      {"2N2A", {}, "2 5 2 2A", 100, {310, 0}, {{821, 1}}, 0, 0},
      {"2N2B", {}, "2 5 2 2B", 101, {309, 0}, {{841, 1}}, 0, 0},
      {"2N2C", {}, "2 5 2 2C", 102, {594, 0}, {}, 0, 0},
      {"2N2D", {.skillGauge = 200.0f}, "2 5 2 2D", 103, {795, 0}, {{997, 1}}, 0, 0},
      // The cards by round and choice.
      {"236D, card 700", CardOf(0), "2 3 6 6D", 13, {700, 0}, {{803, 48}}, 500, 0},
      {"236D, card 702", CardOf(1), "2 3 6 6D", 13, {702, 0}, {{806, 1}}, 500, 0},
      {"236D, card 703", CardOf(2), "2 3 6 6D", 13, {703, 0}, {{808, 1}}, 500, 0},
      {"236D, card 704", CardOf(0, SecondRoundCard0), "2 3 6 6D", 13, {704, 0}, {{832, 48}, {833, 48}}, 600, 0},
      {"236D, card 706", CardOf(0, SecondRoundCard1), "2 3 6 6D", 13, {706, 0}, {{836, 1}}, 500, 0},
      {"236D, card 707", CardOf(0, SecondRoundCard2), "2 3 6 6D", 13, {707, 0}, {{843, 1}}, 500, 0},
      // Dashes and high jumps; she lands straight on her feet.
      {"NRNR", {}, "5 6 5 6", 1, {200, 207, 0}, {}, 0, 0},
      {"NLNL", {}, "5 4 5 4", 2, {201, 0}, {}, 0, 0},
      {"N28", {}, "5 2 8", 3, {204, 10, 0}, {}, 0, 0},
      {"N27", {}, "5 2 7", 4, {206, 10, 0}, {}, 0, 0},
      {"N29", {}, "5 2 9", 5, {205, 10, 0}, {}, 0, 0},
      {"D forward", {}, "6D", 0, {200, 207, 0}, {}, 0, 0},
      // Normals near; the C normals fire shots.
      {"A", {}, "A", 0, {300, 0}, {{844, 1}}, 0, 0},
      {"B", {}, "B", 0, {301, 0}, {{815, 1}}, 0, 0},
      {"C", {}, "C", 0, {400, 0}, {{800, 15}}, 300, 0},
      {"6A", {}, "6A", 0, {307, 0}, {{814, 1}}, 0, 0},
      {"6B", {}, "6B", 0, {308, 0}, {}, 0, 0},
      {"6C", {}, "6C", 0, {401, 0}, {{830, 8}}, 250, 0},
      {"2A", {}, "2A", 0, {302, 2, 3, 0}, {{845, 1}}, 0, 0},
      {"2B", {}, "2B", 0, {303, 2, 3, 0}, {{847, 1}}, 0, 0},
      {"2C", {}, "2C", 0, {402, 0}, {{800, 10}}, 400, 0},
      // Normals from afar fire shots; between the distances the near ones
      // come.
      {"A from afar", Apart(430.0f), "A", 0, {406, 0}, {{834, 5}}, 150, 0},
      {"A at 420", Apart(420.0f), "A", 0, {300, 0}, {{844, 1}}, 0, 0},
      {"6A from afar", Apart(490.0f), "6A", 0, {406, 0}, {{834, 5}}, 150, 0},
      {"6A at 450", Apart(450.0f), "6A", 0, {307, 0}, {{814, 1}}, 0, 0},
      {"2A from afar", Apart(430.0f), "2A", 0, {407, 0}, {{834, 5}}, 150, 0},
      {"B from afar", Apart(490.0f), "B", 0, {412, 0}, {{839, 5}}, 150, 0},
      {"6B from afar", Apart(490.0f), "6B", 0, {412, 0}, {{839, 5}}, 150, 0},
      {"2B from afar", Apart(370.0f), "2B", 0, {414, 0}, {{800, 5}, {801, 5}, {802, 5}}, 300, 0},
      // In the air.
      {"air A", {.air = true}, "A", 0, {304, 9, 10, 0}, {{807, 1}}, 0, 0},
      {"air B", {.air = true}, "B", 0, {305, 9, 10, 0}, {{846, 1}}, 0, 0},
      {"air C", {.air = true}, "C", 0, {404, 9, 10, 0}, {{802, 15}}, 300, 0},
      {"air C with 100 spirit", {.air = true, .spirit = 100}, "C", 0, {9, 10, 0}, {}, 0, 0},
      {"air A from afar", Apart(490.0f, true), "A", 0, {410, 9, 10, 0}, {{834, 7}}, 150, 0},
      {"air B from afar", Apart(490.0f, true), "B", 0, {416, 9, 10, 0}, {{839, 5}}, 150, 0},
      {"air 214A", {.air = true}, "2 1 4 4A", 20, {609, 9, 10, 0}, {{822, 1}}, 200, 0},
      {"air 214B", {.air = true}, "2 1 4 4B", 21, {610, 9, 10, 0}, {{825, 1}}, 250, 0},
      {"air 236A: the air A", {.air = true}, "2 3 6 6A", 10, {304, 9, 10, 0}, {{807, 1}}, 0, 0},
      {"air NRNR", {.air = true}, "5 6 5 6", 1, {202, 9, 10, 0}, {}, 0, 0},
      {"air NLNL", {.air = true}, "5 4 5 4", 2, {203, 9, 10, 0}, {}, 0, 0},
  };
  return runs;
}

TEST(FighterNolwenCommands, ScriptedRunsFromAStandingStart) { testsupport::ExpectScriptedRuns<Duel>(Runs()); }

// Her recogniser takes the first of its rows that matches: the long motion
// before all, the strongest button first, the high jumps before the dashes;
// the 421, 4136, 6314 families, 214C, 214D, 412C and 623D are none of hers.
TEST(FighterNolwenCommands, RecognisesHerNotationsInHerOrder) {
  const RecognisedCommand cases[] = {
      {"236236D", "2 3 6 2 3 6 D", 113},   {"623C", "6 2 3 C", 32},           {"623B", "6 2 3 B", 31},
      {"623A", "6 2 3 A", 30},             {"623D", "6 2 3 D", 0},            {"214B", "2 1 4 B", 21},
      {"214A", "2 1 4 A", 20},             {"214C", "2 1 4 C", 0},            {"214D", "2 1 4 D", 0},
      {"236D", "2 3 6 D", 13},             {"236C", "2 3 6 C", 12},           {"236A", "2 3 6 A", 10},
      {"412B", "4 1 2 B", 71},             {"412A", "4 1 2 A", 70},           {"412C", "4 1 2 C", 0},
      {"2N2D", "2 5 2 D", 103},            {"2N2C", "2 5 2 C", 102},          {"2N2A", "2 5 2 A", 100},
      {"421A", "4 2 1 A", 0},              {"4136A", "4 1 3 6 A", 0},         {"6314B", "6 3 1 4 B", 0},
      {"N29", "5 2 9", 5},                {"N17", "5 1 7", 4},              {"N38", "5 3 8", 3},
      {"NRNR", "5 6 5 6", 1},             {"NLNL", "5 4 5 4", 2},           {"nothing", "5 5 5", 0},
      // 623 before 236: a dragon motion that ends in 6 reads as both.
      {"6236A", "6 2 3 6 A", 30},
  };
  testsupport::ExpectRecognisedCommands<Duel>(cases);
}

// The story computer's codes start its cards without gauge or spirit; only
// 231 and 200 start in the air, and 220 (no generator of hers writes it)
// starts the stones.
TEST(FighterNolwenCommands, StoryCardCodes) {
  const testsupport::StoryCardCode cases[] = {
      {240, false, 760}, {231, false, 751}, {230, false, 750}, {220, false, 740}, {200, false, 731},
      {231, true, 751},  {200, true, 731},  {240, true, 9},    {230, true, 9},    {220, true, 9},
      {210, false, 0},   {250, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.code});
    Duel duel;
    duel.p1.spirit = 0;
    duel.p1.skillGauge = 0.0f;
    duel.p1.command = c.code;
    if (c.air) StartFalling(duel.p1);
    duel.p1.SelectMove();
    EXPECT_EQ(duel.p1.action, c.action);
  }
}

// What one move selection starts from `action` (its frames cancellable, its
// cancel level 10 against targets of level 10) after `set`.
struct Selection {
  const char* name;
  int16_t action;
  void (*set)(Nolwen&);
  int16_t expected;
};

void Gates(Nolwen& f) {
  for (auto& record : f.actions)
    if (record) record->moveLevel = 10;
  PatternAction& current = *f.actions[static_cast<size_t>(f.action)];
  current.cancelLevel = 10;
  for (PatternFrame& frame : current.frames) frame.stateFlags |= STATE_CANCELLABLE;
}
PatternAction& Level(Nolwen& f, int16_t action) { return *f.actions[static_cast<size_t>(action)]; }
void Air(Nolwen& f, float height, float rising) {
  f.y = height;
  f.speedY = rising;
}
void Card(Nolwen& f) {
  f.command = 13;
  f.skillGauge = 100.0f;
  f.cardTimer = 300;
}

TEST(FighterNolwenCommands, MoveRules) {
  const Selection cases[] = {
      {"no input", 0, [](Nolwen&) {}, 0},
      {"no input in an attack", 300, [](Nolwen& f) { f.hitResult = HIT_LANDED; }, 300},
      // Declarations and cards.
      {"declare", 0, [](Nolwen& f) { f.command = 103, f.skillGauge = 100.0f; }, 795},
      {"declare, card running", 0, [](Nolwen& f) { f.command = 103, f.skillGauge = 300.0f, f.cardTimer = 1; }, 0},
      {"declare, card spent", 0, [](Nolwen& f) { f.command = 103, f.skillGauge = 300.0f, f.cardEnded = 1; }, 0},
      {"declare, gauge short", 0, [](Nolwen& f) { f.command = 103, f.skillGauge = 99.9f; }, 0},
      {"card 700", 0, [](Nolwen& f) { Card(f); }, 700},
      {"card, none declared", 0, [](Nolwen& f) { Card(f), f.cardTimer = 0; }, 0},
      {"card, no spirit", 0, [](Nolwen& f) { Card(f), f.spirit = 0; }, 0},
      {"card in the air", 9, [](Nolwen& f) { Card(f), Air(f, 100.0f, 0.0f); }, 9},
      {"card 706", 0, [](Nolwen& f) { Card(f), f.roundsLeft = 1, f.selectChoice2 = 1; }, 706},
      {"236236D", 0, [](Nolwen& f) { f.command = 113, f.skillGauge = 300.0f; }, 0},
      // The stock move.
      {"stock move", 0, [](Nolwen& f) { f.command = 102; }, 594},
      {"stock move out of an attack", 301, [](Nolwen& f) { f.command = 102, f.hitResult = HIT_LANDED; }, 595},
      {"stock move, none left", 0, [](Nolwen& f) { f.command = 102, f.stock = 0; }, 0},
      {"stock move where 594 is short", 0, [](Nolwen& f) { f.command = 102, Level(f, 594).moveLevel = 9; }, 596},
      {"stock move in the air", 9, [](Nolwen& f) { f.command = 102, Air(f, 100.0f, 0.0f); }, 9},
      // 214 on the ground and in the air; the others need the ground.
      {"214A", 0, [](Nolwen& f) { f.command = 20; }, 607},
      {"214B in the air", 9, [](Nolwen& f) { f.command = 21, Air(f, 100.0f, 0.0f); }, 610},
      {"214A in the air", 9, [](Nolwen& f) { f.command = 20, Air(f, 100.0f, 0.0f); }, 609},
      {"214A in the air, its ground form short", 9,
       [](Nolwen& f) { f.command = 20, Air(f, 100.0f, 0.0f), Level(f, 607).moveLevel = 9; }, 9},
      {"623B in the air", 9, [](Nolwen& f) { f.command = 31, Air(f, 100.0f, 0.0f); }, 9},
      {"412A without spirit", 0, [](Nolwen& f) { f.command = 70, f.spirit = 0; }, 0},
      {"2N2A without spirit", 0, [](Nolwen& f) { f.command = 100, f.spirit = 0; }, 310},
      // An attack is cancelled only once it touched, and not after a clash.
      {"kick into 214A", 301, [](Nolwen& f) { f.command = 20, f.hitResult = HIT_GUARDED; }, 607},
      {"kick into 214A, grazed", 301, [](Nolwen& f) { f.command = 20, f.hitResult = HIT_GRAZED; }, 607},
      {"kick into 214A, missed", 301, [](Nolwen& f) { f.command = 20; }, 301},
      {"kick into 214A, clashed", 301, [](Nolwen& f) { f.command = 20, f.hitResult = HIT_CLASH; }, 301},
      {"guard into 214A", 150, [](Nolwen& f) { f.command = 20; }, 607},
      // 2A chains into itself whatever its levels.
      {"2A into 2A", 302,
       [](Nolwen& f) { f.buttonA = 1, f.stickY = 1, f.hitResult = HIT_LANDED, Level(f, 302).cancelLevel = 90; },
       302},
      {"2A into 2A, missed", 302, [](Nolwen& f) { f.buttonA = 1, f.stickY = 1; }, 302},
      // Dashes: none out of the stop; three air dashes a jump are too many;
      // forward only high enough or falling, back always.
      {"dash in the stop", 207, [](Nolwen& f) { f.command = 1; }, 207},
      {"air dash", 9, [](Nolwen& f) { f.command = 1, Air(f, 200.0f, 3.0f); }, 202},
      {"third air dash", 9, [](Nolwen& f) { f.command = 1, Air(f, 200.0f, 3.0f), f.airDashCount = 2; }, 9},
      {"low and rising", 9, [](Nolwen& f) { f.command = 1, Air(f, 59.0f, 3.0f); }, 9},
      {"low and rising, back", 9, [](Nolwen& f) { f.command = 2, Air(f, 59.0f, 3.0f); }, 203},
      {"D held, forward just pushed", 9, [](Nolwen& f) { f.buttonD = 7, f.stickX = 1, Air(f, 90.0f, 3.0f); }, 202},
      {"D pressed, back held", 9, [](Nolwen& f) { f.buttonD = 1, f.stickX = -6, Air(f, 20.0f, 3.0f); }, 203},
      {"D held, forward held", 9, [](Nolwen& f) { f.buttonD = 7, f.stickX = 6, Air(f, 90.0f, 3.0f); }, 9},
      {"air dash out of level 99", 304,
       [](Nolwen& f) {
         f.command = 1, f.hitResult = HIT_LANDED, Air(f, 100.0f, 0.0f), Level(f, 304).cancelLevel = 99;
       },
       202},
      {"D and up: high jump in place", 0, [](Nolwen& f) { f.buttonD = 3, f.stickY = -1; }, 204},
      // Normals: up on the ground blocks them; without spirit the far
      // normals give way to the near ones and the C normals to nothing.
      {"up and A", 0, [](Nolwen& f) { f.buttonA = 1, f.stickY = -1; }, 0},
      {"buffered down B", 0, [](Nolwen& f) { f.bufferedButtons[1] = 1, f.bufferedStickY = 1; }, 303},
      {"A from afar without spirit", 0, [](Nolwen& f) { f.buttonA = 1, f.spirit = 0, f.opponent->x = 1200.0f; },
       300},
      {"C without spirit", 0, [](Nolwen& f) { f.buttonC = 1, f.spirit = 0; }, 0},
      {"air C at 101 spirit", 9, [](Nolwen& f) { f.buttonC = 1, f.spirit = 101, Air(f, 100.0f, 0.0f); }, 404},
      // Out of the run, forward and A or B: the dash attacks, whatever the
      // levels.
      {"run into 6A", 200, [](Nolwen& f) { f.buttonA = 1, f.stickX = 1, Level(f, 200).cancelLevel = 90; }, 390},
      {"run into 6B", 200, [](Nolwen& f) { f.buttonB = 1, f.stickX = 1, Level(f, 200).cancelLevel = 90; }, 391},
      {"run into 3A", 200,
       [](Nolwen& f) { f.buttonA = 1, f.stickX = 1, f.stickY = 1, Level(f, 200).cancelLevel = 90; }, 392},
      {"run into 3B", 200,
       [](Nolwen& f) { f.buttonB = 1, f.stickX = 1, f.stickY = 1, Level(f, 200).cancelLevel = 90; }, 393},
  };
  for (const Selection& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    Nolwen& f = duel.p1;
    f.spirit = 1000;
    f.SetAction(c.action);
    Gates(f);
    c.set(f);
    f.SelectMove();
    EXPECT_EQ(f.action, c.expected);
  }
}

}  // namespace
