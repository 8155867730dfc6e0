#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "platform/MessageBox.h"
#include "support/BattleMatchDriver.h"
#include "support/DefaultDataGame.h"

namespace {

using testsupport::DefaultDataGame;

// Two computer pelkas fight the attract demo's match on the default data set
// at each difficulty: every action either of them and every object they put
// out reaches has the frames its code asks for, and the match plays to its
// end without a message.
TEST(PelkaDefaultDataMatch, ComputerPelkasFightAMatchOnTheDefaultData) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  for (uint8_t difficulty = 0; difficulty < 4; ++difficulty) {
    SCOPED_TRACE(int(difficulty));
    DefaultDataGame::FreshStart(500 + difficulty);
    g_gameMode = MODE_DEMO;
    g_difficulty = difficulty;
    g_selectedCharacter[0] = g_selectedCharacter[1] = 1;
    g_palette[1] = 1;
    g_stageId = difficulty;
    // The computer sides act only while recording; the demo records without a file.
    g_replayState = REPLAY_RECORD;
    ASSERT_TRUE(DefaultDataGame::SetUpMatch());
    testsupport::MatchDriver driver;
    driver.Start();
    std::set<int> actions;
    const SceneCode code = driver.Run(12000, [&](int) {
      actions.insert(g_player1->action);
      actions.insert(g_player2->action);
      return testsupport::MatchDriver::Keys{};
    });
    EXPECT_NE(code, 0) << "the match did not end";
    EXPECT_TRUE(g_battleStatics.values.reportedMissingFrames.empty());
    for (const auto& [owner, action] : g_battleStatics.values.reportedMissingFrames)
      ADD_FAILURE() << owner << " action " << action << " ran past its frames";
    // They did more than walk: attacks and specials came out.
    EXPECT_NE(actions.lower_bound(300), actions.lower_bound(500)) << "no normal attack";
    EXPECT_NE(actions.lower_bound(500), actions.lower_bound(800)) << "no special or card";
  }
  EXPECT_TRUE(platform::ShownMessages().empty());
}

}  // namespace
