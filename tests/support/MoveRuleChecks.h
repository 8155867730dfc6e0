#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>

#include "battle/fighter/Fighter.h"
#include "battle/objects/PatternData.h"

// A class's move rules tried one selection at a time from a set-up state,
// in a duel of that class (FighterDuel): the gate cases every class writes
// as a table.
namespace testsupport {

inline PatternAction& Record(Fighter& f, int16_t action) { return *f.actions[static_cast<size_t>(action)]; }

// Every target has level 10 and the current action can be cut by 10, so a
// case changes only what it tests.
inline void SetLevels(Fighter& f, int16_t current) {
  for (auto& record : f.actions)
    if (record) record->moveLevel = 10;
  Record(f, current).cancelLevel = 10;
}

inline void SetCancellable(Fighter& f, bool on) {
  for (PatternFrame& frame : Record(f, f.action).frames) {
    if (on) frame.stateFlags |= STATE_CANCELLABLE;
    else frame.stateFlags &= ~static_cast<uint32_t>(STATE_CANCELLABLE);
  }
}

inline void InAir(Fighter& f, float height, float rising) {
  f.y = height;
  f.speedY = rising;
}

// The fighter (class P) in frame 1 of `action` (its frames cancellable, full
// spirit), `set` makes the case, then one move selection: the action it
// leaves (and, where given, the frame: 0 where the action started again).
// An air dash counts one more for the jump.
template <class P>
struct MoveGate {
  const char* name;
  int16_t action;
  std::function<void(P&)> set;
  int16_t expected;
  int16_t frameAfter = -1;
};

template <class Duel, class P>
void ExpectMoveGates(std::span<const MoveGate<P>> gates) {
  for (const MoveGate<P>& gate : gates) {
    SCOPED_TRACE(gate.name);
    Duel duel;
    P& f = duel.p1;
    f.spirit = 1000;
    f.SetAction(gate.action);
    // Past the first frame, so that a restart shows.
    if (Record(f, gate.action).FrameCount() > 1) f.SetFrame(1);
    SetLevels(f, gate.action);
    SetCancellable(f, true);
    gate.set(f);
    const int8_t airDashes = f.airDashCount;
    f.SelectMove();
    EXPECT_EQ(f.action, gate.expected);
    if (gate.frameAfter >= 0) {
      EXPECT_EQ(f.frameIndex, gate.frameAfter);
    }
    EXPECT_EQ(f.airDashCount, airDashes + (gate.expected == 202 || gate.expected == 203 ? 1 : 0));
  }
}

}  // namespace testsupport
