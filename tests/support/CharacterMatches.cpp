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
constexpr uint32_t kPlaybackSeed = 77;
constexpr SceneCode kToStageResult = 0xFF06;
constexpr SceneCode kEndingStays = 0x0008;
constexpr SceneCode kToStaffRoll = 0x110B;
constexpr SceneCode kToNameEntry = 0x220A;
constexpr SceneCode kToTitle = 0x1102;

// While they fight, the fighters of a computer match keep at most a quarter
// of their life; in a story the player keeps all of hers and the opponent a
// single point, so that any blow takes each of its rounds whoever it is.
// These runs are about the replays and the stages, and a short fight shows
// them as well as a long one.
constexpr int16_t kQuarterLife = Fighter::kFullHealth / 4;
constexpr int16_t kStoryOpponentLife = 1;

void HoldLife(const BattleScene& battle, Fighter& fighter, int16_t most) {
  if (battle.phase == BATTLE_PHASE_FIGHT && fighter.health > most) fighter.health = most;
}

void HoldQuarterLives(const BattleScene& battle) {
  HoldLife(battle, *g_player1, kQuarterLife);
  HoldLife(battle, *g_player2, kQuarterLife);
}

void HoldStoryLives(const BattleScene& battle) {
  if (battle.phase != BATTLE_PHASE_FIGHT) return;
  g_player1->health = g_player1->recoverableHealth = Fighter::kFullHealth;
  HoldLife(battle, *g_player2, kStoryOpponentLife);
}

