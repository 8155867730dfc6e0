#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterFactory.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "fighters/dranet/FighterDranet.h"
#include "frontend/EndingScene.h"
#include "platform/Input.h"
#include "support/DefaultDataGame.h"
#include "support/FrontEndSceneFixture.h"
#include "support/MatchReplay.h"

// Dranet's story on the default data set, stage by stage, headless: each
// battle stage against the opponent the run gives her (one that is not in
// the program is passed over for the nearest that is), its scenes read
// through and its fight won, recorded and played back from the saved file;
// a run started at the fifth or sixth stage has no continue to spend and
// ends there with a short ending, the last stage goes on to the final one.
namespace {

using testsupport::DefaultDataGame;
using testsupport::MatchDriver;
using testsupport::MatchOutcome;

constexpr uint8_t kDranet = FighterDranet::kCharacterId;
constexpr SceneCode kToResult = 0xFF06;
constexpr SceneCode kEndingStays = 0x0008;
constexpr SceneCode kToStaffRoll = 0x110B;
constexpr SceneCode kToNameEntry = 0x220A;
constexpr SceneCode kToTitle = 0x1102;
constexpr int kMaxFrames = 20000;

// Her opponents keep at most this much life while they fight, so that one
// or two of her jabs take each of their rounds: the run is about the
// stages, not about winning them.
constexpr int16_t kOpponentLifeCap = 300;

void CapOpponentLife(const BattleScene& battle) {
  if (battle.phase == BATTLE_PHASE_FIGHT && g_player2->health > kOpponentLifeCap) g_player2->health = kOpponentLifeCap;
}

// A pressed in every other frame through the scenes and in every eighth in
// the fight, where she walks toward the opponent while it is out of reach.
MatchDriver::Keys ReadAndJab(const BattleScene& battle, int frame) {
  CapOpponentLife(battle);
  MatchDriver::Keys keys;
  if (battle.phase == BATTLE_PHASE_STORY_DIALOGUE) {
    if (frame % 2 == 0) keys.push_back(P1_A);
    return keys;
  }
  if (frame % 8 == 0) keys.push_back(P1_A);
  const float apart = g_player2->x - g_player1->x;
  if (apart > 100.0f || apart < -100.0f) keys.push_back(apart > 0.0f ? P1_RIGHT : P1_LEFT);
  return keys;
}

// What a story fight shows frame by frame, outside its scenes: a playback
// reads the scenes at skipping pace, so only the fight is the same.
using FightFrame = std::tuple<int8_t, int16_t, int16_t, int16_t, int16_t, uint32_t>;
std::vector<FightFrame> FightOf(const std::vector<BattleDigest>& digests) {
  std::vector<FightFrame> fight;
  for (const BattleDigest& d : digests)
    if (d.phase != BATTLE_PHASE_STORY_DIALOGUE)
      fight.emplace_back(d.phase, d.health[0], d.health[1], d.action[0], d.action[1], d.projectiles);
  return fight;
}

void ExpectNoMissingFrames() {
  for (const auto& [owner, action] : g_battleStatics.values.reportedMissingFrames)
    ADD_FAILURE() << owner << " action " << action << " ran past its frames";
}

// The run started at `stage` (as the story's stage choice does) from a
// fresh start, recorded.
void StartRun(int stage) {
  DefaultDataGame::FreshStart(1000 + static_cast<uint32_t>(stage));
  g_gameMode = MODE_STORY;
  g_humanSide = 0;
  g_difficulty = DIFFICULTY_NORMAL;
  g_selectedCharacter[0] = kDranet;
  g_storyStartStage = static_cast<uint8_t>(stage == 1 ? 0 : stage);
  g_replayState = REPLAY_RECORD;
}

// The ending the won run goes on to, its lines read, until it leaves.
SceneCode PlayEnding() {
  MatchDriver input;
  EndingScene ending;
  SceneCode code = kEndingStays;
  for (int frame = 0; frame < 5000 && code == kEndingStays; ++frame) {
    platform::TestReleaseAllKeys();
    if (frame % 8 == 0) platform::TestSetKey(P1_A, true);
    code = ending.Update();
  }
  return code;
}

class DranetStoryRun : public testing::TestWithParam<int> {};

TEST_P(DranetStoryRun, EachStageIsWonAgainstItsOpponentAndPlaysBackFromItsFile) {
  const int stage = GetParam();
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  StartRun(stage);
  ASSERT_TRUE(g_replayRecorder.Begin());
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  const int opponent = g_selectedCharacter[1];
  EXPECT_TRUE(IsFighterBuilt(opponent));
  EXPECT_EQ(g_player1->storyOpponent, opponent);
  const int named = FighterDranet::kStoryOpponents[static_cast<size_t>(stage - 1)];
  if (IsFighterBuilt(named)) {
    EXPECT_EQ(opponent, named);
  }
  const MatchOutcome recorded = testsupport::PlayMatch(ReadAndJab, kMaxFrames);
  ASSERT_EQ(recorded.code, kToResult) << "on to the stage result";
  EXPECT_EQ(g_player2->roundsLeft, 0);
  // The stage the run goes on to: the next one, or an ending.
  constexpr int8_t kNextStage[] = {2, 3, 4, 5, 8, 9, 10};
  EXPECT_EQ(g_player1->storyStage, kNextStage[stage - 1]);
  ExpectNoMissingFrames();
  const int32_t score = g_player1->score;
  EXPECT_GT(score, 0);
  if (stage == 7) {
    EXPECT_EQ(PlayEnding(), kToStaffRoll) << "the final ending";
  } else if (stage >= 5) {
    const SceneCode code = PlayEnding();
    EXPECT_TRUE(code == kToNameEntry || code == kToTitle) << "a short ending, left at " << code;
  }
  ASSERT_TRUE(g_replayRecorder.Save());

  DefaultDataGame::FreshStart(77);
  g_replayState = REPLAY_PLAYBACK;
  std::snprintf(g_replayRecorder.fileName, sizeof g_replayRecorder.fileName, "%s", "replay\\replay000.rep");
  g_replayMatchIndex = 1;
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  EXPECT_EQ(g_selectedCharacter[1], opponent);
  const MatchOutcome played =
      testsupport::PlayMatch([](const BattleScene& battle, int) {
        CapOpponentLife(battle);
        return MatchDriver::Keys{};
      }, kMaxFrames);
  EXPECT_EQ(played.code, kToResult);
  EXPECT_EQ(FightOf(played.digests), FightOf(recorded.digests));
  EXPECT_EQ(g_player1->score, score);
}

INSTANTIATE_TEST_SUITE_P(Stages, DranetStoryRun, testing::Range(1, 8),
                         [](const testing::TestParamInfo<int>& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
