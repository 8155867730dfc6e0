#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "QuillaObjects.h"
#include "battle/replay/ReplayRecorder.h"

namespace {

using namespace quillatest;

// The homing shots turn a degree a frame toward the opponent, not within 10
// degrees of the aim, and never beyond 90 from straight ahead.
TEST_F(QuillaObjects, HomingShotsSteerWithinTheirLimits) {
  struct Case {
    const char* name;
    float startAngle;
    float opponentX, opponentY;
    std::vector<int16_t> headings;  // after each update
  };
  const Case cases[] = {
      {"straight at it", 0.0f, 800.0f, 0.0f, {0, 0, 0, 0}},
      {"within the dead zone", 0.0f, 800.0f, 40.0f, {0, 0, 0, 0}},
      {"high above and behind", 86.0f, -500.0f, 2000.0f, {87, 88, 89, 90, 90, 90}},
      {"far below and behind", -86.0f, -500.0f, -3000.0f, {-87, -88, -89, -90, -90}},
      {"turning up toward it", 0.0f, 600.0f, 300.0f, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p2.x = c.opponentX;
    p2.y = c.opponentY;
    const Projectile* shot = SpawnObject(827, 480.0f, 100.0f, c.startAngle, 0.0f);
    for (int16_t heading : c.headings) {
      Run();
      ASSERT_TRUE(Alive(shot));
      EXPECT_EQ(shot->work[2], heading);
    }
    p1.projectiles->Clear();
  }
}

// Two degrees the short way round, first down then up, through the wrap at
// 180.
TEST(ProjectileQuillaSteering, TurningMissilesTurnTheShortWay) {
  struct Case {
    int16_t heading, aim, expected;
  };
  const Case cases[] = {{10, 0, 8},      {-10, 0, -8},      {0, 0, 2},      {1, 0, 1},
                        {170, -170, 172}, {180, -170, -176}, {-170, 170, -172}, {-180, 170, 178},
                        {90, -100, 92},   {-90, 100, -92}};
  for (const Case& c : cases) {
    EXPECT_EQ(ProjectileQuilla::SteerShortWay(c.heading, c.aim), c.expected) << c.heading << " to " << c.aim;
  }
}

// The objects that grow in first arm on the update they are found whole:
// not before, with their number of hits.
TEST_F(QuillaObjects, FadeInArming) {
  struct Case {
    int16_t action;
    int16_t hits;
  };
  for (const Case& c : {Case{819, 10}, Case{820, 10}, Case{822, 10}, Case{852, 5}, Case{855, 1}, Case{907, 1}}) {
    SCOPED_TRACE(c.action);
    Pose(393);
    p1.cardTimer = 100;
    const Projectile* object = SpawnObject(c.action, 480.0f, 100.0f, 0.0f, 0.0f);
    for (int update = 1; update <= 9; ++update) {
      Run();
      ASSERT_TRUE(Alive(object));
      EXPECT_EQ(object->hitsLeft, 0) << update;
      EXPECT_LT(object->renderBlock.alpha, 255) << update;
    }
    Run();
    EXPECT_EQ(object->hitsLeft, c.hits);
    EXPECT_EQ(object->renderBlock.alpha, 255);
    EXPECT_EQ(object->renderBlock.scaleX, 1.0f);
    p1.projectiles->Clear();
  }
}

// A drifter that grazes or loses a clash spends a hit and flies on armed;
// the tenth sends it to its vanishing frames. A real hit leaves it drifting
// harmless.
TEST_F(QuillaObjects, DriftersSpendAHitOnAGrazeOrALostClash) {
  for (int32_t outcome : {HIT_GRAZED, HIT_CLASH_LOST}) {
    SCOPED_TRACE(outcome);
    Projectile* drifter = SpawnObject(820, 480.0f, 100.0f, 0.0f, 0.0f);
    Run(10);
    ASSERT_EQ(drifter->hitsLeft, 10);
    for (int touch = 1; touch <= 10; ++touch) {
      // As hit resolution leaves it.
      drifter->hitResult = outcome;
      drifter->hitsLeft = static_cast<int16_t>(drifter->hitsLeft - 1);
      Run();
      if (touch < 10) {
        EXPECT_EQ(drifter->hitResult, HIT_NONE) << touch;
        EXPECT_LT(drifter->frameIndex, 23) << touch;
      }
    }
    EXPECT_EQ(drifter->frameIndex, 23);
    p1.projectiles->Clear();
  }
  Projectile* drifter = SpawnObject(819, 480.0f, 100.0f, 0.0f, 0.0f);
  Run(10);
  drifter->hitResult = HIT_LANDED;
  drifter->hitsLeft = 9;
  Run(3);
  EXPECT_EQ(drifter->hitResult, HIT_LANDED);
  EXPECT_LT(drifter->frameIndex, 23);
  EXPECT_EQ(drifter->work[0], 4);
}

// A homing shot bursts where it meets anything but a graze; a clash lost
// with hits left lets it fly on.
TEST_F(QuillaObjects, HomingShotsBurstOnContact) {
  struct Case {
    int32_t outcome;
    int16_t hitsLeft;
    bool bursts;
  };
  const Case cases[] = {{HIT_LANDED, 2, true},      {HIT_GUARDED, 2, true}, {HIT_CLASH_LOST, 2, false},
                        {HIT_CLASH_LOST, 0, true}, {HIT_GRAZED, 2, false}, {HIT_CLASH, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outcome << " with " << c.hitsLeft);
    Projectile* shot = SpawnObject(829, 480.0f, 100.0f, 0.0f, 0.0f);
    Run(2);
    ASSERT_EQ(shot->frameIndex, 1);
    shot->hitResult = c.outcome;
    shot->hitsLeft = c.hitsLeft;
    Run();
    EXPECT_EQ(shot->frameIndex == 2, c.bursts);
    if (c.bursts) {
      EXPECT_EQ(shot->renderBlock.scaleX, 2.5f);
      EXPECT_EQ(shot->speedX, 0.0f);
    }
    if (c.outcome == HIT_CLASH_LOST && !c.bursts) {
      EXPECT_EQ(shot->hitResult, HIT_NONE);
    }
    p1.projectiles->Clear();
  }
}

// The straight shots burst only where they meet something in frame 1, their
// flight: a contact while frame 0 still holds (two ticks here) waits for
// frame 1, where it bursts at once, stopped at scale 4.
TEST_F(QuillaObjects, StraightShotsBurstOnlyInFlight) {
  std::vector<PatternFileAction> actions = testsupport::ObjectTestActions({});
  for (PatternFileAction& a : actions)
    if (a.number == 803 || a.number == 804 || a.number == 912) a.frames[0].head.duration = 2;
  testsupport::UseObjectActions(p1, actions);
  p1.cardTimer = 100;
  for (int16_t action : {803, 804, 912}) {
    SCOPED_TRACE(action);
    Projectile* shot = SpawnObject(action, 480.0f, 200.0f, 0.0f, 0.0f);
    Run();
    ASSERT_EQ(shot->frameIndex, 0);
    shot->hitResult = HIT_LANDED;
    Run();
    EXPECT_EQ(shot->frameIndex, 1);
    EXPECT_NE(shot->speedX, 0.0f);
    Run();
    EXPECT_EQ(shot->frameIndex, 2);
    EXPECT_EQ(shot->renderBlock.scaleX, 4.0f);
    EXPECT_EQ(shot->speedX, 0.0f);
    p1.projectiles->Clear();
  }
}

// The circlers of card 705 each answer their own moves of hers, at their
// frames, with a ring of eight launchers (the record's angle k * 45) and
// fade; every pass through their frames 0 and 1 costs her 25 of card gauge.
TEST_F(QuillaObjects, CirclersAnswerTheirMovesAndCostGauge) {
  struct Trigger {
    int16_t circler, launcher, action, frame;
  };
  const Trigger triggers[] = {
      {844, 864, 400, 4}, {844, 864, 600, 7}, {844, 864, 601, 7}, {844, 864, 602, 3}, {845, 865, 401, 4},
      {845, 865, 604, 6}, {846, 866, 405, 4}, {846, 866, 500, 14}, {846, 866, 501, 14}, {847, 867, 404, 4},
      {847, 867, 611, 5}, {847, 867, 612, 5}, {848, 868, 402, 4}, {848, 868, 608, 4}, {848, 868, 609, 4},
      {848, 868, 610, 4},
  };
  for (const Trigger& t : triggers) {
    SCOPED_TRACE(testing::Message() << t.circler << " on " << t.action << " at " << t.frame);
    p1.cardTimer = 500;
    const Projectile* circler = SpawnObject(t.circler, 480.0f, 0.0f, 2.0f, 0.0f);
    Run();
    // One frame early or another circler's move: nothing.
    Pose(t.action, static_cast<int16_t>(t.frame - 1));
    Run();
    Pose(t.circler == 844 ? 401 : 400, 4);
    Run();
    EXPECT_EQ(static_cast<int>(Live(t.launcher).size()), 0);
    Pose(t.action, t.frame);
    if (circler->frameIndex != 0) Run();
    Run();
    EXPECT_EQ(Live(t.launcher).size(), 8u);
    EXPECT_GE(circler->frameIndex, 2);
    std::vector<float> angles;
    for (const Projectile* launcher : Live(t.launcher)) angles.push_back(launcher->spawnRecord.F(0));
    EXPECT_EQ(angles, (std::vector<float>{0, 45, 90, 135, 180, 225, 270, 315}));
    p1.projectiles->Clear();
    Pose(0);
  }
  // Ten updates of 1-tick frames: five passes.
  p1.cardTimer = 500;
  p1.skillGauge = 300.0f;
  SpawnObject(845, 480.0f, 0.0f, 0.0f, 0.0f);
  Run(10);
  EXPECT_EQ(p1.skillGauge, 175.0f);
  EXPECT_FALSE(Live(845).empty());
}

// The ground trap strikes in its first pass and five times more, armed with
// five hits once: one that lands every strike ends as its fifth pass ends.
TEST_F(QuillaObjects, GroundTrapStrikesSixTimesAtMost) {
  for (bool landing : {false, true}) {
    SCOPED_TRACE(landing);
    Projectile* trap = SpawnObject(824, 800.0f, 0.0f, 0.0f, 0.0f);
    int strikes = 0;
    for (int i = 0; i < 600 && Alive(trap); ++i) {
      Run();
      if (!Alive(trap) || trap->frameIndex != 2 || trap->tick != 0) continue;
      ++strikes;
      EXPECT_EQ(trap->hitResult, HIT_NONE);
      if (landing) {
        // As hit resolution leaves it.
        trap->hitResult = HIT_LANDED;
        trap->hitsLeft = static_cast<int16_t>(trap->hitsLeft - 1);
      }
    }
    EXPECT_FALSE(Alive(trap));
    EXPECT_EQ(strikes, landing ? 5 : 6);
    p1.projectiles->Clear();
  }
}

// The dropper drops five objects, one each time round its frame 1, each
// for 20 of her spirit and 100 ahead of it less a draw; each object shoots
// up at 26.5 and, from its frame 1, slows by 1 a frame.
TEST_F(QuillaObjects, DropperDropsFiveThatShootUp) {
  g_replayState = REPLAY_PLAYBACK;
  g_replayRecorder.randoms.clear();
  for (int i = 0; i < 64; ++i) g_replayRecorder.PushRandom(0);
  Projectile* dropper = SpawnObject(861, 600.0f, 0.0f, 0.0f, 0.0f);
  std::vector<int> costs;
  for (int i = 0; i < 400 && Alive(dropper); ++i) {
    const int16_t spirit = p1.spirit;
    const size_t objects = Live(816).size();
    Run();
    if (p1.spirit != spirit) costs.push_back(spirit - p1.spirit);
    if (Live(816).size() > objects) EXPECT_EQ(Live(816).back()->x, 700.0f);
  }
  EXPECT_EQ(costs, (std::vector<int>{20, 20, 20, 20, 20}));
  p1.projectiles->Clear();

  Projectile* object = SpawnObject(816, 600.0f, 0.0f, 0.0f, 0.0f);
  Run();
  EXPECT_EQ(object->y, 26.5f);
  Run();
  EXPECT_EQ(object->y, 53.0f);
  EXPECT_EQ(object->speedY, 25.5f);
}

// The edge spawner sends a weaver every third pass of its animation on the
// easiest difficulty, every second on the next and every pass above,
// first from the left edge, then from the right.
TEST_F(QuillaObjects, EdgeSpawnerPaceByDifficulty) {
  struct Case {
    uint8_t difficulty;
    std::vector<int> weaversAfterPass;  // passes 1 to 6
  };
  const Case cases[] = {{0, {0, 0, 1, 1, 1, 2}}, {1, {0, 1, 1, 2, 2, 3}}, {2, {1, 2, 3, 4, 5, 6}},
                        {3, {1, 2, 3, 4, 5, 6}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.difficulty});
    g_difficulty = c.difficulty;
    p1.cardTimer = 1000;
    Projectile* spawner = SpawnObject(915, -200.0f, -200.0f, 0.0f, 0.0f);
    std::vector<int> weavers;
    std::vector<int8_t> sides;
    for (int i = 0; i < 600 && weavers.size() < c.weaversAfterPass.size(); ++i) {
      const int16_t frame = spawner->frameIndex;
      const size_t before = Live(913).size();
      Run();
      if (Live(913).size() > before) sides.push_back(Live(913).back()->facing);
      if (i > 0 && spawner->frameIndex == 1 && frame != 1) weavers.push_back(static_cast<int>(Live(913).size()));
    }
    EXPECT_EQ(weavers, c.weaversAfterPass);
    ASSERT_GE(sides.size(), 2u);
    EXPECT_EQ(sides[0], 1);
    EXPECT_EQ(sides[1], -1);
    p1.projectiles->Clear();
  }
}

// The story computer's card objects all end on the first update after its
// card is over, but the streak, which ends with its animation.
TEST_F(QuillaObjects, StoryObjectsEndWithTheCard) {
  p1.cardTimer = 100;
  // Each object with its action, which an ended object can no longer tell.
  std::vector<std::pair<const Projectile*, int16_t>> objects;
  for (int16_t action : {900, 901, 907, 910, 911, 912, 913, 914, 915, 908})
    objects.emplace_back(SpawnObject(action, 480.0f, 200.0f, 3.0f, 0.0f), action);
  Run();
  for (const auto& [object, action] : objects) EXPECT_TRUE(Alive(object)) << action;
  p1.cardTimer = 0;
  Run();
  for (const auto& [object, action] : objects) EXPECT_EQ(Alive(object), action == 908) << action;
}

// The growing column hits once in every frame it shows, and the launchers
// become their missiles, straight ahead, once their spin has played.
TEST_F(QuillaObjects, ColumnRearmsEachFrameAndLaunchersBecomeMissiles) {
  Pose(703, 2);
  Projectile* column = SpawnObject(849, 480.0f, 240.0f, 0.0f, 0.0f);
  Run();
  column->hitResult = HIT_LANDED;
  Run();
  EXPECT_EQ(column->hitResult, HIT_NONE);
  EXPECT_EQ(column->hitsLeft, 99);

  SpawnObject(866, 480.0f, 240.0f, 135.0f, 0.0f);
  Run(40);
  ASSERT_EQ(Live(871).size(), 1u);
  EXPECT_EQ(p1.SpawnF(0), 135.0f);
  Run();
  EXPECT_EQ(Live(871)[0]->work[2], 0);
}

}  // namespace