// A match from a fresh start on `seed` on the stage of the difficulty, both
// sides dealing double damage for a shorter run.
void SetUpGame(uint8_t mode, uint8_t player1, uint8_t player2, uint8_t difficulty, uint32_t seed) {
  DefaultDataGame::FreshStart(seed);
  g_gameMode = mode;
  g_difficulty = difficulty;
  g_selectedCharacter[0] = player1;
  g_selectedCharacter[1] = player2;
  g_palette[1] = player1 == player2 ? 1 : 0;
  g_damageScaleIndex[0] = g_damageScaleIndex[1] = 4;
  g_stageId = difficulty;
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

// A story of `character` started at `stage` (as the story's stage choice
// does; the first stage starts a run from the beginning) from a fresh start
// at normal difficulty, recorded.
void StartStoryRun(uint8_t character, int stage) {
  DefaultDataGame::FreshStart(1000 + static_cast<uint32_t>(stage));
  g_gameMode = MODE_STORY;
  g_humanSide = 0;
  g_difficulty = DIFFICULTY_NORMAL;
  g_selectedCharacter[0] = character;
  g_storyStartStage = static_cast<uint8_t>(stage == 1 ? 0 : stage);
  g_replayState = REPLAY_RECORD;
}

// Player 1 of a story battle: through the scenes A in every other frame; in
// the fight A in every sixth, walking toward the opponent while it is out
// of reach and jumping at it while a card holds it up in the air.
MatchDriver::Keys ReadAndJab(const BattleScene& battle, int frame) {
  HoldStoryLives(battle);
  MatchDriver::Keys keys;
  if (battle.phase == BATTLE_PHASE_STORY_DIALOGUE) {
    if (frame % 2 == 0) keys.push_back(P1_A);
    return keys;
  }
  if (frame % 6 == 0) keys.push_back(P1_A);
  const float apart = g_player2->x - g_player1->x;
  if (apart > 100.0f || apart < -100.0f) keys.push_back(apart > 0.0f ? P1_RIGHT : P1_LEFT);
  if (g_player2->action >= 700 && g_player2->y > 60.0f && g_player1->y == 0.0f) keys.push_back(P1_UP);
  return keys;
}

MatchOutcome PlayStoryBattle() { return PlayMatch(ReadAndJab, kStoryFrames); }

MatchOutcome PlayBackStoryBattle() {
  return PlayMatch(
      [](const BattleScene& battle, int) {
        HoldStoryLives(battle);
        return MatchDriver::Keys{};
      },
      kStoryFrames);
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

// The first match of the saved story replay, set up from a fresh start on
// another seed as the replay list starts it.
bool SetUpSavedStoryReplay() {
  DefaultDataGame::FreshStart(kPlaybackSeed);
  g_replayState = REPLAY_PLAYBACK;
  std::snprintf(g_replayRecorder.fileName, sizeof g_replayRecorder.fileName, "%s", "replay\\replay000.rep");
  g_replayMatchIndex = 1;
  return DefaultDataGame::SetUpMatch();
}

// The ending player 1's run has reached, read with A in every eighth frame
// and drawn without pixels: where the scene leaves (0 when it did not) and
// after how many frames.
struct EndingPlayed {
  SceneCode code = 0;
  int frames = 0;
};

EndingPlayed PlayEnding() {
  const MatchDriver input;
  const PixelsSkipped noPixels;
  EndingScene ending;
  for (int frame = 1; frame <= 5000; ++frame) {
    platform::TestReleaseAllKeys();
    if (frame % 8 == 1) platform::TestSetKey(P1_A, true);
    const SceneCode code = ending.Update();
    if (code != kEndingStays) return {code, frame};
  }
  return {};
}

// Each ending shows its pictures and lines, longer than a picture's fade,
// before it leaves: the final one to the staff roll, an early one to the
// name entry or the title.
void ExpectEnding(int stage) {
  constexpr int kPictureFade = 51;
  SCOPED_TRACE(testing::Message() << "ending " << stage);
  const EndingPlayed played = PlayEnding();
  if (stage == 10) {
    EXPECT_EQ(played.code, kToStaffRoll);
  } else {
    EXPECT_TRUE(played.code == kToNameEntry || played.code == kToTitle) << "left at " << played.code;
  }
  EXPECT_GT(played.frames, kPictureFade);
}

// The stage's opponent: the one `opponents` names, or the nearest the
// program has.
void ExpectStoryOpponent(std::span<const uint8_t> opponents, int stage) {
  const uint8_t opponent = g_selectedCharacter[1];
  EXPECT_TRUE(IsFighterBuilt(opponent));
  EXPECT_EQ(g_player1->storyOpponent, opponent);
  const uint8_t named = opponents[static_cast<size_t>(stage - 1)];
  if (IsFighterBuilt(named)) {
    EXPECT_EQ(opponent, named);
  }
}

}  // namespace

void ExpectVersusReplayOfTwo(uint8_t character, uint32_t seed) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  SetUpGame(MODE_VS_PLAYER, character, character, DIFFICULTY_NORMAL, seed);
  g_replayState = REPLAY_RECORD;
  ASSERT_TRUE(g_replayRecorder.Begin());
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  const MatchOutcome recorded =
      PlayMatch([](const BattleScene& battle, int frame) { return OneRoundThenSave(battle, frame, 3); }, kMatchFrames);
  ASSERT_EQ(recorded.code, kToReplaySave);
  ASSERT_GT(KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out";
  ASSERT_TRUE(g_replayRecorder.Save());
  ExpectNoActionPastItsFrames();

  const std::optional<MatchOutcome> played = PlayBackReplayFile("replay\\replay000.rep", kPlaybackSeed, kMatchFrames);
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(g_gameMode, MODE_VS_PLAYER);
  EXPECT_EQ(played->code, kToReplaySelect);
  ExpectPlaybackInStep(recorded, *played);
}

void ExpectComputerMatchReplays(uint8_t character, uint8_t opponent, uint8_t difficulty, uint32_t seed) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  SetUpGame(MODE_DEMO, character, opponent, difficulty, seed);
  // The computer sides act only while recording; the demo records without a
  // file.
  g_replayState = REPLAY_RECORD;
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  // No human side: F3 alone.
  const MatchOutcome recorded = PlayMatch(
      [](const BattleScene& battle, int frame) {
        HoldQuarterLives(battle);
        return OneRoundThenSave(battle, frame, 0);
      },
      kMatchFrames, PastTheKnockOut);
  ASSERT_GT(KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out";
  ExpectNoActionPastItsFrames();
  EXPECT_EQ(recorded.roundsLeft[recorded.winnerSide == 0 ? 1 : 0], 0);
  const ReplayStreams streams = ReplayStreams::Copy();

  SetUpGame(MODE_DEMO, character, opponent, difficulty, kPlaybackSeed);
  g_replayState = REPLAY_OFF;
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  g_replayState = REPLAY_PLAYBACK;
  streams.Restore();
  const MatchOutcome played = PlayMatch(
      [](const BattleScene& battle, int) {
        HoldQuarterLives(battle);
        return MatchDriver::Keys{};
      },
      kMatchFrames, PastTheKnockOut);
  ExpectPlaybackInStep(recorded, played);
  EXPECT_EQ(std::vector(played.score, played.score + 2), std::vector(recorded.score, recorded.score + 2));
}

void ExpectStoryRunReplays(uint8_t character, std::span<const uint8_t> opponents, int extraLifeStage) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  StartStoryRun(character, 1);
  ASSERT_TRUE(g_replayRecorder.Begin());
  struct Stage {
    uint8_t opponent;
    std::vector<FightFrame> fight;
    int32_t score;
  };
  std::vector<Stage> stages;
  // Each stage set up as the loading scene does after the last one's result,
  // on the same player 1.
  for (int stage = 1; stage <= 7; ++stage) {
    SCOPED_TRACE(testing::Message() << "stage " << stage);
    ASSERT_TRUE(DefaultDataGame::SetUpMatch());
    ASSERT_EQ(g_storyStage, stage);
    ExpectStoryOpponent(opponents, stage);
    const int8_t lives = g_storyLives;
    const MatchOutcome recorded = PlayStoryBattle();
    ASSERT_EQ(recorded.code, kToStageResult);
    EXPECT_EQ(g_player2->roundsLeft, 0);
    EXPECT_EQ(g_storyLives, stage == extraLifeStage ? lives + 1 : lives);
    ASSERT_EQ(g_player1->storyStage, stage == 7 ? 10 : stage + 1);
    EXPECT_GT(g_player1->score, stages.empty() ? 0 : stages.back().score);
    stages.push_back({g_selectedCharacter[1], FightOf(recorded.digests), g_player1->score});
  }
  ExpectNoActionPastItsFrames();
  ExpectEnding(10);
  // The early endings, where a spent continue ends the run after the fifth
  // or sixth stage, come from a closing that left the scene unfinished.
  for (int8_t stage : {8, 9}) {
    g_player1->storyStage = stage;
    g_player1->storySceneDone = 0;
    ExpectEnding(stage);
  }
  ASSERT_TRUE(g_replayRecorder.Save());

  // The whole replay played back as the replay list plays it: the first
  // stage from a fresh start, each next one on the same player 1.
  ASSERT_TRUE(SetUpSavedStoryReplay());
  for (size_t stage = 1; stage <= stages.size(); ++stage) {
    SCOPED_TRACE(testing::Message() << "played back stage " << stage);
    if (stage > 1) {
      ASSERT_TRUE(DefaultDataGame::SetUpMatch());
    }
    const Stage& recorded = stages[stage - 1];
    EXPECT_EQ(g_selectedCharacter[1], recorded.opponent);
    const MatchOutcome played = PlayBackStoryBattle();
    EXPECT_EQ(played.code, kToStageResult);
    EXPECT_EQ(FightOf(played.digests), recorded.fight);
    EXPECT_EQ(g_player1->score, recorded.score);
  }
}

