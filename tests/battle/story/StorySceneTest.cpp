/*
 * Tests story mode: the card list each stage gives the opponent, stage setup and opponent choice
 * from a StoryPlan, the step table that RunStorySteps drives frame by frame, and the overlay
 * layers. FighterTestScope sets up the mode, and TestFighterPair supplies the player as p1 and the
 * opponent as p2. FakeStoryServices records the blocks started, portrait slides, stages loaded and
 * per-frame calls, so the frame counts and effects of each step kind can be checked. Many
 * expectations are frame counts that come from fade speeds; the tests trace them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/fighter/FighterFactory.h"
#include "battle/objects/Camera.h"
#include "battle/story/StoryScene.h"
#include "engine/GameState.h"
#include "support/FakeStoryServices.h"
#include "support/FighterStandIns.h"
#include "support/GraphicsFixture.h"
#include "support/TestFighter.h"

namespace {

using testsupport::FighterTestScope;
using testsupport::TestFighter;
using testsupport::TestFighterPair;

// One expected card entry: the layout and stage/difficulty it is built from, which entry of the
// opponent's list to read, the fields that entry must hold, and the round count the opponent must
// get.
struct CardCase {
  std::string name;
  StoryCardLayout layout;
  int stage, difficulty, index;
  int16_t life;
  uint8_t kind, cardId, behaviour;
  int32_t bonus, time, bonusStep;
  int8_t rounds;
};

TEST(StoryCards, TheCardListNumbersCardsThroughTheRunAndTakesEachClasssLives) {
  StoryCardLayout twentyFourHundred = kStoryCardLayout;
  twentyFourHundred.lastCardTime = 2400;
  // Life 5000 for rounds 6 and 1 of stage 7, with a 2400 last-card time. The last card then gets
  // 500000 / 2400 = 208 in place of the default 4800 time and a step of 104.
  twentyFourHundred = WithRoundLife(WithRoundLife(twentyFourHundred, 7, 6, 5000), 7, 1, 5000);
  const std::vector<CardCase> cases = {
      {"a plain round", kStoryCardLayout, 1, 3, 3, 4000, 0, 0, 0, 0, 0, 0, 3},
      {"the first card at Extreme", kStoryCardLayout, 1, 3, 2, 5000, 1, 3, 0, 125000, 2400, 52, 3},
      {"the second card", kStoryCardLayout, 1, 3, 1, 5000, 2, 7, 1, 125000, 2400, 52, 3},
      {"entry 1 fills entry 0", kStoryCardLayout, 1, 3, 0, 5000, 2, 7, 1, 125000, 2400, 52, 3},
      {"cards count on through the stages", kStoryCardLayout, 3, 0, 4, 5000, 1, 16, 0, 150000, 2400, 62, 5},
      {"a plain round between cards", kStoryCardLayout, 3, 0, 3, 6000, 0, 0, 0, 0, 0, 0, 5},
      {"the last battle's short card", kStoryCardLayout, 7, 1, 6, 2500, 2, 81, 1, 750000, 2400, 312, 8},
      {"the last battle's last card", kStoryCardLayout, 7, 0, 1, 10000, 2, 96, 5, 500000, 4800, 104, 8},
      {"a class with a longer last round of stage 4", WithRoundLife(kStoryCardLayout, 4, 1, 7500), 4, 2, 1, 7500, 2,
       38, 2, 400000, 2400, 166, 5},
      {"a class with a shorter last round of stage 5", WithRoundLife(kStoryCardLayout, 5, 1, 2500), 5, 0, 1, 2500, 2,
       52, 3, 300000, 2400, 125, 6},
      {"a class whose last card is as long as the others", twentyFourHundred, 7, 0, 1, 5000, 2, 96, 5, 500000, 2400,
       208, 8},
      {"and whose second card is a full one", twentyFourHundred, 7, 0, 6, 5000, 2, 80, 1, 500000, 2400, 208, 8},
  };
  for (const CardCase& c : cases) {
    SCOPED_TRACE(c.name);
    FighterTestScope scope;
    TestFighterPair pair;
    // Cleared first, so the checks show that DefineStoryCards sets both round counts itself.
    pair.p2.roundsLeft = 0;
    // The list is defined through p1 but lands on the opponent, p2, which is why the checks read
    // from o.
    DefineStoryCards(pair.p1, c.layout, c.stage, c.difficulty);
    const Fighter& o = pair.p2;
    EXPECT_EQ(testsupport::StoryCardOf(o, c.index),
              (testsupport::StoryCard{c.life, c.kind, c.cardId, c.behaviour, c.bonus, c.time, c.bonusStep}));
    EXPECT_EQ(o.roundsLeft, c.rounds);
    EXPECT_EQ(o.roundsTotal, c.rounds);
  }
}

// Two classes' runs, as far as these tests read them.
StoryPlan APlan() {
  // Stage s gets background s + 1 and a clear bonus of 50000 × (s + 1). g_storyStage 2 therefore
  // reads stages[1]: background 2 and bonus 100000. The ten opponents cover the seven stages and
  // then the endings.
  StoryPlan plan;
  plan.opponents = {1, 3, 5, 2, 6, 8, 9, 9, 9, 9};
  for (int s = 0; s < 7; ++s) plan.stages[static_cast<size_t>(s)] = {.stageId = static_cast<uint8_t>(s + 1),
                                                                       .clearBonus = 50000 * (s + 1)};
  // The last battle, stages[6], sets its own camera height and positions and keeps the screen
  // fade.
  plan.stages[6] = {.stageId = 9, .clearBonus = 1000000, .cameraY = 320.0f, .ownX = 480.0f, .opponentX = 800.0f,
                    .fade = StoryFade::Keep};
  return plan;
}
StoryPlan AnotherPlan() {
  // Differs from APlan in stage 6's background, bonus and opponent action, and in the last stage's
  // fade, which clears.
  StoryPlan plan = APlan();
  plan.stages[5] = {.stageId = 20, .clearBonus = 800000, .opponentAction = 137};
  plan.stages[6].fade = StoryFade::Clear;
  return plan;
}

// The tests below choose which of the plan's opponents have a class, so the
// ones the program has among them (any character but 0) are hidden while
// they run.
struct BuiltClassesHidden {
  // Every character id from 1 up is given NoFighter, so none of them counts as built. The
  // destructor sets each back to nullptr.
  BuiltClassesHidden() { Hide(); }
  ~BuiltClassesHidden() {
    for (int id = 1; id < kCharacterCount; ++id) SetFighterStandIn(id, nullptr);
  }
  static void Hide() {
    for (int id = 1; id < kCharacterCount; ++id) SetFighterStandIn(id, NoFighter);
  }
};

// g_storyStage 0 and 11 lie outside the plan: the opponent stays 4 and the talk phase stays 33.
TEST(StorySetUp, EachStageGetsItsOpponentStepBackgroundFadeCameraAndPositions) {
  FighterTestScope scope(MODE_STORY);
  BuiltClassesHidden hidden;
  TestFighterPair pair;
  TestFighter& self = pair.p1;
  StoryScene scene;
  const StoryPlan plan = APlan();

  for (uint8_t stage : {uint8_t{0}, uint8_t{11}}) {
    g_storyStage = stage;
    self.storyOpponent = 4;
    ChooseStoryOpponentFrom(self, plan);
    EXPECT_EQ(self.storyOpponent, 4);
    self.SetTalkPhase(33);
    SetUpStoryStageFrom(self, scene, plan);
    EXPECT_EQ(self.talkPhase, 33);
  }

  g_storyStage = 2;
  ChooseStoryOpponentFrom(self, plan);
  EXPECT_EQ(self.storyOpponent, 3);
  scene.overlayAlpha[2] = 90;
  SetUpStoryStageFrom(self, scene, plan);
  // A battle stage begins at phase 10. It also takes the stage's background and bonus, a full
  // black fade, and a camera fixed at y 120 with its height snapped to match.
  EXPECT_EQ(self.talkPhase, 10);
  EXPECT_EQ(g_stageId, 2);
  EXPECT_EQ(pair.p2.stageClearBonus, 100000);
  EXPECT_EQ(g_screenFadeAlpha, 255);
  EXPECT_EQ(g_screenFadeColour, 0u);
  EXPECT_EQ(g_cameraFixed, 1);
  EXPECT_EQ(g_cameraFixedY, 120.0f);
  EXPECT_EQ(g_cameraHeight, 120.0f);  // snapped
  EXPECT_EQ(self.x, 0.0f);
  EXPECT_EQ(pair.p2.x, 1280.0f);
  EXPECT_EQ(pair.p2.roundsLeft, 3);
  EXPECT_EQ(scene.overlayAlpha[2], 0);

  // The last battle stage keeps the screen as it was, or clears it.
  for (const StoryPlan& p : {APlan(), AnotherPlan()}) {
    g_storyStage = 7;
    g_screenFadeAlpha = 77;
    SetUpStoryStageFrom(self, scene, p);
    EXPECT_EQ(g_screenFadeAlpha, p.stages[6].fade == StoryFade::Keep ? 77 : 0);
    EXPECT_EQ(g_cameraFixedY, 320.0f);
    EXPECT_EQ(self.x, 480.0f);
    EXPECT_EQ(pair.p2.x, 800.0f);
    EXPECT_EQ(pair.p2.roundsLeft, 8);
  }

  g_storyStage = 6;
  SetUpStoryStageFrom(self, scene, AnotherPlan());
  EXPECT_EQ(pair.p2.action, 137);

  // An ending: its step and its first picture, nothing of the battle.
  g_storyStage = 9;
  g_stageId = 5;
  SetUpStoryStageFrom(self, scene, plan);
  EXPECT_EQ(self.talkPhase, 80);
  EXPECT_EQ(scene.overlayAlpha[0], 255);
  EXPECT_EQ(scene.overlayAlpha[1], 0);
  EXPECT_EQ(g_stageId, 5);
  ChooseStoryOpponentFrom(self, plan);
  EXPECT_EQ(self.storyOpponent, 9);
}

using FakeServices = testsupport::FakeStoryServices;

struct StoryStepsTest : ::testing::Test {
  StoryStepsTest() : scope(MODE_STORY) {}
  // Runs the scene until `done` holds; the number of frames it took.
  template <class Done>
  int RunUntil(std::span<const StoryStep> steps, Done done, int limit = 2000) {
    for (int frame = 1; frame <= limit; ++frame) {
      RunStorySteps(pair.p1, scene, steps, services);
      if (done()) return frame;
    }
    return -1;
  }

  FighterTestScope scope;
  TestFighterPair pair;
  StoryScene scene;
  FakeServices services;
};

// With only 5 and 2 built, stages 1 to 3 (plan 1, 3, 5) meet 5 and stages 4 to 7 (plan 2, 6, 8, 9)
// meet 2. With none built, each stage keeps its planned opponent.
TEST(StoryOpponents, AStageWhoseOpponentIsMissingMeetsTheNextOneThere) {
  FighterTestScope scope(MODE_STORY);
  TestFighter self;
  const StoryPlan plan = APlan();  // 1, 3, 5, 2, 6, 8, 9, then 9 for the endings
  struct Case {
    const char* what;
    std::vector<int> built;
    std::vector<int> opponents;  // for stages 1..7
  };
  const std::vector<Case> cases = {
      {"every one there", {1, 2, 3, 5, 6, 8, 9}, {1, 3, 5, 2, 6, 8, 9}},
      {"two of them", {5, 2}, {5, 5, 5, 2, 2, 2, 2}},
      {"none: each stage keeps its own", {}, {1, 3, 5, 2, 6, 8, 9}},
  };
  BuiltClassesHidden hidden;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Hidden again before each case, so only the ids this case builds count as having a class.
    BuiltClassesHidden::Hide();
    // Of the opponents, only these have a class.
    std::vector<std::unique_ptr<testsupport::FighterStandInScope>> classes;
    for (int id : c.built)
      classes.push_back(std::make_unique<testsupport::FighterStandInScope>(std::initializer_list<int>{id}));
    std::vector<int> chosen;
    for (uint8_t stage = 1; stage <= 7; ++stage) {
      g_storyStage = stage;
      ChooseStoryOpponentFrom(self, plan);
      chosen.push_back(self.storyOpponent);
    }
    EXPECT_EQ(chosen, c.opponents);
  }
}

// The screen fade falls 5 a frame from t 50 to reach 0 at t 100. Overlay 0 moves 0.25 a frame over
// those 51 frames, reaching -192 + 51 × 0.25. The phase moves to next only on call 361, and the
// timer is reset then.
TEST_F(StoryStepsTest, TheTitleRunsItsTimelineAndLandsTheFighter) {
  const StoryStep steps[] = {{.step = 0, .kind = StoryStepKind::Title, .next = 1, .block = 100,
                              .entrance = StoryEntrance::OwnJump}};
  TestFighter& self = pair.p1;
  self.SetTalkPhase(0);
  g_screenFadeAlpha = 255;
  for (int t = 0; t <= 361; ++t) {
    RunStorySteps(self, scene, steps, services);
    if (t == 0) {
      EXPECT_EQ(services.started, std::vector<int16_t>{100});
      // Two service steps per frame.
      EXPECT_EQ(services.steps, 2);
      EXPECT_FALSE(services.windowOn);
      EXPECT_EQ(g_cameraFixedY, 145.0f);
      EXPECT_EQ(scene.overlayX[0], -192.0f);
      EXPECT_EQ(scene.overlayY[3], 280.0f);
    }
    if (t == 50) { EXPECT_EQ(scene.overlayAlpha[2], 255); }
    if (t == 99) { EXPECT_EQ(g_screenFadeAlpha, 5); }
    if (t == 100) {
      EXPECT_EQ(g_screenFadeAlpha, 0);
      EXPECT_EQ(scene.overlayAlpha[0], 255);
      EXPECT_EQ(scene.overlayX[0], -192.0f + 51 * 0.25f);
    }
    if (t == 230) {
      EXPECT_EQ(self.action, 9);
      EXPECT_EQ(self.speedX, 7.75f);
      // Stands in for landing; on the next frame the fighter is placed at x 480.
      self.SetAction(10);  // it has landed
      self.x = 400.0f;
    }
    if (t == 231) { EXPECT_EQ(self.x, 480.0f); }
    if (t == 289) { EXPECT_EQ(g_cameraFixedY, 0.5f); }
    if (t == 291) { EXPECT_EQ(g_cameraFixedY, 0.0f); }
    if (t == 351) { EXPECT_EQ(scene.overlayAlpha[0], 0); }
    EXPECT_EQ(self.talkPhase, t < 361 ? 0 : 1) << t;
  }
  EXPECT_EQ(scene.timer, 0);
}

TEST_F(StoryStepsTest, TheLastStageTitlesWithoutFadeThenTheCameraComesDown) {
  // Pose -1 leaves the opponent's action as it was; pose 2 sets it.
  for (int16_t pose : {int16_t{-1}, int16_t{2}}) {
    SCOPED_TRACE(pose);
    const StoryStep steps[] = {
        {.step = 60, .kind = StoryStepKind::FinalTitle, .next = 61, .block = 106, .opponentPose = pose},
        {.step = 61, .kind = StoryStepKind::Descent, .next = 62},
        {.step = 62, .kind = StoryStepKind::FinalTalkStart, .next = 63, .block = 15, .opponentStickY = 1},
    };
    pair.p1.SetTalkPhase(60);
    pair.p2.SetAction(0);
    g_screenFadeAlpha = 0;
    // The camera starts fixed at y 320, so the descent takes 320 frames at 1 a frame. The title
    // counts from 60 to 450, which is 391 frames, and the talk start takes one more frame: 712 in
    // all.
    Camera::SetFixed(true, 0.0f, 320.0f, 320.0f);
    const int frames = RunUntil(steps, [&] {
      if (pair.p1.talkPhase == 61 && scene.timer == 0) { EXPECT_EQ(scene.overlayAlpha[2], 0); }
      return pair.p1.talkPhase == 63;
    });
    EXPECT_EQ(frames, 391 + 320 + 1);  // the title counts from 60 to 450
    EXPECT_EQ(pair.p2.action, pose < 0 ? 0 : pose);
    EXPECT_EQ(pair.p2.stickY, 1);
    EXPECT_EQ(g_cameraFixedY, 0.0f);
    EXPECT_EQ(g_screenFadeAlpha, 0);
    EXPECT_EQ(services.started.back(), 15);
  }
}

// The talk runs 3 frames, then the close waits wait + 2 frames: 32, or 122 in the long form. Only
// the 120 form also clears the screen fade.
TEST_F(StoryStepsTest, TheBattleStartsInThe32ndFrameAfterTheBlockOrThe122ndInTheLongForm) {
  for (int16_t wait : {int16_t{30}, int16_t{120}}) {
    SCOPED_TRACE(wait);
    const StoryStep steps[] = {{.step = 5, .kind = StoryStepKind::BattleClose, .next = 6, .wait = wait}};
    pair.p1.SetTalkPhase(5);
    pair.p1.talkFlag = 1;
    scene.timer = 0;
    scene.overlayAlpha[3] = 255;
    services.talkLength = 3;
    services.stepsLeft = 3;
    services.slides.clear();
    g_screenFadeAlpha = 60;
    Camera::SetFixed(true, 0.0f, 0.0f, 320.0f);
    const int frames = RunUntil(steps, [&] { return pair.p1.storySceneDone != 0; });
    EXPECT_EQ(frames - 3, wait + 2);
    EXPECT_EQ(services.slides, (std::vector<std::string>{"self out", "opponent out"}));
    EXPECT_EQ(pair.p1.talkPhase, 6);
    EXPECT_EQ(scene.timer, 0);
    EXPECT_EQ(scene.overlayAlpha[3], 0);
    EXPECT_EQ(pair.p1.talkFlag, 0);
    EXPECT_EQ(g_cameraFixed, 0);
    EXPECT_EQ(g_screenFadeAlpha, wait == 120 ? 0 : 60);
    // Cleared so that the next case's RunUntil waits for its own finish.
    pair.p1.storySceneDone = 0;
  }
}

// With g_storyContinues at 2 the check jumps straight to the ending step 70 after 120 frames, and
// on the 121st sets the row's stage 8 without sliding any portraits.
TEST_F(StoryStepsTest, AfterTheBattleAContinueSpentLeadsToTheEnding) {
  const StoryStep steps[] = {
      {.step = 46, .kind = StoryStepKind::ContinueCheck, .next = 47, .block = 15, .face = 1,
       .speaks = STORY_OPPONENT, .stage = 8, .endingStep = 70},
      {.step = 47, .kind = StoryStepKind::AfterBattleClose, .next = 50, .stage = 6, .extraLife = true,
       .lifeSound = 50},
  };
  // A continue spent: 120 frames, then the ending.
  g_storyContinues = 2;
  pair.p1.SetTalkPhase(46);
  EXPECT_EQ(RunUntil(steps, [&] { return pair.p1.storySceneDone != 0; }), 121);
  EXPECT_EQ(pair.p1.talkPhase, 70);
  EXPECT_EQ(pair.p1.storyStage, 8);
  EXPECT_TRUE(services.slides.empty());

  // None spent: the closing dialogue with the opponent speaking, then the
  // next stage.
  g_storyContinues = 3;
  g_storyLives = 1;
  scene.timer = 0;
  pair.p1.storySceneDone = 0;
  pair.p1.SetTalkPhase(46);
  services.talkLength = 2;
  EXPECT_EQ(RunUntil(steps, [&] { return pair.p1.storySceneDone != 0; }), 31 + 3);
  EXPECT_EQ(services.slides, (std::vector<std::string>{"self in 1", "opponent in 8 speaking"}));
  EXPECT_EQ(services.started, std::vector<int16_t>{15});
  EXPECT_EQ(pair.p1.talkPhase, 50);
  EXPECT_EQ(pair.p1.storyStage, 6);
  // extraLife raises g_storyLives from 1 to 2 on the close.
  EXPECT_EQ(g_storyLives, 2);
}

// The white fade rises 15 a frame (17 frames) and falls 5 a frame. The new stage is loaded while
// the fade stands at 255. Both fighters are then placed at 480 and 800, and the opponent goes back
// to action 0 only when opponentStands is set.
TEST_F(StoryStepsTest, AStageChangeHappensUnderTheWhiteFade) {
  for (bool stands : {true, false}) {
    SCOPED_TRACE(stands);
    const StoryStep steps[] = {
        {.step = 53, .kind = StoryStepKind::StageChange, .next = 54, .background = 8, .opponentStands = stands}};
    pair.p1.SetTalkPhase(53);
    pair.p2.SetAction(137);
    pair.p1.x = 0.0f;
    services.loadedStages.clear();
    g_screenFadeAlpha = 0;
    const int frames = RunUntil(steps, [&] { return pair.p1.talkPhase == 54; });
    EXPECT_EQ(g_screenFadeColour, 0xFFFFFFu);
    // 29 frames of waiting, 17 of fading to white, 58 under it, 51 back.
    EXPECT_EQ(frames, 29 + 17 + 58 + 50);
    EXPECT_EQ(services.loadedStages, std::vector<int>{8});
    EXPECT_EQ(services.fadeAtLoad, 255);
    EXPECT_EQ(pair.p2.x, 800.0f);
    EXPECT_EQ(pair.p2.action, stands ? 0 : 137);
    EXPECT_EQ(pair.p1.x, 480.0f);
    EXPECT_FALSE(services.windowOn);
  }
}

// The running block (2 frames of talk) finishes first. The fade then turns from white to black
// before rising, and the opponent keeps action 137 because opponentStands is false.
TEST_F(StoryStepsTest, AfterTheBlockTheGroundChangesUnderABlackFade) {
  const StoryStep steps[] = {
      {.step = 35, .kind = StoryStepKind::BlackStageChange, .next = 36, .background = 12, .opponentStands = false}};
  pair.p1.SetTalkPhase(35);
  pair.p1.talkFlag = 1;
  scene.overlayAlpha[3] = 255;
  pair.p2.SetAction(137);
  services.talkLength = 2;
  services.StartTalk(pair.p1, 10);
  g_screenFadeAlpha = 0;
  g_screenFadeColour = 0xFFFFFF;
  const int frames = RunUntil(steps, [&] { return pair.p1.talkPhase == 36; });
  // The block's 3 frames, 28 of fading to black, 58 under it, 51 back.
  EXPECT_EQ(frames, 3 + 88 + 50);
  EXPECT_EQ(g_screenFadeColour, 0u);
  EXPECT_EQ(g_screenFadeAlpha, 0);
  EXPECT_EQ(services.loadedStages, std::vector<int>{12});
  EXPECT_EQ(services.fadeAtLoad, 255);
  EXPECT_EQ(services.slides, (std::vector<std::string>{"self out", "opponent out"}));
  EXPECT_FALSE(services.windowOn);
  EXPECT_EQ(pair.p1.talkFlag, 0);
  EXPECT_EQ(scene.overlayAlpha[3], 0);
  EXPECT_EQ(pair.p1.x, 480.0f);
  EXPECT_EQ(pair.p2.x, 800.0f);
  EXPECT_EQ(pair.p2.action, 137);
  EXPECT_EQ(scene.timer, 0);
}

// The page turn swaps overlay 0 for overlay 1 under full black. The fade already reads 250 in that
// frame, so its fall begins at once.
TEST_F(StoryStepsTest, EndingsTurnPicturesUnderBlackAndCloseUnderWhite) {
  const StoryStep steps[] = {
      {.step = 93, .kind = StoryStepKind::PageTurn, .next = 94, .from = 0, .to = 1},
      {.step = 97, .kind = StoryStepKind::FinalEndingClose, .secondStep = true},
  };
  pair.p1.SetTalkPhase(93);
  scene.overlayAlpha[0] = 255;
  g_screenFadeAlpha = 0;
  int swappedAt = -1;
  RunUntil(steps, [&] {
    if (scene.overlayAlpha[1] == 255 && swappedAt < 0) swappedAt = g_screenFadeAlpha;
    return pair.p1.talkPhase == 94;
  });
  EXPECT_EQ(swappedAt, 250);  // the fade back begins in the frame of the change
  EXPECT_EQ(scene.overlayAlpha[0], 0);
  EXPECT_EQ(g_screenFadeAlpha, 0);

  pair.p1.SetTalkPhase(97);
  g_screenFadeAlpha = 0;
  services.steps = 0;
  // The final close fades to white at 3 a frame and then holds for 60 frames. secondStep makes the
  // services step twice each frame.
  const int frames = RunUntil(steps, [&] { return pair.p1.storySceneDone != 0; });
  EXPECT_EQ(g_screenFadeColour, 0xFFFFFFu);
  EXPECT_EQ(frames, 84 + 60);  // to white by 3 a frame, then a second
  EXPECT_EQ(services.steps, 2 * frames);
}

// The fade rises 1 a frame, taking 255 frames. talkWordW drops 1 a frame from 2 and stops at -1.
// Portraits are updated twice in every frame.
TEST_F(StoryStepsTest, TheWhiteOutTakes255FramesAndEveryFrameEndsWithMusicAndPortraits) {
  const StoryStep steps[] = {{.step = 64, .kind = StoryStepKind::WhiteOut}};
  pair.p1.SetTalkPhase(64);
  g_screenFadeAlpha = 0;
  pair.p1.talkWordW = 2;
  std::vector<int16_t> words;
  const int frames = RunUntil(steps, [&] {
    if (words.size() < 4) words.push_back(pair.p1.talkWordW);
    return pair.p1.storySceneDone != 0;
  });
  EXPECT_EQ(frames, 255);
  EXPECT_EQ(pair.p1.storyStage, 10);
  EXPECT_EQ(words, (std::vector<int16_t>{1, 0, -1, -1}));
  EXPECT_EQ(services.portraitUpdates, 2 * frames);

  // A step the table lacks runs only that tail.
  pair.p1.SetTalkPhase(65);
  const int updates = services.portraitUpdates;
  RunStorySteps(pair.p1, scene, steps, services);
  EXPECT_EQ(services.portraitUpdates, updates + 2);
  EXPECT_EQ(pair.p1.talkPhase, 65);
}

TEST_F(StoryStepsTest, AClassRunsItsOwnStepKinds) {
  // Static because the callback captures nothing; reset here so a repeated run of the test starts
  // from 0.
  static int ownRuns = 0;
  ownRuns = 0;
  const StoryStep steps[] = {{.step = 35, .kind = StoryStepKind::Own, .next = 36}};
  pair.p1.SetTalkPhase(35);
  // Rows of kind Own go to the extra callback, which gets the row and sets the next phase itself.
  RunStorySteps(pair.p1, scene, steps, services,
                [](Fighter& self, StoryScene&, StorySceneServices&, const StoryStep& row) {
                  ++ownRuns;
                  self.SetTalkPhase(row.next);
                });
  EXPECT_EQ(ownRuns, 1);
  EXPECT_EQ(pair.p1.talkPhase, 36);
}

TEST(StoryOverlay, TheTitleCardFadesInHoldsAndFadesOutOncePerStage) {
  FighterTestScope scope(MODE_STORY);
  TestFighter self;
  StoryScene scene;
  std::vector<int> full;
  self.talkFlag = 0;
  // With talkFlag 0 the title card never starts, however many calls are made.
  for (int call = 1; call <= 10; ++call) DrawStoryOverlayLayers(self, scene, 3);
  EXPECT_EQ(scene.overlayAlpha[3], 0);  // until the script asks

  self.talkFlag = 1;
  int firstFull = 0, firstFalling = 0, gone = 0;
  // Alpha rises 5 a call to 255 on call 51, holds for 180 calls, then falls for 51 calls to 0.
  // While the timers stand it does not start again.
  for (int call = 1; call <= 400; ++call) {
    const uint8_t before = scene.overlayAlpha[3];
    DrawStoryOverlayLayers(self, scene, 3);
    if (scene.overlayAlpha[3] == 255 && firstFull == 0) firstFull = call;
    if (scene.overlayAlpha[3] < before && firstFalling == 0) firstFalling = call;
    if (firstFalling != 0 && scene.overlayAlpha[3] == 0 && gone == 0) gone = call;
  }
  EXPECT_EQ(firstFull, 51);
  EXPECT_EQ(firstFalling, 51 + 180);
  EXPECT_EQ(gone - firstFalling + 1, 51);
  EXPECT_EQ(scene.overlayAlpha[3], 0);  // and not again while the hold stands

  // Once the timers are reset, the next call starts the fade in again at 5.
  scene.ResetTimers();
  DrawStoryOverlayLayers(self, scene, 3);
  EXPECT_EQ(scene.overlayAlpha[3], 5);
}

class StoryOverlayDraw : public testsupport::GraphicsTest {};

TEST_F(StoryOverlayDraw, LayersAreDrawnAtTheirPlacesWithTheirAlphas) {
  FighterTestScope scope(MODE_STORY);
  TestFighter self;
  // Four all-white 1024×512 textures, so any layer drawn shows up against the cleared screen.
  self.stagePortraits = std::make_unique<ImageSet>();
  self.stagePortraits->Create(4);
  for (int i = 0; i < 4; ++i)
    self.stagePortraits->textures[static_cast<size_t>(i)] =
        MakeTexture(1024, 512, std::vector<uint32_t>(1024 * 512, 0xFFFFFFFFu));
  StoryScene scene;
  scene.overlayX[2] = 0.0f;
  scene.overlayY[2] = 176.0f;
  scene.overlayAlpha[2] = 255;  // the banner alone
  Frame([&] { DrawStoryOverlayLayers(self, scene, 1); });
  // With argument 1 only the banner at y 176 is drawn, 128 rows high.
  EXPECT_EQ(Drawn(), (testsupport::Box{0, 176, 640, 304}));

  scene.overlayAlpha[0] = 255;  // an ending's picture, over the whole screen
  Frame([&] { DrawStoryOverlayLayers(self, scene, 8); });
  EXPECT_EQ(Drawn(), (testsupport::Box{0, 0, 640, 480}));

  // With 11 nothing is drawn, though both layers still have alpha 255.
  Frame([&] { DrawStoryOverlayLayers(self, scene, 11); });
  EXPECT_EQ(Drawn(), (testsupport::Box{}));
}

}  // namespace
