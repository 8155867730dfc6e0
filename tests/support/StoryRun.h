#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/scene/BattleDigest.h"
#include "engine/Scene.h"
#include "support/MatchReplay.h"

// A class's story on the default data set (DefaultDataGame), headless, one
// stage at a time: started as the story's stage choice starts it, recorded,
// its fight won, played back from the saved file, and the ending the run
// goes on to.
namespace testsupport {

constexpr SceneCode kToStageResult = 0xFF06;
constexpr SceneCode kToStaffRoll = 0x110B;
constexpr SceneCode kToNameEntry = 0x220A;
constexpr SceneCode kToTitle = 0x1102;

// Started at `stage` (as the story's stage choice does), the run has no
// continue to spend: character `character`, whose run names `named` as the
// stage's opponent, meets that opponent; `atOpening` looks at the battle as
// it opens. It wins the stage (every blow takes one of the opponent's rounds)
// with no action run past its frames and a score; `afterRecording` looks at
// the run then. The saved file, played back from another seed, meets the same
// opponent, fights the same and scores the same.
void ExpectStoryStageWonAndPlayedBack(uint8_t character, int stage, int named, const std::function<void()>& atOpening,
                                      const std::function<void()>& afterRecording);

// Where it asks most of the data: the sixth stage, whose opponent lies until
// the white flash.
// Started there, the run has no continue to spend and ends after it with a
// short ending: character `character`, whose run names `named` as the sixth
// opponent, wins it (every blow takes one of the opponent's rounds), reads
// the ending, and the saved file plays the fight back the same from another
// seed.
void ExpectSixthStageWonAndPlayedBack(uint8_t character, int named);

// The run that won the last stage goes on to the final ending, and from it
// to the staff roll.
void ExpectFinalEndingLeadsToTheStaffRoll(uint8_t character);

// The pieces of those runs.
// The run of `character` started at `stage` from a fresh start, at normal
// difficulty, recording, and the stage set up as the loading scene does it;
// false when the recorder or the set-up refuses.
bool BeginStoryRun(uint8_t character, int stage);

// The stage played to where it leaves: player 1 presses A in every other
// frame through the scenes and in every sixth in the fight, walking toward
// the opponent while it is out of reach; the opponent keeps at most one
// point of life while it fights, so that any blow takes its round. `more`
// gives the fight's keys beyond those.
MatchOutcome WinStoryStage(const SceneScript& more = {});

// The ending the won run goes on to, its lines read, until it leaves.
SceneCode PlayEnding();

// The recording saved, then played back from its file on another seed: the
// same opponent, the fight the same frame by frame (a playback reads the
// scenes at skipping pace, so only the fight is compared), and the same
// score.
void ExpectStoryStagePlaysBackFromItsFile(const MatchOutcome& recorded, int opponent, int32_t score);

// The fight of a story stage frame by frame outside its dialogue, which a
// playback reads at skipping pace: the hash and the clock left out (the
// clocks run on through the dialogue and the hash holds them), the
// fighters' animations kept.
std::vector<BattleDigest> FightFrames(const std::vector<BattleDigest>& digests);

// A battle stage of a whole run: where it was fought (the ground as it began
// and as it ended), whom it met with how many rounds, the story lives it
// gave, the stage the run went on to, the script blocks its scenes played,
// in order, and where its playback's fight first differed from the
// recording's (empty when it was the same frame by frame).
struct StoryStagePlayed {
  uint8_t stage = 0;
  uint8_t opponent = 0;
  uint8_t ground = 0;
  uint8_t groundAtEnd = 0;
  int8_t rounds = 0;
  int8_t livesGained = 0;
  int8_t nextStage = 0;
  std::vector<int16_t> blocks;
  std::string playbackDrift;
};

// The whole run of `character` from the first stage at easy difficulty:
// each stage set up as the loading scene does it, its scenes read through and
// its fight won (every blow takes one of the opponent's rounds) to a higher
// score, recorded, until the run leaves for an ending, which is read to its
// end (the scene's last code in `ending`); then the saved file, played back
// as the replay list plays a whole replay (stage after stage on the same
// player 1, from another seed), wins every stage against the same opponent
// to the same score. The stages as played, with how each one's fight played
// back.
std::vector<StoryStagePlayed> PlayWholeRunAndItsReplay(uint8_t character, SceneCode& ending);

}  // namespace testsupport
