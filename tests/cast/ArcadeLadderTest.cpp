#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "frontend/ScoreData.h"
#include "support/DefaultDataGame.h"
#include "support/EveryEndingSeen.h"

// The arcade ladder on the default data set with every character open: the
// first six in a shuffled order, then the late four in theirs, and every rung
// sets up the real class of its opponent against the same player 1.
namespace {

using testsupport::DefaultDataGame;

class ArcadeLadder : public testing::TestWithParam<uint8_t> {};

TEST_P(ArcadeLadder, HoldsTheFirstSixShuffledThenTheLateFourEachAsItsOwnClass) {
  const uint8_t player1 = GetParam();
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  DefaultDataGame::FreshStart(4000u + player1);
  testsupport::MarkEveryEndingSeen(g_scoreData);
  g_gameMode = MODE_ARCADE;
  g_humanSide = 0;
  g_difficulty = DIFFICULTY_NORMAL;
  g_selectedCharacter[0] = player1;
  g_storyStage = 0;

  std::vector<int> met;
  const Fighter* player = nullptr;
  for (int rung = 1; rung <= 10; ++rung) {
    SCOPED_TRACE(rung);
    ASSERT_TRUE(DefaultDataGame::SetUpMatch());
    if (player == nullptr) player = g_player1;
    EXPECT_EQ(g_player1, player) << "player 1 stays";
    EXPECT_EQ(g_player1->characterId, player1);
    EXPECT_EQ(g_player2->characterId, g_selectedCharacter[1]) << "the opponent's own class";
    met.push_back(g_selectedCharacter[1]);
  }
  EXPECT_FALSE(DefaultDataGame::SetUpMatch()) << "no eleventh rung";
  std::vector<int> firstSix(met.begin(), met.begin() + 6);
  std::sort(firstSix.begin(), firstSix.end());
  EXPECT_EQ(firstSix, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ((std::vector<int>(met.begin() + 6, met.end())), (std::vector<int>{6, 7, 8, 9}));
}

// One on the ladder herself (a mirror rung) and one who never is.
INSTANTIATE_TEST_SUITE_P(Player1, ArcadeLadder, testing::Values<uint8_t>(6, 10),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "character" + std::to_string(info.param);
                         });

}  // namespace
