#pragma once
#include <optional>

#include "battle/scene/BattleDigest.h"
#include "engine/data/Archive.h"
#include "engine/graphics/DGraphics.h"
#include "frontend/SystemData.h"
#include "support/BattleFixture.h"
#include "support/SoundFixture.h"
#include "support/TempFolder.h"

namespace testsupport {

// The game as far as a battle needs it, headless, on the default data set:
// the set the build wrote copied into a fresh game folder and its three
// archives mounted, a graphics device, the sound layer on the virtual mixer,
// the system data (message window, system sounds, effects) and the battle
// statics at their start. Real fighter classes load their own files from it, so whole matches
// of them can be set up as the loading scene does.
class DefaultDataGame {
 public:
  explicit DefaultDataGame(uint32_t seed = 1);
  ~DefaultDataGame();
  DefaultDataGame(const DefaultDataGame&) = delete;
  DefaultDataGame& operator=(const DefaultDataGame&) = delete;

  // False when the set could not be written or mounted.
  bool ready() const { return ready_; }

  // LoadCharacter, then LoadStage, from the game state as it is.
  static bool SetUpMatch();

  // Back to the program's start between two runs: the battle statics (the
  // replay recorder with them), the game state and the generator's seed;
  // fighters and stage gone. The system data and the files stay.
  static void FreshStart(uint32_t seed);

  TempFolder folder;

 private:
  BattleStaticsScope statics_;
  SoundLayer sound_;
  DGraphics graphics_;
  ArchiveRegistry archives_;
  std::optional<SystemData> systemData_;
  bool ready_ = false;
};

}  // namespace testsupport
