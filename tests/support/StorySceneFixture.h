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
  int16_t opponentAction = 0;
};

// A battle stage's card list as the story tables write it: the rounds from
// the highest index down, each with its life and kind and, for a card, the
// offset of its number (number = offset + difficulty), its behaviour and
// its time; every card of the stage is worth B = bonusBase + bonusStep x
// difficulty, lost by B / time a frame.
struct StoryCardRow {
  int16_t life;
  int kind, cardOffset, behaviour;
  int32_t time;
};
struct StoryCardStageRows {
  int stage;
  int32_t bonusBase, bonusStep;
  std::vector<StoryCardRow> rows;
};

// The card lists of stages 1 to 7 as the story tables of most classes give
// them, written out row by row; a class whose table differs changes its own
// rows with WithRowLife.
inline std::vector<StoryCardStageRows> StoryCardRows() {
  return {
      {1, 50000, 25000, {{4000, 0, 0, 0, 0}, {5000, 1, 0, 0, 2400}, {5000, 2, 4, 1, 2400}}},
      {2, 100000, 50000, {{4000, 0, 0, 0, 0}, {5000, 1, 8, 0, 2400}, {5000, 2, 12, 1, 2400}}},
      {3, 150000, 75000, {{4000, 0, 0, 0, 0}, {5000, 1, 16, 0, 2400}, {6000, 0, 0, 0, 0}, {5000, 1, 20, 1, 2400},
                          {5000, 2, 24, 2, 2400}}},
      {4, 200000, 100000, {{4000, 0, 0, 0, 0}, {5000, 1, 28, 0, 2400}, {6000, 0, 0, 0, 0}, {5000, 1, 32, 1, 2400},
                           {5000, 2, 36, 2, 2400}}},
      {5, 300000, 150000, {{4000, 0, 0, 0, 0}, {5000, 1, 40, 0, 2400}, {5000, 2, 44, 1, 2400}, {6000, 0, 0, 0, 0},
                           {5000, 1, 48, 2, 2400}, {5000, 2, 52, 3, 2400}}},
      {6, 400000, 200000, {{4000, 0, 0, 0, 0}, {5000, 1, 56, 0, 2400}, {5000, 2, 60, 1, 2400}, {6000, 0, 0, 0, 0},
                           {5000, 1, 64, 2, 2400}, {5000, 2, 68, 3, 2400}, {5000, 2, 72, 4, 2400}}},
      {7, 500000, 250000, {{4000, 0, 0, 0, 0}, {5000, 1, 76, 0, 2400}, {2500, 2, 80, 1, 2400}, {6000, 0, 0, 0, 0},
                           {5000, 1, 84, 2, 2400}, {5000, 2, 88, 3, 2400}, {5000, 2, 92, 4, 2400},
                           {10000, 2, 96, 5, 4800}}},
  };
}

// `stages` with the round `index` of battle stage `stage` at `life`.
inline std::vector<StoryCardStageRows> WithRowLife(std::vector<StoryCardStageRows> stages, int stage, int index,
                                                   int16_t life) {
  std::vector<StoryCardRow>& rows = stages[static_cast<size_t>(stage - 1)].rows;
  rows[rows.size() - static_cast<size_t>(index)].life = life;
  return stages;
}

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
  // case says, with the opponent standing or in its case's action.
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
      EXPECT_EQ(p2.action, c.opponentAction);
      EXPECT_EQ(p2.roundsLeft, c.rounds);
      EXPECT_EQ(g_screenFadeAlpha, c.fade);
    }
  }

  // The endings set up their first step and show their first picture.
  void ExpectEndingSetUps() {
    for (int stage : {8, 9, 10}) {
      SCOPED_TRACE(stage);
      SetUpStage(stage);
      EXPECT_EQ(p1.talkPhase, 10 * (stage - 1));
      EXPECT_EQ(p1.storyScene.overlayAlpha[0], 255);
      EXPECT_EQ(p1.storyScene.overlayAlpha[1], 0);
    }
  }

  // Every row of every stage's list, at each difficulty.
  void ExpectCardLists(const std::vector<StoryCardStageRows>& stages) {
    for (int difficulty = 0; difficulty <= 3; ++difficulty) {
      for (const StoryCardStageRows& s : stages) {
        g_difficulty = static_cast<uint8_t>(difficulty);
        SetUpStage(s.stage);
        EXPECT_EQ(p2.roundsLeft, static_cast<int>(s.rows.size())) << "stage " << s.stage;
        const int32_t bonus = s.bonusBase + s.bonusStep * difficulty;
        for (size_t i = 0; i < s.rows.size(); ++i) {
          const StoryCardRow& r = s.rows[i];
          const int index = static_cast<int>(s.rows.size() - i);
          SCOPED_TRACE(testing::Message() << "stage " << s.stage << " entry " << index << " difficulty " << difficulty);
          const StoryCard card = r.kind == 0 ? StoryCard{r.life, 0, 0, 0, 0, 0, 0}
                                             : StoryCard{r.life, r.kind, r.cardOffset + difficulty, r.behaviour,
                                                         bonus, r.time, bonus / r.time};
          EXPECT_EQ(StoryCardOf(p2, index), card);
        }
      }
    }
  }

  // The first stage's title (t = 0 to 361) leaps the fighter in at t = 230
  // and lands it at 480 before it ends; after the first block the opponent
  // leaps in to 800 at `opponentLeap`, and after the second the fight starts
  // on a clear screen with the camera free.
  void ExpectFirstTitleAndEntrances(float opponentLeap = 7.75f) {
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
        EXPECT_EQ(p2.speedX, opponentLeap);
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

  // The last ending's closing (step 97), its block run out: every frame
  // steps the block once more after the white fade's colour is set, so two
  // steps a frame, to white by 3 a frame and a second more.
  void ExpectFinalBlockSteppedTwice() {
    SetUpStage(10);
    p1.SetTalkPhase(97);
    g_screenFadeAlpha = 0;
    services.stepsLeft = 0;
    services.steps = 0;
    const int frames = RunScene();
    EXPECT_EQ(frames, 84 + 60);
    EXPECT_EQ(services.steps, 2 * frames);
    EXPECT_EQ(g_screenFadeColour, 0xFFFFFFu);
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
