#include <gtest/gtest.h>

#include "CaspenDuel.h"
#include "support/DuelNotation.h"
#include "support/MovementChecks.h"

namespace {

using namespace caspentest;

// Nothing changes in an update held by her own hit-stop or the opponent's
// freeze, not even the tick.
TEST(FighterCaspenMovement, HeldUpdatesChangeNothing) {
  testsupport::ExpectHeldUpdatesChangeNothing<Duel>(&FighterCaspen::moveCounter);
}

// A jump becomes its high form on the high-jump command of the frame, or
// when it starts out of a dash's slide.
TEST(FighterCaspenMovement, JumpsBecomeHighJumps) {
  const testsupport::JumpForm cases[] = {
      {6, CMD_HIGH_JUMP_UP, 0, 204}, {7, CMD_HIGH_JUMP_FORWARD, 0, 205}, {8, CMD_HIGH_JUMP_BACK, 0, 206},
      {6, 0, 1, 204},                {7, 0, 1, 205},                     {8, 0, 1, 206},
      {7, CMD_HIGH_JUMP_UP, 0, 7},   {6, 0, 0, 6},
  };
  testsupport::ExpectJumpForms<Duel>(cases);
}

// The jumps take off as they enter frame 3, the high ones as they enter 2;
// the high jumps trail and graze while they rise; each lands in 10.
TEST(FighterCaspenMovement, JumpFlights) {
  const testsupport::JumpFlight cases[] = {
      {6, 3, 0.0f, 19.0f, 0.95f, false, false},  {7, 3, 7.0f, 18.0f, 0.95f, false, false},
      {8, 3, -7.0f, 18.0f, 0.95f, false, false}, {204, 2, 0.0f, 21.0f, 0.85f, true, true},
      {205, 2, 11.0f, 16.0f, 0.85f, true, true}, {206, 2, -11.0f, 16.0f, 0.85f, true, true}};
  testsupport::ExpectJumpFlights<Duel>(cases);
}

// Rising slower than 4: 6 skips from 3 to 4 and 7 from 4 to 5 after the air
// step, 8 from 3 before it; the high jumps 204 and 205 skip from 4.
TEST(FighterCaspenMovement, JumpApex) {
  struct Case {
    int16_t action;
    int16_t frame;
    float rising;  // before the update's air step
    int16_t frameAfter;
  };
  const Case cases[] = {{6, 3, 4.5f, 4},   {6, 3, 5.0f, 3},   {7, 4, 4.5f, 5},   {7, 3, 3.0f, 3},
                        {8, 3, 4.5f, 3},   {8, 3, 3.5f, 4},   {204, 4, 4.5f, 5}, {205, 4, 4.5f, 5},
                        {206, 4, 3.0f, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " rising " << c.rising);
    Duel duel;
    Caspen& f = duel.p1;
    f.SetAction(c.action);
    f.SetFrame(c.frame);
    f.y = 100.0f;
    f.speedY = c.rising;
    f.gravity = 0.95f;
    f.UpdateAction();
    EXPECT_EQ(f.frameIndex, c.frameAfter);
  }
}

// A landing ends crouching while the stick is held up or down, else in the
// standing-up frames; the fall loops from frame 1.
TEST(FighterCaspenMovement, LandingAndFall) {
  const testsupport::LandingEnd cases[] = {{0, 3}, {1, 2}, {-1, 2}};
  testsupport::ExpectLandingEnds<Duel>(cases);
  Duel duel;
  Caspen& f = duel.p1;
  StartFalling(f, 5000.0f);
  bool looped = false;
  for (int i = 0; i < 40; ++i) {
    const int16_t before = f.frameIndex;
    f.UpdateAction();
    looped = looped || (before == f.frameCount - 1 && f.frameIndex == 1);
  }
  EXPECT_TRUE(looped);
}

// The walks: 6.5 each way.
TEST(FighterCaspenMovement, Walks) {
  for (uint8_t input : {F, B}) {
    Duel duel(600.0f);
    const float start = duel.p1.x;
    for (int i = 0; i < 10; ++i) duel.Frame(input);
    EXPECT_EQ(duel.p1.action, input == F ? 4 : 5);
    EXPECT_FLOAT_EQ(duel.p1.x - start, input == F ? 65.0f : -65.0f);
  }
}

// The forward dash is a hop: it kicks off at 15 and 25 as it enters frame
// 4, falls by 2.5 and lands on 7; up held there turns it into a high jump.
// The back dash kicks off at -25 and 40 as it enters 3, falls by 6 and lands
// on 6. Both leave their mark on the floor (effect 129, layer 0) and
// trail.
TEST(FighterCaspenMovement, Hops) {
  struct Case {
    int16_t action;
    int16_t kickFrame;
    float speedX, speedY, gravity;
    int16_t landFrame;
  };
  for (const Case& c : {Case{200, 4, 15.0f, 25.0f, 2.5f, 7}, Case{201, 3, -25.0f, 40.0f, 6.0f, 6}}) {
    SCOPED_TRACE(c.action);
    Duel duel(900.0f);
    Caspen& f = duel.p1;
    f.moveCounter = 9;
    f.SetAction(c.action);
    duel.Frame();
    EXPECT_EQ(f.moveCounter, 0);
    EXPECT_GT(f.afterimageTime, 0);
    while (f.frameIndex < c.kickFrame) duel.Frame();
    EXPECT_EQ(f.speedX, c.speedX);
    EXPECT_EQ(f.speedY, c.speedY);
    EXPECT_EQ(f.gravity, c.gravity);
    bool landed = false;
    for (int i = 0; i < 200 && f.action == c.action; ++i) {
      const float wasY = f.y;
      duel.Frame();
      if (!landed && wasY > 0.0f && f.y == 0.0f) {
        landed = true;
        EXPECT_EQ(f.frameIndex, c.landFrame);
        EXPECT_EQ(f.speedX, 0.0f);
      }
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(f.action, 0);
  }
  for (uint8_t input : {U, static_cast<uint8_t>(U | F)}) {
    Duel duel(900.0f);
    Caspen& f = duel.p1;
    f.SetAction(200);
    f.SetFrame(7);
    duel.Frame(input);
    EXPECT_EQ(f.action, input == U ? 204 : 205);
  }
}

// The air dashes hang, kick off at 30 (forward as 4 is entered, back as 3
// is) and cruise on at 10 (entering 6 and 5), falling from there into 9, or
// landing in 10 with every speed 0.
TEST(FighterCaspenMovement, AirDashesKickThenCruise) {
  struct Case {
    int16_t action;
    float height;
    float kickX, kickY, cruiseX, cruiseY;
    int16_t end;
  };
  const Case cases[] = {{202, 600.0f, 30.0f, -4.0f, 10.0f, -4.0f, 9}, {203, 600.0f, -30.0f, 2.0f, -10.0f, 2.0f, 9},
                        {202, 40.0f, 30.0f, -4.0f, 10.0f, -4.0f, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " at " << c.height);
    Duel duel;
    Caspen& f = duel.p1;
    StartFalling(f, c.height);
    f.SetAction(c.action);
    f.speedX = 4.0f;
    std::vector<float> speedsX;
    for (int i = 0; i < 200 && f.action == c.action; ++i) {
      duel.Frame();
      if (f.action == c.action && (speedsX.empty() || speedsX.back() != f.speedX)) speedsX.push_back(f.speedX);
    }
    ASSERT_GE(speedsX.size(), 3u);
    EXPECT_EQ(speedsX[0], 0.0f);
    EXPECT_EQ(speedsX[1], c.kickX);
    EXPECT_EQ(speedsX[2], c.cruiseX);
    EXPECT_EQ(f.action, c.end);
    if (c.end == 10) {
      EXPECT_EQ(f.y, 0.0f);
      EXPECT_EQ(f.speedY, 0.0f);
      EXPECT_EQ(f.gravity, 0.0f);
    }
  }
}

// The spirit charges pour out 3 a frame while 2 or more are left.
TEST(FighterCaspenMovement, SpiritCharges) { testsupport::ExpectSpiritCharges<Duel>(3); }

// Scripted: a high jump, then the double tap forward four times: three
// air dashes come out, the fourth is refused; back on the ground the count
// starts again.
TEST(FighterCaspenMovement, AFourthAirDashIsRefused) {
  Duel duel(1200.0f);
  Caspen& f = duel.p1;
  for (uint8_t input : testsupport::DuelInputs("5 2 8")) duel.Frame(input);
  ASSERT_EQ(f.action, 204);
  for (int i = 0; i < 20; ++i) duel.Frame();
  int dashes = 0;
  for (int tap = 0; tap < 4; ++tap) {
    for (uint8_t input : testsupport::DuelInputs("5 6 5 6 5 5 5 5 5 5 5 5")) {
      const int16_t before = f.action;
      duel.Frame(input);
      if (f.action == 202 && (before != 202 || f.frameIndex == 0)) ++dashes;
    }
  }
  EXPECT_EQ(dashes, 3);
  EXPECT_EQ(f.airDashCount, 3);
  EXPECT_GT(f.y, 0.0f);
  for (int i = 0; i < 300 && !(f.y == 0.0f && f.action == 0); ++i) duel.Frame();
  EXPECT_EQ(f.airDashCount, 0);
}

}  // namespace
