#pragma once
#include <cstdint>

// A fighter's story dialogue and win quotes in the default data set: the
// blocks its story scenes play (the dialogues around the fights of stages 1
// to 7, the stage intros and the three endings) and one quote block for each
// opponent. Every line is a placeholder that says where it stands; fighters
// differ by name, opponents and which blocks each stage plays.

// The dialogue blocks of one battle stage, -1 where the stage has none: the
// talk before the opponent leaps in, the one after it, the one after a change
// of place, and the talk after the fight.
struct StoryStageBlocks {
  int16_t first = -1;
  int16_t second = -1;
  int16_t third = -1;
  int16_t closing = -1;
};
