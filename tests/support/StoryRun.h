#pragma once
#include <cstdint>
#include <span>

#include "engine/Scene.h"

// A class's story on the default data set (DefaultDataGame), headless, where
// it asks most of the data: the sixth stage, whose opponent (the run's, or
// the nearest one in the program) lies until the white flash, its scenes
// read through, its fight won, recorded and played back from the saved file,
// and the short ending the run goes on to; and the final ending a won last
// stage leads to.
namespace testsupport {

// Started at the sixth stage, the run has no continue to spend and ends
// after it with a short ending: character `character`, whose run names
// `named` as the sixth opponent, wins it (every blow takes one of the
// opponent's rounds), reads the ending, and the saved file plays the fight
// back the same from another seed.
void ExpectSixthStageWonAndPlayedBack(uint8_t character, int named);

// The run that won the last stage goes on to the final ending, and from it
// to the staff roll.
void ExpectFinalEndingLeadsToTheStaffRoll(uint8_t character);

// For a class that carries state of its own from stage to stage: its whole
// run from the first stage, each stage won against the opponent `opponents`
// names (or the nearest one in the program), stage `extraLifeStage` giving
// a story life, on to the final ending and the staff roll; the saved file
// played back as the replay list plays a whole replay, stage after stage on
// the same player 1, fights each stage the same and ends it with the same
// score.
void ExpectWholeRunPlayedBack(uint8_t character, std::span<const uint8_t> opponents, int extraLifeStage);

}  // namespace testsupport
