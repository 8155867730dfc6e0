#pragma once
#include <cstdint>
#include <span>

// Whole matches and story runs of one character on the default data set,
// recorded and played back (MatchReplay.h), as every fighter's tests ask of
// it. Each check sets up its own game (DefaultDataGame) and reports through
// the test that calls it.
namespace testsupport {

// Two players, both `character`, each fighting clumsily out of step with the
// other in a match of one round a side, both dealing double damage; the
// first saves the replay from the end menu. The file played back from a
// fresh start on another seed keeps in step through the knock-out, and no
// action of either ran past its frames.
void ExpectVersusReplayOfTwo(uint8_t character, uint32_t seed);

// A computer `character` against a computer `opponent` at `difficulty`, in
// the attract demo's match of one round a side (F3 as the fight begins)
// with a quarter of the life each: it plays to its knock-out with no action
// running past its frames, and the streams it recorded, played back on
// another seed, end it with the same life, rounds left and score.
void ExpectComputerMatchReplays(uint8_t character, uint8_t opponent, uint8_t difficulty, uint32_t seed);

// In the story checks below, a battle stage meets the opponent the class
// names in `opponents` (by stage), or the nearest the program has; player 1
// reads each line with A and wins the fight (while they fight she keeps all
// her life and the opponent a single point: the runs are about the stages,
// not the fights), with no action running past its frames. A playback
// fights the same, frame by frame outside the scenes, and ends with the
// same score.

// `character`'s story played headless from its first stage as one run at
// normal difficulty, recorded: stage `extraLifeStage` gives a story life,
// and the last stage leads to the final ending, which plays to its end, as
// do the two early endings. The saved file played back as the replay list
// plays a whole replay, stage after stage on the same player 1.
void ExpectStoryRunReplays(uint8_t character, std::span<const uint8_t> opponents, int extraLifeStage);

// Stage `stage` (1 to 7) of `character`'s story, where a run started by the
// story's stage choice (the first stage: a run from the beginning) finds
// the opponent in `openingAction`; the run goes on to `nextStage`, and an
// ending (8 to 10) plays to its end. The saved file played back.
void ExpectStoryStageReplays(uint8_t character, std::span<const uint8_t> opponents, int stage, int8_t nextStage,
                             int16_t openingAction = 0);

// The final ending a won last stage leads to plays to the staff roll.
void ExpectFinalEnding(uint8_t character);

}  // namespace testsupport
