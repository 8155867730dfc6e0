// Its movement and reactions on the base's rows with its own numbers: the
// jumps, the dash's repeats, the landing, and the knock-down's bounce, lying
// and rolls.
#include <gtest/gtest.h>

#include <vector>

#include "LotrinDuel.h"
#include "support/MovementChecks.h"
#include "support/ReactionChecks.h"

namespace {

using namespace lotrintest;

// On the ground until frame 2, then in the air at the jump's speeds; the
// high jumps trail, and grazes while they rise.
TEST(FighterLotrinMovement, JumpsTakeOffEnteringFrameTwo) {
  const testsupport::JumpFlight cases[] = {
      {6, 2, 0.0f, 14.0f, 0.7f, false},        {7, 2, 6.0f, 14.0f, 0.7f, false},
      {8, 2, -4.0f, 14.0f, 0.7f, false},       {204, 2, 0.0f, 21.0f, 0.75f, true, true},
      {205, 2, 11.0f, 16.0f, 0.7f, true, true}, {206, 2, -8.0f, 16.0f, 0.7f, true, true}};
  testsupport::ExpectJumpFlights<Duel>(cases);
}

// A jump on its high-jump command or out of a dash becomes the high jump
// before it leaves the ground; on another command it stays.
TEST(FighterLotrinMovement, JumpsBecomeHighJumpsOnTheirCommandOrOutOfADash) {
  const testsupport::JumpForm cases[] = {{6, 3, 0, 204}, {7, 5, 0, 205}, {8, 4, 0, 206},
                                         {6, 0, 1, 204}, {8, 0, 1, 206}, {7, 3, 0, 7}};
  testsupport::ExpectJumpForms<Duel>(cases);
}

TEST(FighterLotrinMovement, LandingEndsByTheStick) {
  const testsupport::LandingEnd cases[] = {{0, 0}, {1, 2}, {-1, 2}};
  testsupport::ExpectLandingEnds<Duel>(cases);
}

// Forward held throughout runs frames 2 on four times in all; let go in the
// first pass, the dash brakes when that pass ends; let go in a repeat, at
// once.
TEST(FighterLotrinMovement, ForwardDashRepeatsThreeTimesWhileForwardIsHeld) {
  struct Case {
    const char* name;
    int heldFor;  // frames of forward from the start
    int passes;   // passes through frame 2
  };
  const Case cases[] = {{"held", 400, 4}, {"let go in the first pass", 3, 1}, {"let go in the second", 15, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel(900.0f);
    Lotrin& f = duel.p1;
    f.SetAction(200);
    int passes = 0, frame = 0;
    for (; frame < 400 && f.action == 200; ++frame) {
      duel.Frame(frame < c.heldFor ? F : N);
      if (f.action == 200 && f.AtFrameStart(2)) ++passes;
    }
    EXPECT_EQ(passes, c.passes);
    EXPECT_EQ(f.action, 207);
  }
}

// The bounce after a knock-down lands only strictly below the floor, onto
// frame 5; touching it keeps the bounce going.
TEST(FighterLotrinMovement, TheBounceLandsOnlyBelowTheFloor) {
  const testsupport::BounceFall cases[] = {{97, 3, 2.0f, 0.0f, false},
                                           {97, 3, 1.0f, 0.0f, true},
                                           {97, 3, 3.0f, -1.0f, false},
                                           {97, 3, 3.0f, -1.5f, true},
                                           {97, 3, 20.0f, 5.0f, false}};
  testsupport::ExpectBounceFalls<Duel>(cases, 5);
}

// The knock-down's landing speed comes back as the bounce at half speed,
// upward, entering frame 2; forward or back with a button before it turns
// the sideways part into the roll's choice.
TEST(FighterLotrinMovement, TheBounceGivesBackHalfTheLandingSpeed) {
  struct Case {
    const char* name;
    int32_t stickX;
    float speedX;
  };
  const Case cases[] = {{"no input", 0, -3.0f}, {"forward and A", 1, 0.005f}, {"back and A", -1, 0.01f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    Lotrin& f = duel.p1;
    f.actionCounter0 = -600;
    f.actionCounter1 = -950;
    f.SetAction(97);
    f.stickX = c.stickX;
    f.buttonA = c.stickX != 0 ? 1 : 0;
    for (int i = 0; i < 50 && !f.AtFrameStart(2); ++i) f.UpdateAction();
    EXPECT_EQ(f.speedX, c.speedX);
    EXPECT_EQ(f.speedY, 4.75f);
    EXPECT_EQ(f.gravity, 2.0f);
  }
}

// Lying, it picks its roll from the first counter as the bounce left it: a
// tech input's 1 or 2, else whatever landing speed it held gets it up.
TEST(FighterLotrinMovement, LyingPicksTheRollFromTheCounterItWasLeft) {
  struct Case {
    int16_t counter;
    int16_t expected;
  };
  const Case cases[] = {{1, 93}, {2, 94}, {-600, 95}, {0, 95}, {3, 95}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    Duel duel;
    Lotrin& f = duel.p1;
    f.SetAction(98);
    f.actionCounter0 = c.counter;
    for (int i = 0; i < 100 && f.action == 98; ++i) f.UpdateAction();
    EXPECT_EQ(f.action, c.expected);
  }
}

// Down after a round: the story computer rises into its next card's
// declaration, into 771 for its fifth card, or simply gets up; everyone else
// gets up while rounds are left.
TEST(FighterLotrinMovement, DownAfterTheRound) {
  const testsupport::DownAfterTheRound cases[] = {
      {MODE_STORY, 1, 1, 2, 5, 771}, {MODE_STORY, 1, 1, 2, 3, 796}, {MODE_STORY, 1, 1, 1, 5, 796},
      {MODE_STORY, 1, 1, 0, 0, 95},  {MODE_STORY, 0, 1, 2, 5, 95},  {MODE_VS_CPU, 1, 1, 2, 5, 95},
      {MODE_VS_CPU, 0, 0, 0, 0, 99},
  };
  testsupport::ExpectDownAfterTheRound<Duel>(cases);
}

// The launch of 70 keeps the rising speed within 2 and 12.
TEST(FighterLotrinMovement, TheDefaultLaunchRisesBetweenTwoAndTwelve) {
  for (float blow : {20.0f, 0.0f, 5.0f}) {
    SCOPED_TRACE(blow);
    Duel duel;
    Lotrin& f = duel.p1;
    f.y = 50.0f;
    f.hitSpeedY = blow;
    f.SetAction(70);
    f.UpdateAction();
    EXPECT_EQ(f.speedY, (blow > 12.0f ? 12.0f : blow < 2.0f ? 2.0f : blow) - 0.8f);
  }
}

}  // namespace
