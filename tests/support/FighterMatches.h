#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/GameState.h"

// The whole matches every fighter class plays on the default data set (a
// DefaultDataGame must live), recorded and played back, as one check each
// that a class's test calls with its character.
namespace testsupport {

// Two players, both of `character`, each fighting clumsily out of step with
// the other in a match of one round a side; the first saves the replay from
// the end menu. The file played back from a fresh start on another seed
// keeps in step through the knock-out.
void ExpectVersusReplayPlaysBack(uint8_t character);

// A computer `character` against a computer tovan at `difficulty`, from a
// fresh start on `seed`, in the attract demo's match of one round a side (F3
// as the fight begins) with a quarter of the life each: it plays to its
// knock-out with no action running past its frames, and the streams it
// recorded, played back on another seed, end it with the same life, rounds
// left and score.
void ExpectComputerMatchAgainstTovan(uint8_t character, uint8_t difficulty, uint32_t seed);

// The four difficulties, a case each (so that they run side by side), and
// the cases' names.
inline auto EveryDifficulty() {
  return testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD, DIFFICULTY_EXTREME);
}
inline std::string DifficultyName(const testing::TestParamInfo<uint8_t>& info) {
  return "Difficulty" + std::to_string(info.param);
}

// No action of any fighter or object ran past the frames its pattern has.
void ExpectNoMissingFrames();

}  // namespace testsupport
