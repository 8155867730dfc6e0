#include <gtest/gtest.h>

#include "VoskaDuel.h"
#include "support/MissingPatternCheck.h"

namespace {

using namespace voskatest;

// The round reset clears her own fields, whatever she was doing; the story
// overlay stays as it was.
TEST(FighterVoskaClass, RoundReset) {
  Duel duel;
  Voska& f = duel.p1;
  f.SetAction(613);
  f.actionCounter = f.actionCounter2 = 3;
  f.cardObjectX = f.cardObjectY = f.cardObjectAngle = 4;
  f.cardObjectState = 2;
  f.sparkCount = 30;
  f.cpuTimer = f.cpuPlan = f.cpuCardDelay = 2;
  f.storyScene.timer = 5;
  f.storyScene.titleHold = 6;
  f.storyScene.overlayAlpha[2] = 200;
  f.storyScene.overlayX[1] = 12.0f;
  f.ResetForRound();
  EXPECT_EQ(f.actionCounter | f.actionCounter2, 0);
  EXPECT_EQ(f.cardObjectX | f.cardObjectY | f.cardObjectAngle | f.cardObjectState, 0);
  EXPECT_EQ(f.sparkCount, 0);
  EXPECT_EQ(f.cpuTimer | f.cpuPlan | f.cpuCardDelay, 0);
  EXPECT_EQ(f.storyScene.timer | f.storyScene.titleHold, 0);
  EXPECT_EQ(f.storyScene.overlayAlpha[2], 200);
  EXPECT_EQ(f.storyScene.overlayX[1], 12.0f);
}

// A dash's slide ends once she is at rest, whatever the action, and only
// when her speed is exactly 0: standing against a wall with speed left keeps
// it.
TEST(FighterVoskaClass, TheSlideEndsOnlyAtRest) {
  struct Case {
    int16_t action;
    float speedX;
    int8_t slidingAfter;
  };
  const Case cases[] = {{0, 0.0f, 0}, {300, 0.0f, 0}, {0, 0.5f, 1}, {207, -0.1f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " at " << c.speedX);
    Duel duel;
    Voska& f = duel.p1;
    f.SetAction(c.action);
    f.x = 40.0f;
    f.speedX = c.speedX;
    f.dashMomentum = 1;
    f.UpdateAfterMove();
    EXPECT_EQ(f.dashMomentum, c.slidingAfter);
  }
}

// Pattern data without her own actions and objects, or with a single frame
// of each, never breaks a move of hers nor an object she puts out.
TEST(FighterVoskaClass, MissingActionsOrFramesNeverBreakHerMoves) {
  testsupport::ExpectMovesSurviveMissingPattern<Duel>(VoskaPatternActions());
}

}  // namespace
