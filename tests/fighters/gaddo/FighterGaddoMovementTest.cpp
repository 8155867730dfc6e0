#include <gtest/gtest.h>

#include "GaddoDuel.h"
#include "support/MovementChecks.h"

namespace {

using namespace gaddotest;

// A jump becomes its high form on the high-jump command of the frame, or
// when it starts out of a run.
TEST(FighterGaddoMovement, JumpsBecomeHighJumps) {
  const testsupport::JumpForm cases[] = {
      {6, CMD_HIGH_JUMP_UP, 0, 204}, {7, CMD_HIGH_JUMP_FORWARD, 0, 205}, {8, CMD_HIGH_JUMP_BACK, 0, 206},
      {6, 0, 1, 204},                {7, 0, 1, 205},                     {8, 0, 1, 206},
      {7, CMD_HIGH_JUMP_UP, 0, 7},   {6, 0, 0, 6},
  };
  testsupport::ExpectJumpForms<Duel>(cases);
}

// The jumps take off stepping into frame 2, the high jumps into 4 (trailing
// and grazing while they rise); the last two frames repeat until the
// landing.
TEST(FighterGaddoMovement, JumpFlights) {
  const testsupport::JumpFlight cases[] = {
      {6, 2, 0.0f, 16.0f, 0.75f, false, false},  {7, 2, 8.0f, 16.0f, 0.75f, false, false},
      {8, 2, -8.0f, 16.0f, 0.75f, false, false}, {204, 4, 0.0f, 21.0f, 0.75f, true, true},
      {205, 4, 10.0f, 16.0f, 0.7f, true, true},  {206, 4, -10.0f, 16.0f, 0.7f, true, true}};
  testsupport::ExpectJumpFlights<Duel>(cases);
}

// In frame 4, rising slower than 4 shows frame 5 at once, but in the back
// jumps.
TEST(FighterGaddoMovement, JumpApex) {
  const testsupport::JumpApex cases[] = {{6, 5}, {7, 5}, {8, 4}, {204, 5}, {205, 5}, {206, 4}};
  testsupport::ExpectJumpApexes<Duel>(cases, 0.75f);
}

TEST(FighterGaddoMovement, LandingEndsByTheStick) {
  const testsupport::LandingEnd cases[] = {{0, 3}, {1, 2}, {-1, 2}};
  testsupport::ExpectLandingEnds<Duel>(cases);
}

// The runs go at 9 from their first update. Held, the forward run goes on
// from frame 5 exactly four times more, the back run from 6; let go past
// frame 5 either stops at once. Both end in the stop 207, where the forward
// run's momentum bleeds off and the back run stands at once.
TEST(FighterGaddoMovement, Runs) {
  struct Case {
    int16_t action;
    uint8_t held;
    int holdFrames;  // the direction held this long, then let go
    int16_t loopFrame;
    int repeats;
  };
  const Case cases[] = {{200, F, 1000, 5, 4}, {200, F, 4, 5, 0}, {201, B, 1000, 6, 4}, {201, B, 4, 6, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " held " << c.holdFrames);
    Duel duel(900.0f);
    Gaddo& f = duel.p1;
    f.SetAction(c.action);
    int repeats = 0;
    int frames = 0;
    for (; f.action == c.action && frames < 1000; ++frames) {
      const int16_t before = f.frameIndex;
      duel.Frame(frames < c.holdFrames ? c.held : N);
      if (f.action == c.action) {
        EXPECT_EQ(f.speedX, c.action == 200 ? 9.0f : -9.0f);
        if (f.frameIndex == c.loopFrame && before > c.loopFrame) ++repeats;
      }
    }
    EXPECT_EQ(repeats, c.repeats);
    ASSERT_EQ(f.action, 207);
    duel.Frame();
    EXPECT_EQ(f.speedX, c.action == 200 ? 8.5f : 0.0f);
    EXPECT_EQ(f.dashMomentum, c.action == 200 ? 1 : 0);
    duel.PlayWhile(207);
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.dashMomentum, 0);
  }
}

