#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "battle/objects/PatternData.h"

namespace testsupport {

// Checks of a fighter's pattern table against what its action code asks.

// Frames the action code of each action names: `frames` is how many the
// action needs at least, or exactly when `exact` (its code loops back from
// the end to a frame it names, so the last frame must be that one's last).
struct FramesNeeded {
  int16_t action;
  int16_t frames;
  bool exact = false;
};

// Every listed action is in the table with the frames it needs, each frame
// lasting at least one tick.
inline void ExpectFramesNeeded(const PatternTable& table, std::span<const FramesNeeded> needs) {
  for (const FramesNeeded& need : needs) {
    const PatternAction* action = FindAction(table, need.action);
    ASSERT_NE(action, nullptr) << need.action;
    if (need.exact)
      EXPECT_EQ(action->FrameCount(), need.frames) << need.action;
    else
      EXPECT_GE(action->FrameCount(), need.frames) << need.action;
    for (const PatternFrame& frame : action->frames) EXPECT_GT(frame.duration, 0) << need.action;
  }
}

// Whether `target` may cut into `current` by the levels the move rules
// compare: the target's move level at least the current action's cancel level.
struct CancelCase {
  int16_t target, current;
  bool cuts;
};

inline void ExpectCancels(const PatternTable& table, std::span<const CancelCase> cases) {
  for (const CancelCase& c : cases) {
    const PatternAction* target = FindAction(table, c.target);
    const PatternAction* current = FindAction(table, c.current);
    ASSERT_TRUE(target && current) << c.target << " from " << c.current;
    EXPECT_EQ(target->moveLevel >= current->cancelLevel, c.cuts) << c.target << " from " << c.current;
  }
}

}  // namespace testsupport