void ExpectStoryStageReplays(uint8_t character, std::span<const uint8_t> opponents, int stage, int8_t nextStage,
                             int16_t openingAction) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  StartStoryRun(character, stage);
  ASSERT_TRUE(g_replayRecorder.Begin());
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  const uint8_t opponent = g_selectedCharacter[1];
  ExpectStoryOpponent(opponents, stage);
  EXPECT_EQ(g_player2->action, openingAction) << "the opponent as the stage opens";
  const MatchOutcome recorded = PlayStoryBattle();
  ASSERT_EQ(recorded.code, kToStageResult) << "on to the stage result";
  EXPECT_EQ(g_player2->roundsLeft, 0);
  EXPECT_EQ(g_player1->storyStage, nextStage);
  ExpectNoActionPastItsFrames();
  const int32_t score = g_player1->score;
  EXPECT_GT(score, 0);
  if (nextStage > 7) ExpectEnding(nextStage);
  ASSERT_TRUE(g_replayRecorder.Save());

  ASSERT_TRUE(SetUpSavedStoryReplay());
  EXPECT_EQ(g_selectedCharacter[1], opponent);
  const MatchOutcome played = PlayBackStoryBattle();
  EXPECT_EQ(played.code, kToStageResult);
  EXPECT_EQ(FightOf(played.digests), FightOf(recorded.digests));
  EXPECT_EQ(g_player1->score, score);
}

void ExpectFinalEnding(uint8_t character) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  StartStoryRun(character, 7);
  g_replayState = REPLAY_OFF;
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  g_player1->storyStage = 10;
  ExpectEnding(10);
}

}  // namespace testsupport
