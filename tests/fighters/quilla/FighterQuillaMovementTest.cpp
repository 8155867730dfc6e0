#include <gtest/gtest.h>

#include "QuillaDuel.h"
#include "support/MovementChecks.h"
#include "support/ReactionChecks.h"

namespace {

using namespace quillatest;

TEST(FighterQuillaMovement, HeldUpdatesChangeNothing) {
  testsupport::ExpectHeldUpdatesChangeNothing<Duel>(&Quilla::actionCounter);
}

TEST(FighterQuillaMovement, JumpsBecomeHighJumps) {
  const testsupport::JumpForm cases[] = {
      {6, CMD_HIGH_JUMP_UP, 0, 204}, {7, CMD_HIGH_JUMP_FORWARD, 0, 205}, {8, CMD_HIGH_JUMP_BACK, 0, 206},
      {6, 0, 1, 204},                {7, 0, 1, 205},                     {8, 0, 1, 206},
      {7, CMD_HIGH_JUMP_UP, 0, 7},   {6, 0, 0, 6},
  };
  testsupport::ExpectJumpForms<Duel>(cases);
}

// Every jump leaves as it steps out of frame 1; the high ones trail and
// graze while they rise.
TEST(FighterQuillaMovement, JumpFlights) {
  const testsupport::JumpFlight cases[] = {
      {6, 2, 0.0f, 13.0f, 0.4f, false, false},  {7, 2, 3.0f, 13.0f, 0.4f, false, false},
      {8, 2, -4.0f, 13.0f, 0.4f, false, false}, {204, 2, 0.0f, 19.0f, 0.6f, true, true},
      {205, 2, 8.5f, 15.0f, 0.6f, true, true},  {206, 2, -8.5f, 15.0f, 0.6f, true, true}};
  testsupport::ExpectJumpFlights<Duel>(cases);
}

// Rising slower than 4 in frame 4, the jumps up and forward show frame 5 at
// once; the back jump waits for its animation.
TEST(FighterQuillaMovement, JumpApex) {
  const testsupport::JumpApex cases[] = {{6, 5}, {7, 5}, {8, 4}};
  testsupport::ExpectJumpApexes<Duel>(cases, 0.4f);
}

// A landing ends crouching down while the stick is held up or down.
TEST(FighterQuillaMovement, LandingEndsByTheStick) {
  const testsupport::LandingEnd cases[] = {{0, 0}, {1, 1}, {-1, 1}};
  testsupport::ExpectLandingEnds<Duel>(cases);
}

TEST(FighterQuillaMovement, DashMomentumEndsAtRest) { testsupport::ExpectDashMomentumEndsAtRest<Duel>(); }

// The run kicks off at 8.5 as frame 2 begins and, held forward, goes round
// from frame 2 five times more, kicking off again each time; released after
// its first run it stops at once.
TEST(FighterQuillaMovement, ForwardDashKicksOnEveryRun) {
  struct Case {
    int forwardFrames;
    int kicks;
  };
  for (const Case& c : {Case{1, 1}, Case{400, 6}}) {
    SCOPED_TRACE(c.forwardFrames);
    Duel duel(900.0f);
    Quilla& f = duel.p1;
    f.SetAction(200);
    int kicks = 0;
    for (int frame = 0; f.action == 200 && frame < 400; ++frame) {
      // A slower speed shows the next kick.
      f.speedX = 1.0f;
      duel.Frame(frame < c.forwardFrames ? F : N);
      if (f.action == 200 && f.speedX == 8.5f) ++kicks;
    }
    EXPECT_EQ(kicks, c.kicks);
    EXPECT_EQ(f.action, 207);
  }
}

// The step back leaves as frame 1 begins, hangs on frame 8 and lands on 9.
TEST(FighterQuillaMovement, StepBack) {
  Duel duel;
  Quilla& f = duel.p1;
  f.SetAction(201);
  while (!(f.frameIndex == 1 && f.tick == 0)) duel.Frame();
  duel.Frame();
  EXPECT_EQ(f.speedX, -10.0f);
  EXPECT_EQ(f.gravity, 0.3f);
  int highest = 0;
  for (int frame = 0; f.action == 201 && f.y > 0.0f && frame < 200; ++frame) {
    duel.Frame();
    if (f.y > 0.0f && f.frameIndex > highest) highest = f.frameIndex;
  }
  EXPECT_EQ(highest, 8);
  EXPECT_EQ(f.frameIndex, 9);
  EXPECT_EQ(f.speedX, 0.0f);
  duel.PlayWhile(201);
  EXPECT_EQ(f.action, 0);
}

// Down after a round: she rises while she has rounds left; the story
// computer rises into the declaration of a card round.
TEST(FighterQuillaReactions, DownAfterTheRound) {
  const testsupport::DownAfterTheRound cases[] = {
      {MODE_VS_CPU, 0, 1, 0, 0, 95}, {MODE_VS_CPU, 0, 0, 0, 0, 99}, {MODE_STORY, 1, 1, 0, 0, 95},
      {MODE_STORY, 1, 1, 1, 0, 796}, {MODE_STORY, 1, 1, 2, 1, 796}, {MODE_STORY, 0, 1, 2, 1, 95},
  };
  testsupport::ExpectDownAfterTheRound<Duel>(cases);
}

// The rolls slide at 11 until frame 6, a sparkle somewhere behind her every
// frame on two draws, the height first.
TEST(FighterQuillaReactions, RollsSparkleAsTheyGo) {
  for (int16_t roll : {93, 94}) {
    SCOPED_TRACE(roll);
    Duel duel;
    Quilla& f = duel.p1;
    f.SetAction(roll);
    int updates = 0;
    for (; f.action == roll && updates < 200; ++updates) {
      duel.Frame();
      if (f.action == roll && f.frameIndex < 6) {
        EXPECT_EQ(f.speedX, roll == 93 ? 11.0f : -11.0f);
      }
    }
    EXPECT_EQ(f.Spawned(851), updates);
    EXPECT_EQ(duel.Draws(), 2 * updates);
    for (const Projectile* sparkle : f.SpawnedOf(851)) EXPECT_LE(sparkle->y, 0.0f);
  }
}

// The story declaration spawns the edge spawner as it ends, only for a card
// of move set 1, at the fixed stage point.
TEST(FighterQuillaReactions, StoryDeclarationSendsTheEdgeSpawner) {
  for (uint8_t set : {0, 1, 2}) {
    SCOPED_TRACE(int{set});
    Duel duel;
    Quilla& f = duel.p1;
    f.roundsLeft = 2;
    f.cardBehaviour[2] = set;
    f.SetAction(796);
    duel.PlayWhile(796);
    const std::vector<const Projectile*> spawners = f.SpawnedOf(915);
    ASSERT_EQ(spawners.size(), set == 1 ? 1u : 0u);
    if (set != 1) continue;
    EXPECT_EQ(spawners[0]->x, -200.0f);
    EXPECT_EQ(spawners[0]->y, -200.0f);
    EXPECT_EQ(spawners[0]->facing, 1);
  }
}

}  // namespace
