#include <gtest/gtest.h>

#include "BerritObjects.h"

namespace {

using namespace berrittest;
using BerritCardObjects = BerritObjects;

// The blast card's sweep repeats its frames 6 to 13 until the card passes
// its frame 3, then goes on from 14 with its render data reset; it ends with
// the card and holds while the card's hit lands.
TEST_F(BerritCardObjects, SweepsFollowTheirCard) {
  Pose(702, 2);
  Projectile* sweep = Spawn(828, 480.0f, 0.0f);
  for (int i = 0; i < 60; ++i) Run();
  EXPECT_GE(sweep->frameIndex, 6);
  EXPECT_LT(sweep->frameIndex, 14);
  EXPECT_GT(sweep->renderBlock.scaleX, 1.0f);
  p1.hitStop = 2;
  const int16_t frame = sweep->frameIndex, tick = sweep->tick;
  Run();
  EXPECT_EQ(sweep->frameIndex, frame);
  EXPECT_EQ(sweep->tick, tick);
  p1.hitStop = 0;
  Pose(702, 4);
  Run();
  EXPECT_EQ(sweep->frameIndex, 14);
  EXPECT_EQ(sweep->renderBlock.scaleX, 1.0f);
  Pose(0);
  Run();
  EXPECT_FALSE(Alive(sweep));
}

// The double's aura starts at scale 2 and alpha 0, fades in and shrinks as
// the double's time runs down; it ends with it.
TEST_F(BerritCardObjects, TheDoublesAuraShrinksWithItsTime) {
  p1.doubleTimer = 420;
  Projectile* aura = Spawn(837, 480.0f, 100.0f);
  Run();
  EXPECT_EQ(aura->renderBlock.scaleX, 2.0f);
  EXPECT_EQ(aura->renderBlock.alpha, 0);
  p1.doubleTimer = 210;
  // It fades in through its frame 1 only.
  Run(80);
  EXPECT_EQ(aura->renderBlock.scaleX, 1.0f);
  EXPECT_EQ(aura->renderBlock.alpha, 255);
  EXPECT_EQ(aura->y, p1.y + 100.0f);
  p1.doubleTimer = 0;
  Run();
  EXPECT_FALSE(Alive(aura));
}

// The declaration's circle lies on the ground at the owner's x, shrinking
// from 3 to 1 with the card's time; one spawned without card time ends on
// its first update.
TEST_F(BerritCardObjects, TheDeclarationCircleShrinksWithTheCardTime) {
  p1.cardTimer = 1000;
  Projectile* circle = Spawn(997, 480.0f, 0.0f);
  Run();
  EXPECT_EQ(circle->renderBlock.scaleX, 3.0f);
  EXPECT_EQ(circle->y, 2.0f);
  EXPECT_EQ(circle->keepRunning, 1);
  EXPECT_EQ(circle->renderBlock.projectionFocal, 1250);
  p1.cardTimer = 500;
  Run();
  EXPECT_EQ(circle->renderBlock.scaleX, 2.0f);
  p1.cardTimer = 0;
  Run();
  EXPECT_FALSE(Alive(circle));
  Projectile* late = Spawn(997, 480.0f, 0.0f);
  Run();
  EXPECT_FALSE(Alive(late));
}

// The charge aura loops its first two frames while the owner charges, then
// fades out in its frame 2 and ends.
TEST_F(BerritCardObjects, TheChargeAuraLastsAsLongAsTheCharge) {
  Pose(209);
  Projectile* aura = Spawn(998, 480.0f, 100.0f);
  Run(100);
  EXPECT_LT(aura->frameIndex, 2);
  Pose(0);
  Run();
  EXPECT_EQ(aura->frameIndex, 2);
  for (int i = 0; i < 100 && Alive(aura); ++i) Run();
  EXPECT_FALSE(Alive(aura));
}

// The final card's rays end once off the stage even while they still show;
// its spheres hit again on each pass of frames 1 and 2; both go with the
// card.
TEST_F(BerritCardObjects, RaysAndSpheresOfTheFinalCard) {
  p1.cardTimer = 9999;
  Projectile* ray = Spawn(914, 1390.0f, 100.0f);
  Run();
  ray->x = 1450.0f;
  Run();
  EXPECT_FALSE(Alive(ray));
  Projectile* sphere = Spawn(915, 480.0f, 0.0f);
  int rearmed = 0;
  for (int i = 0; i < 40; ++i) {
    sphere->hitResult = HIT_LANDED;
    Run();
    if (sphere->hitResult == HIT_NONE) ++rearmed;
  }
  EXPECT_GT(rearmed, 2);
  EXPECT_EQ(sphere->hitsLeft, 255);
  Spawn(914, 600.0f, 100.0f);
  p1.cardTimer = 0;
  Run();
  EXPECT_TRUE(Live(914).empty());
  EXPECT_TRUE(Live(915).empty());
}

// The blasts' afterimages ride the story card and end as it does.
TEST_F(BerritCardObjects, TrailsEndWithTheirCard) {
  Pose(744, 9);
  Projectile* trail = Spawn(907, 480.0f, 0.0f);
  p1.x = 500.0f;
  Run();
  EXPECT_EQ(trail->x, 500.0f);
  Pose(0);
  Run();
  EXPECT_FALSE(Alive(trail));
}

}  // namespace
