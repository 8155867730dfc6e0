#include <gtest/gtest.h>

#include <algorithm>

#include "NolwenDuel.h"
#include "support/MovementChecks.h"

namespace {

using namespace nolwentest;

TEST(FighterNolwenMovement, HeldUpdatesChangeNothing) {
  testsupport::ExpectHeldUpdatesChangeNothing<Duel>(&FighterNolwen::moveCounter);
}

// A jump becomes its high form on the high-jump command of the frame, or
// when it starts with a dash's momentum.
TEST(FighterNolwenMovement, JumpsBecomeHighJumps) {
  const testsupport::JumpForm cases[] = {
      {6, CMD_HIGH_JUMP_UP, 0, 204}, {7, CMD_HIGH_JUMP_FORWARD, 0, 205}, {8, CMD_HIGH_JUMP_BACK, 0, 206},
      {6, 0, 1, 204},                {7, 0, 1, 205},                     {8, 0, 1, 206},
      {8, CMD_HIGH_JUMP_UP, 0, 8},   {7, 0, 0, 7},
  };
  testsupport::ExpectJumpForms<Duel>(cases);
}

// She takes off as a jump enters frame 2; only the high jumps trail and
// graze while they rise.
TEST(FighterNolwenMovement, JumpFlights) {
  const testsupport::JumpFlight cases[] = {
      {6, 2, 0.0f, 12.0f, 0.4f, false, false},   {7, 2, 4.0f, 12.0f, 0.4f, false, false},
      {8, 2, -4.0f, 12.0f, 0.4f, false, false},  {204, 2, 0.0f, 18.5f, 0.55f, true, true},
      {205, 2, 10.0f, 13.5f, 0.5f, true, true},  {206, 2, -10.0f, 13.5f, 0.5f, true, true}};
  testsupport::ExpectJumpFlights<Duel>(cases);
}

// In frame 2, rising slower than 4 shows frame 3 at once but in the back
// jumps, which wait for the animation.
TEST(FighterNolwenMovement, JumpApex) {
  const testsupport::JumpApex cases[] = {{6, 3}, {7, 3}, {8, 2}, {204, 3}, {205, 3}, {206, 2}};
  testsupport::ExpectJumpApexes<Duel>(cases, 0.4f, 2);
}

// No take-off drops a dash's momentum: a high jump out of a slide goes on
// with it.
TEST(FighterNolwenMovement, TakeOffKeepsTheMomentum) {
  for (int16_t jump : {205, 206}) {
    SCOPED_TRACE(jump);
    Duel duel;
    Nolwen& f = duel.p1;
    f.SetAction(jump);
    f.dashMomentum = 1;
    f.speedX = 5.0f;
    while (f.frameIndex < 2) duel.Frame();
    EXPECT_GT(f.y, 0.0f);
    EXPECT_EQ(f.dashMomentum, 1);
  }
}

// A landing goes straight to standing, or to the crouch with the stick held
// up or down.
TEST(FighterNolwenMovement, LandingEndsByTheStick) {
  const testsupport::LandingEnd cases[] = {{0, 0}, {1, 1}, {-1, 1}};
  testsupport::ExpectLandingEnds<Duel>(cases);
}

// The run kicks off at 15 entering frame 1 and slows by 0.5 to 6; it plays
// once whatever the stick does, runs on from frame 2 while forward is held,
// five more times at most, and always ends in the dash stop.
TEST(FighterNolwenMovement, TheRunRepeatsAtMostFiveTimesAndEndsInTheStop) {
  struct Case {
    int forwardFrames;
    int repeats;
  };
  for (const Case& c : {Case{0, 0}, Case{14, 1}, Case{30, 3}, Case{1000, 5}}) {
    SCOPED_TRACE(c.forwardFrames);
    Duel duel(1000.0f);
    Nolwen& f = duel.p1;
    f.x = 100.0f;
    f.SetAction(200);
    int repeats = 0;
    float top = 0.0f;
    float lowest = 100.0f;
    for (int frame = 0; f.action == 200 && frame < 600; ++frame) {
      const int16_t before = f.frameIndex;
      duel.Frame(frame < c.forwardFrames ? F : N);
      if (f.action == 200 && f.frameIndex == 2 && before == 3) ++repeats;
      top = std::max(top, f.speedX);
      if (f.action == 200 && f.speedX > 0.0f) lowest = std::min(lowest, f.speedX);
    }
    EXPECT_EQ(f.action, 207);
    EXPECT_EQ(f.dashMomentum, 1);
    EXPECT_EQ(repeats, c.repeats);
    EXPECT_EQ(top, 15.0f);
    if (c.repeats == 5) {
      EXPECT_EQ(lowest, 6.0f);
    }
  }
  // Up at any moment of the run turns it into a high jump.
  for (int upAt : {1, 9, 20}) {
    for (uint8_t up : {U, static_cast<uint8_t>(U | F)}) {
      Duel duel;
      Nolwen& f = duel.p1;
      f.SetAction(200);
      for (int frame = 0; frame < upAt; ++frame) duel.Frame(F);
      duel.Frame(up);
      EXPECT_EQ(f.action, up == U ? 204 : 205) << upAt;
    }
  }
}

// The back hop leaves as frame 1 begins, plays frames 3 and 4 until it lands
// on frame 5, then stands.
TEST(FighterNolwenMovement, BackHop) {
  Duel duel;
  Nolwen& f = duel.p1;
  const float startX = f.x;
  f.SetAction(201);
  while (!(f.frameIndex == 1 && f.tick == 0)) duel.Frame();
  duel.Frame();
  EXPECT_EQ(f.speedX, -10.0f);
  EXPECT_EQ(f.speedY, 2.0f);
  EXPECT_EQ(f.gravity, 0.2f);
  bool landed = false;
  for (int frame = 0; f.action == 201 && frame < 200; ++frame) {
    duel.Frame();
    if (!landed && f.frameIndex >= 5) {
      landed = true;
      EXPECT_EQ(f.y, 0.0f);
      EXPECT_EQ(f.speedX, 0.0f);
    }
  }
  EXPECT_TRUE(landed);
  EXPECT_EQ(f.action, 0);
  EXPECT_LT(f.x, startX - 100.0f);
}

// Both air dashes kick off entering frame 2; high up they fall out into 9
// (the back one playing frames 3 and 4 twice), low down they land in 10.
TEST(FighterNolwenMovement, AirDashes) {
  struct Case {
    int16_t action;
    float height;
    float kickX;
    int16_t end;
    int passesOf3;
  };
  const Case cases[] = {{202, 400.0f, 7.5f, 9, 1}, {203, 400.0f, -7.5f, 9, 2}, {202, 10.0f, 7.5f, 10, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " at " << c.height);
    Duel duel;
    Nolwen& f = duel.p1;
    f.SetAction(c.action);
    f.y = c.height;
    f.speedX = 4.0f;
    f.speedY = -3.0f;
    duel.Frame();
    EXPECT_EQ(f.speedX, 0.0f);
    EXPECT_EQ(f.speedY, c.action == 203 ? -f.gravity : 0.0f);
    float kick = 0.0f;
    int passes = 0;
    for (int frame = 0; f.action == c.action && frame < 300; ++frame) {
      const int16_t before = f.frameIndex;
      duel.Frame();
      if (kick == 0.0f && f.speedX != 0.0f) kick = f.speedX;
      if (f.action == c.action && f.frameIndex == 3 && before != 3) ++passes;
    }
    EXPECT_EQ(kick, c.kickX);
    EXPECT_EQ(f.action, c.end);
    if (c.end == 9) {
      EXPECT_EQ(passes, c.passesOf3);
    }
  }
}

// Her walk is 4 either way.
TEST(FighterNolwenMovement, Walks) {
  for (int16_t walk : {4, 5}) {
    Duel duel;
    duel.p1.SetAction(walk);
    duel.p1.UpdateAction();
    EXPECT_EQ(duel.p1.speedX, walk == 4 ? 4.0f : -4.0f);
  }
}

// She has no spirit charge: 209 and 210 only play out, paying nothing.
TEST(FighterNolwenMovement, NoSpiritCharge) {
  for (int16_t action : {209, 210}) {
    SCOPED_TRACE(action);
    Duel duel;
    Nolwen& f = duel.p1;
    f.spirit = 600;
    f.SetAction(action);
    const int frames = duel.PlayWhile(action);
    EXPECT_EQ(f.action, 0);
    EXPECT_GT(frames, 1);
    EXPECT_EQ(f.spirit, 600);
    EXPECT_TRUE(f.SpawnCounts().empty());
  }
}

}  // namespace
