#include <gtest/gtest.h>

#include "FennarDuel.h"
#include "support/MovementChecks.h"

namespace {

using namespace fennartest;

// Nothing changes in an update held by its own hit-stop or the opponent's
// freeze, not even the tick or the run's repeat count.
TEST(FighterFennarMovement, HeldUpdatesChangeNothing) {
  testsupport::ExpectHeldUpdatesChangeNothing<Duel>(&Fennar::moveCounter);
}

// A jump becomes its high form on the high-jump command of the frame, or
// when it starts out of a dash.
TEST(FighterFennarMovement, JumpsBecomeHighJumps) {
  const testsupport::JumpForm cases[] = {
      {6, CMD_HIGH_JUMP_UP, 0, 204}, {7, CMD_HIGH_JUMP_FORWARD, 0, 205}, {8, CMD_HIGH_JUMP_BACK, 0, 206},
      {6, 0, 1, 204},                {7, 0, 1, 205},                     {8, 0, 1, 206},
      {7, CMD_HIGH_JUMP_UP, 0, 7},   {6, 0, 0, 6},
  };
  testsupport::ExpectJumpForms<Duel>(cases);
}

// Every jump takes off as it enters frame 4; the high ones trail and graze
// while they rise.
TEST(FighterFennarMovement, JumpFlights) {
  const testsupport::JumpFlight cases[] = {
      {6, 4, 0.0f, 12.5f, 0.55f, false, false},  {7, 4, 4.0f, 12.5f, 0.55f, false, false},
      {8, 4, -4.0f, 12.5f, 0.55f, false, false}, {204, 4, 0.0f, 20.0f, 0.65f, true, true},
      {205, 4, 9.0f, 15.0f, 0.65f, true, true},  {206, 4, -9.0f, 15.0f, 0.65f, true, true}};
  testsupport::ExpectJumpFlights<Duel>(cases);
}

// Only the high jumps up and forward skip to frame 5 once slower than 4; the
// plain jumps have no such check.
TEST(FighterFennarMovement, JumpApex) {
  const testsupport::JumpApex cases[] = {{6, 4}, {7, 4}, {8, 4}, {204, 5}, {205, 5}, {206, 4}};
  testsupport::ExpectJumpApexes<Duel>(cases, 0.65f);
}

// The back jump's take-off keeps a dash's momentum; the others drop it.
TEST(FighterFennarMovement, OnlyTheBackJumpKeepsTheMomentum) {
  for (int16_t jump : {6, 7, 8}) {
    SCOPED_TRACE(jump);
    Duel duel;
    Fennar& f = duel.p1;
    f.SetAction(jump);
    f.SetFrame(3);
    f.dashMomentum = 1;
    while (f.frameIndex != 4) f.UpdateAction();
    EXPECT_EQ(f.dashMomentum, jump == 8 ? 1 : 0);
  }
}

// A landing ends crouching while the stick is held up or down, else
// standing.
TEST(FighterFennarMovement, LandingEndsByTheStick) {
  const testsupport::LandingEnd cases[] = {{0, 0}, {1, 2}, {-1, 2}};
  testsupport::ExpectLandingEnds<Duel>(cases);
}

// The run kicks off at 11 entering frame 3 and never drops below 9; held
// forward it repeats from frame 4 three more times at most; released once a
// repeat has begun it stops at once; up turns it into a high jump.
TEST(FighterFennarMovement, ForwardDash) {
  struct Case {
    int forwardFrames;  // forward held this long, then released
    int runs;
  };
  for (const Case& c : {Case{1, 1}, Case{16, 2}, Case{400, 4}}) {
    SCOPED_TRACE(c.forwardFrames);
    Duel duel(900.0f);
    Fennar& f = duel.p1;
    f.SetAction(200);
    int runs = 1;
    float top = 0.0f;
    float lowest = 100.0f;
    int frame = 0;
    for (; f.action == 200 && frame < 400; ++frame) {
      const int16_t before = f.frameIndex;
      duel.Frame(frame < c.forwardFrames ? F : N);
      if (f.action == 200 && f.frameIndex == 4 && before > 4) ++runs;
      if (f.speedX > top) top = f.speedX;
      if (f.action == 200 && f.frameIndex >= 3 && f.speedX < lowest) lowest = f.speedX;
    }
    EXPECT_EQ(f.action, 207);
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(top, 11.0f);
    EXPECT_GE(lowest, 9.0f);
    // Released during a repeat, it stops in the very next frame.
    if (c.runs == 2) {
      EXPECT_EQ(frame, c.forwardFrames + 1);
    }
    duel.PlayWhile(207);
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.dashMomentum, 0);
  }
  for (uint8_t input : {U, static_cast<uint8_t>(U | F)}) {
    Duel duel;
    Fennar& f = duel.p1;
    f.SetAction(200);
    duel.Frame(F);
    duel.Frame(input);
    EXPECT_EQ(f.action, input == U ? 204 : 205);
  }
}

// The back hop leaves as it enters frame 2 with its puffs at its feet,
// repeats frames 2 and 3 until it lands on 4 and then stands.
TEST(FighterFennarMovement, BackHop) {
  Duel duel;
  Fennar& f = duel.p1;
  const float startX = f.x;
  f.SetAction(201);
  while (f.frameIndex != 2) duel.Frame();
  EXPECT_EQ(f.speedX, -10.0f);
  EXPECT_EQ(f.gravity, 0.6f);
  bool landed = false;
  for (int frame = 0; f.action == 201 && frame < 200; ++frame) {
    duel.Frame();
    if (f.frameIndex == 4 && !landed) {
      landed = true;
      EXPECT_EQ(f.y, 0.0f);
      EXPECT_EQ(f.speedX, 0.0f);
    }
    if (!landed) {
      EXPECT_TRUE(f.frameIndex == 2 || f.frameIndex == 3) << f.frameIndex;
    }
  }
  EXPECT_TRUE(landed);
  EXPECT_EQ(f.action, 0);
  EXPECT_LT(f.x, startX);
}

// The air dashes hang, kick off (forward as frame 2 begins, back as frame 1
// is entered) and fall into 9.
TEST(FighterFennarMovement, AirDashes) {
  const testsupport::AirDashRun cases[] = {{202, 300.0f, 9.0f, 9}, {203, 300.0f, -9.0f, 9, 1}};
  testsupport::ExpectAirDashes<Duel>(cases);
}

// Its walk is 4.5 either way.
TEST(FighterFennarMovement, Walks) {
  for (int16_t walk : {4, 5}) {
    Duel duel;
    duel.p1.SetAction(walk);
    duel.p1.UpdateAction();
    EXPECT_EQ(duel.p1.speedX, walk == 4 ? 4.5f : -4.5f);
  }
}

// 209 or 210 pour out 3 spirit a frame and put its glow 989 out once.
TEST(FighterFennarMovement, SpiritCharge) { testsupport::ExpectSpiritCharges<Duel>(3, 989); }

}  // namespace
