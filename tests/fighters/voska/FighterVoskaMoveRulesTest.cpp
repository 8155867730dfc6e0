#include <gtest/gtest.h>

#include "VoskaDuel.h"
#include "support/MoveRuleGates.h"
#include "engine/GameState.h"

namespace {

using namespace voskatest;

using testsupport::CardRunning;
using testsupport::InAir;
using testsupport::Record;
using testsupport::SetCancellable;

using Gate = testsupport::MoveGate<Voska>;

TEST(FighterVoskaMoveRules, Gates) {
  const Gate gates[] = {
      // A special cancels an attack once it connected in any way but a clash.
      {"kick into 236A", 301, [](Voska& f) { f.command = 10, f.hitResult = HIT_LANDED; }, 600},
      {"kick into 236A, armoured", 301, [](Voska& f) { f.command = 10, f.hitResult = HIT_ARMOURED; }, 600},
      {"kick into 236A, missed", 301, [](Voska& f) { f.command = 10; }, 301},
      {"kick into 236A, clashed", 301, [](Voska& f) { f.command = 10, f.hitResult = HIT_CLASH; }, 301},
      // The story computer's card codes need no connection.
      {"kick into card 731, missed", 301, [](Voska& f) { f.command = 200; }, 731},
      {"kick into card 731, clashed", 301, [](Voska& f) { f.command = 200, f.hitResult = HIT_CLASH; }, 731},
      {"card 731, level short", 301, [](Voska& f) { f.command = 200, Record(f, 731).moveLevel = 9; }, 301},
      // The kick follows itself whatever the levels; other normals need them.
      {"B into B", 301, [](Voska& f) { f.buttonB = 1, f.hitResult = HIT_LANDED, Record(f, 301).cancelLevel = 90; },
       301, 0},
      {"B into A needs the level", 301,
       [](Voska& f) { f.buttonA = 1, f.hitResult = HIT_LANDED, Record(f, 301).cancelLevel = 90; }, 301},
      // Out of the dash only a cancellable frame counts.
      {"dash into 6A", 200, [](Voska& f) { f.buttonA = 1, f.stickX = 1, Record(f, 200).cancelLevel = 90; }, 390},
      {"dash into 3B", 200,
       [](Voska& f) { f.buttonB = 1, f.stickX = 1, f.stickY = 1, Record(f, 200).cancelLevel = 90; }, 393},
      {"dash into 6A, frame not cancellable", 200,
       [](Voska& f) { f.buttonA = 1, f.stickX = 1, SetCancellable(f, false); }, 200},
      {"dash tap in the dash stop", 207, [](Voska& f) { f.command = 1; }, 207},
      // Air dashes: two per jump; forward only high enough or falling. The
      // double taps and high jumps pass a cancel level of 39, 49 or 99; the
      // D-button air dashes only 49 and 99.
      {"air dash", 9, [](Voska& f) { InAir(f, 200.0f, 3.0f), f.command = 1; }, 202},
      {"third air dash", 9, [](Voska& f) { InAir(f, 200.0f, 3.0f), f.command = 1, f.airDashCount = 2; }, 9},
      {"low and rising", 9, [](Voska& f) { InAir(f, 59.0f, 3.0f), f.command = 1; }, 9},
      {"low and falling", 9, [](Voska& f) { InAir(f, 59.0f, 0.0f), f.command = 1; }, 202},
      {"low and rising, back", 9, [](Voska& f) { InAir(f, 59.0f, 3.0f), f.command = 2; }, 203},
      {"double tap out of level 39", 305,
       [](Voska& f) { InAir(f, 100.0f, 0.0f), f.command = 1, f.hitResult = HIT_LANDED, Record(f, 305).cancelLevel = 39; },
       202},
      {"buffered D dash out of level 39", 305,
       [](Voska& f) {
         InAir(f, 100.0f, 0.0f), f.bufferedButtons[3] = 1, f.stickX = 1, f.hitResult = HIT_LANDED,
             Record(f, 305).cancelLevel = 39;
       },
       305},
      {"buffered D dash out of level 49", 305,
       [](Voska& f) {
         InAir(f, 100.0f, 0.0f), f.bufferedButtons[3] = 1, f.stickX = 1, f.hitResult = HIT_LANDED,
             Record(f, 305).cancelLevel = 49;
       },
       202},
      {"high jump out of level 39", 0, [](Voska& f) { f.command = 3, Record(f, 0).cancelLevel = 39; }, 204},
      {"high jump out of level 40", 0, [](Voska& f) { f.command = 3, Record(f, 0).cancelLevel = 40; }, 0},
      // The declaration needs 100 of gauge and no card running or ended.
      {"declare", 0, [](Voska& f) { f.command = 103, f.skillGauge = 100.0f; }, 795},
      {"declare, card running", 0, [](Voska& f) { f.command = 103, f.skillGauge = 200.0f, f.cardTimer = 1; }, 0},
      {"declare, card ended", 0, [](Voska& f) { f.command = 103, f.skillGauge = 200.0f, f.cardEnded = 1; }, 0},
      // The card of the round's entry and choice; the orbiting ones wait
      // until the last ring has flown off.
      {"card 700", 0, [](Voska& f) { CardRunning(f, 2, 0); }, 700},
      {"card 701", 0, [](Voska& f) { CardRunning(f, 2, 1); }, 701},
      {"card 701, ring striking", 0, [](Voska& f) { CardRunning(f, 2, 1), f.cardObjectState = 1; }, 0},
      {"card 702, ring flying", 0, [](Voska& f) { CardRunning(f, 2, 2), f.cardObjectState = 2; }, 702},
      {"card 703", 0, [](Voska& f) { CardRunning(f, 1, 0); }, 703},
      {"card 704, ring flying", 0, [](Voska& f) { CardRunning(f, 1, 1), f.cardObjectState = 2; }, 0},
      {"card 704", 0, [](Voska& f) { CardRunning(f, 1, 1); }, 704},
      {"card 705", 0, [](Voska& f) { CardRunning(f, 1, 2); }, 705},
      {"card on entry 3", 0, [](Voska& f) { CardRunning(f, 3, 0); }, 0},
      {"card in the air", 9, [](Voska& f) { CardRunning(f, 2, 0), InAir(f, 100.0f, 0.0f); }, 9},
      {"card, no spirit", 0, [](Voska& f) { CardRunning(f, 2, 0), f.spirit = 0; }, 0},
      {"card, gauge short", 0, [](Voska& f) { CardRunning(f, 2, 0), f.skillGauge = 99.0f; }, 0},
      {"card, none running", 0, [](Voska& f) { CardRunning(f, 2, 0), f.cardTimer = 0; }, 0},
      // The stock move: none without stock or in the air; 595 out of a
      // connected attack, tested at 594's level; 596 where that level is short.
      {"stock move", 0, [](Voska& f) { f.command = 102; }, 594},
      {"no stock", 0, [](Voska& f) { f.command = 102, f.stock = 0; }, 0},
      {"stock move in the air", 9, [](Voska& f) { f.command = 102, InAir(f, 100.0f, 0.0f); }, 9},
      {"stock out of a kick", 301, [](Voska& f) { f.command = 102, f.hitResult = HIT_LANDED; }, 595},
      {"stock out of a kick, 594 short", 301,
       [](Voska& f) { f.command = 102, f.hitResult = HIT_LANDED, Record(f, 594).moveLevel = 9; }, 301},
      {"stock where 594 is short", 0, [](Voska& f) { f.command = 102, Record(f, 594).moveLevel = 9; }, 596},
      // The shots from afar need spirit; without it the close attack comes.
      {"A from afar without spirit", 0, [](Voska& f) { f.buttonA = 1, f.spirit = 0, f.opponent->x = 900.0f; }, 300},
      {"A exactly 480 apart", 0, [](Voska& f) { f.buttonA = 1, f.opponent->x = f.x + 480.0f; }, 300},
      {"A 480.5 apart on the left", 0, [](Voska& f) { f.buttonA = 1, f.opponent->x = f.x - 480.5f; }, 408},
      {"buffered down A", 0, [](Voska& f) { f.bufferedButtons[0] = 1, f.bufferedStickY = 1; }, 302},
      {"up and A", 0, [](Voska& f) { f.buttonA = 1, f.stickY = -1; }, 0},
  };
  testsupport::ExpectMoveGates<Duel>(gates);
}

}  // namespace
