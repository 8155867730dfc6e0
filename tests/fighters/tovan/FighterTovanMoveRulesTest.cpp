#include <gtest/gtest.h>

#include <functional>

#include "TovanDuel.h"

namespace {

using namespace tovantest;

// The fighter in `action` at `frame`, then one move selection.
struct Gate {
  const char* name;
  int16_t action;
  int16_t frame;
  std::function<void(Tovan&)> set;
  int16_t expected;
  int16_t frameAfter = -1;  // -1: any; 0 where the action starts again
};

void InAir(Tovan& f, float height, float rising) {
  f.y = height;
  f.speedY = rising;
}

TEST(FighterTovanMoveRules, Gates) {
  const Gate gates[] = {
      // The jab follows itself only once it touched, on a cancellable frame.
      {"jab untouched", 300, 3, [](Tovan& f) { f.buttonA = 1; }, 300, 3},
      {"jab touched", 300, 3, [](Tovan& f) { f.buttonA = 1, f.hitResult = HIT_LANDED; }, 300, 0},
      {"jab clashed", 300, 3, [](Tovan& f) { f.buttonA = 1, f.hitResult = HIT_CLASH; }, 300, 3},
      {"jab touched, frame not cancellable", 300, 1, [](Tovan& f) { f.buttonA = 1, f.hitResult = HIT_LANDED; },
       300, 1},
      // A special cancels a normal that connected.
      {"kick into 214A", 301, 3, [](Tovan& f) { f.command = 20, f.hitResult = HIT_LANDED; }, 600},
      {"kick into 214A, missed", 301, 3, [](Tovan& f) { f.command = 20; }, 301},
      // Holding up on the ground leaves no normal attack.
      {"up and A", 0, 0, [](Tovan& f) { f.buttonA = 1, f.stickY = -1; }, 0},
      {"up and C", 0, 0, [](Tovan& f) { f.buttonC = 1, f.stickY = -1; }, 0},
      // A buffered press counts like a fresh one.
      {"buffered down B", 0, 0, [](Tovan& f) { f.bufferedButtons[1] = 1, f.bufferedStickY = 1; }, 304},
      // The declaration needs 100 of gauge and no card running or ended.
      {"declare", 0, 0, [](Tovan& f) { f.command = 103, f.skillGauge = 100.0f; }, 795},
      {"declare, gauge short", 0, 0, [](Tovan& f) { f.command = 103, f.skillGauge = 99.0f; }, 0},
      {"declare, card running", 0, 0, [](Tovan& f) { f.command = 103, f.skillGauge = 200.0f, f.cardTimer = 1; }, 0},
      {"declare, card ended", 0, 0, [](Tovan& f) { f.command = 103, f.skillGauge = 200.0f, f.cardEnded = 1; }, 0},
      // A card attack needs a running card; which one, the round and choices.
      {"card, none running", 0, 0, [](Tovan& f) { f.command = 13, f.skillGauge = 200.0f; }, 0},
      {"card 702", 0, 0, [](Tovan& f) { f.command = 13, f.skillGauge = 200.0f, f.cardTimer = 9, f.selectChoice1 = 1; },
       702},
      {"card 705", 0, 0,
       [](Tovan& f) { f.command = 13, f.skillGauge = 200.0f, f.cardTimer = 9, f.roundsLeft = 1, f.selectChoice2 = 2; },
       705},
      {"card 705, orb still out", 0, 0,
       [](Tovan& f) {
         f.command = 13, f.skillGauge = 200.0f, f.cardTimer = 9, f.roundsLeft = 1, f.selectChoice2 = 2;
         f.largeOrbActive = 1;
       },
       0},
      {"card, no round entry", 0, 0,
       [](Tovan& f) { f.command = 13, f.skillGauge = 200.0f, f.cardTimer = 9, f.roundsLeft = 3; }, 0},
      // The stock move: none without stock; 595 out of a connected attack;
      // 596 out of a guard, whose level keeps 594 out.
      {"stock move", 0, 0, [](Tovan& f) { f.command = 102; }, 594},
      {"no stock", 0, 0, [](Tovan& f) { f.command = 102, f.stock = 0; }, 0},
      {"stock out of a kick", 301, 3, [](Tovan& f) { f.command = 102, f.hitResult = HIT_LANDED; }, 595},
      {"stock out of a guard", 150, 0, [](Tovan& f) { f.command = 102; }, 596},
      // Air dashes: two per jump; forward only high enough or falling.
      {"air dash", 9, 0, [](Tovan& f) { InAir(f, 200.0f, 3.0f), f.command = 1; }, 202},
      {"third air dash", 9, 0, [](Tovan& f) { InAir(f, 200.0f, 3.0f), f.command = 1, f.airDashCount = 2; }, 9},
      {"low and rising", 9, 0, [](Tovan& f) { InAir(f, 59.0f, 3.0f), f.command = 1; }, 9},
      {"low and falling", 9, 0, [](Tovan& f) { InAir(f, 59.0f, 0.0f), f.command = 1; }, 202},
      {"low and rising, back", 9, 0, [](Tovan& f) { InAir(f, 59.0f, 3.0f), f.command = 2; }, 203},
      {"D and forward, low and rising", 9, 0,
       [](Tovan& f) { InAir(f, 30.0f, 3.0f), f.buttonD = 1, f.stickX = 1; }, 9},
      {"D held, back", 9, 0, [](Tovan& f) { InAir(f, 30.0f, 3.0f), f.buttonD = 4, f.stickX = -1; }, 203},
      // A forward tap during the dash stop starts no dash.
      {"tap in the dash stop", 207, 0, [](Tovan& f) { f.command = 1; }, 207},
  };
  for (const Gate& gate : gates) {
    SCOPED_TRACE(gate.name);
    Duel duel;
    Tovan& f = duel.p1;
    f.SetAction(gate.action);
    f.SetFrame(gate.frame);
    gate.set(f);
    f.SelectMove();
    EXPECT_EQ(f.action, gate.expected);
    if (gate.frameAfter >= 0) {
      EXPECT_EQ(f.frameIndex, gate.frameAfter);
    }
    if (gate.expected == 202 || gate.expected == 203) {
      EXPECT_EQ(f.airDashCount, 1);
    }
  }
}

}  // namespace
