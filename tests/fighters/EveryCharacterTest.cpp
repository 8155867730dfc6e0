#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterFactory.h"
#include "engine/GameState.h"
#include "platform/MessageBox.h"
#include "support/BattleMatchDriver.h"
#include "support/BuiltCharacters.h"
#include "support/DefaultDataGame.h"
#include "support/FirstStoryStage.h"
#include "support/TestFighter.h"

// What every built character must do, one case per row of BuiltCharacters.
namespace {

using testsupport::BuiltCharacter;
using testsupport::DefaultDataGame;

std::string RowName(const testing::TestParamInfo<BuiltCharacter>& info) { return CaseName(info.param); }

class BuiltCharacterTest : public testing::TestWithParam<BuiltCharacter> {};

// The factory makes the character's own class with its keys and counts.
TEST_P(BuiltCharacterTest, TheFactoryMakesItsClassWithItsKeysAndCounts) {
  const BuiltCharacter& c = GetParam();
  testsupport::FighterTestScope scope;
  EXPECT_TRUE(IsFighterBuilt(c.id));
  const std::unique_ptr<Fighter> made = CreateFighter(c.id);
  ASSERT_NE(made, nullptr);
  const FighterDescriptor& d = c.descriptor;
  EXPECT_STREQ(made->dataKey, d.dataKey);
  EXPECT_STREQ(made->fileKey, d.fileKey);
  EXPECT_EQ(made->imageCount, d.imageCount);
  EXPECT_EQ(made->portraitCount, d.portraitCount);
  EXPECT_EQ(made->storyStage, d.storyStage);
  EXPECT_EQ(made->shadowOffsetY, d.shadowOffsetY);
  EXPECT_TRUE(std::equal(d.stageImageCounts.begin(), d.stageImageCounts.end(), made->stageImageCounts));
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, BuiltCharacterTest, testing::ValuesIn(testsupport::BuiltCharacters()),
                         RowName);

// The character's first story stage against its first opponent, stood in
// for by the test fighter: the scenes, every round of the opponent's cards
// and the replay of it all.
class FirstStoryStage : public testsupport::FirstStoryStageTest, public testing::WithParamInterface<BuiltCharacter> {
 protected:
  void SetUp() override {
    FirstStoryStageTest::SetUp();
    SetUpRun(GetParam().id, GetParam().firstOpponent);
  }
};

TEST_P(FirstStoryStage, PlaysThroughItsScenesAndCardsAndItsReplayFightsTheSame) {
  PlayStageOneAndItsReplay(GetParam().firstStageBlocks);
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, FirstStoryStage, testing::ValuesIn(testsupport::BuiltCharacters()), RowName);

// Two computers of the character fight the attract demo's match on the
// default data set, one difficulty a case (so that the cases run side by
// side): every action either of them and every object they put out reaches
// has the frames its code asks for, and the match plays to its end without a
// message. Every other frame is drawn, as the half-rate option does: the
// frames of the actions are bound by the logic, which runs on each.
class ComputerMatch : public testing::TestWithParam<std::tuple<BuiltCharacter, uint8_t>> {};

TEST_P(ComputerMatch, TwoComputersFightAMatchOnTheDefaultData) {
  const auto& [character, difficulty] = GetParam();
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  DefaultDataGame::FreshStart(500 + difficulty);
  g_gameMode = MODE_DEMO;
  g_difficulty = difficulty;
  g_selectedCharacter[0] = g_selectedCharacter[1] = static_cast<uint8_t>(character.id);
  g_palette[1] = 1;
  g_stageId = difficulty;
  // The computer sides act only while recording; the demo records without a file.
  g_replayState = REPLAY_RECORD;
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  const testsupport::HalfFrameRate halfRate;
  const testsupport::PixelsSkipped noPixels;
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
  EXPECT_TRUE(platform::ShownMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, ComputerMatch,
                         testing::Combine(testing::ValuesIn(testsupport::BuiltCharacters()),
                                          testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD,
                                                                   DIFFICULTY_EXTREME)),
                         [](const testing::TestParamInfo<ComputerMatch::ParamType>& info) {
                           return CaseName(std::get<0>(info.param)) + "_difficulty" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
