#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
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

// Dranet's story on the default data set, headless, where it asks most of
// the data: the sixth stage, whose opponent (the run's, or the nearest one
// in the program) lies until the white flash, its scenes read through, its
// fight won, recorded and played back from the saved file, and the short
// ending the run goes on to; and the final ending a won last stage leads to.
// The run's first stage is recorded and played back by the suite over every
// character, and the whole run's order of stages, blocks and endings is
// checked scene by scene in FighterDranetStoryTest.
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

// Her opponents keep at most this much life while they fight, so that any
// blow of hers takes each of their rounds: the run is about the stage, not
// about winning it.
constexpr int16_t kOpponentLifeCap = 1;

void CapOpponentLife(const BattleScene& battle) {
  if (battle.phase == BATTLE_PHASE_FIGHT && g_player2->health > kOpponentLifeCap) g_player2->health = kOpponentLifeCap;
}

// A pressed in every other frame through the scenes and in every sixth in
// the fight, where she walks toward the opponent while it is out of reach.
MatchDriver::Keys ReadAndJab(const BattleScene& battle, int frame) {
  CapOpponentLife(battle);
  MatchDriver::Keys keys;
  if (battle.phase == BATTLE_PHASE_STORY_DIALOGUE) {
    if (frame % 2 == 0) keys.push_back(P1_A);
    return keys;
  }
  if (frame % 6 == 0) keys.push_back(P1_A);
  const float apart = g_player2->x - g_player1->x;
  if (apart > 140.0f || apart < -140.0f) keys.push_back(apart > 0.0f ? P1_RIGHT : P1_LEFT);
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

// Started at the sixth stage, the run has no continue to spend and ends
// after it with a short ending.
TEST(DranetStoryRun, TheSixthStageIsWonAndPlaysBackFromItsFile) {
  constexpr int kStage = 6;
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  StartRun(kStage);
  ASSERT_TRUE(g_replayRecorder.Begin());
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  const int opponent = g_selectedCharacter[1];
  EXPECT_TRUE(IsFighterBuilt(opponent));
  EXPECT_EQ(g_player1->storyOpponent, opponent);
  const int named = FighterDranet::kStoryOpponents[kStage - 1];
  if (IsFighterBuilt(named)) {
    EXPECT_EQ(opponent, named);
  }
  EXPECT_EQ(g_player2->action, 137) << "lying as the stage opens";
  const MatchOutcome recorded = testsupport::PlayMatch(ReadAndJab, kMaxFrames);
  ASSERT_EQ(recorded.code, kToResult) << "on to the stage result";
  EXPECT_EQ(g_player2->roundsLeft, 0);
  EXPECT_EQ(g_player1->storyStage, 9);
  ExpectNoMissingFrames();
  const int32_t score = g_player1->score;
  EXPECT_GT(score, 0);
  const SceneCode ending = PlayEnding();
  EXPECT_TRUE(ending == kToNameEntry || ending == kToTitle) << "a short ending, left at " << ending;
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

// The run that won the last stage goes on to the final ending, and from it
// to the staff roll.
TEST(DranetStoryRun, TheFinalEndingLeadsToTheStaffRoll) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  StartRun(7);
  g_replayState = REPLAY_OFF;
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  g_player1->storyStage = 10;
  EXPECT_EQ(PlayEnding(), kToStaffRoll);
}

}  // namespace
