/*
 * Checks the option ring of cards 705 and 706. A controller object, 834 for four options and 835
 * for six, puts out one option per frame as actions 828 to 833, which then orbit it. The
 * controller and the options share their state through player 1's fields. optionMode picks what
 * the ring does: 1 orbit, 2 carried forward, 3 firing, 6 homing, 99 closing, 0 none. optionAngle
 * and optionCentreX/Y place the orbit, while optionsAlive, optionLaunchIndex, optionShots and
 * cardTimer count what is left; her pose drives the mode changes, so each test sets counts and
 * pose by hand, runs updates and reads those fields back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"
#include "PelkaObjects.h"

namespace {

// Adds two helpers to the PelkaObjects fixture: one puts out a ring, the other lists the live
// options.
struct ProjectilePelkaOptionsTest : pelkatest::PelkaObjects {
  // Card 705 or 706 at its spawn frame: the counts it sets, then the
  // controller, run until every option orbits.
  Projectile* PutOutRing(bool six) {
    // Sets the counts that the card's spawn frame would set: both option counts equal to the ring
    // size, 420 shots and 500 card time.
    const int16_t count = six ? 6 : 4;
    p1.optionsAlive = count;
    p1.optionLaunchIndex = count;
    p1.optionShots = 420;
    p1.cardTimer = 500;
    Pose(six ? 706 : 705);
    Projectile* centre = Spawn(six ? 835 : 834, 480.0f, 0.0f);
    // One option per update, then four more: a four-ring takes 8 updates and a six-ring takes 10.
    Run(count + 4);
    return centre;
  }
  std::vector<const Projectile*> Options() const {
    std::vector<const Projectile*> all;
    // Walks the option actions in order, so index k holds option k while each action has one live
    // option.
    for (int16_t a = 828; a <= 833; ++a)
      for (const Projectile* p : Live(a)) all.push_back(p);
    return all;
  }
};

TEST_F(ProjectilePelkaOptionsTest, ControllerSpawnsOneOptionAFrameOnItsOffsetThenHoldsTheOrbit) {
  for (bool six : {false, true}) {
    SCOPED_TRACE(six);
    p1.projectiles->Clear();
    // From angle 0 the ring gains 3 per update: 24 after the 8 updates of a four-ring, 30 after
    // the 10 updates of a six-ring.
    p1.optionAngle = 0;
    Projectile* centre = PutOutRing(six);
    const std::vector<const Projectile*> options = Options();
    ASSERT_EQ(options.size(), six ? 6u : 4u);
    for (size_t k = 0; k < options.size(); ++k) {
      EXPECT_EQ(options[k]->action, 828 + static_cast<int16_t>(k));
      // Option k sits k quarter turns or k sixth turns around: option 2 is at 180 in a four-ring
      // and at 120 in a six-ring.
      EXPECT_FLOAT_EQ(options[k]->SpawnF(0), static_cast<float>(k * (six ? 60 : 90)));
    }
    EXPECT_EQ(centre->frameIndex, six ? 6 : 4);
    EXPECT_EQ(p1.optionMode, 1);
    EXPECT_FLOAT_EQ(centre->y, 100.0f);
    EXPECT_EQ(p1.optionCentreX, 480);
    EXPECT_EQ(p1.optionCentreY, 100);
    EXPECT_EQ(p1.optionAngle, 3 * (six ? 10 : 8));
    // Moving her to 500 moves the orbit's centre with her within 5 updates, while the controller
    // keeps its frame.
    p1.x = 500.0f;
    Run(5);
    EXPECT_EQ(centre->frameIndex, six ? 6 : 4);
    EXPECT_EQ(p1.optionCentreX, 500);
    p1.x = 480.0f;
  }
}

TEST_F(ProjectilePelkaOptionsTest, RingRadiusGrowsToItsCapWiderInTheLastRoundAndWhileHoming) {
  struct Case {
    int8_t roundsLeft;
    int16_t mode;
    int16_t radius;
  };
  // Rows of rounds left, mode and the radius reached: 120 normally, 140 in the last round, 180
  // when homing with rounds to spare but 140 when homing in the last round; mode 2 grows like mode
  // 1.
  const Case cases[] = {{2, 1, 120}, {1, 1, 140}, {2, 6, 180}, {1, 6, 140}, {2, 2, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.roundsLeft) << " " << c.mode);
    p1.projectiles->Clear();
    p1.roundsLeft = c.roundsLeft;
    p1.optionMode = c.mode;
    p1.optionCentreX = 600;
    p1.optionCentreY = 200;
    p1.optionAngle = 180;  // option 0 stands straight ahead of the centre
    Projectile* option = Spawn(828, 600.0f, 200.0f, 0.0f);
    // After two updates the radius has grown to 5; 44 more bring it to its cap.
    Run(2);
    EXPECT_EQ(option->work[1], 5);
    Run(44);
    EXPECT_EQ(option->work[1], c.radius);
    // With the orbit angle at 180 the option lies one radius ahead of the centre on x, and it
    // writes the same spot into optionX[0] and optionY[0].
    EXPECT_FLOAT_EQ(option->x, 600.0f + static_cast<float>(c.radius));
    EXPECT_FLOAT_EQ(option->y, 200.0f);
    EXPECT_EQ(p1.optionX[0], 600 + c.radius);
    EXPECT_EQ(p1.optionY[0], 200);
  }
  p1.roundsLeft = 2;
  p1.optionMode = 0;
}

TEST_F(ProjectilePelkaOptionsTest, FiringOptionKeepsFiringThroughGrazesAndProjectileClashesAndClosesOnAnythingElse) {
  struct Case {
    int32_t result;
    bool closes;
  };
  // Landed, guarded, clash and armoured outcomes close the option at frame 7; a lost or even clash
  // and a graze leave it firing on frame 2.
  const Case cases[] = {{HIT_LANDED, true},     {HIT_GUARDED, true},    {HIT_CLASH, true},  {HIT_ARMOURED, true},
                        {HIT_CLASH_LOST, false}, {HIT_CLASH_EVEN, false}, {HIT_GRAZED, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    p1.projectiles->Clear();
    p1.optionMode = 3;
    Projectile* option = Spawn(828, 600.0f, 200.0f, 0.0f);
    // In mode 3, three updates bring it to its firing frame, which has put out a shot 836.
    Run(3);
    ASSERT_EQ(option->frameIndex, 2);
    EXPECT_FALSE(Live(836).empty());
    option->hitResult = c.result;
    // Spent, so staying on frame 2 must rearm it to one hit and clear the result.
    option->hitsLeft = 0;
    Run();
    if (c.closes) {
      EXPECT_EQ(option->frameIndex, 7);
    } else {
      EXPECT_EQ(option->frameIndex, 2);
      EXPECT_EQ(option->hitsLeft, 1);
      EXPECT_EQ(option->hitResult, HIT_NONE);
    }
  }
  p1.optionMode = 0;
}

TEST_F(ProjectilePelkaOptionsTest, CardTimeRunningOutClosesTheRingAndEveryOptionAndTheCountsEndAtZero) {
  Projectile* centre = PutOutRing(false);
  // Card time at 0 sets the mode to 99, and in the same update the controller and every option
  // pass from frame 7 to frame 8 at alpha 230.
  p1.cardTimer = 0;
  Run();
  EXPECT_EQ(p1.optionMode, 99);
  EXPECT_EQ(centre->frameIndex, 8);  // closing from frame 7
  for (const Projectile* option : Options()) {
    EXPECT_EQ(option->frameIndex, 8);
    EXPECT_EQ(option->renderBlock.alpha, 230);
  }
  // Forty updates later all of them are gone and the mode is back to 0.
  Run(40);
  EXPECT_FALSE(Alive(centre));
  EXPECT_TRUE(Options().empty());
  EXPECT_EQ(p1.optionMode, 0);
  // The controller ends with its options: the count does not go below 0.
  EXPECT_EQ(p1.optionsAlive, 0);
  EXPECT_EQ(p1.optionLaunchIndex, 0);
}

TEST_F(ProjectilePelkaOptionsTest, RingWithoutOptionsOrShotsLeftIsDismissed) {
  Projectile* centre = PutOutRing(false);
  // With no options alive the ring is dismissed at once.
  p1.optionsAlive = 0;
  Run();
  EXPECT_EQ(p1.optionMode, 99);
  EXPECT_GE(centre->frameIndex, 7);

  p1.projectiles->Clear();
  centre = PutOutRing(false);
  // Two shots left, with her at frame 5 of the firing pose 708: the first update fires and leaves
  // 1, and the next dismisses the ring.
  p1.optionShots = 2;
  Pose(708, 5);
  Run();
  EXPECT_EQ(p1.optionMode, 3);
  EXPECT_EQ(p1.optionShots, 1);
  Run();
  EXPECT_EQ(p1.optionMode, 99);
}

TEST_F(ProjectilePelkaOptionsTest, CarriedRingMovesForwardSlowerAfterContactAndItsOptionsShedSparks) {
  Projectile* centre = PutOutRing(false);
  // Frame 5 of pose 707 carries the ring: mode 2 and 15 hits, with the centre moving 10 per update
  // along x while the orbit angle also gains 10.
  Pose(707, 5);
  Run();
  EXPECT_EQ(p1.optionMode, 2);
  EXPECT_EQ(centre->hitsLeft, 15);
  EXPECT_FLOAT_EQ(centre->x, 490.0f);
  EXPECT_EQ(centre->frameIndex, 5);
  const int16_t angle = p1.optionAngle;
  Run();
  EXPECT_FLOAT_EQ(centre->x, 500.0f);
  EXPECT_EQ(p1.optionAngle, angle + 10);
  // Each option leaves a 836 on layer 0, and only those.
  EXPECT_FALSE(LayerActions(0).empty());
  for (int16_t a : LayerActions(0)) EXPECT_EQ(a, 836);
  // A landed contact slows the next step to 5 (500 to 505) and is cleared; a graze does not slow
  // it, so 505 goes to 515.
  centre->hitResult = HIT_LANDED;
  Run();
  EXPECT_FLOAT_EQ(centre->x, 505.0f);
  EXPECT_EQ(centre->hitResult, HIT_NONE);  // cleared as the frame repeats
  centre->hitResult = HIT_GRAZED;
  Run();
  EXPECT_FLOAT_EQ(centre->x, 515.0f);
}

TEST_F(ProjectilePelkaOptionsTest, HomingRingSlowsToAStopTurnsOnceTowardTheOpponentThenSpeedsUp) {
  // Frame 5 of pose 714 sends a six-ring homing: mode 6, 20 hits, frame 7 and a countdown of 79 in
  // work[1].
  Projectile* centre = PutOutRing(true);
  Pose(714, 5);
  Run();
  EXPECT_EQ(p1.optionMode, 6);
  EXPECT_EQ(centre->hitsLeft, 20);
  EXPECT_EQ(centre->frameIndex, 7);
  EXPECT_EQ(centre->work[1], 79);
  Pose(0);
  // 79 updates count work[1] down to 0 with no turn yet, so work[3] is still 0.
  Run(79);
  EXPECT_EQ(centre->work[1], 0);
  EXPECT_EQ(centre->work[3], 0);
  // Lifting the opponent to 300 takes the heading toward her off the flat; it is read with
  // AimAtOpponent before the turning update.
  p2.y = 300.0f;
  const int16_t toward = centre->AimAtOpponent();
  Run();
  // One update turns the centre once: it stores the heading in work[2], sets work[3] and starts
  // work[1] as a rising count, which reaches 11 after ten more updates.
  EXPECT_EQ(centre->work[3], 1);
  EXPECT_EQ(centre->work[2], toward);
  EXPECT_EQ(centre->work[1], 1);
  Run(10);
  EXPECT_EQ(centre->work[1], 11);
  // By then the options are back on frame 1 and a 843 is out.
  for (const Projectile* option : Options()) EXPECT_EQ(option->frameIndex, 1);
  EXPECT_FALSE(Live(843).empty());
  p2.y = 0.0f;
}

TEST_F(ProjectilePelkaOptionsTest, BlastRepeatsItsBurstSixteenTimesOrSixOnceItMetAnything) {
  // The plain table, with 854 cut to 3 frames of one tick so that its repeats come quickly.
  std::vector<PatternFileAction> actions = pelkatest::ObjectActions();
  for (PatternFileAction& a : actions)
    if (a.number == 854) a = testsupport::TestAction(854, 3, 1);
  pelkatest::UseActions(p1, actions);
  for (bool met : {false, true}) {
    SCOPED_TRACE(met);
    p1.projectiles->Clear();
    Projectile* blast = Spawn(854, 600.0f, 100.0f);
    Run();
    EXPECT_EQ(blast->hitsLeft, 1);
    // A guarded hit marks the blast as having met something.
    if (met) blast->hitResult = HIT_GUARDED;
    // Reseeding replays the burst's four draws in order: the small object's y and then x up to
    // 160, the large object's y and then x up to 220, each centred by taking off half.
    SeedRand(99);
    const int32_t dy1 = Fighter::RandomSynced(0, 160);
    const int32_t dx1 = Fighter::RandomSynced(0, 160);
    const int32_t dy2 = Fighter::RandomSynced(0, 220);
    const int32_t dx2 = Fighter::RandomSynced(0, 220);
    SeedRand(99);
    Run();
    const std::vector<const Projectile*> small = Live(852);
    const std::vector<const Projectile*> large = Live(853);
    ASSERT_EQ(small.size(), 1u);
    ASSERT_EQ(large.size(), 1u);
    EXPECT_FLOAT_EQ(small[0]->x, 600.0f + static_cast<float>(dx1 - 80));
    EXPECT_FLOAT_EQ(small[0]->y, 100.0f + static_cast<float>(dy1 - 80));
    EXPECT_FLOAT_EQ(large[0]->x, 600.0f + static_cast<float>(dx2 - 110));
    EXPECT_FLOAT_EQ(large[0]->y, 100.0f + static_cast<float>(dy2 - 110));
    int16_t bursts = 0;
    for (int i = 0; i < 100 && Alive(blast); ++i) {
      // The last work[0] seen before the blast goes is its burst count.
      bursts = blast->work[0];
      Run();
    }
    EXPECT_FALSE(Alive(blast));
    EXPECT_EQ(bursts, met ? 6 : 16);
  }
}

}  // namespace
