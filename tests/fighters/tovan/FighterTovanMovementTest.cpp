#include <gtest/gtest.h>

#include "TovanDuel.h"
#include "support/MovementChecks.h"

namespace {

using namespace tovantest;

// A jump becomes its high form on the high-jump command of the frame, or
// when it starts with a dash's momentum.
TEST(FighterTovanMovement, JumpsBecomeHighJumps) {
  const testsupport::JumpForm cases[] = {
      {6, CMD_HIGH_JUMP_UP, 0, 204},      {7, CMD_HIGH_JUMP_FORWARD, 0, 205}, {8, CMD_HIGH_JUMP_BACK, 0, 206},
      {7, 0, 1, 205},                     {8, 0, 1, 206},                     {6, 0, 0, 6},
      {7, CMD_HIGH_JUMP_UP, 0, 7},        {6, CMD_DASH_RIGHT, 0, 6},
  };
  testsupport::ExpectJumpForms<Duel>(cases);
}

// Take-off as the jump leaves frame 1, the last two frames repeating in the
// air, the landing; the high jumps trail and take off faster.
TEST(FighterTovanMovement, JumpFlights) {
  const testsupport::JumpFlight cases[] = {
      {6, 2, 0.0f, 12.5f, 0.55f, false},   {7, 2, 4.0f, 12.5f, 0.55f, false},  {8, 2, -4.0f, 12.5f, 0.55f, false},
      {204, 2, 0.0f, 20.0f, 0.65f, true}, {205, 2, 9.0f, 15.0f, 0.65f, true}, {206, 2, -9.0f, 15.0f, 0.65f, true}};
  testsupport::ExpectJumpFlights<Duel>(cases);
}

// 204 and 205 skip to frame 5 once they rise slower than 4 in frame 4; 206
// has no such shortcut.
TEST(FighterTovanMovement, HighJumpApex) {
  const testsupport::JumpApex cases[] = {{204, 5}, {205, 5}, {206, 4}};
  testsupport::ExpectJumpApexes<Duel>(cases, 0.65f);
}

TEST(FighterTovanMovement, ForwardDashRepeatsWhileHeld) {
  struct Case {
    const char* name;
    int releaseAfter;  // frames of forward held
    int16_t repeats;
  };
  const Case cases[] = {{"held", 1000, 3}, {"released at once", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel(700.0f);
    Tovan& f = duel.p1;
    duel.Frame(F | Dt);
    ASSERT_EQ(f.action, 200);
    int16_t counter = 0;
    for (int i = 1; i < 300 && f.action == 200; ++i) {
      duel.Frame(i < c.releaseAfter ? F : N);
      if (f.action == 200) counter = f.actionCounter;
    }
    EXPECT_EQ(counter, c.repeats);
    EXPECT_EQ(f.action, 207);
  }
  // Releasing forward during a repeat stops the dash in that frame.
  Duel duel(700.0f);
  Tovan& f = duel.p1;
  duel.Frame(F | Dt);
  while (f.actionCounter < 1) duel.Frame(F);
  duel.Frame(N);
  EXPECT_EQ(f.action, 207);
}

TEST(FighterTovanMovement, SpiritDrain) {
  struct Case {
    int16_t action;
    int16_t spirit;
    int16_t after;  // spirit after one update
    int16_t exit;   // where it goes once the spirit is gone
  };
  const Case cases[] = {{209, 2, -1, 0}, {209, 1, 1, 0}, {210, 2, -1, 9}, {209, 500, 497, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " with " << c.spirit);
    Duel duel;
    Tovan& f = duel.p1;
    if (c.action == 210) f.y = 300.0f;
    f.SetAction(c.action);
    f.spirit = c.spirit;
    f.UpdateAction();
    EXPECT_EQ(f.spirit, c.after);
    if (c.after < 2) {
      if (f.action == c.action) f.UpdateAction();
      EXPECT_EQ(f.action, c.exit);
    } else {
      EXPECT_EQ(f.Spawned(997), 1);
    }
  }
  // Held D keeps it going from frame 2; the gauge never regenerates meanwhile.
  Duel duel;
  Tovan& f = duel.p1;
  f.SetAction(209);
  f.spirit = 600;
  for (int i = 0; i < 150; ++i) duel.Frame(Dt);
  EXPECT_EQ(f.action, 209);
  EXPECT_EQ(f.spirit, 600 - 3 * 150);
}

TEST(FighterTovanMovement, LandingEndsByTheStick) {
  const testsupport::LandingEnd cases[] = {{0, 0}, {1, 2}, {-1, 2}};
  testsupport::ExpectLandingEnds<Duel>(cases);
}

// Hit-stop or the opponent's freeze hold the whole action still.
TEST(FighterTovanMovement, HeldActionsKeepEverything) {
  testsupport::ExpectHeldUpdatesChangeNothing<Duel>(&FighterTovan::actionCounter);
}

// Standing and crouching slide out of a dash at 0.5 a frame; without the
// dash's momentum they stop at once.
TEST(FighterTovanMovement, MomentumBleed) {
  struct Case {
    int8_t momentum;
    float speedX;
    float after;
    int8_t momentumAfter;
  };
  const Case cases[] = {{1, 3.0f, 2.5f, 1}, {1, 0.3f, 0.0f, 0}, {1, -0.3f, 0.0f, 0}, {0, 3.0f, 0.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speedX);
    for (int16_t action : {0, 2}) {
      Duel duel;
      Tovan& f = duel.p1;
      f.SetAction(action);
      f.dashMomentum = c.momentum;
      f.speedX = c.speedX;
      f.UpdateAction();
      EXPECT_EQ(f.speedX, c.after);
      EXPECT_EQ(f.dashMomentum, c.momentumAfter);
    }
  }
}

// An action number without a case of its own plays once, then stands.
TEST(FighterTovanMovement, ActionsWithoutCaseStandAfterOnePlay) {
  for (int16_t action : {153, 597, 403}) {
    SCOPED_TRACE(action);
    Duel duel;
    Tovan& f = duel.p1;
    f.SetAction(action);
    int updates = 0;
    while (f.action == action && updates++ < 500) f.UpdateAction();
    EXPECT_EQ(f.action, 0);
  }
}

}  // namespace
