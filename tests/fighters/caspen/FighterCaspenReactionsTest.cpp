#include <gtest/gtest.h>

#include <vector>

#include "CaspenDuel.h"
#include "support/MissingPatternCheck.h"
#include "support/MovementChecks.h"
#include "support/ReactionChecks.h"

namespace {

using namespace caspentest;

// The round reset clears her fields and keeps the story overlay's layers.
TEST(FighterCaspenClass, RoundReset) {
  Duel duel;
  Caspen& f = duel.p1;
  f.moveCounter = f.moveCounter2 = f.moveCounter3 = f.moveCounter4 = f.moveCounter5 = 7;
  f.guardEffectShown = 1;
  f.sparkCount = 30;
  f.storyScene.timer = 5;
  f.storyScene.titleHold = 6;
  f.storyScene.overlayAlpha[2] = 200;
  f.cpuCardDelay = 40;
  f.ResetForRound();
  EXPECT_EQ(f.moveCounter | f.moveCounter2 | f.moveCounter3 | f.moveCounter4 | f.moveCounter5, 0);
  EXPECT_EQ(f.guardEffectShown | f.sparkCount | f.cpuCardDelay, 0);
  EXPECT_EQ(f.storyScene.timer | f.storyScene.titleHold, 0);
  EXPECT_EQ(f.storyScene.overlayAlpha[2], 200);
  EXPECT_EQ(f.storyStage, 1);
}

TEST(FighterCaspenClass, DashMomentumEndsAtRest) { testsupport::ExpectDashMomentumEndsAtRest<Duel>(); }

// Pattern data without her own actions and objects, or with a single frame
// of each, never breaks a move of hers.
TEST(FighterCaspenClass, MissingActionsOrFramesNeverBreakHerMoves) {
  testsupport::ExpectMovesSurviveMissingPattern<Duel>(CaspenPatternActions());
}

// The guard flash 850 comes once per guard, 57 in front of her at the
// guard's height, white, turned 50 about y, with the spawn render; the
// guards free the latch on their first update, so a guard that follows
// another flashes one frame later.
TEST(FighterCaspenClass, GuardFlash) {
  struct Case {
    int16_t action;
    bool spawns;
    float height;
  };
  const Case cases[] = {{150, true, 94.0f}, {153, true, 94.0f},  {154, true, 60.0f}, {157, true, 60.0f},
                        {158, true, 100.0f}, {149, false, 0.0f}, {159, false, 0.0f}, {167, false, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Caspen& f = duel.p1;
    f.x = 400.0f;
    f.y = 20.0f;
    f.SetAction(c.action);
    for (int frame = 0; frame < 5; ++frame) f.UpdateAfterMove();
    const std::vector<const Projectile*> flashes = f.SpawnedOf(850);
    ASSERT_EQ(flashes.size(), c.spawns ? 1u : 0u);
    EXPECT_EQ(f.guardEffectShown, c.spawns ? 1 : 0);
    if (!c.spawns) continue;
    EXPECT_EQ(flashes[0]->x, 457.0f);
    EXPECT_EQ(flashes[0]->y, 20.0f + c.height);
    EXPECT_EQ(flashes[0]->renderBlockOn, 1);
    EXPECT_EQ(flashes[0]->renderBlock.rotationY, 50.0f);
    EXPECT_EQ(flashes[0]->renderBlock.alpha, 255);
  }
  // A second guard while the latch is still set: its first update frees the
  // latch, the hook of that frame flashes.
  Duel duel;
  Caspen& f = duel.p1;
  f.SetAction(151);
  f.UpdateAfterMove();
  f.SetAction(152);
  f.UpdateAfterMove();
  EXPECT_EQ(f.Spawned(850), 1);
  duel.Frame();
  EXPECT_EQ(f.Spawned(850), 2);
}

// The ground reactions slide back from their speed, braking by 0.6, and
// end standing or crouching; 53 plays frames 1 to 7 twice.
TEST(FighterCaspenReactions, GroundSlides) {
  struct Case {
    int16_t action;
    float speed;
    int16_t end;
  };
  const Case cases[] = {{50, -8.0f, 0},   {51, -9.0f, 0},   {52, -12.0f, 0},  {53, -15.0f, 0},  {62, -8.0f, 2},
                        {64, -12.0f, 2},  {140, -11.0f, 0}, {143, -12.0f, 0}, {150, -9.0f, 0},  {152, -13.0f, 0},
                        {155, -10.0f, 2}, {161, -13.0f, 0}, {165, -13.0f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Caspen& f = duel.p1;
    f.pendingGauge = 999.5f;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_FLOAT_EQ(f.speedX, c.speed + 0.6f);
    if (c.action >= 150) {
      EXPECT_EQ(f.pendingGauge, 1000.0f);
    }
    int frames = 1;
    int passesOfFrame1 = 0;
    for (int16_t last = f.frameIndex; f.action == c.action && frames < 400; ++frames) {
      f.UpdateAction();
      if (f.action == c.action && f.frameIndex == 1 && last != 1) ++passesOfFrame1;
      last = f.frameIndex;
    }
    EXPECT_EQ(f.action, c.end);
    if (c.action == 53) {
      EXPECT_EQ(passesOfFrame1, 2);
    }
  }
}

// Pinned at the stage's limit, a blow that is no bullet pushes the attacker
// back with three quarters of the slide.
TEST(FighterCaspenReactions, WallPush) {
  Duel duel;
  Caspen& f = duel.p1;
  f.x = 40.0f;
  f.guardFree = 1;
  f.SetAction(52);
  f.UpdateAction();
  EXPECT_FLOAT_EQ(f.pushOpponent, (-12.0f + 0.6f) * 0.75f);
}

// 74 bounces off the wall only at the limit and at -15 or faster, flying
// back at a quarter of that, spinning; the landing spills the sparks.
TEST(FighterCaspenReactions, WallBounce) {
  struct Case {
    float x;
    float knockback;
    int16_t after;
  };
  for (const Case& c : {Case{40.0f, 15.0f, 76}, Case{40.0f, 14.9f, 74}, Case{600.0f, 20.0f, 74}}) {
    SCOPED_TRACE(testing::Message() << c.x << " at " << c.knockback);
    Duel duel;
    Caspen& f = duel.p1;
    f.x = c.x;
    f.y = 200.0f;
    f.hitSpeedX = c.knockback;
    f.hitSpeedY = 5.0f;
    f.SetAction(74);
    f.UpdateAction();
    EXPECT_EQ(f.action, c.after);
    if (c.after != 76) continue;
    EXPECT_FLOAT_EQ(f.speedX, c.knockback * 0.25f);
    EXPECT_EQ(f.speedY, 15.0f);
    EXPECT_EQ(f.gravity, 0.5f);
    f.UpdateAction();
    EXPECT_EQ(f.renderBlockOn, 1);
    EXPECT_EQ(f.renderBlock.rotationZ, 30.0f);
  }
}

// 70 adds the blow to her own rising speed and keeps the sum within 6..25;
// 71 takes the blow as it is.
TEST(FighterCaspenReactions, LaunchSpeeds) {
  testsupport::ExpectLaunchSpeedsClamped<Duel>();
  Duel duel;
  Caspen& f = duel.p1;
  f.y = 150.0f;
  f.speedY = 20.0f;
  f.hitSpeedX = 3.0f;
  f.hitSpeedY = 30.0f;
  f.SetAction(71);
  f.UpdateAction();
  EXPECT_FLOAT_EQ(f.speedY + f.gravity, 30.0f);
  EXPECT_EQ(f.speedX, -3.0f);
}

// From a launch to her feet: the landing spills ten sparks (and a large one
// past 25 of them), bounces, lies and rises as asked: forward or back with a
// button rolls, nothing gets up in place; once the round is lost she stays
// down.
TEST(FighterCaspenReactions, KnockDownChain) {
  const testsupport::KnockDownChain cases[] = {
      {N, 1, 30, {70, 97, 98, 95, 0}},
      {static_cast<uint8_t>(F | A), 1, 25, {70, 97, 98, 93, 0}},
      {static_cast<uint8_t>(B | Bt), 1, 26, {70, 97, 98, 94, 0}},
      {N, 0, 0, {70, 97, 99}},
  };
  testsupport::ExpectKnockDownChains<Duel>(cases);
}

// The bounce of 97 gives back half the landing's speed as it enters frame 2;
// a roll asked for before that overwrites the stored speed.
TEST(FighterCaspenReactions, KnockDownBounce) {
  for (uint8_t input : {N, static_cast<uint8_t>(F | A)}) {
    SCOPED_TRACE(int{input});
    Duel duel;
    Caspen& f = duel.p1;
    f.SetAction(97);
    f.moveCounter = 800;
    f.moveCounter2 = -1000;
    for (int frame = 0; frame < 100 && !(f.frameIndex == 2 && f.tick == 0); ++frame) duel.Frame(input);
    EXPECT_EQ(f.speedX, input == N ? 4.0f : 0.005f);
    EXPECT_EQ(f.speedY, 5.0f);
    EXPECT_EQ(f.gravity, 2.0f);
  }
}

// The push guards pay 250 spirit and drive the attacker off at 18, 17 ...
// down to 0.
TEST(FighterCaspenReactions, PushGuards) {
  for (int16_t action : {167, 168}) {
    SCOPED_TRACE(action);
    Duel duel;
    Caspen& f = duel.p1;
    f.spirit = 1000;
    f.SetAction(action);
    std::vector<float> pushes;
    for (int i = 0; i < 20 && f.action == action; ++i) {
      f.UpdateAction();
      pushes.push_back(f.pushOpponent);
    }
    ASSERT_GE(pushes.size(), 3u);
    EXPECT_EQ(pushes[0], -18.0f);
    EXPECT_EQ(pushes[1], -17.0f);
    for (size_t i = 19; i < pushes.size(); ++i) EXPECT_EQ(pushes[i], 0.0f);
    EXPECT_EQ(f.spirit, 750);
  }
}

// Recovering in the air: forward or back at 8, up at 12.5, the spin put
// away; the end loops at 6 until the landing.
TEST(FighterCaspenReactions, AirRecovery) {
  for (int16_t action : {180, 181}) {
    SCOPED_TRACE(action);
    Duel duel;
    Caspen& f = duel.p1;
    f.y = 3000.0f;
    f.EnableRenderBlock(0.0f, 95.0f, 0.0f);
    f.renderBlock.rotationZ = 120.0f;
    f.SetAction(action);
    f.UpdateAction();
    EXPECT_EQ(f.speedX, action == 180 ? 8.0f : -8.0f);
    EXPECT_FLOAT_EQ(f.speedY, 12.5f - 0.75f);
    EXPECT_EQ(f.renderBlockOn, 0);
    for (int i = 0; i < 60; ++i) f.UpdateAction();
    EXPECT_EQ(f.action, action);
    EXPECT_GE(f.frameIndex, 6);
  }
}

// Down after the round: the story computer rises into its next card's
// declaration, or gets up for a round without a card; a fighter with
// rounds left gets up once the opponent is free; with none it stays down.
TEST(FighterCaspenReactions, DownAfterTheRound) {
  const testsupport::DownAfterTheRound cases[] = {
      {MODE_STORY, 1, 1, 2, 4, 796},    {MODE_STORY, 1, 1, 1, 0, 796},    {MODE_STORY, 1, 1, 0, 0, 95},
      {MODE_VS_PLAYER, 0, 1, 2, 0, 95}, {MODE_VS_PLAYER, 0, 0, 0, 0, 99}};
  testsupport::ExpectDownAfterTheRound<Duel>(cases);
}

}  // namespace
