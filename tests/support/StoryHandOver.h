#pragma once
#include <cstdint>

#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"

// The frames around a story stage's dialogue handing over to its fight, as
// any class sees them: the human side tells the story, so a computer fighter
// reads its opponent's scene flag. A class's test runs its own state through
// these and expects it to start afresh where `handsOver` holds.
namespace testsupport {

struct StoryHandOverCase {
  const char* what;
  uint8_t mode;
  int8_t isCpu;
  bool ownSceneDone, opponentSceneDone;
  bool handsOver;
};

inline constexpr StoryHandOverCase kStoryHandOverCases[] = {
    {"story, human in dialogue", MODE_STORY, 0, false, true, false},
    {"story, human's dialogue over", MODE_STORY, 0, true, false, true},
    {"story, computer in dialogue", MODE_STORY, 1, true, false, false},
    {"story, computer's opponent's dialogue over", MODE_STORY, 1, false, true, true},
    {"versus", MODE_VS_PLAYER, 0, true, true, false},
};

// Sets the mode and both sides' scene flags as the case has them.
inline void PlaceStoryHandOver(const StoryHandOverCase& c, Fighter& fighter, Fighter& opponent) {
  g_gameMode = c.mode;
  fighter.isCpu = c.isCpu;
  fighter.storySceneDone = c.ownSceneDone ? 1 : 0;
  opponent.storySceneDone = c.opponentSceneDone ? 1 : 0;
}

}  // namespace testsupport
