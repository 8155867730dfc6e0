#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "battle/objects/Camera.h"
#include "engine/GameState.h"
#include "support/FakeStoryServices.h"
#include "support/FighterStandIns.h"
#include "support/TestFighter.h"

namespace testsupport {

// The opponents a class's ChooseStoryOpponent names for story stages 0 to
// 11 while every class counts as built (-1: none named).
template <class P>
std::vector<int> StoryOpponentsByStage() {
  FighterTestScope scope(MODE_STORY);
  FighterStandInScope everyClass;
  P self(0);
  std::vector<int> opponents;
  for (uint8_t stage = 0; stage <= 11; ++stage) {
    g_storyStage = stage;
    self.storyOpponent = -1;
    self.ChooseStoryOpponent();
    opponents.push_back(self.storyOpponent);
  }
  return opponents;
}

// What the set-up of a battle stage leaves.
struct StoryStageSetUp {
  int stage;
  uint8_t step, ground;
  int32_t clearBonus;
  float cameraY, ownX, opponentX;
  int8_t rounds;
  uint8_t fade;  // the screen's fade after the set-up, from 77
};

// An entry of the opponent's card list after the set-up of a stage.
struct StoryCardEntry {
  int stage, difficulty, index;
  StoryCard card;
};

// A battle stage of a whole story run: the blocks started and the portrait
// slides before and after its fight (won), the backgrounds loaded during its
// scenes, and the stage and step it hands over to.
struct StoryStageRun {
  int stage;
  std::vector<int16_t> before, after;
  std::vector<std::string> slidesBefore, slidesAfter;
  std::vector<int> grounds;
  int8_t nextStage;
  uint8_t nextStep;
};

// A stage's fight won with `continues` spent: the frames its closing takes,
// where it hands over, the blocks and slides of its closing, and, when the
// run ends early, the blocks of the ending it goes to.
struct ContinueEnding {
  int stage;
  int8_t continues;
  int frames;
  int8_t nextStage;
  uint8_t nextStep;
  std::vector<int16_t> closing;
  std::vector<std::string> slides;
  std::vector<int16_t> ending;
};

// Player 1's story scenes as the dialogue phase runs them: the scene step,
// then both fighters' actions and motion, so that the leaps play out. The
// dialogue player is the fake one, each block two steps long.
template <class P>
class StorySceneTest : public ::testing::Test {
 protected:
  StorySceneTest() {
    p1.SetOpponent(&p2);
    p2.SetOpponent(&p1);
    services.talkLength = 1;
  }

  // The stage as the match set-up prepares it.
  void SetUpStage(int stage) {
    g_storyStage = static_cast<uint8_t>(stage);
    p1.storyStage = static_cast<int8_t>(stage);
    for (P* f : {&p1, &p2}) f->ResetForRound();
    p1.facing = 1;
    p2.facing = -1;
    p1.SetUpStoryStage();
  }

  // Frames until the scene hands over (-1 past the limit); `each` sees every
  // frame by its number.
  int RunScene(const std::function<void(int)>& each = {}, int limit = 3000) {
    for (int frame = 1; frame <= limit; ++frame) {
      p1.RunStoryScene();
      p1.UpdateAction();
      p2.UpdateAction();
      p1.IntegrateMotion();
      p2.IntegrateMotion();
      if (each) each(frame);
      if (p1.storySceneDone != 0) {
        p1.storySceneDone = 0;
        return frame;
      }
    }
    return -1;
  }

  // What the services noted, forgotten.
  void ClearNotes() {
    services.started.clear();
    services.slides.clear();
    services.loadedStages.clear();
  }

  // Each stage set up in turn, from a screen faded to 77, leaves what its
  // case says, with the opponent standing.
  void ExpectStageSetUps(std::span<const StoryStageSetUp> cases) {
    for (const StoryStageSetUp& c : cases) {
      SCOPED_TRACE(c.stage);
      g_screenFadeAlpha = 77;
      SetUpStage(c.stage);
      EXPECT_EQ(p1.talkPhase, c.step);
      EXPECT_EQ(g_stageId, c.ground);
      EXPECT_EQ(p2.stageClearBonus, c.clearBonus);
      EXPECT_EQ(g_cameraFixed, 1);
      EXPECT_EQ(g_cameraFixedY, c.cameraY);
      EXPECT_EQ(p1.x, c.ownX);
      EXPECT_EQ(p2.x, c.opponentX);
      EXPECT_EQ(p2.action, 0);
      EXPECT_EQ(p2.roundsLeft, c.rounds);
      EXPECT_EQ(g_screenFadeAlpha, c.fade);
    }
  }

  void ExpectCardLists(std::span<const StoryCardEntry> entries) {
    for (const StoryCardEntry& e : entries) {
      SCOPED_TRACE(testing::Message() << "stage " << e.stage << " entry " << e.index);
      g_difficulty = static_cast<uint8_t>(e.difficulty);
      SetUpStage(e.stage);
      EXPECT_EQ(StoryCardOf(p2, e.index), e.card);
    }
  }

