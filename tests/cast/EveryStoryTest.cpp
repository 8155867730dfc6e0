#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/BuiltCharacters.h"
#include "support/StoryRun.h"

// Every character's whole story on the default data set, headless: from the
// first stage, every fight won, through the final ending to the staff roll,
// and the run's file played back stage after stage (PlayWholeRunAndItsReplay).
// Each battle stage is checked against the character's row of the table.
namespace {

using testsupport::BuiltCharacter;
using testsupport::StoryStagePlayed;

// A battle stage of a story: its opponent, its ground as it begins and as it
// ends (some stages change ground in their scenes), the opponent's rounds,
// the story lives its closing gives, the stage the run goes on to (the
// seventh to the final ending) and the script blocks its scenes play, the
// title's first.
struct StageRow {
  int opponent;
  int ground, groundAtEnd;
  int rounds, lives, next;
  std::vector<int16_t> blocks;
};

struct Story {
  int character;
  std::array<StageRow, 7> stages;
};

// Tovan's stages, which lotrin's story plays too: the fourth moves to
// another ground under a black fade.
const std::array<StageRow, 7> kTovanStages = {{
    {1, 1, 1, 3, 0, 2, {100, 0, 1, 2}},
    {3, 13, 13, 3, 0, 3, {101, 3, 4, 5}},
    {5, 0, 0, 5, 1, 4, {102, 6, 7, 8}},
    {2, 6, 12, 5, 0, 5, {103, 9, 10, 11, 12}},
    {6, 6, 6, 6, 0, 6, {104, 13, 14, 15}},
    {8, 20, 8, 7, 0, 7, {105, 16, 17, 18}},
    {9, 9, 9, 8, 0, 10, {106, 19}},
}};

// The opponents' rounds and the third stage's life are the same in every
// story.
const Story kStories[] = {
    {0, kTovanStages},  // tovan
    {1,                 // pelka
     {{{3, 3, 3, 3, 0, 2, {100, 0, 1, 2}},
       {2, 10, 10, 3, 0, 3, {101, 3, 4, 5}},
       {4, 4, 4, 5, 1, 4, {102, 6, 7, 8}},
       {6, 6, 6, 5, 0, 5, {103, 9, 10, 11}},
       {0, 0, 0, 6, 0, 6, {104, 12, 13}},
       {8, 20, 8, 7, 0, 7, {105, 14, 15, 16}},
       {9, 9, 9, 8, 0, 10, {106, 17}}}}},
    {2,  // dranet
     {{{0, 0, 0, 3, 0, 2, {100, 0, 1, 2}},
       {3, 13, 13, 3, 0, 3, {101, 3, 4, 5}},
       {1, 1, 1, 5, 1, 4, {102, 6, 7, 8}},
       {5, 15, 15, 5, 0, 5, {103, 9, 10, 11}},
       {7, 7, 7, 6, 0, 6, {104, 12, 13}},
       {8, 20, 8, 7, 0, 7, {105, 14, 15, 16}},
       {9, 9, 9, 8, 0, 10, {106, 17}}}}},
    {3,  // voska
     {{{1, 1, 1, 3, 0, 2, {100, 0, 1, 2}},
       {0, 10, 10, 3, 0, 3, {101, 3, 4, 5}},
       {2, 2, 2, 5, 1, 4, {102, 6, 7}},
       {4, 14, 14, 5, 0, 5, {103, 8, 9}},
       {5, 5, 5, 6, 0, 6, {104, 10, 11}},
       {8, 20, 8, 7, 0, 7, {105, 12, 13, 14}},
       {9, 9, 9, 8, 0, 10, {106, 15}}}}},
    {4,  // quilla: the sixth opponent is knocked in between two blocks
     {{{1, 4, 4, 3, 0, 2, {100, 0, 1, 2}},
       {2, 14, 14, 3, 0, 3, {101, 3, 4}},
       {3, 4, 4, 5, 1, 4, {102, 5, 6, 7}},
       {5, 15, 15, 5, 0, 5, {103, 8, 9}},
       {7, 7, 7, 6, 0, 6, {104, 10, 11}},
       {8, 20, 8, 7, 0, 7, {105, 12, 13, 14, 15}},
       {9, 9, 9, 8, 0, 10, {106, 16}}}}},
    {5,  // berrit
     {{{0, 0, 0, 3, 0, 2, {100, 0, 1, 2}},
       {1, 11, 11, 3, 0, 3, {101, 3, 4, 5}},
       {4, 4, 4, 5, 1, 4, {102, 6, 7, 8}},
       {2, 12, 12, 5, 0, 5, {103, 9, 10}},
       {6, 6, 6, 6, 0, 6, {104, 11, 12}},
       {8, 20, 8, 7, 0, 7, {105, 13, 14, 15}},
       {9, 9, 9, 8, 0, 10, {106, 16}}}}},
    {6,  // caspen
     {{{2, 22, 22, 3, 0, 2, {100, 0, 1}},
       {1, 11, 11, 3, 0, 3, {101, 2, 3, 4}},
       {0, 10, 10, 5, 1, 4, {102, 5, 6}},
       {5, 15, 15, 5, 0, 5, {103, 7, 8, 9}},
       {7, 7, 7, 6, 0, 6, {104, 10, 11}},
       {8, 20, 8, 7, 0, 7, {105, 12, 13, 14}},
       {9, 9, 9, 8, 0, 10, {106, 15}}}}},
    {7,  // nolwen
     {{{5, 5, 5, 3, 0, 2, {100, 0, 1}},
       {1, 0, 0, 3, 0, 3, {101, 2, 3}},
       {0, 0, 0, 5, 1, 4, {102, 4, 5}},
       {2, 12, 12, 5, 0, 5, {103, 6, 7}},
       {6, 6, 6, 6, 0, 6, {104, 8, 9}},
       {8, 20, 8, 7, 0, 7, {105, 10, 11, 12}},
       {9, 9, 9, 8, 0, 10, {106, 13}}}}},
    {8,  // fennar: no change of ground
     {{{6, 6, 6, 3, 0, 2, {100, 0, 1, 2}},
       {3, 3, 3, 3, 0, 3, {101, 3, 4, 5}},
       {5, 5, 5, 5, 1, 4, {102, 6, 7, 8}},
       {1, 1, 1, 5, 0, 5, {103, 9, 10, 11}},
       {0, 0, 0, 6, 0, 6, {104, 12, 13, 14}},
       {7, 8, 8, 7, 0, 7, {105, 15, 16, 17}},
       {9, 9, 9, 8, 0, 10, {106, 18}}}}},
    {9,  // gaddo: every fight on one ground
     {{{2, 9, 9, 3, 0, 2, {100, 0, 1}},
       {3, 9, 9, 3, 0, 3, {101, 2, 3}},
       {5, 9, 9, 5, 1, 4, {102, 4, 5}},
       {4, 9, 9, 5, 0, 5, {103, 6, 7}},
       {1, 9, 9, 6, 0, 6, {104, 8, 9, 10}},
       {6, 9, 9, 7, 0, 7, {105, 11, 12, 13}},
       {0, 9, 9, 8, 0, 10, {106, 14}}}}},
    {10, kTovanStages},  // lotrin
};

const Story* FindStory(int character) {
  for (const Story& story : kStories)
    if (story.character == character) return &story;
  return nullptr;
}

class EveryStoryRun : public testing::TestWithParam<BuiltCharacter> {};

TEST_P(EveryStoryRun, GoesFromTheFirstStageToTheStaffRollAsTabledAndEachStagePlaysBack) {
  const Story* story = FindStory(GetParam().id);
  ASSERT_NE(story, nullptr) << "no story table for character " << GetParam().id;
  SceneCode ending = 0;
  const std::vector<StoryStagePlayed> run =
      testsupport::PlayWholeRunAndItsReplay(static_cast<uint8_t>(story->character), ending);
  ASSERT_EQ(run.size(), story->stages.size());
  for (size_t i = 0; i < run.size(); ++i) {
    const StoryStagePlayed& played = run[i];
    const StageRow& row = story->stages[i];
    SCOPED_TRACE(testing::Message() << "stage " << i + 1);
    EXPECT_EQ(played.stage, i + 1);
    EXPECT_EQ(int{played.opponent}, row.opponent);
    EXPECT_EQ(int{played.ground}, row.ground);
    EXPECT_EQ(int{played.groundAtEnd}, row.groundAtEnd);
    EXPECT_EQ(int{played.rounds}, row.rounds);
    EXPECT_EQ(int{played.livesGained}, row.lives);
    EXPECT_EQ(int{played.nextStage}, row.next);
    EXPECT_EQ(played.blocks, row.blocks);
    EXPECT_EQ(played.playbackDrift, "");
  }
  EXPECT_EQ(ending, testsupport::kToStaffRoll);
}

// No prefix: the runs are named as the fighters' own whole story runs.
INSTANTIATE_TEST_SUITE_P(, EveryStoryRun, testing::ValuesIn(testsupport::BuiltCharacters()),
                         [](const testing::TestParamInfo<BuiltCharacter>& info) { return CaseName(info.param); });

}  // namespace
