#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/ProjectileManager.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "support/BuiltCharacters.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"

// The whole cast together: every built character as player 1 meets every
// built character as player 2, both sides the computer, on the default data
// set. One case a player-1 character, so that the set is written once for
// its eleven matches and the cases run side by side.
namespace {

using testsupport::BuiltCharacter;
using testsupport::DefaultDataGame;
using testsupport::MatchOutcome;

constexpr int kFrames = 3000;
constexpr int kStages = 16;  // stages 0 to 15

// A pairing's own seed, difficulty and stage, so that the pairings between
// them meet every difficulty and every stage.
void SetUpPairing(int player1, int player2, uint32_t seed) {
  DefaultDataGame::FreshStart(seed);
  g_gameMode = MODE_DEMO;
  g_difficulty = static_cast<uint8_t>((player1 + player2) % 4);
  g_selectedCharacter[0] = static_cast<uint8_t>(player1);
  g_selectedCharacter[1] = static_cast<uint8_t>(player2);
  g_palette[1] = player1 == player2 ? 1 : 0;
  g_stageId = static_cast<uint8_t>((player1 * 11 + player2) % kStages);
}

class Cast : public testing::TestWithParam<BuiltCharacter> {};

TEST_P(Cast, EveryPairingFightsAndItsRecordingPlaysBackFrameByFrame) {
  const int player1 = GetParam().id;
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  for (const BuiltCharacter &opponent : testsupport::BuiltCharacters()) {
    const int player2 = opponent.id;
    SCOPED_TRACE("against " + testsupport::CaseName(opponent));
    const uint32_t seed = 3000u + static_cast<uint32_t>(player1 * 16 + player2);

    // The computer sides act only while recording; the demo records without
    // a file.
    SetUpPairing(player1, player2, seed);
    g_replayState = REPLAY_RECORD;
    ASSERT_TRUE(DefaultDataGame::SetUpMatch());
    size_t mostObjects = 0;
    bool limitReached = false;
    const MatchOutcome recorded = testsupport::PlayMatch({}, kFrames, [&](const BattleScene &) {
      for (const Fighter *f : {g_player1, g_player2}) {
        mostObjects = std::max(mostObjects, f->projectiles->layers.Count());
        limitReached = limitReached || f->projectiles->layers.Full();
      }
      return false;
    });
    EXPECT_FALSE(limitReached) << "a side reached the projectile limit";
    for (const auto &[owner, action] : g_battleStatics.values.reportedMissingFrames)
      ADD_FAILURE() << owner << " action " << action << " ran past its frames";
    const testsupport::ReplayStreams streams = testsupport::ReplayStreams::Copy();
    RecordProperty(std::to_string(player1) + "_" + std::to_string(player2) + "_objects", static_cast<int>(mostObjects));

    // The streams played back from a fresh start on another seed.
    SetUpPairing(player1, player2, seed + 7919u);
    g_replayState = REPLAY_OFF;
    ASSERT_TRUE(DefaultDataGame::SetUpMatch());
    g_replayState = REPLAY_PLAYBACK;
    streams.Restore();
    // Its last frame finds the streams spent and ends the playback there.
    const MatchOutcome played = testsupport::PlayMatch({}, kFrames);
    ASSERT_EQ(played.digests.size(), recorded.digests.size());
    for (size_t i = 0; i + 1 < played.digests.size(); ++i)
      ASSERT_EQ(played.digests[i], recorded.digests[i]) << "frame " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPlayer1, Cast, testing::ValuesIn(testsupport::BuiltCharacters()),
                         [](const testing::TestParamInfo<BuiltCharacter> &info) {
                           return testsupport::CaseName(info.param);
                         });

}  // namespace
