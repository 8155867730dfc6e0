#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/scene/BattleDigest.h"

// A class's story on the default data set (DefaultDataGame), headless: a
// stage started as the story's stage choice starts it, its scenes read
// through, its fight won, recorded and played back from the saved file; the
// sixth stage, where it asks most of the data (its opponent, the run's or the
// nearest one in the program, lies until the white flash), with the short
// ending the run goes on to; and the final ending a won last stage leads to.
namespace testsupport {

// The fight of a story stage frame by frame outside its dialogue, which a
// playback reads at skipping pace: phase, life, actions and projectiles, the
// hash and the clock left out.
std::vector<BattleDigest> FightFrames(const std::vector<BattleDigest>& digests);

// Started at `stage` (as the story's stage choice does), the run has no
// continue to spend: character `character`, whose run names `named` as the
// stage's opponent, meets that opponent or, where its class is missing, the
// one the set-up puts in its place; `atOpening` looks at the battle as it
// opens. It wins the stage (every blow takes one of the opponent's rounds)
// with no action run past its frames and a score; `afterRecording` looks at
// the run then. The saved file, played back from another seed, meets the same
// opponent, fights the same and scores the same.
void ExpectStoryStageWonAndPlayedBack(uint8_t character, int stage, int named, const std::function<void()>& atOpening,
                                      const std::function<void()>& afterRecording);

// Started at the sixth stage, the run has no continue to spend and ends
// after it with a short ending: character `character`, whose run names
// `named` as the sixth opponent, wins it (every blow takes one of the
// opponent's rounds), reads the ending, and the saved file plays the fight
// back the same from another seed.
void ExpectSixthStageWonAndPlayedBack(uint8_t character, int named);

// The run that won the last stage goes on to the final ending, and from it
// to the staff roll.
void ExpectFinalEndingLeadsToTheStaffRoll(uint8_t character);

}  // namespace testsupport
