#pragma once
#include <cstdint>
#include <span>

// Whole matches of one character on the default data set, recorded and
// played back (MatchReplay.h), as every fighter's tests ask of it. Each
// check sets up its own game (DefaultDataGame) and reports through the test
// that calls it.
namespace testsupport {

// Two players, both `character`, each fighting clumsily out of step with the
// other in a match of one round a side, both dealing double damage; the
// first saves the replay from the end menu. The file played back from a
// fresh start on another seed keeps in step through the knock-out, and no
// action of either ran past its frames.
void ExpectVersusReplayOfTwo(uint8_t character, uint32_t seed);

// A computer `character` against a computer `opponent` at `difficulty`, in
// the attract demo's match of one round a side (F3 as the fight begins):
// it plays to its knock-out with no action running past its frames, and the
// streams it recorded, played back on another seed, end it with the same
// life, rounds left and score.
void ExpectComputerMatchReplays(uint8_t character, uint8_t opponent, uint8_t difficulty, uint32_t seed);

// `character`'s story, whose class names `opponents` by stage, played
// headless from its first stage as one run at normal difficulty, recorded.
// Each battle stage meets the opponent named, or the nearest the program
// has; player 1 reads each line with A and wins the fight (while they fight
// she keeps all her life and the opponent a single point: the run is about
// the stages, not the fights), with no action running past its frames; stage
// `extraLifeStage` gives a story life, and the last stage leads to the final
// ending, which plays to its end, as do the two early endings. The saved
// file, played back stage by stage on another seed as the replay list
// starts each, fights the same and ends each stage with the same score.
void ExpectStoryRunReplays(uint8_t character, std::span<const uint8_t> opponents, int extraLifeStage);

}  // namespace testsupport
