#include "support/CharacterMatches.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <tuple>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterFactory.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "frontend/EndingScene.h"
#include "platform/Input.h"
#include "support/BattleMatchDriver.h"
#include "support/DefaultDataGame.h"
#include "support/FrontEndSceneFixture.h"
#include "support/MatchReplay.h"

namespace testsupport {

namespace {

constexpr int kMatchFrames = 8000;
constexpr int kStoryFrames = 20000;
constexpr SceneCode kToStageResult = 0xFF06;
constexpr SceneCode kEndingStays = 0x0008;
constexpr SceneCode kToStaffRoll = 0x110B;
constexpr SceneCode kToNameEntry = 0x220A;
constexpr SceneCode kToTitle = 0x1102;

// While they fight, the fighters of a match keep at most a quarter of their
// life; in a story the player keeps all of hers and the opponent a single
// point, so that a jab takes each of its rounds whoever it is. These runs
// are about the replays and the stages, and a short fight shows them as well
// as a long one.
constexpr int16_t kMatchLife = Fighter::kFullHealth / 4;
constexpr int16_t kStoryOpponentLife = 1;

void HoldLife(const BattleScene& battle, Fighter& fighter, int16_t most) {
  if (battle.phase == BATTLE_PHASE_FIGHT && fighter.health > most) fighter.health = most;
}

void HoldBothLives(const BattleScene& battle) {
  HoldLife(battle, *g_player1, kMatchLife);
  HoldLife(battle, *g_player2, kMatchLife);
}

void HoldStoryLives(const BattleScene& battle) {
  if (battle.phase != BATTLE_PHASE_FIGHT) return;
  g_player1->health = g_player1->recoverableHealth = Fighter::kFullHealth;
  HoldLife(battle, *g_player2, kStoryOpponentLife);
}

// A fresh start on `seed` with the simple backgrounds, as the option gives
// them: these runs check the logic, and the full backgrounds cost most of the
// drawing.
void FreshStart(uint32_t seed) {
  DefaultDataGame::FreshStart(seed);
  g_fullBackgrounds = 0;
}

// A match from a fresh start on `seed` on the stage of the difficulty, both
// sides dealing double damage for a shorter run.
void SetUpGame(uint8_t mode, uint8_t player1, uint8_t player2, uint8_t difficulty, uint32_t seed) {
  FreshStart(seed);
  g_gameMode = mode;
  g_difficulty = difficulty;
  g_selectedCharacter[0] = player1;
  g_selectedCharacter[1] = player2;
  g_palette[1] = player1 == player2 ? 1 : 0;
  g_damageScaleIndex[0] = g_damageScaleIndex[1] = 4;
  g_stageId = difficulty;
}

// Match `match` (from 1) of the replay file the recording saved, set up from
// a fresh start on `seed` as the replay list starts it.
bool SetUpSavedReplay(uint32_t seed, int16_t match = 1) {
  FreshStart(seed);
  g_replayState = REPLAY_PLAYBACK;
  std::snprintf(g_replayRecorder.fileName, sizeof g_replayRecorder.fileName, "%s", "replay\\replay000.rep");
  g_replayMatchIndex = match;
  return DefaultDataGame::SetUpMatch();
}

void ExpectNoActionPastItsFrames() {
  for (const auto& [owner, action] : g_battleStatics.values.reportedMissingFrames)
    ADD_FAILURE() << owner << " action " << action << " ran past its frames";
}

// Past the knock-out: the winner's lines, or the end of a playback whose
// streams ran out there.
bool PastTheKnockOut(const BattleScene& battle) {
  return battle.phase == BATTLE_PHASE_QUOTES || battle.phase == BATTLE_PHASE_END;
}

// Player 1 of a story battle: through the scenes A in every other frame; in
// the fight A in every eighth, walking toward the opponent while it is out
// of reach and jumping at it while a card holds it up in the air.
MatchDriver::Keys ReadAndJab(const BattleScene& battle, int frame) {
  HoldStoryLives(battle);
  MatchDriver::Keys keys;
  if (battle.phase == BATTLE_PHASE_STORY_DIALOGUE) {
    if (frame % 2 == 0) keys.push_back(P1_A);
    return keys;
  }
  if (frame % 8 == 0) keys.push_back(P1_A);
  const float apart = g_player2->x - g_player1->x;
  if (apart > 100.0f || apart < -100.0f) keys.push_back(apart > 0.0f ? P1_RIGHT : P1_LEFT);
  if (g_player2->action >= 700 && g_player2->y > 60.0f && g_player1->y == 0.0f) keys.push_back(P1_UP);
  return keys;
}

// What a story battle shows frame by frame outside its scenes: a playback
// reads the scenes at skipping pace, so only the fight is the same.
using FightFrame = std::tuple<int8_t, int16_t, int16_t, int16_t, int16_t, uint32_t>;
std::vector<FightFrame> FightOf(const std::vector<BattleDigest>& digests) {
  std::vector<FightFrame> fight;
  for (const BattleDigest& d : digests)
    if (d.phase != BATTLE_PHASE_STORY_DIALOGUE)
      fight.emplace_back(d.phase, d.health[0], d.health[1], d.action[0], d.action[1], d.projectiles);
  return fight;
}

// The ending the run reached, read with A in every eighth frame: where the
// scene leaves (0 when it did not) and after how many frames.
struct EndingPlayed {
  SceneCode code = 0;
  int frames = 0;
};

EndingPlayed PlayEnding() {
  const MatchDriver input;
  EndingScene ending;
  for (int frame = 1; frame <= 5000; ++frame) {
    platform::TestReleaseAllKeys();
    if (frame % 8 == 1) platform::TestSetKey(P1_A, true);
    const SceneCode code = ending.Update();
    if (code != kEndingStays) return {code, frame};
  }
  return {};
}

}  // namespace

void ExpectVersusReplayOfTwo(uint8_t character, uint32_t seed) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  SetUpGame(MODE_VS_PLAYER, character, character, DIFFICULTY_NORMAL, seed);
  g_replayState = REPLAY_RECORD;
  ASSERT_TRUE(g_replayRecorder.Begin());
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  const MatchOutcome recorded = PlayMatch(
      [](const BattleScene& battle, int frame) {
        HoldBothLives(battle);
        return OneRoundThenSave(battle, frame, 3);
      },
      kMatchFrames);
  ASSERT_EQ(recorded.code, kToReplaySave);
  ASSERT_GT(KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out";
  ASSERT_TRUE(g_replayRecorder.Save());
  ExpectNoActionPastItsFrames();

  ASSERT_TRUE(SetUpSavedReplay(seed + 1));
  const MatchOutcome played = PlayMatch(
      [](const BattleScene& battle, int) {
        HoldBothLives(battle);
        return MatchDriver::Keys{};
      },
      kMatchFrames);
  EXPECT_EQ(g_gameMode, MODE_VS_PLAYER);
  EXPECT_EQ(played.code, kToReplaySelect);
  ExpectPlaybackInStep(recorded, played);
}

void ExpectComputerMatchReplays(uint8_t character, uint8_t opponent, uint8_t difficulty, uint32_t seed) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  SetUpGame(MODE_DEMO, character, opponent, difficulty, seed);
  // The computer sides act only while recording; the demo records without a
  // file.
  g_replayState = REPLAY_RECORD;
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  const MatchOutcome recorded = PlayMatch(
      [](const BattleScene& battle, int frame) {
        HoldBothLives(battle);
        return OneRoundThenSave(battle, frame, 0);
      },
      kMatchFrames, PastTheKnockOut);
  ASSERT_GT(KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out";
  ExpectNoActionPastItsFrames();
  EXPECT_EQ(recorded.roundsLeft[recorded.winnerSide == 0 ? 1 : 0], 0);
  const ReplayStreams streams = ReplayStreams::Copy();

  SetUpGame(MODE_DEMO, character, opponent, difficulty, seed + 1);
  g_replayState = REPLAY_OFF;
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  g_replayState = REPLAY_PLAYBACK;
  streams.Restore();
  const MatchOutcome played = PlayMatch(
      [](const BattleScene& battle, int) {
        HoldBothLives(battle);
        return MatchDriver::Keys{};
      },
      kMatchFrames, PastTheKnockOut);
  ExpectPlaybackInStep(recorded, played);
  EXPECT_EQ(std::vector(played.score, played.score + 2), std::vector(recorded.score, recorded.score + 2));
}

void ExpectStoryRunReplays(uint8_t character, std::span<const uint8_t> opponents, int extraLifeStage) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  FreshStart(1000);
  g_gameMode = MODE_STORY;
  g_humanSide = 0;
  g_difficulty = DIFFICULTY_NORMAL;
  g_selectedCharacter[0] = character;
  g_replayState = REPLAY_RECORD;
  ASSERT_TRUE(g_replayRecorder.Begin());
  struct Stage {
    uint8_t opponent;
    std::vector<FightFrame> fight;
    int32_t score;
  };
  std::vector<Stage> stages;
  for (int stage = 1; stage <= 7; ++stage) {
    SCOPED_TRACE(testing::Message() << "stage " << stage);
    ASSERT_TRUE(DefaultDataGame::SetUpMatch());
    ASSERT_EQ(g_storyStage, stage);
    const uint8_t opponent = g_selectedCharacter[1];
    EXPECT_TRUE(IsFighterBuilt(opponent));
    const uint8_t named = opponents[static_cast<size_t>(stage - 1)];
    if (IsFighterBuilt(named)) {
      EXPECT_EQ(opponent, named);
    }
    const int8_t lives = g_storyLives;
    const MatchOutcome recorded = PlayMatch(ReadAndJab, kStoryFrames);
    ASSERT_EQ(recorded.code, kToStageResult);
    EXPECT_EQ(g_player2->roundsLeft, 0);
    EXPECT_EQ(g_storyLives, stage == extraLifeStage ? lives + 1 : lives);
    ASSERT_EQ(g_player1->storyStage, stage == 7 ? 10 : stage + 1);
    EXPECT_GT(g_player1->score, stages.empty() ? 0 : stages.back().score);
    stages.push_back({opponent, FightOf(recorded.digests), g_player1->score});
  }
  ExpectNoActionPastItsFrames();
  // Each ending shows its pictures and lines, longer than a picture's fade,
  // before it leaves.
  constexpr int kPictureFade = 51;
  const EndingPlayed last = PlayEnding();
  EXPECT_EQ(last.code, kToStaffRoll) << "the final ending";
  EXPECT_GT(last.frames, kPictureFade);
  // The early endings, where a spent continue ends the run after the fifth
  // or sixth stage, come from a closing that left the scene unfinished.
  for (int8_t stage : {8, 9}) {
    g_player1->storyStage = stage;
    g_player1->storySceneDone = 0;
    const EndingPlayed early = PlayEnding();
    EXPECT_TRUE(early.code == kToNameEntry || early.code == kToTitle) << "ending " << int{stage} << " left at "
                                                                       << early.code;
    EXPECT_GT(early.frames, kPictureFade) << "ending " << int{stage};
  }
  ASSERT_TRUE(g_replayRecorder.Save());

  for (int16_t stage = 1; stage <= 7; ++stage) {
    SCOPED_TRACE(testing::Message() << "played back stage " << stage);
    ASSERT_TRUE(SetUpSavedReplay(77, stage));
    const Stage& recorded = stages[static_cast<size_t>(stage - 1)];
    EXPECT_EQ(g_selectedCharacter[1], recorded.opponent);
    const MatchOutcome played = PlayMatch(
        [](const BattleScene& battle, int) {
          HoldStoryLives(battle);
          return MatchDriver::Keys{};
        },
        kStoryFrames);
    EXPECT_EQ(FightOf(played.digests), recorded.fight);
    EXPECT_EQ(g_player1->score, recorded.score);
  }
}

}  // namespace testsupport
