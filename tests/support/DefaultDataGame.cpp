#include "support/DefaultDataGame.h"

#include "battle/BattleStatics.h"
#include "battle/scene/MatchSetUp.h"
#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Trig.h"
#include "support/DefaultDataCopy.h"
#include "support/GameStateReset.h"

namespace testsupport {

DefaultDataGame::DefaultDataGame(uint32_t seed) : statics_(seed) {
  if (!DirectGraphicsInit(nullptr, 640, 480, true, false, false)) return;
  InitTrigTable();
  ResetGameState();
  if (!CopyDefaultData(folder.Path())) return;
  MountGameArchives();
  systemData_.emplace();
  SystemDataInit();
  ready_ = true;
}

DefaultDataGame::~DefaultDataGame() {
  // The system data frees fighters, stage and effects while the devices live.
  systemData_.reset();
  ResetGameState();
}

bool DefaultDataGame::SetUpMatch() { return LoadCharacter() && LoadStage(); }

void DefaultDataGame::FreshStart(uint32_t seed) {
  DeleteFighters();
  DeleteStageBackground();
  // The effects are part of the system data: kept, but emptied.
  g_effectManager.Clear();
  g_replayRecorder.Reset();
  g_battleStatics.values = BattleStatics::Values{};
  ResetGameState();
  SeedRand(seed);
}

}  // namespace testsupport
