#pragma once
#include <cstdint>
#include <vector>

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

// A battle stage of a whole run: where it was fought (the ground as it began
// and as it ended), whom it met with how many rounds, and the stage the run
// went on to.
struct StoryStagePlayed {
  uint8_t stage = 0;
  uint8_t opponent = 0;
  uint8_t ground = 0;
  uint8_t groundAtEnd = 0;
  int8_t rounds = 0;
  int8_t nextStage = 0;
};

// The whole run of `character` from the first stage at easy difficulty:
// each stage set up as the loading scene does it, its scenes read through and
// its fight won (every blow takes one of the opponent's rounds), recorded,
// until the run leaves for an ending, which is read to its end (the scene's
// last code in `ending`); then every stage of the saved file plays its fight
// back the same from another seed, to the same score. The stages as played.
std::vector<StoryStagePlayed> PlayWholeRunAndItsReplay(uint8_t character, SceneCode& ending);

}  // namespace testsupport
