#include "support/StoryRun.h"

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
#include "frontend/EndingScene.h"
#include "platform/Input.h"
#include "support/DefaultDataGame.h"
#include "support/FrontEndSceneFixture.h"
#include "support/MatchReplay.h"

namespace testsupport {

namespace {

constexpr SceneCode kToResult = 0xFF06;
constexpr SceneCode kEndingStays = 0x0008;
constexpr SceneCode kToStaffRoll = 0x110B;
constexpr SceneCode kToNameEntry = 0x220A;
constexpr SceneCode kToTitle = 0x1102;
constexpr int kMaxFrames = 20000;

// The opponents keep at most this much life while they fight, so that any
// blow takes each of their rounds: the run is about the stage, not about
// winning it.
constexpr int16_t kOpponentLifeCap = 1;

void CapOpponentLife(const BattleScene& battle) {
  if (battle.phase == BATTLE_PHASE_FIGHT && g_player2->health > kOpponentLifeCap) g_player2->health = kOpponentLifeCap;
}

// A pressed in every other frame through the scenes and in every sixth in
// the fight, where the player walks toward the opponent while it is out of
// reach and jumps at it while a card holds it up in the air (some story
// cards float until they are struck).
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
  if (g_player2->action >= 700 && g_player2->y > 60.0f && g_player1->y == 0.0f) keys.push_back(P1_UP);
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

// The run started at `stage` (as the story's stage choice does) from a
// fresh start, recorded.
void StartRun(uint8_t character, int stage) {
  DefaultDataGame::FreshStart(1000 + static_cast<uint32_t>(stage));
  g_gameMode = MODE_STORY;
  g_humanSide = 0;
  g_difficulty = DIFFICULTY_NORMAL;
  g_selectedCharacter[0] = character;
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

// The stage's opponent: `named`, or the nearest one the program has.
void ExpectStageOpponent(int named) {
  const int opponent = g_selectedCharacter[1];
  EXPECT_TRUE(IsFighterBuilt(opponent));
  EXPECT_EQ(g_player1->storyOpponent, opponent);
  if (IsFighterBuilt(named)) {
    EXPECT_EQ(opponent, named);
  }
}

// The saved replay from a fresh start on another seed, as the replay list
// starts it at its first stage.
void StartPlayback() {
  DefaultDataGame::FreshStart(77);
  g_replayState = REPLAY_PLAYBACK;
  std::snprintf(g_replayRecorder.fileName, sizeof g_replayRecorder.fileName, "%s", "replay\\replay000.rep");
  g_replayMatchIndex = 1;
}

MatchOutcome PlayBack() {
  return PlayMatch(
      [](const BattleScene& battle, int) {
        CapOpponentLife(battle);
        return MatchDriver::Keys{};
      },
      kMaxFrames);
}

}  // namespace

void ExpectSixthStageWonAndPlayedBack(uint8_t character, int named) {
  constexpr int kStage = 6;
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  StartRun(character, kStage);
  ASSERT_TRUE(g_replayRecorder.Begin());
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  const int opponent = g_selectedCharacter[1];
  ExpectStageOpponent(named);
  EXPECT_EQ(g_player2->action, 137) << "lying as the stage opens";
  const MatchOutcome recorded = PlayMatch(ReadAndJab, kMaxFrames);
  ASSERT_EQ(recorded.code, kToResult) << "on to the stage result";
  EXPECT_EQ(g_player2->roundsLeft, 0);
  EXPECT_EQ(g_player1->storyStage, 9);
  ExpectNoMissingFrames();
  const int32_t score = g_player1->score;
  EXPECT_GT(score, 0);
  const SceneCode ending = PlayEnding();
  EXPECT_TRUE(ending == kToNameEntry || ending == kToTitle) << "a short ending, left at " << ending;
  ASSERT_TRUE(g_replayRecorder.Save());

  StartPlayback();
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  EXPECT_EQ(g_selectedCharacter[1], opponent);
  const MatchOutcome played = PlayBack();
  EXPECT_EQ(played.code, kToResult);
  EXPECT_EQ(FightOf(played.digests), FightOf(recorded.digests));
  EXPECT_EQ(g_player1->score, score);
}

void ExpectFinalEndingLeadsToTheStaffRoll(uint8_t character) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  StartRun(character, 7);
  g_replayState = REPLAY_OFF;
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  g_player1->storyStage = 10;
  EXPECT_EQ(PlayEnding(), kToStaffRoll);
}

void ExpectWholeRunPlayedBack(uint8_t character, std::span<const uint8_t> opponents, int extraLifeStage) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  StartRun(character, 1);
  ASSERT_TRUE(g_replayRecorder.Begin());
  struct Stage {
    int opponent;
    std::vector<FightFrame> fight;
    int32_t score;
  };
  std::vector<Stage> stages;
  // Each stage set up as the loading scene does after the last one's
  // result, on the same player 1.
  for (int stage = 1; stage <= 7; ++stage) {
    SCOPED_TRACE(testing::Message() << "stage " << stage);
    ASSERT_TRUE(DefaultDataGame::SetUpMatch());
    ASSERT_EQ(g_storyStage, stage);
    ExpectStageOpponent(opponents[static_cast<size_t>(stage - 1)]);
    const int8_t lives = g_storyLives;
    const MatchOutcome recorded = PlayMatch(ReadAndJab, kMaxFrames);
    ASSERT_EQ(recorded.code, kToResult);
    EXPECT_EQ(g_player2->roundsLeft, 0);
    EXPECT_EQ(g_storyLives, stage == extraLifeStage ? lives + 1 : lives);
    ASSERT_EQ(g_player1->storyStage, stage == 7 ? 10 : stage + 1);
    EXPECT_GT(g_player1->score, stages.empty() ? 0 : stages.back().score);
    stages.push_back({g_selectedCharacter[1], FightOf(recorded.digests), g_player1->score});
  }
  ExpectNoMissingFrames();
  EXPECT_EQ(PlayEnding(), kToStaffRoll);
  ASSERT_TRUE(g_replayRecorder.Save());

  StartPlayback();
  for (size_t stage = 1; stage <= stages.size(); ++stage) {
    SCOPED_TRACE(testing::Message() << "played back stage " << stage);
    ASSERT_TRUE(DefaultDataGame::SetUpMatch());
    const Stage& recorded = stages[stage - 1];
    EXPECT_EQ(g_selectedCharacter[1], recorded.opponent);
    const MatchOutcome played = PlayBack();
    EXPECT_EQ(played.code, kToResult);
    EXPECT_EQ(FightOf(played.digests), recorded.fight);
    EXPECT_EQ(g_player1->score, recorded.score);
  }
}

}  // namespace testsupport
