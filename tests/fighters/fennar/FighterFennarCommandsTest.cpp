#include <gtest/gtest.h>

#include <vector>

#include "FennarDuel.h"
#include "engine/GameState.h"
#include "support/MoveRuleGates.h"
#include "support/ScriptedRuns.h"

namespace {

using namespace fennartest;

void SecondChoice(int16_t choice, Fighter& f) {
  f.roundsLeft = 1;
  f.selectChoice2 = choice;
}

// A card running with gauge to spare.
constexpr testsupport::RunStart Carded(int16_t choice1, void (*own)(Fighter&) = nullptr) {
  return {.skillGauge = 200.0f, .cardTimer = 500, .choice1 = choice1, .own = own};
}

// Every command of the recogniser and every button of the move rules, from a
// standing start (or a fall), against an opponent that stands still and is
// never hit (the duel resolves no hits).
const std::vector<testsupport::ScriptedRun>& ScriptedRuns() {
  static const std::vector<testsupport::ScriptedRun> runs = {
      {"421A", {}, "4 2 1 1A", 40, {503, 0}, {{828, 1}, {829, 1}}, 0, 0},
      {"421B", {}, "4 2 1 1B", 41, {504, 0}, {{828, 1}, {829, 1}}, 0, 0},
      {"421C", {}, "4 2 1 1C", 42, {505, 9, 10, 0}, {{828, 1}, {829, 1}}, 0, 0},
      {"412A", {}, "4 1 2 2A", 70, {609, 0}, {{833, 1}}, 200, 0},
      {"412B", {}, "4 1 2 2B", 71, {610, 0}, {{834, 1}}, 200, 0},
      {"412C", {}, "4 1 2 2C", 72, {611, 0}, {{836, 1}}, 200, 0},
      {"623A", {}, "6 2 3 3A", 30, {500, 0}, {{827, 1}}, 0, 0},
      {"623B", {}, "6 2 3 3B", 31, {501, 0}, {{827, 1}}, 0, 0},
      {"214A", {}, "2 1 4 4A", 20, {605, 0}, {{808, 1}}, 200, 0},
      {"214B", {}, "2 1 4 4B", 21, {606, 0}, {{809, 1}}, 200, 0},
      {"236A", {}, "2 3 6 6A", 10, {602, 0}, {{810, 1}}, 250, 0},
      {"236B", {}, "2 3 6 6B", 11, {603, 0}, {{810, 1}}, 250, 0},
      {"236C", {}, "2 3 6 6C", 12, {604, 0}, {{810, 1}}, 250, 0},
      // The notations it has none of leave the button to the normals.
      {"214C", {}, "2 1 4 4C", 0, {400, 0}, {{806, 5}}, 200, 0},
      {"623C", {}, "6 2 3 3C", 0, {402, 2, 3, 0}, {{806, 5}}, 200, 0},
      {"236D without a card", {}, "2 3 6 6D", 13, {200, 207, 0}, {}, 0, 0},
      {"2N2A", {}, "2 5 2 2A", 100, {310, 0}, {{838, 1}, {839, 1}, {840, 1}}, 0, 0},
      {"2N2B", {}, "2 5 2 2B", 101, {309, 0}, {{841, 1}, {842, 1}, {843, 1}}, 0, 0},
      {"2N2C", {}, "2 5 2 2C", 102, {594, 0}, {}, 0, 0},
      {"2N2D", {.skillGauge = 200.0f}, "2 5 2 2D", 103, {795, 0}, {{997, 1}}, 0, 0},
      {"NRNR", {}, "5 6 5 6", 1, {200, 207, 0}, {}, 0, 0},
      {"NLNL", {}, "5 4 5 4", 2, {201, 0}, {}, 0, 0},
      {"N28", {}, "5 2 8", 3, {204, 10, 0}, {}, 0, 0},
      {"N27", {}, "5 2 7", 4, {206, 10, 0}, {}, 0, 0},
      {"N29", {}, "5 2 9", 5, {205, 10, 0}, {}, 0, 0},
      {"D forward", {}, "6D", 0, {200, 207, 0}, {}, 0, 0},
      {"A", {}, "A", 0, {300, 0}, {}, 0, 0},
      {"B", {}, "B", 0, {301, 0}, {{824, 1}}, 0, 0},
      {"C", {}, "C", 0, {400, 0}, {{806, 5}}, 200, 0},
      {"6A", {}, "6A", 0, {307, 0}, {}, 0, 0},
      {"6B", {}, "6B", 0, {308, 0}, {}, 0, 0},
      {"6C", {}, "6C", 0, {401, 0}, {{806, 5}}, 200, 0},
      {"2A", {}, "2A", 0, {302, 2, 3, 0}, {}, 0, 0},
      {"2B", {}, "2B", 0, {303, 2, 3, 0}, {{844, 1}}, 0, 0},
      {"2C", {}, "2C", 0, {402, 2, 3, 0}, {{806, 5}}, 200, 0},
      {"A from afar", {.apart = 330.0f}, "A", 0, {406, 0}, {{800, 5}}, 100, 0},
      {"6A from afar", {.apart = 430.0f}, "6A", 0, {406, 0}, {{800, 5}}, 100, 0},
      {"6A within 420", {.apart = 400.0f}, "6A", 0, {307, 0}, {}, 0, 0},
      {"2A from afar", {.apart = 330.0f}, "2A", 0, {408, 2, 3, 0}, {{800, 5}}, 100, 0},
      {"B from afar", {.apart = 490.0f}, "B", 0, {411, 0}, {{831, 3}}, 250, 0},
      {"6B from afar", {.apart = 490.0f}, "6B", 0, {411, 0}, {{831, 3}}, 250, 0},
      {"2B from afar", {.apart = 490.0f}, "2B", 0, {413, 0}, {{832, 3}}, 250, 0},
      {"air A", {.air = true}, "A", 0, {304, 9, 10, 0}, {}, 0, 0},
      {"air 2A dives", {.air = true}, "2A", 0, {320, 0}, {}, 0, 0},
      {"air B", {.air = true}, "B", 0, {305, 9, 10, 0}, {{826, 1}}, 0, 0},
      {"air 2B", {.air = true}, "2B", 0, {321, 9, 10, 0}, {{825, 1}}, 0, 0},
      {"air C", {.air = true}, "C", 0, {404, 9, 10, 0}, {{806, 5}}, 200, 0},
      {"air 2C", {.air = true}, "2C", 0, {405, 9, 10, 0}, {{806, 5}}, 200, 0},
      {"air C with 100 spirit", {.air = true, .spirit = 100}, "C", 0, {9, 10, 0}, {}, 0, 0},
      {"air A from afar", {.air = true, .apart = 330.0f}, "A", 0, {410, 9, 10, 0}, {{800, 5}}, 100, 0},
      {"air B from afar", {.air = true, .apart = 490.0f}, "B", 0, {415, 9, 10, 0}, {{831, 3}}, 250, 0},
      {"air 214A", {.air = true}, "2 1 4 4A", 20, {607, 9, 10, 0}, {{808, 1}}, 200, 0},
      {"air 214B", {.air = true}, "2 1 4 4B", 21, {608, 9, 10, 0}, {{809, 1}}, 200, 0},
      {"air NRNR", {.air = true}, "5 6 5 6", 1, {202, 9, 10, 0}, {}, 0, 0},
      {"air NLNL", {.air = true}, "5 4 5 4", 2, {203, 9, 10, 0}, {}, 0, 0},
      // The cards of the running round by the select screen's choices.
      {"236D, first choice 0", Carded(0), "2 3 6 6D", 13, {700, 0}, {{804, 1}}, 500, 0},
      {"236D, first choice 1", Carded(1), "2 3 6 6D", 13, {701, 0}, {{813, 1}}, 500, 0},
      {"236D, first choice 2", Carded(2), "2 3 6 6D", 13, {702, 0}, {{819, 1}}, 500, 0},
      {"214D, first choice 2", Carded(2), "2 1 4 D", 23, {702, 0}, {{819, 1}}, 500, 0},
      {"236D, second choice 0", Carded(0, [](Fighter& f) { SecondChoice(0, f); }), "2 3 6 6D", 13, {703, 0},
       {{816, 1}, {817, 1}}, 500, 0},
      {"236D, second choice 1", Carded(0, [](Fighter& f) { SecondChoice(1, f); }), "2 3 6 6D", 13, {704, 0},
       {{814, 1}}, 500, 0},
      {"214D, second choice 1", Carded(0, [](Fighter& f) { SecondChoice(1, f); }), "2 1 4 D", 23, {705, 0},
       {{815, 1}}, 500, 0},
      {"236D, second choice 2", Carded(0, [](Fighter& f) { SecondChoice(2, f); }), "2 3 6 6D", 13, {706, 0},
       {{823, 2}}, 500, 0},
  };
  return runs;
}

TEST(FighterFennarCommands, ScriptedRunsFromAStandingStart) { testsupport::ExpectScriptedRuns<Duel>(ScriptedRuns()); }

// The recogniser's order: within a family the strongest button first; the
// families 421, 412, 623, 214, 236, 2N2 in that order; the high jumps and
// the double taps last.
TEST(FighterFennarCommands, RecognitionOrder) {
  const testsupport::RecognisedCommand cases[] = {
      {"421 with A, then C", "4 2 1 1A 1C", 42},
      {"236 with B, then D", "2 3 6 6B 6D", 13},
      {"2N2 with A, then B", "2 5 2 2A 2B", 101},
      {"421 before 412", "4 1 2 4 2 1 1A", 40},
      {"623 before 214", "2 1 4 6 2 3 3A", 30},
      {"214D before 236D", "2 3 6 2 1 4 4D", 23},
      {"236 before 2N2", "2 5 2 3 6 6A", 10},
      {"214C is none of its commands", "2 1 4 4C", 0},
      {"421D is none either", "4 2 1 1D", 0},
      {"high jump back", "5 2 7", 4},
      {"double tap left", "5 4 5 4", 2},
  };
  testsupport::ExpectRecognisedCommands<Duel>(cases);
}

// The story computer's card codes start their moves from standing; in the
// air they start nothing.
TEST(FighterFennarCommands, StoryCardCodes) {
  const testsupport::StoryCardCode cases[] = {
      {250, false, 772}, {230, false, 760}, {222, false, 753}, {221, false, 752}, {210, false, 734},
      {211, false, 733}, {212, false, 731}, {200, false, 741}, {200, true, 9},    {220, false, 0},
  };
  testsupport::ExpectStoryCardCodes<Duel>(cases);
}

using testsupport::InAir;
using testsupport::Record;
using testsupport::SetCancellable;

// A card running with gauge to spare, for `roundsLeft` and its choice, on
// "236D" (13) or "214D" (23).
void CardRunning(Fennar& f, int8_t roundsLeft, int16_t choice, uint8_t code = 13) {
  testsupport::CardRunning(f, roundsLeft, choice);
  f.command = code;
}

void NeutralRenderBlock(const Fennar& f) {
  EXPECT_EQ(f.renderBlockOn, 1);
  EXPECT_EQ(f.renderBlock.scaleX, 1.0f);
}

TEST(FighterFennarCommands, MoveRuleGates) {
  const testsupport::MoveGate<Fennar> gates[] = {
      // A special cancels an attack once it connected in any way but a clash.
      {"kick into 623A", 301, [](Fennar& f) { f.command = 30, f.hitResult = HIT_GUARDED; }, 500},
      {"kick into 623A, missed", 301, [](Fennar& f) { f.command = 30; }, 301},
      {"kick into 623A, clashed", 301, [](Fennar& f) { f.command = 30, f.hitResult = HIT_CLASH; }, 301},
      {"kick into 623A, frame not cancellable", 301,
       [](Fennar& f) { f.command = 30, f.hitResult = HIT_LANDED, SetCancellable(f, false); }, 301},
      // A shot from afar starts connected, so its cancellable frames give
      // way at once.
      {"barrage into 421A", 400, [](Fennar& f) { f.command = 40, f.hitResult = HIT_LANDED; }, 503},
      // The light attacks chain into each other whatever the levels.
      {"A into 2A", 300,
       [](Fennar& f) { f.buttonA = 1, f.stickY = 1, f.hitResult = HIT_LANDED, Record(f, 300).cancelLevel = 90; }, 302},
      {"B into A needs the level", 301,
       [](Fennar& f) { f.buttonA = 1, f.hitResult = HIT_LANDED, Record(f, 301).cancelLevel = 90; }, 301},
      // Out of the run only a cancellable frame counts.
      {"run into 6A", 200, [](Fennar& f) { f.buttonA = 1, f.stickX = 1, Record(f, 200).cancelLevel = 90; }, 390},
      {"run into 3A", 200,
       [](Fennar& f) { f.buttonA = 1, f.stickX = 1, f.stickY = 1, Record(f, 200).cancelLevel = 90; }, 392},
      {"dash tap in the dash stop", 207, [](Fennar& f) { f.command = 1; }, 207},
      // Holding up on the ground leaves no normal attack.
      {"up and A", 0, [](Fennar& f) { f.buttonA = 1, f.stickY = -1; }, 0},
      // The dive asks for the live stick; a buffered down turns air B low.
      {"air A, down held", 9, [](Fennar& f) { InAir(f, 200.0f, 0.0f), f.buttonA = 1, f.stickY = 1; }, 320},
      {"air A, down buffered", 9,
       [](Fennar& f) { InAir(f, 200.0f, 0.0f), f.buttonA = 1, f.bufferedStickY = 1; }, 304},
      {"air B, down buffered", 9,
       [](Fennar& f) { InAir(f, 200.0f, 0.0f), f.buttonB = 1, f.bufferedStickY = 1; }, 321},
      {"air C on 101 spirit", 9, [](Fennar& f) { InAir(f, 200.0f, 0.0f), f.buttonC = 1, f.spirit = 101; }, 404},
      // Air dashes: two per jump; forward only high enough or falling.
      {"third air dash", 9, [](Fennar& f) { InAir(f, 200.0f, 3.0f), f.command = 1, f.airDashCount = 2; }, 9},
      {"low and rising", 9, [](Fennar& f) { InAir(f, 59.0f, 3.0f), f.command = 1; }, 9},
      {"low and rising, back", 9, [](Fennar& f) { InAir(f, 59.0f, 3.0f), f.command = 2; }, 203},
      // The close gap objects: in the air their air forms, and the level
      // tested is the one of 600 (214A) or 601 (214B).
      {"214A in the air", 9, [](Fennar& f) { InAir(f, 200.0f, 0.0f), f.command = 20; }, 607},
      {"214B, 601 short", 0, [](Fennar& f) { f.command = 21, Record(f, 601).moveLevel = 9; }, 0},
      {"214A, 605 short", 0, [](Fennar& f) { f.command = 20, Record(f, 605).moveLevel = 9; }, 605},
      // The declaration needs 100 of gauge and no card running or ended.
      {"declare", 0, [](Fennar& f) { f.command = 103, f.skillGauge = 100.0f; }, 795},
      {"declare, card running", 0, [](Fennar& f) { f.command = 103, f.skillGauge = 200.0f, f.cardTimer = 1; }, 0},
      // The cards: a chaser or the bouncer still out keeps its card back;
      // "214D" has no card for the first choice 0.
      {"card 701", 0, [](Fennar& f) { CardRunning(f, 2, 1); }, 701},
      {"card 701, chaser out", 0, [](Fennar& f) { CardRunning(f, 2, 1), f.chaserActive = 1; }, 0},
      {"card 704, chaser out", 0, [](Fennar& f) { CardRunning(f, 1, 1), f.chaserActive = 1; }, 0},
      {"card 705, bouncer out", 0, [](Fennar& f) { CardRunning(f, 1, 1, 23), f.bouncerActive = 1; }, 0},
      {"card 705, chaser out", 0, [](Fennar& f) { CardRunning(f, 1, 1, 23), f.chaserActive = 1; }, 705},
      {"214D, first choice 0", 0, [](Fennar& f) { CardRunning(f, 2, 0, 23); }, 0},
      {"card, no spirit", 0, [](Fennar& f) { CardRunning(f, 2, 0), f.spirit = 0; }, 0},
      {"card, none running", 0, [](Fennar& f) { CardRunning(f, 2, 0), f.cardTimer = 0; }, 0},
      // "214D" with the first choice 2 plays 702 turned round.
      {"214D, first choice 2", 0, [](Fennar& f) { CardRunning(f, 2, 2, 23); }, 702, -1,
       [](const Fennar& f) { EXPECT_EQ(f.facing, -1); }},
      // The story computer's codes need neither gauge nor spirit.
      {"story code, nothing to pay with", 0, [](Fennar& f) { f.command = 212, f.spirit = 0, f.skillGauge = 0.0f; }, 731},
      // The stock move: 595 out of a connected attack, 596 where the level
      // keeps 594 out of a free action, nothing without stock.
      {"stock move", 0, [](Fennar& f) { f.command = 102; }, 594},
      {"stock out of a kick", 301, [](Fennar& f) { f.command = 102, f.hitResult = HIT_LANDED; }, 595},
      {"stock where 594 is short", 0, [](Fennar& f) { f.command = 102, Record(f, 594).moveLevel = 9; }, 596},
      {"stock out of a kick, 594 short", 301,
       [](Fennar& f) { f.command = 102, f.hitResult = HIT_LANDED, Record(f, 594).moveLevel = 9; }, 301},
      {"no stock", 0, [](Fennar& f) { f.command = 102, f.stock = 0; }, 0},
      // The cards and the stock move out of an attack start on the fighter's
      // own render block, neutral; the plain stock move leaves it as it was.
      {"card 700 on a neutral render block", 0, [](Fennar& f) { CardRunning(f, 2, 0), f.renderBlock.scaleX = 3.0f; },
       700, -1, NeutralRenderBlock},
      {"stock out of a kick on a neutral render block", 301,
       [](Fennar& f) { f.command = 102, f.hitResult = HIT_LANDED, f.renderBlock.scaleX = 3.0f; }, 595, -1,
       NeutralRenderBlock},
      {"plain stock move, render block untouched", 0, [](Fennar& f) { f.command = 102, f.renderBlock.scaleX = 3.0f; },
       594, -1, [](const Fennar& f) { EXPECT_EQ(f.renderBlockOn, 0); }},
      // The distances of the far normals are strict.
      {"A exactly 320 apart", 0, [](Fennar& f) { f.buttonA = 1, f.opponent->x = f.x + 320.0f; }, 300},
      {"A 320.5 apart", 0, [](Fennar& f) { f.buttonA = 1, f.opponent->x = f.x + 320.5f; }, 406},
      {"6B exactly 480 apart", 0,
       [](Fennar& f) { f.buttonB = 1, f.stickX = 1, f.opponent->x = f.x + 480.0f; }, 308},
      {"6B 480.5 apart on the left", 0,
       [](Fennar& f) { f.buttonB = 1, f.stickX = 1, f.opponent->x = f.x - 480.5f; }, 411},
      {"A from afar without spirit", 0, [](Fennar& f) { f.buttonA = 1, f.spirit = 0, f.opponent->x = 900.0f; }, 300},
  };
  testsupport::ExpectMoveGates<Duel>(gates);
}

}  // namespace
