/*
 * Plays one story stage of a character headlessly on the default data, records it and checks that
 * the saved replay fights the same. StartStoryRun resets the game and arms recording. The test
 * then begins the recorder and sets up the match, in that order, and plays it with ReadAndJab.
 * SetUpStoryPlayback restarts from another seed and replays with only the life cap applied.
 * FightOf reduces both runs to their fight frames, so the comparison ignores the dialogue, which a
 * playback reads at a different pace. PlayStoryEnding presses A through the ending until it
 * leaves.
 */
#include "support/StoryStageRun.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterFactory.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "frontend/EndingScene.h"
#include "platform/Input.h"
#include "support/DefaultDataGame.h"
#include "support/FrontEndSceneFixture.h"

namespace testsupport {

namespace {

// Outside the dialogue the opponent keeps at most this much life, so any blow ends its round.
constexpr int16_t kOpponentLifeCap = 1;
// Ending code that means the ending is still running; the loop keeps going while Update returns
// it.
constexpr SceneCode kEndingStays = 0x0008;
constexpr SceneCode kToStaffRoll = 0x110B;

void CapLife(const BattleScene& battle) {
  if (battle.phase == BATTLE_PHASE_FIGHT && g_player2->health > kOpponentLifeCap) g_player2->health = kOpponentLifeCap;
}

}  // namespace

// The seed depends on the stage: stage 3 starts from seed 1003. This only prepares the globals;
// the recorder and the match are set up by the caller.
void StartStoryRun(uint8_t character, int stage) {
  DefaultDataGame::FreshStart(1000 + static_cast<uint32_t>(stage));
  g_gameMode = MODE_STORY;
  g_humanSide = 0;
  g_difficulty = DIFFICULTY_NORMAL;
  g_selectedCharacter[0] = character;
  // Stage 1 is stored as 0; every other stage is stored as given.
  g_storyStartStage = static_cast<uint8_t>(stage == 1 ? 0 : stage);
  g_replayState = REPLAY_RECORD;
}

// A is pressed every other frame in the dialogue and every sixth frame in the fight. The fighter
// walks toward the opponent when they are more than 140 apart: at -200 apart it presses P1_LEFT.
MatchDriver::Keys ReadAndJab(const BattleScene& battle, int frame) {
  CapLife(battle);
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

// The playback sends no keys and only repeats the life cap, so the fight matches the recording.
MatchDriver::Keys CapOpponentLife(const BattleScene& battle, int) {
  CapLife(battle);
  return {};
}

// Keeps only the phase, both lives, both actions and the projectiles of each frame outside the
// dialogue.
std::vector<StoryFightFrame> FightOf(const std::vector<BattleDigest>& digests) {
  std::vector<StoryFightFrame> fight;
  for (const BattleDigest& d : digests)
    if (d.phase != BATTLE_PHASE_STORY_DIALOGUE)
      fight.emplace_back(d.phase, d.health[0], d.health[1], d.action[0], d.action[1], d.projectiles);
  return fight;
}

bool SetUpStoryPlayback(uint32_t seed) {
  DefaultDataGame::FreshStart(seed);
  g_replayState = REPLAY_PLAYBACK;
  std::snprintf(g_replayRecorder.fileName, sizeof g_replayRecorder.fileName, "%s", "replay\\replay000.rep");
  g_replayMatchIndex = 1;
  return DefaultDataGame::SetUpMatch();
}

SceneCode PlayStoryEnding() {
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

void ExpectStoryStageWonAndPlayedBack(uint8_t character, const std::array<uint8_t, 10>& opponents, int stage,
                                      const std::function<void()>& atOpening,
                                      const std::function<void()>& afterRecording) {
  constexpr int kMaxFrames = 20000;
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  StartStoryRun(character, stage);
  ASSERT_TRUE(g_replayRecorder.Begin());
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  const int opponent = g_selectedCharacter[1];
  EXPECT_TRUE(IsFighterBuilt(opponent));
  EXPECT_EQ(g_player1->storyOpponent, opponent);
  // `opponents` is indexed from stage 1, and the named opponent is only checked when its class is
  // built.
  const int named = opponents[static_cast<size_t>(stage - 1)];
  if (IsFighterBuilt(named)) {
    EXPECT_EQ(opponent, named);
  }
  if (atOpening) atOpening();
  const MatchOutcome recorded = PlayMatch(ReadAndJab, kMaxFrames);
  ASSERT_EQ(recorded.code, kToStoryResult) << "on to the stage result";
  EXPECT_EQ(g_player2->roundsLeft, 0);
  ExpectNoMissingFrames();
  const int32_t score = g_player1->score;
  EXPECT_GT(score, 0);
  if (afterRecording) afterRecording();
  ASSERT_TRUE(g_replayRecorder.Save());

  ASSERT_TRUE(SetUpStoryPlayback(77));
  EXPECT_EQ(g_selectedCharacter[1], opponent);
  const MatchOutcome played = PlayMatch(CapOpponentLife, kMaxFrames);
  EXPECT_EQ(played.code, kToStoryResult);
  EXPECT_EQ(FightOf(played.digests), FightOf(recorded.digests));
  EXPECT_EQ(g_player1->score, score);
}

void ExpectFinalEndingLeadsToTheStaffRoll(uint8_t character) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  StartStoryRun(character, 7);
  // The replay is off, so no recorder is needed for the ending.
  g_replayState = REPLAY_OFF;
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  // Set to 10, as a run that has won the last stage stands.
  g_player1->storyStage = 10;
  EXPECT_EQ(PlayStoryEnding(), kToStaffRoll);
}

}  // namespace testsupport
