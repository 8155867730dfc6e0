#include "support/StoryRun.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/MatchSetUp.h"
#include "engine/GameState.h"
#include "frontend/EndingScene.h"
#include "platform/Input.h"
#include "support/BattleMatchDriver.h"
#include "support/DefaultDataGame.h"
#include "support/FrontEndSceneFixture.h"

namespace testsupport {

namespace {

constexpr SceneCode kToResult = 0xFF06;
constexpr int kFirstEndingStage = 8;
constexpr int kStageFrames = 30000;
constexpr int kEndingFrames = 20000;
constexpr int16_t kShortCardLife = 1;

using Keys = MatchDriver::Keys;

// The opponent made harmless and left with its last card alone, broken by
// the first blow: the same in the recording and in its playback.
void CutOpponentShort() {
  Fighter& opponent = *g_player2;
  for (int16_t& life : opponent.cardLife) life = kShortCardLife;
  opponent.health = opponent.recoverableHealth = kShortCardLife;
  opponent.playerDamageScale = 0.0f;
  opponent.roundsLeft = 1;
}

// Player 1 presses A every other frame, which reads the lines as fast as
// they come; in the fight he walks up to the opponent and strikes.
Keys ClumsyStoryHuman(const BattleScene& battle, int frame) {
  Keys keys;
  if (frame % 2 == 0) keys.push_back(P1_A);
  if (battle.phase != BATTLE_PHASE_FIGHT) return keys;
  const float gap = g_player2->x - g_player1->x;
  if (gap > 100.0f) keys.push_back(P1_RIGHT);
  if (gap < -100.0f) keys.push_back(P1_LEFT);
  return keys;
}

// The ending scene with A pressed now and then, to where it leaves.
void RunEnding(StoryRun& run) {
  EndingScene ending;
  run.endingStage = g_storyStage;
  for (int frame = 0; frame < kEndingFrames; ++frame) {
    platform::TestReleaseAllKeys();
    if (frame % 2 == 0) platform::TestSetKey(P1_A, true);
    const SceneCode code = ending.Update();
    if (code != SCENE_ENDING) {
      run.endingCode = code;
      break;
    }
  }
  platform::TestReleaseAllKeys();
}

// The stages from the game state as it is, each set up as the loading scene
// does, until the ending (recording) or the replay's last match (playback).
StoryRun PlayStages(bool recording) {
  StoryRun run;
  const HalfFrameRate halfRate;
  MatchDriver driver;
  for (int stage = 1; stage <= kFirstEndingStage; ++stage) {
    SCOPED_TRACE(testing::Message() << (recording ? "recording" : "playback") << " of the run's stage #" << stage);
    if (!LoadCharacter()) {
      ADD_FAILURE() << "the match set-up refused the stage";
      break;
    }
    if (g_storyStage >= kFirstEndingStage) {
      if (recording) RunEnding(run);
      break;
    }
    if (!LoadStage()) {
      ADD_FAILURE() << "no stage " << int{g_stageId};
      break;
    }
    CutOpponentShort();
    StoryRunStage fought;
    fought.stage = g_storyStage;
    fought.opponent = g_selectedCharacter[1];
    driver.Start();
    const MatchDriver::Script human = [&driver](int frame) { return ClumsyStoryHuman(driver.scene(), frame); };
    fought.code = driver.Run(kStageFrames, recording ? human : MatchDriver::Script{});
    fought.fight = FightFrames(driver.digests);
    fought.score = g_player1->score;
    run.stages.push_back(fought);
    if (fought.code != kToResult) break;
    if (!recording && g_replayRecorder.LastMatchLoaded()) break;
  }
  return run;
}

}  // namespace

std::vector<BattleDigest> FightFrames(const std::vector<BattleDigest>& digests) {
  std::vector<BattleDigest> fight;
  for (BattleDigest digest : digests) {
    if (digest.phase == BATTLE_PHASE_STORY_DIALOGUE) continue;
    digest.hash = 0;
    digest.frameCounter = 0;
    fight.push_back(digest);
  }
  return fight;
}

StoryRun RecordStoryRun(int character, uint8_t difficulty, uint32_t seed) {
  DefaultDataGame::FreshStart(seed);
  g_gameMode = MODE_STORY;
  g_humanSide = 0;
  g_difficulty = difficulty;
  g_selectedCharacter[0] = static_cast<uint8_t>(character);
  g_replayState = REPLAY_RECORD;
  if (!g_replayRecorder.Begin()) return {};
  StoryRun run = PlayStages(true);
  run.saved = g_replayRecorder.Save();
  return run;
}

StoryRun PlayBackStoryRun(const char* path) {
  DefaultDataGame::FreshStart(77);
  g_replayState = REPLAY_PLAYBACK;
  std::snprintf(g_replayRecorder.fileName, sizeof g_replayRecorder.fileName, "%s", path);
  g_replayMatchIndex = 1;
  return PlayStages(false);
}

}  // namespace testsupport
