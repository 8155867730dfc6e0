#include "support/StoryRun.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "frontend/EndingScene.h"
#include "platform/Input.h"
#include "support/DefaultDataGame.h"
#include "support/FrontEndSceneFixture.h"

namespace testsupport {

namespace {

constexpr SceneCode kEndingStays = 0x0008;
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
MatchDriver::Keys ReadAndJab(const BattleScene& battle, int frame, const SceneScript& more) {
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
  if (more) {
    const MatchDriver::Keys extra = more(battle, frame);
    keys.insert(keys.end(), extra.begin(), extra.end());
  }
  return keys;
}

// The run of `character` started at `stage` from a fresh start, recording.
bool StartRun(uint8_t character, int stage, uint8_t difficulty = DIFFICULTY_NORMAL) {
  DefaultDataGame::FreshStart(1000 + static_cast<uint32_t>(stage));
  g_gameMode = MODE_STORY;
  g_humanSide = 0;
  g_difficulty = difficulty;
  g_selectedCharacter[0] = character;
  g_storyStartStage = static_cast<uint8_t>(stage == 1 ? 0 : stage);
  g_replayState = REPLAY_RECORD;
  return g_replayRecorder.Begin();
}

// The stage's opponent is the one the run names.
void ExpectStageOpponent(int named) {
  EXPECT_EQ(int{g_selectedCharacter[1]}, named);
  EXPECT_EQ(int{g_player1->storyOpponent}, named);
}

// The saved replay from a fresh start on another seed, as the replay list
// starts it at its first stage.
void StartPlayback() {
  DefaultDataGame::FreshStart(77);
  g_replayState = REPLAY_PLAYBACK;
  std::snprintf(g_replayRecorder.fileName, sizeof g_replayRecorder.fileName, "%s", "replay\\replay000.rep");
  g_replayMatchIndex = 1;
}

// Where the playback's fight first differs from the recording's, frame by
// frame (a whole dump says nothing); empty when it is the same.
std::string FightDrift(const std::vector<BattleDigest>& played, const std::vector<BattleDigest>& recorded) {
  const std::vector<BattleDigest> a = FightFrames(played);
  const std::vector<BattleDigest> b = FightFrames(recorded);
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return {};
  std::ostringstream at;
  at << "the fight differs at its frame " << i << " of " << a.size() << " played, " << b.size() << " recorded";
  if (i < a.size()) at << "; played " << a[i];
  if (i < b.size()) at << "; recorded " << b[i];
  return at.str();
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

bool BeginStoryRun(uint8_t character, int stage) { return StartRun(character, stage) && DefaultDataGame::SetUpMatch(); }

MatchOutcome WinStoryStage(const SceneScript& more) {
  return PlayMatch([&](const BattleScene& battle, int frame) { return ReadAndJab(battle, frame, more); }, kMaxFrames);
}

SceneCode PlayEnding() {
  // Only where the ending leaves is looked at: its frames draw no pixel.
  const PixelsSkipped noPixels;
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

void ExpectStoryStagePlaysBackFromItsFile(const MatchOutcome& recorded, int opponent, int32_t score) {
  ASSERT_TRUE(g_replayRecorder.Save());
  StartPlayback();
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  EXPECT_EQ(g_selectedCharacter[1], opponent);
  const MatchOutcome played = PlayBack();
  EXPECT_EQ(played.code, kToStageResult);
  EXPECT_EQ(FightDrift(played.digests, recorded.digests), "");
  EXPECT_EQ(g_player1->score, score);
}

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

void ExpectStoryStageWonAndPlayedBack(uint8_t character, int stage, int named, const std::function<void()>& atOpening,
                                      const std::function<void()>& afterRecording) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  ASSERT_TRUE(BeginStoryRun(character, stage));
  const int opponent = g_selectedCharacter[1];
  ExpectStageOpponent(named);
  if (atOpening) atOpening();
  const MatchOutcome recorded = WinStoryStage();
  ASSERT_EQ(recorded.code, kToStageResult) << "on to the stage result";
  EXPECT_EQ(g_player2->roundsLeft, 0);
  ExpectNoMissingFrames();
  const int32_t score = g_player1->score;
  EXPECT_GT(score, 0);
  if (afterRecording) afterRecording();
  ExpectStoryStagePlaysBackFromItsFile(recorded, opponent, score);
}

void ExpectSixthStageWonAndPlayedBack(uint8_t character, int named) {
  ExpectStoryStageWonAndPlayedBack(
      character, 6, named, [] { EXPECT_EQ(g_player2->action, 137) << "lying as the stage opens"; },
      [] {
        EXPECT_EQ(g_player1->storyStage, 9);
        const SceneCode ending = PlayEnding();
        EXPECT_TRUE(ending == kToNameEntry || ending == kToTitle) << "a short ending, left at " << ending;
      });
}

void ExpectFinalEndingLeadsToTheStaffRoll(uint8_t character) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  ASSERT_TRUE(BeginStoryRun(character, 7));
  g_player1->storyStage = 10;
  EXPECT_EQ(PlayEnding(), kToStaffRoll);
}

std::vector<StoryStagePlayed> PlayWholeRunAndItsReplay(uint8_t character, SceneCode& ending) {
  constexpr size_t kBattleStages = 7;
  std::vector<StoryStagePlayed> run;
  std::vector<std::vector<BattleDigest>> fights;  // as each stage was recorded
  std::vector<int32_t> scores;
  ending = 0;
  DefaultDataGame game;
  if (!game.ready()) {
    ADD_FAILURE() << "no default data";
    return run;
  }
  // The easy computer guards less often, so the blows land sooner.
  if (!StartRun(character, 1, DIFFICULTY_EASY)) {
    ADD_FAILURE() << "no recording";
    return run;
  }
  // The result scene goes on to the next stage below 8, else to the ending;
  // each stage is set up as the loading scene does it, on the same player 1.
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
    const int8_t lives = g_storyLives;
    // The block in play as each frame leaves it; the scene starts its
    // title's block in the first frame, before which the last stage's stays.
    const auto noteBlock = [&played] {
      if (played.blocks.empty() || played.blocks.back() != g_player1->talkScript)
        played.blocks.push_back(g_player1->talkScript);
    };
    const MatchOutcome outcome = PlayMatch(
        [&](const BattleScene& battle, int frame) {
          if (frame > 0) noteBlock();
          return ReadAndJab(battle, frame, {});
        },
        kMaxFrames);
    noteBlock();
    if (outcome.code != kToStageResult) {
      ADD_FAILURE() << "stage " << int{played.stage} << " left for " << outcome.code;
      return run;
    }
    ExpectNoMissingFrames();
    played.groundAtEnd = g_stageId;
    played.nextStage = static_cast<int8_t>(g_player1->storyStage);
    played.livesGained = static_cast<int8_t>(g_storyLives - lives);
    EXPECT_GT(g_player1->score, scores.empty() ? 0 : scores.back()) << "stage " << int{played.stage};
    run.push_back(played);
    fights.push_back(outcome.digests);
    scores.push_back(g_player1->score);
  }
  ending = PlayEnding();
  if (!g_replayRecorder.Save()) {
    ADD_FAILURE() << "the run's replay was not saved";
    return run;
  }
  // Played back as the replay list plays a whole replay: stage after stage on
  // the same player 1, so that what a class carries between stages carries.
  StartPlayback();
  for (size_t i = 0; i < run.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "playback of stage " << int{run[i].stage});
    if (!DefaultDataGame::SetUpMatch()) {
      ADD_FAILURE() << "refused";
      return run;
    }
    EXPECT_EQ(g_selectedCharacter[1], run[i].opponent);
    const MatchOutcome played = PlayBack();
    EXPECT_EQ(played.code, kToStageResult);
    run[i].playbackDrift = FightDrift(played.digests, fights[i]);
    EXPECT_EQ(g_player1->score, scores[i]);
  }
  return run;
}

}  // namespace testsupport
