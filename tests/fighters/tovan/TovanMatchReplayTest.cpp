#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleDigest.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "support/BattleMatchDriver.h"
#include "support/DefaultDataGame.h"
#include "platform/Files.h"
#include "support/FrontEndSceneFixture.h"

namespace {

using testsupport::DefaultDataGame;
using testsupport::MatchDriver;
using Keys = MatchDriver::Keys;

constexpr SceneCode kToReplaySave = 0x2207;
constexpr int kMaxFrames = 30000;

// The human's side of the keyboard, with "forward" toward the opponent's start.
struct SideKeys {
  uint8_t forward, back, down, a, b, c;
};
constexpr SideKeys kSideKeys[2] = {{P1_RIGHT, P1_LEFT, P1_DOWN, P1_A, P1_B, P1_C},
                                   {P2_LEFT, P2_RIGHT, P2_DOWN, P2_A, P2_B, P2_C}};

// A clumsy human in the fight: walks in and back, strikes, crouches and now
// and then throws a 236A. Outside the fight nothing, except the end menu:
// down to its third item and A, which saves the replay.
Keys HumanKeys(const BattleScene& battle, int frame, int side) {
  const SideKeys& k = kSideKeys[side];
  if (battle.paused) {
    if (battle.phase != BATTLE_PHASE_QUOTES) return {};
    if (battle.menuCursor == 1) return frame % 2 ? Keys{k.down} : Keys{};
    return frame % 2 ? Keys{k.a} : Keys{};
  }
  if (battle.phase != BATTLE_PHASE_FIGHT) return {};
  Keys keys;
  const int beat = frame % 150;
  if (beat < 40) keys.push_back(k.forward);
  else if (beat < 60) keys.push_back(k.back);
  else if (beat < 80) keys.push_back(k.down);
  else if (beat == 100 || beat == 101) keys.push_back(k.down);
  else if (beat == 102 || beat == 103) keys = {k.down, k.forward};
  else if (beat == 104) keys = {k.forward, k.a};
  if (frame % 13 == 0) keys.push_back(frame % 39 == 0 ? k.c : frame % 26 == 0 ? k.b : k.a);
  return keys;
}

struct Outcome {
  std::vector<BattleDigest> digests;
  SceneCode code = 0;
  int8_t winnerSide = -1;
  int16_t life[2] = {};
  int8_t roundsLeft[2] = {};
};

Outcome Play(MatchDriver& driver, const MatchDriver::Script& script) {
  driver.Start();
  Outcome outcome;
  outcome.code = driver.Run(kMaxFrames, script);
  outcome.digests = driver.digests;
  outcome.winnerSide = driver.scene().winnerSide;
  for (int side = 0; side < 2; ++side) {
    const Fighter& f = side == 0 ? *g_player1 : *g_player2;
    outcome.life[side] = f.health;
    outcome.roundsLeft[side] = f.roundsLeft;
  }
  return outcome;
}

int KnockOutFrame(const std::vector<BattleDigest>& digests) {
  const auto ko = std::find_if(digests.begin(), digests.end(),
                               [](const BattleDigest& d) { return d.phase == BATTLE_PHASE_KO; });
  return ko == digests.end() ? -1 : ko->frameCounter;
}

// Two tovans on the default data, the human against the computer, recorded
// to the end and saved from the end menu; then, from a fresh start on another
// seed, the saved file is played back as the replay list starts it.
TEST(TovanMatchReplay, AVersusComputerMatchPlaysBackFromItsFileFrameByFrame) {
  struct Case {
    uint8_t humanSide, difficulty;
  };
  const Case cases[] = {{0, DIFFICULTY_NORMAL}, {0, DIFFICULTY_EXTREME}, {1, DIFFICULTY_NORMAL}, {1, DIFFICULTY_EXTREME}};
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "human side " << int(c.humanSide) << ", difficulty " << int(c.difficulty));
    DefaultDataGame::FreshStart(2024);
    g_gameMode = MODE_VS_CPU;
    g_humanSide = c.humanSide;
    g_difficulty = c.difficulty;
    g_selectedCharacter[0] = g_selectedCharacter[1] = 0;
    g_palette[1] = 1;
    g_stageId = 0;
    g_replayState = REPLAY_RECORD;
    ASSERT_TRUE(g_replayRecorder.Begin());
    ASSERT_TRUE(DefaultDataGame::SetUpMatch());
    Outcome recorded;
    {
      MatchDriver driver;
      recorded = Play(driver, [&driver, &c](int frame) { return HumanKeys(driver.scene(), frame, c.humanSide); });
    }
    ASSERT_EQ(recorded.code, kToReplaySave);
    ASSERT_TRUE(g_replayRecorder.Save());
    const int knockOut = KnockOutFrame(recorded.digests);
    ASSERT_GT(knockOut, 0) << "the match ended in a knock-out";

    DefaultDataGame::FreshStart(77);
    g_replayState = REPLAY_PLAYBACK;
    std::snprintf(g_replayRecorder.fileName, sizeof g_replayRecorder.fileName, "replay\\replay000.rep");
    g_replayMatchIndex = 1;
    ASSERT_TRUE(DefaultDataGame::SetUpMatch());
    EXPECT_EQ(g_humanSide, c.humanSide);
    EXPECT_EQ(g_difficulty, c.difficulty);
    Outcome played;
    {
      MatchDriver driver;
      played = Play(driver, {});
    }
    EXPECT_EQ(played.code, 0x2205) << "back to the replay list";
    // Equal through the knock-out; where the recording went on to the quotes
    // and the end menu, the playback ends.
    ASSERT_GE(played.digests.size(), 2u);
    ASSERT_LE(played.digests.size(), recorded.digests.size());
    const size_t same = played.digests.size() - 2;
    for (size_t i = 0; i < same; ++i) ASSERT_EQ(played.digests[i], recorded.digests[i]) << "frame " << i + 1;
    EXPECT_EQ(KnockOutFrame(played.digests), knockOut);
    EXPECT_EQ(played.winnerSide, recorded.winnerSide);
    EXPECT_EQ(std::vector(played.life, played.life + 2), std::vector(recorded.life, recorded.life + 2));
    EXPECT_EQ(std::vector(played.roundsLeft, played.roundsLeft + 2),
              std::vector(recorded.roundsLeft, recorded.roundsLeft + 2));
    platform::DeleteFile("replay\\replay000.rep");
  }
}

}  // namespace
