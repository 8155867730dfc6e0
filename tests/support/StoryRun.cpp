#include "support/StoryRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterFactory.h"
#include "battle/objects/Camera.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "engine/input/KeyCodes.h"
#include "frontend/EndingScene.h"
#include "platform/Input.h"
#include "support/BattleMatchDriver.h"
#include "support/DefaultDataGame.h"
#include "support/FrontEndSceneFixture.h"
#include "support/MatchReplay.h"

namespace testsupport {

namespace {

constexpr int kLastBattleStage = 7;
constexpr int kFinalEnding = 10;
constexpr SceneCode kEndingStays = SCENE_ENDING;
constexpr SceneCode kEndingToStaffRoll = 0x110B;
// Far more than a stage or an ending takes.
constexpr int kMaxStageFrames = 30000;
constexpr int kMaxEndingFrames = 5000;
// Player 1's blows fell a card entry at once; the opponent's do nothing.
constexpr float kFellingBlows = 100.0f;

// Ctrl lets the lines pass without a press, as a playback lets them, so
// that the recording's dialogue lasts as long as its playback's and the two
// can be compared frame by frame; in the fight player 1 fights clumsily.
MatchDriver::Keys PlayerKeys(const BattleScene& battle, int frame) {
  if (battle.phase == BATTLE_PHASE_STORY_DIALOGUE) return {DIK_LCONTROL};
  return ClumsyFighting(0, frame);
}

// The same on both sides in the recording and its playback, so the match
// stays the recorded one.
void OneSidedBlows() {
  g_player1->playerDamageScale = kFellingBlows;
  g_player2->playerDamageScale = 0.0f;
}

int CardEntries(const Fighter& opponent) {
  int entries = 0;
  for (int entry = 1; entry < Fighter::kStoryCardEntries; ++entry)
    if (opponent.cardLife[entry] != 0) ++entries;
  return entries;
}

StoryStageSeen Opening() {
  const Fighter& opponent = *g_player2;
  StoryStageSeen seen;
  seen.stage = g_storyStage;
  seen.opponent = opponent.characterId;
  seen.stageId = g_stageId;
  seen.fadeAlpha = g_screenFadeAlpha;
  seen.cameraFixed = g_cameraFixed != 0;
  seen.cameraY = g_cameraFixedY;
  seen.opponentLife = opponent.health;
  seen.firstCardLife = opponent.cardLife[opponent.roundsLeft];
  seen.entries = CardEntries(opponent);
  return seen;
}

}  // namespace

SceneCode PlayEnding(std::vector<int16_t>* blocks) {
  MatchDriver input;
  EndingScene ending;
  SceneCode code = kEndingStays;
  for (int frame = 0; frame < kMaxEndingFrames && code == kEndingStays; ++frame) {
    platform::TestReleaseAllKeys();
    if (frame % 8 == 0) platform::TestSetKey(P1_A, true);
    code = ending.Update();
    if (blocks && (blocks->empty() || blocks->back() != g_player1->talkScript)) blocks->push_back(g_player1->talkScript);
  }
  return code;
}

StoryRunSeen RecordStoryRun(uint8_t character, uint8_t difficulty, uint32_t seed) {
  DefaultDataGame::FreshStart(seed);
  g_gameMode = MODE_STORY;
  g_humanSide = 0;
  g_difficulty = difficulty;
  g_selectedCharacter[0] = character;
  g_replayState = REPLAY_RECORD;
  StoryRunSeen run;
  if (!g_replayRecorder.Begin()) return run;
  // The loading scene's work before each stage; past the last battle it
  // leads to the ending instead.
  while (DefaultDataGame::SetUpMatch()) {
    if (g_storyStage > kLastBattleStage) {
      run.endingStage = g_storyStage;
      run.endingCode = PlayEnding(&run.endingBlocks);
      break;
    }
    StoryStageSeen seen = Opening();
    OneSidedBlows();
    MatchOutcome played = PlayMatch(PlayerKeys, kMaxStageFrames);
    seen.code = played.code;
    seen.digests = std::move(played.digests);
    seen.nextStage = g_player1->storyStage;
    run.stages.push_back(std::move(seen));
    if (run.stages.back().code != kStoryStageToResult) break;
  }
  g_replayRecorder.Save();
  return run;
}

std::vector<std::vector<BattleDigest>> PlayBackStoryRun(const char* path, int stages) {
  DefaultDataGame::FreshStart(77);
  std::snprintf(g_replayRecorder.fileName, sizeof g_replayRecorder.fileName, "%s", path);
  g_replayMatchIndex = 1;
  std::vector<std::vector<BattleDigest>> played;
  for (int stage = 0; stage < stages; ++stage) {
    g_replayState = REPLAY_PLAYBACK;
    if (!DefaultDataGame::SetUpMatch()) break;
    OneSidedBlows();
    played.push_back(PlayMatch({}, kMaxStageFrames).digests);
  }
  return played;
}

void ExpectStoryStages(const StoryRunSeen& run, std::span<const uint8_t> opponents,
                       std::span<const StoryStageOpening> openings) {
  ASSERT_EQ(run.stages.size(), static_cast<size_t>(kLastBattleStage));
  for (const StoryStageSeen& seen : run.stages) {
    SCOPED_TRACE(seen.stage);
    const size_t at = static_cast<size_t>(seen.stage - 1);
    const uint8_t tabled = opponents[at];
    if (IsFighterBuilt(tabled)) {
      EXPECT_EQ(seen.opponent, tabled);
    } else {
      EXPECT_NE(std::find(opponents.begin(), opponents.end(), seen.opponent), opponents.end())
          << "stood in for by an opponent of the table";
    }
    EXPECT_EQ(seen.stageId, openings[at].stageId);
    EXPECT_EQ(seen.fadeAlpha, openings[at].fadeAlpha);
    EXPECT_TRUE(seen.cameraFixed);
    EXPECT_EQ(seen.cameraY, openings[at].cameraY);
    EXPECT_EQ(seen.opponentLife, seen.firstCardLife);
    EXPECT_GT(seen.entries, 0);
    EXPECT_EQ(seen.code, kStoryStageToResult);
    EXPECT_EQ(seen.nextStage, seen.stage == kLastBattleStage ? kFinalEnding : seen.stage + 1);
    EXPECT_FALSE(seen.digests.empty());
  }
  EXPECT_EQ(run.endingStage, kFinalEnding);
  EXPECT_EQ(run.endingCode, kEndingToStaffRoll);
}

void ExpectStoryPlaybackFollows(const StoryRunSeen& run, const std::vector<std::vector<BattleDigest>>& played) {
  ASSERT_EQ(played.size(), run.stages.size());
  for (size_t stage = 0; stage < played.size(); ++stage) {
    SCOPED_TRACE(stage + 1);
    const std::vector<BattleDigest>& recorded = run.stages[stage].digests;
    ASSERT_EQ(played[stage].size(), recorded.size());
    for (size_t i = 0; i < recorded.size(); ++i) ASSERT_EQ(played[stage][i], recorded[i]) << "frame " << i + 1;
  }
}

}  // namespace testsupport
