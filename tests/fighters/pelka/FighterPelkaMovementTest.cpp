#include <gtest/gtest.h>

#include "PelkaDuel.h"
#include "support/MovementChecks.h"

namespace {

using namespace pelkatest;

// Nothing changes in an update held by her own hit-stop or the opponent's
// freeze, not even the tick.
TEST(FighterPelkaMovement, HeldUpdatesChangeNothing) { testsupport::ExpectHeldUpdatesChangeNothing<Duel>(); }

// A jump becomes its high form on the high-jump command of the frame, or
// when it starts out of a dash.
TEST(FighterPelkaMovement, JumpsBecomeHighJumps) {
  const testsupport::JumpForm cases[] = {
      {6, CMD_HIGH_JUMP_UP, 0, 204}, {7, CMD_HIGH_JUMP_FORWARD, 0, 205}, {8, CMD_HIGH_JUMP_BACK, 0, 206},
      {6, 0, 1, 204},                {7, 0, 1, 205},                     {8, 0, 1, 206},
      {7, CMD_HIGH_JUMP_UP, 0, 7},   {6, 0, 0, 6},
  };
  testsupport::ExpectJumpForms<Duel>(cases);
}

// Take-off as the jump enters frame 4, the last two frames repeating in the
// air, the landing; the high jumps trail and graze while they rise.
TEST(FighterPelkaMovement, JumpFlights) {
  const testsupport::JumpFlight cases[] = {
      {6, 4, 0.0f, 16.0f, 0.75f, false, false},  {7, 4, 5.0f, 16.0f, 0.75f, false, false},
      {8, 4, -4.0f, 16.0f, 0.75f, false, false}, {204, 4, 0.0f, 21.0f, 0.75f, true, true},
      {205, 4, 10.0f, 16.0f, 0.7f, true, true},  {206, 4, -10.0f, 16.0f, 0.7f, true, true}};
  testsupport::ExpectJumpFlights<Duel>(cases);
}

// In frame 4, rising slower than 4 shows frame 5 at once in 6, 7, 204 and
// 205; the backward jumps wait for the animation.
TEST(FighterPelkaMovement, JumpApex) {
  const testsupport::JumpApex cases[] = {{6, 5}, {7, 5}, {8, 4}, {204, 5}, {205, 5}, {206, 4}};
  testsupport::ExpectJumpApexes<Duel>(cases, 0.75f);
}

// A landing ends crouching while the stick is held up or down, else in the
// standing-up frames.
TEST(FighterPelkaMovement, LandingEndsByTheStick) {
  const testsupport::LandingEnd cases[] = {{0, 3}, {1, 2}, {-1, 2}};
  testsupport::ExpectLandingEnds<Duel>(cases);
}

// The forward dash kicks off at 15 in frame 2 and slows by 0.5 a frame while
// above 10.5. Released after its first run it stops at once; held, it runs
// at most three times; up turns it into a high jump.
TEST(FighterPelkaMovement, ForwardDash) {
  struct Case {
    int forwardFrames;  // forward held this long, then released
    int runs;
  };
  for (const Case& c : {Case{1, 1}, Case{25, 2}, Case{400, 3}}) {
    SCOPED_TRACE(c.forwardFrames);
    Duel duel(900.0f);
    Pelka& f = duel.p1;
    f.SetAction(200);
    int runs = 1;
    float top = 0.0f;
    float lowest = 100.0f;
    for (int frame = 0; f.action == 200 && frame < 400; ++frame) {
      const int16_t before = f.frameIndex;
      duel.Frame(frame < c.forwardFrames ? F : N);
      if (f.action == 200 && f.frameIndex == 4 && before > 4) ++runs;
      if (f.speedX > top) top = f.speedX;
      if (f.action == 200 && f.speedX > 0.0f && f.speedX < lowest) lowest = f.speedX;
    }
    EXPECT_EQ(f.action, 207);
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(top, 15.0f);
    if (c.runs == 3) { EXPECT_EQ(lowest, 10.5f); }
    duel.PlayWhile(207);
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.dashMomentum, 0);
  }
  for (uint8_t input : {U, static_cast<uint8_t>(U | F)}) {
    Duel duel;
    Pelka& f = duel.p1;
    f.SetAction(200);
    duel.Frame(F);
    duel.Frame(input);
    EXPECT_EQ(f.action, input == U ? 204 : 205);
  }
}

// The back dash hops off as frame 2 begins, repeats frames 3 and 4 until it
// lands on frame 5 and then stands.
TEST(FighterPelkaMovement, BackDash) {
  Duel duel;
  Pelka& f = duel.p1;
  const float startX = f.x;
  f.SetAction(201);
  while (!(f.frameIndex == 2 && f.tick == 0)) duel.Frame();
  duel.Frame();
  EXPECT_EQ(f.speedX, -11.0f);
  EXPECT_EQ(f.gravity, 0.6f);
  EXPECT_GT(f.y, 0.0f);
  bool landed = false;
  for (int frame = 0; f.action == 201 && frame < 200; ++frame) {
    duel.Frame();
    if (f.frameIndex == 5 && !landed) {
      landed = true;
      EXPECT_EQ(f.y, 0.0f);
      EXPECT_EQ(f.speedX, 0.0f);
    }
    if (!landed) { EXPECT_LE(f.frameIndex, 4); }
  }
  EXPECT_TRUE(landed);
  EXPECT_EQ(f.action, 0);
  EXPECT_LT(f.x, startX);
}

// The air dashes hang, kick off (forward as frame 2 begins, back as frame 1
// is entered, back playing frames 1 and 2 twice) and fall into 9, or land
// in 10 when they started low.
TEST(FighterPelkaMovement, AirDashes) {
  const testsupport::AirDashRun cases[] = {
      {202, 300.0f, 10.5f, 9}, {203, 300.0f, -10.5f, 9}, {203, 20.0f, -10.5f, 10}};
  testsupport::ExpectAirDashes<Duel>(cases);
}

// 209 or 210 with the spirit at 1 or less ends at once, without the aura;
// with spirit they pour out 3 a frame, put the aura out once, and the air
// form falls slowly.
TEST(FighterPelkaMovement, SpiritCharge) { testsupport::ExpectSpiritCharges<Duel>(3); }

}  // namespace
