#include "support/StoryRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstddef>
#include <optional>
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
// reach.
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

// Stage `index` of the saved run played back from a fresh start on another
// seed, the opponent's life held down as the recording held it.
std::optional<MatchOutcome> PlayBackStage(int index) {
  return PlayBackReplayFile("replay\\replay000.rep", 77, kMaxFrames, index, [](const BattleScene& battle, int) {
    CapOpponentLife(battle);
    return MatchDriver::Keys{};
  });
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

}  // namespace

void ExpectSixthStageWonAndPlayedBack(uint8_t character, int named) {
  constexpr int kStage = 6;
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  StartRun(character, kStage);
  ASSERT_TRUE(g_replayRecorder.Begin());
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  const int opponent = g_selectedCharacter[1];
  EXPECT_TRUE(IsFighterBuilt(opponent));
  EXPECT_EQ(g_player1->storyOpponent, opponent);
  if (IsFighterBuilt(named)) {
    EXPECT_EQ(opponent, named);
  }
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

  const std::optional<MatchOutcome> played = PlayBackStage(1);
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(g_selectedCharacter[1], opponent);
  EXPECT_EQ(played->code, kToResult);
  EXPECT_EQ(FightOf(played->digests), FightOf(recorded.digests));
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

std::vector<StoryStagePlayed> PlayWholeRunAndItsReplay(uint8_t character, SceneCode& ending) {
  constexpr size_t kBattleStages = 7;
  std::vector<StoryStagePlayed> run;
  std::vector<std::vector<FightFrame>> fights;
  std::vector<int32_t> scores;
  ending = 0;
  DefaultDataGame game;
  if (!game.ready()) {
    ADD_FAILURE() << "no default data";
    return run;
  }
  StartRun(character, 1);
  // The easy computer guards less often, so the blows land sooner.
  g_difficulty = DIFFICULTY_EASY;
  if (!g_replayRecorder.Begin()) {
    ADD_FAILURE() << "no recording";
    return run;
  }
  // The result scene goes on to the next stage below 8, else to the ending.
  while (run.size() < kBattleStages && (run.empty() || run.back().nextStage < 8)) {
    if (!DefaultDataGame::SetUpMatch()) {
      ADD_FAILURE() << "stage " << run.size() + 1 << " refused its set-up";
      return run;
    }
    StoryStagePlayed played;
    played.stage = static_cast<uint8_t>(g_storyStage);
    played.opponent = g_selectedCharacter[1];
    played.ground = g_stageId;
    played.rounds = g_player2->roundsLeft;
    const MatchOutcome outcome = PlayMatch(ReadAndJab, kMaxFrames);
    if (outcome.code != kToResult) {
      ADD_FAILURE() << "stage " << int{played.stage} << " left for " << outcome.code;
      return run;
    }
    ExpectNoMissingFrames();
    played.groundAtEnd = g_stageId;
    played.nextStage = static_cast<int8_t>(g_player1->storyStage);
    run.push_back(played);
    fights.push_back(FightOf(outcome.digests));
    scores.push_back(g_player1->score);
  }
  ending = PlayEnding();
  if (!g_replayRecorder.Save()) {
    ADD_FAILURE() << "the run's replay was not saved";
    return run;
  }
  for (size_t i = 0; i < run.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "playback of stage " << int{run[i].stage});
    const std::optional<MatchOutcome> played = PlayBackStage(static_cast<int>(i + 1));
    if (!played) {
      ADD_FAILURE() << "refused";
      continue;
    }
    EXPECT_EQ(played->code, kToResult);
    EXPECT_EQ(FightOf(played->digests), fights[i]);
    EXPECT_EQ(g_player1->score, scores[i]);
  }
  return run;
}

}  // namespace testsupport