  // The first stage's title (t = 0 to 361) leaps the fighter in at t = 230
  // and lands it at 480 before it ends; after the first block the opponent
  // leaps in to 800, and after the second the fight starts on a clear
  // screen with the camera free.
  void ExpectFirstTitleAndEntrances() {
    int leapAt = 0, firstBlockAt = 0, opponentLeapAt = 0, landedAt = 0;
    SetUpStage(1);
    const int frames = RunScene([&](int frame) {
      if (frame == 51) {
        EXPECT_EQ(g_screenFadeAlpha, 250);  // clearing from t = 50
      }
      if (p1.action == 9 && leapAt == 0) leapAt = frame;
      if (leapAt != 0 && p1.action != 9 && landedAt == 0) landedAt = frame;
      if (landedAt != 0 && frame == landedAt + 1) {
        EXPECT_EQ(p1.x, 480.0f);
      }
      if (services.started.size() == 2 && firstBlockAt == 0) firstBlockAt = frame;
      if (p2.action == 9 && opponentLeapAt == 0) {
        opponentLeapAt = frame;
        EXPECT_EQ(p2.speedX, 7.75f);
      }
    });
    EXPECT_EQ(leapAt, 231);
    EXPECT_LT(landedAt, 362);
    EXPECT_EQ(firstBlockAt, 363);
    EXPECT_GT(opponentLeapAt, firstBlockAt);
    EXPECT_EQ(services.started, (std::vector<int16_t>{100, 0, 1}));
    EXPECT_EQ(p1.x, 480.0f);
    EXPECT_EQ(p2.x, 800.0f);
    EXPECT_EQ(g_screenFadeAlpha, 0);
    EXPECT_EQ(g_cameraFixed, 0);
    EXPECT_EQ(p1.talkPhase, 6);
    EXPECT_GT(frames, firstBlockAt);
  }

  // The run from the first stage, every fight won with continues to spare,
  // each stage as its row says; then the last ending (the blocks
  // `lastEnding`): three pictures under black, the last one out to white.
  void ExpectFullRun(std::span<const StoryStageRun> run, const std::vector<int16_t>& lastEnding) {
    g_storyContinues = 3;
    g_storyLives = 2;
    for (const StoryStageRun& s : run) {
      SCOPED_TRACE(s.stage);
      ASSERT_EQ(p1.storyStage, s.stage);
      SetUpStage(s.stage);
      ClearNotes();
      ASSERT_GT(RunScene(), 0);
      EXPECT_EQ(services.started, s.before);
      EXPECT_EQ(services.slides, s.slidesBefore);
      EXPECT_EQ(services.loadedStages, s.grounds);
      EXPECT_EQ(p1.x, 480.0f);
      EXPECT_EQ(p2.x, 800.0f);
      EXPECT_EQ(g_cameraFixed, 0);
      EXPECT_EQ(g_screenFadeAlpha, 0);
      // The fight, won; the battle comes back to the scene.
      ClearNotes();
      ASSERT_GT(RunScene(), 0);
      EXPECT_EQ(services.started, s.after);
      EXPECT_EQ(services.slides, s.slidesAfter);
      EXPECT_EQ(p1.storyStage, s.nextStage);
      EXPECT_EQ(p1.talkPhase, s.nextStep);
    }
    EXPECT_EQ(g_storyLives, 3);  // the third stage's closing gave one
    EXPECT_EQ(g_screenFadeColour, 0xFFFFFFu);
    EXPECT_EQ(g_screenFadeAlpha, 255);

    SetUpStage(10);
    services.started.clear();
    ASSERT_GT(RunScene(), 0);
    EXPECT_EQ(services.started, lastEnding);
    EXPECT_EQ(p1.storyScene.overlayAlpha[0], 0);
    EXPECT_EQ(p1.storyScene.overlayAlpha[1], 0);
    EXPECT_EQ(p1.storyScene.overlayAlpha[2], 255);
    EXPECT_EQ(g_screenFadeAlpha, 255);
    EXPECT_FALSE(services.windowOn);
  }

  // Each case's stage played to its fight, then its closing with the
  // continues spent; an early ending shows one picture, faded out after its
  // block.
  void ExpectContinueEndings(std::span<const ContinueEnding> cases) {
    for (const ContinueEnding& c : cases) {
      SCOPED_TRACE(testing::Message() << "stage " << c.stage << " continues " << int{c.continues});
      SetUpStage(c.stage);
      ASSERT_GT(RunScene(), 0);
      g_storyContinues = c.continues;
      ClearNotes();
      EXPECT_EQ(RunScene(), c.frames);
      EXPECT_EQ(p1.storyStage, c.nextStage);
      EXPECT_EQ(p1.talkPhase, c.nextStep);
      EXPECT_EQ(services.started, c.closing);
      EXPECT_EQ(services.slides, c.slides);
      if (c.ending.empty()) continue;

      SetUpStage(c.nextStage);
      EXPECT_EQ(p1.storyScene.overlayAlpha[0], 255);
      services.started.clear();
      const int frames = RunScene();
      EXPECT_EQ(services.started, c.ending);
      EXPECT_EQ(frames, 3 + 1 + 51);  // opening, picture and block start, the block, the fade
      EXPECT_EQ(p1.storyScene.overlayAlpha[0], 0);
      EXPECT_FALSE(services.windowOn);
    }
  }

  FighterTestScope scope{MODE_STORY};
  P p1{0};
  P p2{1};
  FakeStoryServices services;
  StoryServicesScope installed{services};
};

}  // namespace testsupport
