// Its story on the story scene fixture: the course tovan's runs, stage for
// stage (tests/fighters/tovan/TovanStoryCourseRun.h), the first title's
// timeline, the endings with the music stopped at the last, and the last
// stage against the story computer's final card.
#include <gtest/gtest.h>

#include <vector>

#include "../tovan/TovanStoryCourseRun.h"
#include "LotrinDuel.h"
#include "battle/fighter/FighterStyle.h"
#include "battle/objects/Camera.h"
#include "engine/GameState.h"
#include "engine/sound/Bgm.h"
#include "support/StorySceneFixture.h"

namespace {

using lotrintest::Lotrin;

TEST(LotrinStoryOrder, TheOpponentsComeInTheRunsOrder) {
  EXPECT_EQ(testsupport::StoryOpponentsByStage<Lotrin>(), (std::vector<int>{-1, 1, 3, 5, 2, 6, 8, 9, 9, 9, 9, -1}));
}

using LotrinStoryTest = testsupport::StorySceneTest<Lotrin>;

TEST_F(LotrinStoryTest, EachBattleStageIsSetUpWithItsGroundCameraPlacesAndRounds) {
  ExpectStageSetUps(tovantest::kCourseSetUps);
}

TEST_F(LotrinStoryTest, TheCardListsFollowTheDifficulty) {
  ExpectCardLists(testsupport::WithRowLife(testsupport::StoryCardRows(), 3, 3, 5000));
}

TEST_F(LotrinStoryTest, TheFirstTitleLeapsItInThenTheOpponentFollows) { ExpectFirstTitleAndEntrances(); }

// The first title (t = 0 to 361): the camera pans down from 145 to 0 by half
// a pixel a frame until t = 290, the black clears by 5 a frame from t = 50 to
// t = 100, and the title card, once the script shows it, fades in over 51
// drawn frames, holds 180 and fades out.
TEST_F(LotrinStoryTest, TheFirstTitlePansClearsAndHoldsItsCard) {
  SetUpStage(1);
  p1.talkFlag = 1;  // the intro's script shows the card
  std::vector<float> cameraY;
  int clearAt = -1, toFull = -1, held = 0;
  RunScene([&](int frame) {
    p1.DrawStoryOverlay(1);
    if (frame <= 362) cameraY.push_back(g_cameraFixedY);
    if (clearAt < 0 && g_screenFadeAlpha == 0) clearAt = frame - 1;
    const uint8_t card = p1.storyScene.overlayAlpha[3];
    if (toFull < 0 && card == 255) toFull = frame;
    if (card == 255) ++held;
  });
  ASSERT_EQ(cameraY.size(), 362u);
  EXPECT_EQ(cameraY[0], 145.0f);
  for (size_t t = 1; t <= 290; ++t) EXPECT_EQ(cameraY[t], cameraY[t - 1] - 0.5f) << t;
  EXPECT_EQ(cameraY[290], 0.0f);
  EXPECT_EQ(cameraY[361], 0.0f);
  EXPECT_EQ(clearAt, 100);
  EXPECT_EQ(toFull, 51);
  EXPECT_EQ(held, 180);
}

TEST_F(LotrinStoryTest, AFullRunPlaysEveryStagesBlocksAndReachesTheLastEnding) {
  ExpectFullRun(tovantest::kCourseRun, tovantest::kCourseLastEnding);
}

TEST_F(LotrinStoryTest, ASpentContinueEndsTheRunEarly) { ExpectContinueEndings(tovantest::kCourseContinueEndings); }

// Each ending plays its blocks to its end; the last, once its final block is
// done (stepped once more), stops the music and turns the screen white.
TEST_F(LotrinStoryTest, TheEndingsReachTheirEndAndTheLastStopsTheMusic) {
  struct Case {
    int stage;
    std::vector<int16_t> blocks;
    bool musicStops;
  };
  const Case cases[] = {{8, {107, 20}, false}, {9, {108, 21}, false}, {10, {109, 22, 23, 24}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    SetUpStage(c.stage);
    ClearNotes();
    g_bgmPlaying = 1;
    EXPECT_GT(RunScene(), 0);
    EXPECT_EQ(services.started, c.blocks);
    EXPECT_EQ(g_bgmPlaying.load() == 0, c.musicStops);
    EXPECT_FALSE(services.windowOn);
  }
  EXPECT_EQ(g_screenFadeColour, 0xFFFFFFu);
  EXPECT_EQ(g_screenFadeAlpha, 255);
  ClearBgm();
}

// The last ending closes stepping its final block once more each frame as
// the screen turns white.
TEST_F(LotrinStoryTest, TheLastEndingStepsItsFinalBlockTwice) { ExpectFinalBlockSteppedTwice(); }

// The knock-out rule of gaddo's story computer: its fifth card declares with
// 797.
constexpr FighterStyle GaddoKnockOut() {
  FighterStyle s;
  s.reactions.storyCardBehaviour = 5;
  s.reactions.storyCardAction = 797;
  return s;
}
constexpr FighterStyle kGaddoKnockOut = GaddoKnockOut();

// Gaddo's story computer as far as the last stage needs it, until its class
// joins the game: down with its last card to come (kind 2, behaviour 5) it
// rises into 797, which hands over to the barrage 790; the barrage goes on
// to 791, 792 and 793 as its life falls below 7500, 5000 and 2500.
class StandInGaddo : public testsupport::TestFighter {
 public:
  StandInGaddo() : TestFighter(1) {
    style = &kGaddoKnockOut;
    std::vector<PatternFileAction> actions = testsupport::TestPatternActions();
    actions.push_back(testsupport::TestAction(99, 4, 6));
    actions.push_back(testsupport::TestAction(797, 5, 4));
    for (uint32_t barrage = 790; barrage <= 793; ++barrage) actions.push_back(testsupport::TestAction(barrage, 2, 6));
    UsePattern(actions);
    onUpdateAction = [](TestFighter& f) {
      if (f.action == 99) return f.UpdateCommonReaction();
      if (f.action == 797) {
        if (f.Step()) {
          f.SetAction(790);
          f.upright = 1;
        }
        return;
      }
      static constexpr int16_t kBelow[] = {7500, 5000, 2500};
      if (f.action >= 790 && f.action <= 792 && f.health < kBelow[f.action - 790]) {
        f.SetAction(static_cast<int16_t>(f.action + 1));
        return;
      }
      f.Step();
    };
  }
};

// The last stage gives its opponent eight rounds, the last with the final
// card; its scenes bring both to the ground under the camera and start the
// fight with the opponent holding down; the opponent down before its last
// round rises into the final card and its barrage steps on by its life; won,
// the stage turns white and leads to the final ending.
TEST(LotrinStory, TheLastStageMeetsTheStoryComputersFinalCard) {
  testsupport::FighterTestScope scope(MODE_STORY);
  testsupport::FakeStoryServices services;
  services.talkLength = 1;
  testsupport::StoryServicesScope installed(services);
  Lotrin self(0);
  StandInGaddo gaddo;
  self.SetOpponent(&gaddo);
  gaddo.SetOpponent(&self);
  g_storyStage = 7;
  self.storyStage = 7;
  self.SetUpStoryStage();
  EXPECT_EQ(gaddo.roundsLeft, 8);
  const testsupport::StoryCard last = testsupport::StoryCardOf(gaddo, 1);
  EXPECT_EQ(last.kind, 2);
  EXPECT_EQ(last.behaviour, 5);
  EXPECT_EQ(last.life, 10000);
  EXPECT_EQ(last.time, 4800);

  auto scene = [&](int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      self.RunStoryScene();
      if (self.storySceneDone) {
        self.storySceneDone = 0;
        return frame;
      }
    }
    return -1;
  };
  // The title's 391 frames, the descent's 320, the block's start and its
  // step, then the 121 frames' wait and the handover.
  EXPECT_EQ(scene(3000), 391 + 320 + 1 + 1 + 122);
  EXPECT_EQ(services.started, (std::vector<int16_t>{106, 19}));
  EXPECT_EQ(gaddo.stickY, 1);
  EXPECT_EQ(gaddo.action, 2);

  // The fight, down to its last round.
  gaddo.isCpu = 1;
  gaddo.roundsLeft = 1;
  gaddo.upright = 0;
  gaddo.SetAction(99);
  std::vector<int16_t> actions = {99};
  for (int frame = 0; frame < 400; ++frame) {
    if (gaddo.action == 790 && frame > 200) gaddo.health = 7400;
    if (gaddo.action == 791) gaddo.health = 4900;
    if (gaddo.action == 792) gaddo.health = 2400;
    gaddo.UpdateAction();
    if (gaddo.action != actions.back()) actions.push_back(gaddo.action);
  }
  EXPECT_EQ(actions, (std::vector<int16_t>{99, 797, 790, 791, 792, 793}));
  EXPECT_EQ(gaddo.upright, 1);

  // Won: the white-out, and the final ending next.
  EXPECT_EQ(scene(400), 255);
  EXPECT_EQ(self.storyStage, 10);
  EXPECT_EQ(g_screenFadeColour, 0xFFFFFFu);
}

}  // namespace
