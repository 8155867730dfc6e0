#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>

#include "battle/objects/PatternData.h"

// Move-selection cases on a class's own pattern table (a FighterDuel of
// DuelFighters): the fighter in frame 1 of an action, its frames cancellable
// unless the case says not, then one SelectMove. Every target of the rules
// has level 10 and the current action can be cut by 10 or more, so that a
// case changes only what it tests.
namespace testsupport {

template <class F>
PatternAction& Record(F& f, int16_t action) {
  return *f.actions[static_cast<size_t>(action)];
}

template <class F>
void SetCancellable(F& f, bool on) {
  for (PatternFrame& frame : Record(f, f.action).frames) {
    if (on)
      frame.stateFlags |= STATE_CANCELLABLE;
    else
      frame.stateFlags &= ~static_cast<uint32_t>(STATE_CANCELLABLE);
  }
}

template <class F>
void InAir(F& f, float height, float rising) {
  f.y = height;
  f.speedY = rising;
}

// A card running with gauge to spare, for `roundsLeft` and its choice.
template <class F>
void CardRunning(F& f, int8_t roundsLeft, int16_t choice) {
  f.command = 13;
  f.skillGauge = 200.0f;
  f.cardTimer = 500;
  f.roundsLeft = roundsLeft;
  (roundsLeft == 2 ? f.selectChoice1 : f.selectChoice2) = choice;
}

template <class F>
struct MoveGate {
  const char* name;
  int16_t action;
  std::function<void(F&)> set;
  int16_t expected;
  int16_t frameAfter = -1;  // -1: any; 0 where the action started again
  std::function<void(const F&)> after = {};  // what else the case looks at once the move started
};

// Each case on a fresh duel's player 1 with full spirit: the action it ends
// in, the frame where the case names one, one more air dash counted exactly
// when an air dash starts, and what the case's `after` looks at.
template <class Duel, class F, std::size_t N>
void ExpectMoveGates(const MoveGate<F> (&gates)[N]) {
  for (const MoveGate<F>& gate : gates) {
    SCOPED_TRACE(gate.name);
    Duel duel;
    F& f = duel.p1;
    f.spirit = 1000;
    f.SetAction(gate.action);
    // Past the first frame, so that a restart shows.
    if (Record(f, gate.action).FrameCount() > 1) f.SetFrame(1);
    for (auto& record : f.actions)
      if (record) record->moveLevel = 10;
    Record(f, gate.action).cancelLevel = 10;
    SetCancellable(f, true);
    gate.set(f);
    const int8_t airDashes = f.airDashCount;
    f.SelectMove();
    EXPECT_EQ(f.action, gate.expected);
    if (gate.frameAfter >= 0) {
      EXPECT_EQ(f.frameIndex, gate.frameAfter);
    }
    EXPECT_EQ(f.airDashCount, airDashes + (gate.expected == 202 || gate.expected == 203 ? 1 : 0));
    if (gate.after) gate.after(f);
  }
}

}  // namespace testsupport
