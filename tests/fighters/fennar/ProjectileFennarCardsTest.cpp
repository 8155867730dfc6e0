#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FennarObjects.h"
#include "engine/GameState.h"

namespace {

using namespace fennartest;

using FennarCardObjects = FennarObjects;

// The card objects go with the card time: at their first update with the
// owner's card over, all but the spin glow (912), the afterimage (919) and
// the row controller (917, after its set-up) are gone.
TEST_F(FennarCardObjects, CardTimeGate) {
  p1.cardTimer = 0;
  for (int16_t action : {900, 902, 903, 904, 905, 906, 907, 908, 909, 910, 911, 912, 913, 914, 915, 916, 917,
                         918, 919, 920, 921, 922, 923, 924, 925}) {
    SCOPED_TRACE(action);
    p1.projectiles->Clear();
    Projectile* p = Spawn(action);
    if (action == 917) {
      // Its set-up runs while the card lasts; read before the object goes.
      p1.cardTimer = 100;
      Run();
      EXPECT_EQ(p->work[1], 1) << "set up";
      p1.cardTimer = 0;
    }
    Run();
    const bool stays = action == 912 || action == 919;
    EXPECT_EQ(Alive(p), stays);
  }
}

// The dashing attackers wait 3 - D more passes of their frames 4 and 5
// before each aim; the aim line follows each aim.
TEST_F(FennarCardObjects, AttackersWaitLessOnHarderDifficulties) {
  for (uint8_t d = 0; d < 4; ++d) {
    SCOPED_TRACE(int{d});
    g_difficulty = d;
    p1.projectiles->Clear();
    Projectile* attacker = Spawn(900, 580.0f, 120.0f);
    int passes = 0;
    for (int i = 0; i < 400 && Live(903).empty(); ++i) {
      Run();
      if (attacker->frameIndex == 4 && attacker->tick == 0) ++passes;
    }
    EXPECT_EQ(passes, 4 - d);
    ASSERT_EQ(Live(903).size(), 1u);
  }
}

// The carrier lays 2D + 3 shots in a row as it turns, alternating 907 and
// 910 from the first, all aimed at the point over the opponent.
TEST_F(FennarCardObjects, CarrierRows) {
  for (uint8_t d = 0; d < 4; ++d) {
    SCOPED_TRACE(int{d});
    g_difficulty = d;
    p1.projectiles->Clear();
    Spawn(908, 640.0f, 200.0f);
    while (Live(907).empty()) Run();
    EXPECT_EQ(Live(907).size(), static_cast<size_t>(d + 2));
    EXPECT_EQ(Live(910).size(), static_cast<size_t>(d + 1));
    std::vector<float> aims;
    for (const Projectile* shot : Live(907)) aims.push_back(shot->spawnRecord.F(0));
    for (const Projectile* shot : Live(910)) aims.push_back(shot->spawnRecord.F(0));
    for (float aim : aims) EXPECT_EQ(aim, aims[0]);
  }
}

// The warning line turns into the beam as it ends: the lighter one on the
// easiest difficulty.
TEST_F(FennarCardObjects, EdgeWarningBecomesItsBeam) {
  for (uint8_t d = 0; d < 4; ++d) {
    SCOPED_TRACE(int{d});
    g_difficulty = d;
    p1.projectiles->Clear();
    Projectile* warning = Spawn(914, 0.0f, 200.0f);
    RunUntilGone(warning);
    EXPECT_EQ(Live(915).size(), d == 0 ? 1u : 0u);
    EXPECT_EQ(Live(916).size(), d == 0 ? 0u : 1u);
  }
}

// The row controller does nothing while its owner has 3500 life or more;
// below it, it sends lines across from alternate sides every 141 updates (2
// lines, from the left first) on the easier difficulties, every 121 or 91 (3
// lines, from the right first) on the harder ones, one always at the
// opponent's row.
TEST_F(FennarCardObjects, RowController) {
  struct Case {
    uint8_t difficulty;
    int period;
    size_t lines;
    float firstSide;
  };
  for (const Case& c : {Case{0, 141, 2, 0.0f}, Case{1, 141, 2, 0.0f}, Case{2, 121, 3, 1280.0f},
                        Case{3, 91, 3, 1280.0f}}) {
    SCOPED_TRACE(int{c.difficulty});
    g_difficulty = c.difficulty;
    p1.projectiles->Clear();
    p1.health = 3500;
    p2.y = 300.0f;
    Projectile* controller = Spawn(917, 480.0f, 0.0f);
    Run(300);
    EXPECT_TRUE(Live(914).empty());
    EXPECT_EQ(controller->work[0], 0);
    p1.health = 3499;
    int updates = 0;
    while (Live(914).empty() && updates < 500) {
      Run();
      ++updates;
    }
    EXPECT_EQ(updates, c.period);
    const std::vector<const Projectile*> lines = Live(914);
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(lines[0]->y, 350.0f) << "the opponent's row";
    for (const Projectile* line : lines) EXPECT_EQ(line->x, c.firstSide);
  }
}

// The orbit's centre keeps the clock: the burst phase (2) at its 59th
// update and every 260 after, the inward phase (3) at its 300th and every
// 361 - 20 D after, each for one update.
TEST_F(FennarCardObjects, OrbitPhaseClock) {
  for (uint8_t d : {0, 3}) {
    SCOPED_TRACE(int{d});
    g_difficulty = d;
    p1.projectiles->Clear();
    Spawn(920, 640.0f, 200.0f);
    std::vector<int> bursts;
    std::vector<int> inwards;
    for (int update = 1; update <= 1100; ++update) {
      Run();
      if (p1.orbitPhase == 2) bursts.push_back(update);
      if (p1.orbitPhase == 3) inwards.push_back(update);
    }
    EXPECT_EQ(bursts, (std::vector<int>{59, 319, 579, 839, 1099}));
    const int every = 361 - 20 * d;
    EXPECT_EQ(inwards, (std::vector<int>{300, 300 + every, 300 + 2 * every}));
  }
}

// The centre draws the orbit in by 1 an update from 440 to 340 and drifts
// toward the point 100 over the opponent, standing still within a quarter.
TEST_F(FennarCardObjects, OrbitCentreDriftsAndTightens) {
  p1.orbitRadius = 440;
  p2.x = 800.0f;
  p2.y = 0.0f;
  Projectile* centre = Spawn(920, 640.0f, 100.0f);
  Run();
  EXPECT_EQ(p1.orbitRadius, 439);
  EXPECT_EQ(p1.orbitCentreX, 640);
  EXPECT_EQ(centre->x, 640.0f + 160.0f * 0.02f);
  EXPECT_EQ(centre->y, 100.0f);
  Run(200);
  EXPECT_EQ(p1.orbitRadius, 340);
}

// An orbiter circles the centre on the owner's angle, leaving an afterimage
// each update and an outward shot at its first update and every fourth
// after; the centre's phases bring the burst (2D + 4 shots) and the inward
// shot.
TEST_F(FennarCardObjects, Orbiters) {
  g_difficulty = 1;
  p1.orbitRadius = 400;
  p1.orbitCentreX = 640;
  p1.orbitCentreY = 300;
  p1.orbitAngle = 0;
  Projectile* orbiter = Spawn(918, 0.0f, 0.0f, 0.0f);
  Run();
  EXPECT_FLOAT_EQ(orbiter->x, 640.0f + 400.0f);
  EXPECT_FLOAT_EQ(orbiter->y, 300.0f);
  EXPECT_EQ(Live(921).size(), 1u);
  EXPECT_EQ(Live(921)[0]->spawnRecord.F(0), 0.0f);
  Run(3);
  EXPECT_EQ(Live(921).size(), 1u);
  Run();
  EXPECT_EQ(Live(921).size(), 2u);
  p1.orbitPhase = 2;
  Run();
  EXPECT_EQ(Live(922).size(), 6u);
  p1.orbitPhase = 3;
  Run();
  ASSERT_EQ(Live(923).size(), 1u);
  EXPECT_EQ(Live(923)[0]->spawnRecord.F(0), 180.0f);
  EXPECT_GE(Live(919).size(), 1u);
}

// A burst shot stands still in its first update of frame 2 and speeds up by
// 0.05 an update after.
TEST_F(FennarCardObjects, BurstShotsSpeedUp) {
  Projectile* shot = Spawn(922, 640.0f, 300.0f);
  while (shot->frameIndex < 2) Run();
  const float x0 = shot->x;
  const float y0 = shot->y;
  Run();
  EXPECT_EQ(shot->x, x0);
  EXPECT_EQ(shot->y, y0);
  Run();
  EXPECT_NEAR(std::hypot(shot->x - x0, shot->y - y0), 0.05f, 1e-4f);
}

// Held objects stay over the spinning fighter and are thrown down and
// forward as 732 reaches its frame 7; one that no card holds fades.
TEST_F(FennarCardObjects, HeldObjectsAreThrown) {
  Pose(731, 8);
  Projectile* held = Spawn(925, 0.0f, 0.0f);
  Run();
  EXPECT_EQ(held->x, p1.x + 8.0f);
  EXPECT_EQ(held->y, p1.y + 135.0f);
  Pose(732, 7);
  Run();
  EXPECT_EQ(held->frameIndex, 1);
  EXPECT_EQ(held->speedX, 10.0f);
  EXPECT_EQ(held->speedY, -20.0f);
  EXPECT_EQ(held->hitsLeft, 15);
  Pose(0);
  Projectile* dropped = Spawn(911, 0.0f, 100.0f);
  Run();
  EXPECT_EQ(dropped->frameIndex, 2);
}

}  // namespace