// Up in the forward run turns it into a high jump that keeps its speed and
// momentum until it takes off; the back run has no such turn.
TEST(FighterGaddoMovement, RunIntoHighJump) {
  struct Case {
    int16_t run;
    uint8_t input;
    int16_t expected;
  };
  for (const Case& c : {Case{200, U, 204}, Case{200, static_cast<uint8_t>(U | F), 205}, Case{201, U, 201}}) {
    SCOPED_TRACE(testing::Message() << c.run << " input " << int{c.input});
    Duel duel;
    Gaddo& f = duel.p1;
    f.SetAction(c.run);
    f.UpdateAction();
    f.stickY = -1;
    f.stickX = (c.input & F) ? 1 : 0;
    f.UpdateAction();
    EXPECT_EQ(f.action, c.expected);
    if (c.expected == 201) continue;
    EXPECT_EQ(f.speedX, 9.0f);
    EXPECT_EQ(f.dashMomentum, 1);
  }
}

// The air dashes hang without gravity, kick off stepping into frame 2 and
// play frames 3 to 6 twice, then fall; one started low comes down in 10.
TEST(FighterGaddoMovement, AirDashes) {
  struct Case {
    int16_t action;
    float height;
    float kickX, kickY;
    int16_t end;
  };
  const Case cases[] = {{202, 300.0f, 8.5f, 4.5f, 9}, {203, 300.0f, -7.5f, 4.0f, 9}, {203, 1.0f, -7.5f, 4.0f, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " at " << c.height);
    Duel duel;
    Gaddo& f = duel.p1;
    f.SetAction(c.action);
    f.y = c.height;
    f.speedX = 4.0f;
    f.speedY = -3.0f;
    f.gravity = 0.6f;
    duel.Frame();
    EXPECT_EQ(f.y, c.height);
    EXPECT_EQ(f.speedX, 0.0f);
    float kickX = 0.0f, kickY = 0.0f;
    int passesOfFrame3 = 0;
    int16_t last = f.frameIndex;
    for (int frame = 0; f.action == c.action && frame < 200; ++frame) {
      duel.Frame();
      if (kickX == 0.0f && f.speedX != 0.0f) {
        kickX = f.speedX;
        kickY = f.speedY;
        EXPECT_EQ(f.frameIndex, 2);
        EXPECT_EQ(f.gravity, 0.45f);
      }
      if (f.action == c.action && f.frameIndex == 3 && last != 3) ++passesOfFrame3;
      last = f.frameIndex;
    }
    EXPECT_EQ(kickX, c.kickX);
    EXPECT_EQ(kickY, c.kickY);
    EXPECT_EQ(f.action, c.end);
    if (c.end == 9) {
      EXPECT_EQ(passesOfFrame3, 2);
    }
  }
}

// The turn in the air faces the other way and keeps its course on the
// screen; high up its end loops on frame 5.
TEST(FighterGaddoMovement, AirTurn) {
  Duel duel;
  Gaddo& f = duel.p1;
  f.SetAction(208);
  f.y = 3000.0f;
  f.speedX = 4.0f;
  f.UpdateAction();
  EXPECT_EQ(f.facing, -1);
  EXPECT_EQ(f.speedX, -4.0f);
  EXPECT_EQ(f.gravity, 0.6f);
  for (int i = 0; i < 60; ++i) f.UpdateAction();
  EXPECT_EQ(f.action, 208);
  EXPECT_EQ(f.frameIndex, 5);
  EXPECT_EQ(f.facing, -1);
}

// The walks, and a stand or crouch that still carries a run's speed slides
// to a halt; without the momentum it stops at once.
TEST(FighterGaddoMovement, WalksAndSlides) {
  struct Case {
    int16_t action;
    float speed;
    int8_t momentum;
    float after;
  };
  const Case cases[] = {{4, 0.0f, 0, 5.5f},  {5, 0.0f, 0, -5.5f}, {0, 8.0f, 1, 7.5f},
                        {2, -3.0f, 1, -2.5f}, {3, 8.0f, 0, 0.0f},  {0, 0.25f, 1, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " at " << c.speed);
    Duel duel;
    Gaddo& f = duel.p1;
    f.SetAction(c.action);
    f.speedX = c.speed;
    f.dashMomentum = c.momentum;
    f.UpdateAction();
    EXPECT_EQ(f.speedX, c.after);
    if (c.speed == 0.25f) {
      EXPECT_EQ(f.dashMomentum, 0);
    }
  }
}

}  // namespace
