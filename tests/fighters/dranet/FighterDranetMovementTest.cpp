// Her movement and hit reactions where they differ from the shared rows'
// usual numbers: the jumps' take-off, the dash's brake, the back step, the
// air back dash, the landing, the bounce after a hard landing and the rolls.
#include <gtest/gtest.h>

#include <vector>

#include "DranetDuel.h"
#include "support/MovementChecks.h"
#include "support/ReactionChecks.h"

namespace {

using namespace dranettest;

// On the ground until the take-off frame (2, or 3 for the high jumps up and
// back), then in the air at the jump's speeds; the landing ends it in 10.
// The high jumps trail.
TEST(FighterDranetMovement, JumpsTakeOffEarlyAndLow) {
  const testsupport::JumpFlight cases[] = {
      {6, 2, 0.0f, 15.0f, 0.7f, false},   {7, 2, 5.0f, 15.0f, 0.7f, false},    {8, 2, -4.0f, 15.0f, 0.7f, false},
      {204, 3, 0.0f, 20.0f, 0.7f, true}, {205, 2, 10.0f, 15.0f, 0.7f, true}, {206, 3, -10.0f, 15.0f, 0.7f, true}};
  testsupport::ExpectJumpFlights<Duel>(cases);
}

// The run kicks off at 14.5 entering frame 3 and brakes by 0.75 a frame to
// 11.
TEST(FighterDranetMovement, ForwardDashBrakesToEleven) {
  Duel duel(900.0f);
  Dranet& f = duel.p1;
  f.SetAction(200);
  std::vector<float> speeds;
  for (int frame = 0; frame < 200 && f.action == 200; ++frame) {
    duel.Frame(F);
    if (f.speedX > 0.0f && (speeds.empty() || speeds.back() != f.speedX)) speeds.push_back(f.speedX);
  }
  EXPECT_EQ(speeds, (std::vector<float>{14.5f, 13.75f, 13.0f, 12.25f, 11.5f, 11.0f}));
}

// The back dash: 50 back in the one update that enters frame 2, standing
// still after it, then entering frame 4 a hop of 30 for one update and 10 a
// frame after it, until she lands on frame 6 and stands.
TEST(FighterDranetMovement, BackDashStepsFiftyInOneFrame) {
  Duel duel(400.0f);
  Dranet& f = duel.p1;
  f.x = 640.0f;
  duel.p2.x = 1000.0f;
  f.SetAction(201);
  std::vector<float> steps;
  bool landedOnSix = false;
  for (int frame = 0; frame < 200 && f.action == 201; ++frame) {
    const float before = f.x;
    const bool airborne = f.y > 0.0f;
    duel.Frame();
    steps.push_back(f.x - before);
    if (airborne && f.y == 0.0f) landedOnSix = f.frameIndex == 6;
  }
  EXPECT_EQ(f.action, 0);
  EXPECT_TRUE(landedOnSix);
  // The first moves: the step, standing, the hop.
  std::vector<float> moves;
  for (float step : steps)
    if (step != 0.0f) moves.push_back(step);
  ASSERT_GE(moves.size(), 3u);
  EXPECT_EQ(moves[0], -50.0f);
  EXPECT_EQ(moves[1], -30.0f);
  EXPECT_EQ(moves[2], -10.0f);
  for (size_t i = 2; i < moves.size(); ++i) EXPECT_EQ(moves[i], -10.0f) << i;
  // Between the step and the hop she stood.
  size_t step = 0;
  while (steps[step] == 0.0f) ++step;
  EXPECT_EQ(steps[step + 1], 0.0f);
}

// The air back dash hangs until it enters frame 3, then kicks off backward.
TEST(FighterDranetMovement, AirBackDashKicksOffEnteringFrameThree) {
  Duel duel;
  Dranet& f = duel.p1;
  StartFalling(f, 200.0f);
  f.SetAction(203);
  while (f.frameIndex < 3) {
    duel.Frame();
    if (f.frameIndex < 3) {
      EXPECT_EQ(f.speedX, 0.0f);
    }
  }
  EXPECT_EQ(f.speedX, -11.0f);
  EXPECT_EQ(f.speedY, 5.0f);
  EXPECT_EQ(f.gravity, 0.6f);
}

// A landing ends going into the crouch while the stick is held up or down,
// else standing.
TEST(FighterDranetMovement, LandingEndsByTheStick) {
  const testsupport::LandingEnd cases[] = {{0, 0}, {1, 1}, {-1, 1}};
  testsupport::ExpectLandingEnds<Duel>(cases);
}

// The bounce after a hard landing comes down on any of frames 3 to 5 and
// lies on 6; 96 lands touching the floor, 97 only below it.
TEST(FighterDranetMovement, BounceLandsOnFrameSix) {
  const testsupport::BounceFall cases[] = {{96, 3, 4.0f, -2.0f, true},  {97, 3, 4.0f, -2.0f, false}, {96, 4, 1.0f, 0.0f, true},
                        {97, 5, 1.0f, -0.5f, true},  {97, 2, 1.0f, -5.0f, false}};
  testsupport::ExpectBounceFalls<Duel>(cases, 6);
}

// The rolls launch entering frame 4 (forward) and 6 (back) at 12.5 and
// land on 12 and 9; lying down no longer changes the roll the bounce chose.
TEST(FighterDranetMovement, RollsAndLying) {
  struct Case {
    int16_t action;
    int16_t launch;
    float speedX;
    int16_t land;
  };
  for (const Case& c : {Case{93, 4, 12.5f, 12}, Case{94, 6, -12.5f, 9}}) {
    SCOPED_TRACE(c.action);
    Duel duel(600.0f);
    Dranet& f = duel.p1;
    f.SetAction(c.action);
    while (f.frameIndex < c.launch) duel.Frame();
    EXPECT_EQ(f.speedX, c.speedX);
    EXPECT_EQ(f.speedY, 8.0f);
    EXPECT_EQ(f.gravity, 0.7f);
    int16_t landed = -1;
    for (int frame = 0; frame < 200 && f.action == c.action && landed < 0; ++frame) {
      const bool airborne = f.y > 0.0f;
      duel.Frame();
      if (airborne && f.y == 0.0f) landed = f.frameIndex;
    }
    EXPECT_EQ(landed, c.land);
  }
  Duel duel;
  Dranet& f = duel.p1;
  f.SetAction(98);
  f.work1 = 1;
  f.buttonA = 1;
  f.stickX = -1;  // back with a button: ignored while lying
  for (int i = 0; i < 200 && f.action == 98; ++i) f.UpdateAction();
  EXPECT_EQ(f.action, 93);
}

// The airborne reactions show their apex a frame early: 70 entering 4 from
// 3, the others entering 2 from 1; at their end they fall on from 5.
TEST(FighterDranetMovement, LaunchApexes) {
  for (const auto& [action, apex] : {std::pair<int16_t, int16_t>{70, 3}, {71, 1}, {72, 1}, {74, 1}, {145, 1}}) {
    SCOPED_TRACE(action);
    Duel duel;
    Dranet& f = duel.p1;
    f.SetAction(action);
    f.SetFrame(apex);
    f.tick = 1;
    f.y = 100.0f;
    f.speedY = 1.0f;
    f.gravity = 0.8f;
    f.UpdateAction();
    EXPECT_EQ(f.frameIndex, apex + 1);
  }
}

}  // namespace
