#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "data/DefaultData.h"
#include "engine/data/Archive.h"
#include "engine/Scene.h"
#include "support/BattleFixture.h"
#include "support/BattleMatchDriver.h"
#include "support/FighterStandIns.h"
#include "support/GraphicsFixture.h"
#include "support/MatchFixture.h"
#include "support/TempFolder.h"

namespace testsupport {

// A class's first story stage, headless, from the match set-up to the
// result: its pattern, pictures and generated script from the default data
// set, the first opponent's class stood in for by the test fighter, which
// lands from its leap, plays every other action once, stands up again after
// each broken card and declares its card whenever its round has one.
class FirstStoryStageTest : public GraphicsTest {
 protected:
  // Character `character` with its entries of the default data set, against
  // its first opponent `opponent`.
  void SetUpRun(int character, int opponent);
  void TearDown() override;

  // The stage set up as the loading scene does it; a playback from another
  // seed than the recording. A playback takes its match from the streams the
  // recording left, not from a replay file.
  void LoadStageOne(uint8_t replayState);
  // The stage's fighters and background deleted, for another load.
  void Unload();

  // What a frame of the fight leaves.
  struct FightFrame {
    int8_t phase;
    int16_t health[2];
    int16_t action[2];
    float x[2];
    bool operator==(const FightFrame&) const = default;
  };
  struct Played {
    std::vector<FightFrame> fight;
    std::vector<int16_t> blocks;  // the script blocks played, in order
    int32_t paid = 0;             // the card bonuses paid
    SceneCode code = 0;
    ReplayStreams streams;  // before the stage was appended
  };

  // Player 1 reads each line at a press of A (`keys`); in the fight he walks
  // up to the opponent and strikes.
  Played Play(bool keys);

  // The stage recorded at normal difficulty plays through its scenes (the
  // script blocks `blocks`, in order) and every round of the opponent's card
  // list to the result, and its playback fights the same, frame by frame.
  void PlayStageOneAndItsReplay(const std::vector<int16_t>& blocks);

 private:
  TempFolder folder_;
  ArchiveRegistry archives_;
  BattleStaticsScope statics_;
  std::optional<FighterStandInScope> opponent_;
  NotedScoreRecord record_;
  int character_ = 0;
  int opponent_id_ = 0;
};

}  // namespace testsupport
