#include <gtest/gtest.h>

#include "PelkaDuel.h"
#include "support/MoveRuleGates.h"
#include "support/ScriptedRuns.h"
#include "engine/GameState.h"

namespace {

using namespace pelkatest;

using testsupport::CardRunning;
using testsupport::InAir;
using testsupport::Record;
using testsupport::SetCancellable;

void Options(Pelka& f, int16_t alive, int16_t mode) {
  f.optionsAlive = alive;
  f.optionMode = mode;
}

using Gate = testsupport::MoveGate<Pelka>;

TEST(FighterPelkaMoveRules, Gates) {
  const testsupport::MoveGate<Pelka> gates[] = {
      // A special cancels an attack once it connected in any way but a clash,
      // on a cancellable frame, when its level reaches the attack's.
      {"kick into 214A", 301, [](Pelka& f) { f.command = 20, f.hitResult = HIT_LANDED; }, 524},
      {"kick into 214A, guarded", 301, [](Pelka& f) { f.command = 20, f.hitResult = HIT_GUARDED; }, 524},
      {"kick into 214A, grazed", 301, [](Pelka& f) { f.command = 20, f.hitResult = HIT_GRAZED; }, 524},
      {"kick into 214A, missed", 301, [](Pelka& f) { f.command = 20; }, 301},
      {"kick into 214A, clashed", 301, [](Pelka& f) { f.command = 20, f.hitResult = HIT_CLASH; }, 301},
      {"kick into 214A, frame not cancellable", 301,
       [](Pelka& f) { f.command = 20, f.hitResult = HIT_LANDED, SetCancellable(f, false); }, 301},
      {"kick into 214A, level short", 301,
       [](Pelka& f) { f.command = 20, f.hitResult = HIT_LANDED, Record(f, 524).moveLevel = 9; }, 301},
      // The light attacks chain into each other whatever the levels.
      {"A into A", 300, [](Pelka& f) { f.buttonA = 1, f.hitResult = HIT_LANDED, Record(f, 300).cancelLevel = 90; },
       300, 0},
      {"A into 2A", 300,
       [](Pelka& f) { f.buttonA = 1, f.stickY = 1, f.hitResult = HIT_LANDED, Record(f, 300).cancelLevel = 90; },
       302, 0},
      {"2A into A", 302, [](Pelka& f) { f.buttonA = 1, f.hitResult = HIT_LANDED, Record(f, 302).cancelLevel = 90; },
       300, 0},
      {"A into A, missed", 300, [](Pelka& f) { f.buttonA = 1; }, 300, 1},
      {"B into A needs the level", 301,
       [](Pelka& f) { f.buttonA = 1, f.hitResult = HIT_LANDED, Record(f, 301).cancelLevel = 90; }, 301},
      // Out of the dash only a cancellable frame counts.
      {"dash into 6A", 200, [](Pelka& f) { f.buttonA = 1, f.stickX = 1, Record(f, 200).cancelLevel = 90; }, 390},
      {"dash into 3B", 200,
       [](Pelka& f) { f.buttonB = 1, f.stickX = 1, f.stickY = 1, Record(f, 200).cancelLevel = 90; }, 393},
      {"dash into 6A, frame not cancellable", 200,
       [](Pelka& f) { f.buttonA = 1, f.stickX = 1, SetCancellable(f, false); }, 200},
      {"dash tap in the dash stop", 207, [](Pelka& f) { f.command = 1; }, 207},
      // Holding up on the ground leaves no normal attack; a buffered down
      // counts as down.
      {"up and A", 0, [](Pelka& f) { f.buttonA = 1, f.stickY = -1; }, 0},
      {"buffered down A", 0, [](Pelka& f) { f.bufferedButtons[0] = 1, f.bufferedStickY = 1; }, 302},
      {"buffered 6B", 0, [](Pelka& f) { f.bufferedButtons[1] = 1, f.bufferedStickX = 1; }, 308},
      // Air dashes: two per jump; forward only high enough or falling; the
      // cancel levels 49 and 99 let them through any level.
      {"air dash", 9, [](Pelka& f) { InAir(f, 200.0f, 3.0f), f.command = 1; }, 202},
      {"third air dash", 9, [](Pelka& f) { InAir(f, 200.0f, 3.0f), f.command = 1, f.airDashCount = 2; }, 9},
      {"low and rising", 9, [](Pelka& f) { InAir(f, 59.0f, 3.0f), f.command = 1; }, 9},
      {"low and falling", 9, [](Pelka& f) { InAir(f, 59.0f, 0.0f), f.command = 1; }, 202},
      {"low and rising, back", 9, [](Pelka& f) { InAir(f, 59.0f, 3.0f), f.command = 2; }, 203},
      {"D held, forward just pushed, low and rising", 9,
       [](Pelka& f) { InAir(f, 30.0f, 3.0f), f.buttonD = 4, f.stickX = 1; }, 9},
      {"buffered D, back just pushed", 9,
       [](Pelka& f) { InAir(f, 30.0f, 3.0f), f.bufferedButtons[3] = 1, f.stickX = -1; }, 203},
      {"D pressed, forward held", 9, [](Pelka& f) { InAir(f, 100.0f, 3.0f), f.buttonD = 1, f.stickX = 5; }, 202},
      {"air dash out of 305 at level 99", 305,
       [](Pelka& f) {
         InAir(f, 100.0f, 0.0f), f.command = 1, f.hitResult = HIT_LANDED, Record(f, 305).cancelLevel = 99;
       },
       202},
      {"air dash out of 305 at level 50", 305,
       [](Pelka& f) {
         InAir(f, 100.0f, 0.0f), f.command = 1, f.hitResult = HIT_LANDED, Record(f, 305).cancelLevel = 50;
       },
       305},
      {"high jump out of level 49", 0, [](Pelka& f) { f.command = 3, Record(f, 0).cancelLevel = 49; }, 204},
      // The declaration needs 100 of gauge and no card running or ended.
      {"declare", 0, [](Pelka& f) { f.command = 103, f.skillGauge = 100.0f; }, 795},
      {"declare, gauge short", 0, [](Pelka& f) { f.command = 103, f.skillGauge = 99.0f; }, 0},
      {"declare, card running", 0, [](Pelka& f) { f.command = 103, f.skillGauge = 200.0f, f.cardTimer = 1; }, 0},
      {"declare, card ended", 0, [](Pelka& f) { f.command = 103, f.skillGauge = 200.0f, f.cardEnded = 1; }, 0},
      // The card of the round's entry and choice.
      {"card 700", 0, [](Pelka& f) { CardRunning(f, 2, 0); }, 700},
      {"card 700 in the air", 9, [](Pelka& f) { CardRunning(f, 2, 0), InAir(f, 100.0f, 0.0f); }, 9},
      {"card 703 in the air", 9, [](Pelka& f) { CardRunning(f, 2, 1), InAir(f, 100.0f, 0.0f); }, 703},
      {"card 705", 0, [](Pelka& f) { CardRunning(f, 2, 2); }, 705},
      {"card 705, options out", 0, [](Pelka& f) { CardRunning(f, 2, 2), Options(f, 4, 0); }, 0},
      {"card 712", 0, [](Pelka& f) { CardRunning(f, 1, 0); }, 712},
      {"card 704 in the air", 9, [](Pelka& f) { CardRunning(f, 1, 1), InAir(f, 100.0f, 0.0f); }, 704},
      {"card 706", 0, [](Pelka& f) { CardRunning(f, 1, 2); }, 706},
      {"card, no spirit", 0, [](Pelka& f) { CardRunning(f, 2, 0), f.spirit = 0; }, 0},
      {"card, gauge short", 0, [](Pelka& f) { CardRunning(f, 2, 0), f.skillGauge = 99.0f; }, 0},
      {"card, none running", 0, [](Pelka& f) { CardRunning(f, 2, 0), f.cardTimer = 0; }, 0},
      // Orders to the options need neither the card nor its gauge.
      {"order 708", 0, [](Pelka& f) { f.command = 13, f.roundsLeft = 2, f.selectChoice1 = 2, Options(f, 4, 1); }, 708},
      {"order 707", 0, [](Pelka& f) { f.command = 23, f.roundsLeft = 2, f.selectChoice1 = 2, Options(f, 4, 1); }, 707},
      {"order 708, options launched", 0,
       [](Pelka& f) { f.command = 13, f.roundsLeft = 2, f.selectChoice1 = 2, Options(f, 4, 2); }, 0},
      {"order 715", 0, [](Pelka& f) { f.command = 13, f.roundsLeft = 1, f.selectChoice2 = 2, Options(f, 6, 1); }, 715},
      {"order 714", 0, [](Pelka& f) { f.command = 23, f.roundsLeft = 1, f.selectChoice2 = 2, Options(f, 6, 1); }, 714},
      {"order 714 to four options", 0,
       [](Pelka& f) { f.command = 23, f.roundsLeft = 1, f.selectChoice2 = 2, Options(f, 4, 1); }, 0},
      // The stock move: none without stock; 595 out of a connected attack;
      // 596 out of a free action whose level keeps 594 out.
      {"stock move", 0, [](Pelka& f) { f.command = 102; }, 594},
      {"no stock", 0, [](Pelka& f) { f.command = 102, f.stock = 0; }, 0},
      {"stock out of a kick", 301, [](Pelka& f) { f.command = 102, f.hitResult = HIT_LANDED; }, 595},
      {"stock out of a kick that missed", 301, [](Pelka& f) { f.command = 102; }, 301},
      {"stock where 594 is short", 0, [](Pelka& f) { f.command = 102, Record(f, 594).moveLevel = 9; }, 596},
      // The rush ignores 214A and 214B while its finisher runs.
      {"214A on the ground", 0, [](Pelka& f) { f.command = 20; }, 524},
      {"214B in the air", 9, [](Pelka& f) { f.command = 21, InAir(f, 100.0f, 0.0f); }, 523},
      {"214A in the finisher", 526, [](Pelka& f) { f.command = 20, f.hitResult = HIT_LANDED; }, 526},
      {"214B without spirit", 0, [](Pelka& f) { f.command = 21, f.spirit = 0; }, 0},
      // The shots from afar need spirit; without it the close attack comes.
      {"A from afar without spirit", 0, [](Pelka& f) { f.buttonA = 1, f.spirit = 0, f.opponent->x = 900.0f; }, 300},
      {"A exactly 320 apart", 0, [](Pelka& f) { f.buttonA = 1, f.opponent->x = f.x + 320.0f; }, 300},
      {"A 320.5 apart", 0, [](Pelka& f) { f.buttonA = 1, f.opponent->x = f.x + 320.5f; }, 400},
      {"A 320.5 apart on the left", 0, [](Pelka& f) { f.buttonA = 1, f.opponent->x = f.x - 320.5f; }, 400},
  };
  testsupport::ExpectMoveGates<Duel>(gates);
}

// The story computer's card codes, which only its generator writes.
TEST(FighterPelkaMoveRules, StoryCardCodes) {
  const testsupport::StoryCardCode cases[] = {
      {230, false, 760, 1}, {221, false, 752, 1}, {220, false, 751, 1}, {225, false, 754, 1},
      {200, false, 731, 1}, {210, false, 741, 1}, {211, false, 742, 1}, {211, false, 742, 3},
      {211, false, 743, 0}, {200, true, 9, 1}, {201, false, 0, 1},
  };
  testsupport::ExpectStoryCardCodes<Duel>(cases);
}

}  // namespace
