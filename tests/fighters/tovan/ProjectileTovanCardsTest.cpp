#include <gtest/gtest.h>

#include <vector>

#include "TovanObjects.h"

namespace {

using ProjectileTovanCardsTest = ProjectileTovanTest;

// Updates of `p` until it leaves frame `frame` (at most `limit`).
void RunOutOf(ProjectileTovanTest& t, const Projectile* p, int16_t frame, int limit = 400) {
  for (int i = 0; i < limit && t.Alive(p) && p->frameIndex == frame; ++i) t.Run();
}

TEST_F(ProjectileTovanCardsTest, AnOrbSetsOutInItsStartDirectionThenTurnsOnTheOpponent) {
  struct Case {
    float direction;
    int16_t heading;
  };
  const Case cases[] = {{0.0f, 0}, {2.0f, 90}, {5.0f, 225}, {7.0f, 315}, {8.0f, 0}, {-1.0f, 0}, {2.5f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    p1.projectiles->Clear();
    Projectile* orb = Spawn(807, c.direction, 0.0f);
    Run();
    EXPECT_EQ(orb->work[2], c.heading);
    // 15.0 less one slowing step, along the heading (up is positive).
    EXPECT_NEAR(orb->x, 480.0f + CosDegrees(c.heading) * 14.4f, 1e-3f);
    EXPECT_NEAR(orb->y, 100.0f + SinDegrees(c.heading) * 14.4f, 1e-3f);
  }
  // In its flight frame it aims at the opponent's middle once, armed again.
  for (int16_t action : {807, 828}) {
    SCOPED_TRACE(action);
    p1.projectiles->Clear();
    Projectile* orb = Spawn(action, 2.0f, 0.0f);
    Run();
    orb->hitsLeft = 0;
    RunOutOf(*this, orb, 0);
    ASSERT_EQ(orb->frameIndex, 1);
    const int16_t aim = Projectile::AimDegrees(p2.y + 100.0f - orb->y, p2.x - orb->x);
    if (action == 807) Run();  // 807 turns as it starts its flight, 828 as it enters it
    EXPECT_EQ(orb->work[2], aim);
    EXPECT_EQ(orb->hitsLeft, action == 807 ? 1 : 3);
  }
}

TEST_F(ProjectileTovanCardsTest, OrbsLeaveTheirOwnSparkEachUpdateOfTheirFlight) {
  const struct {
    int16_t orb, spark;
  } cases[] = {{807, 821}, {809, 822}, {810, 823}, {828, 821}, {829, 822}, {830, 823}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.orb);
    p1.projectiles->Clear();
    Projectile* orb = Spawn(c.orb, 0.0f, 0.0f);
    RunOutOf(*this, orb, 0);
    EXPECT_TRUE(Live(c.spark).empty());
    Run(4);
    ASSERT_EQ(Live(c.spark).size(), 4u);
    EXPECT_LT(Live(c.spark).front()->renderBlock.scaleX, 1.0f);  // shrinking as it goes
  }
}

// 807: a graze arms it again and it flies on, an even clash ends it, a
// contact bursts it; the burst shrinks away before it could fade.
TEST_F(ProjectileTovanCardsTest, AnOrbsContactsInItsFlight) {
  struct Case {
    int32_t result;
    bool alive;
    int16_t frame;
  };
  const Case cases[] = {{HIT_GRAZED, true, 1},     {HIT_CLASH_EVEN, false, 0}, {HIT_LANDED, true, 2},
                        {HIT_CLASH_LOST, true, 2}, {HIT_GUARDED, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    p1.projectiles->Clear();
    Projectile* orb = Spawn(807, 0.0f, 0.0f);
    RunOutOf(*this, orb, 0);
    Run();
    orb->hitResult = c.result;
    orb->hitsLeft = 0;
    Run();
    ASSERT_EQ(Alive(orb), c.alive);
    if (!c.alive) continue;
    EXPECT_EQ(orb->frameIndex, c.frame);
    if (c.frame == 1) {
      EXPECT_EQ(orb->hitResult, HIT_NONE);
      EXPECT_EQ(orb->hitsLeft, 1);
      continue;
    }
    EXPECT_EQ(orb->renderBlock.scaleX, 4.0f);
    Run(20);
    EXPECT_NEAR(orb->renderBlock.scaleX, 0.0f, 1e-5f);
    EXPECT_EQ(orb->renderBlock.alpha, 255 - 200);
  }
}

// 828: three hits, one a pass through its flight frame; only the last
// bursts it, and its burst stands still.
TEST_F(ProjectileTovanCardsTest, AHeavyOrbBurstsOnItsThirdHitAndStandsStill) {
  Projectile* orb = Spawn(828, 0.0f, 0.0f);
  RunOutOf(*this, orb, 0);
  ASSERT_EQ(orb->hitsLeft, 3);
  orb->hitResult = HIT_LANDED;
  orb->hitsLeft = 2;
  Run();
  EXPECT_EQ(orb->frameIndex, 1);
  EXPECT_EQ(orb->hitResult, HIT_LANDED);  // no second hit in the same pass
  for (int i = 0; i < 50 && orb->hitResult != HIT_NONE; ++i) Run();
  EXPECT_EQ(orb->hitResult, HIT_NONE);
  EXPECT_EQ(orb->frameIndex, 1);

  orb->hitResult = HIT_LANDED;
  orb->hitsLeft = 0;
  Run();
  EXPECT_EQ(orb->frameIndex, 2);
  EXPECT_EQ(orb->renderBlock.scaleX, 3.5f);
  const float x = orb->x;
  const float y = orb->y;
  Run(5);
  EXPECT_EQ(orb->x, x);
  EXPECT_EQ(orb->y, y);
  EXPECT_NEAR(orb->renderBlock.scaleX, 3.5f - 5 * 0.3f, 1e-5f);
}

// 950 rises while its rain card lasts and ends at once under any other move.
TEST_F(ProjectileTovanCardsTest, TheRisingStreakLivesOnlyUnderItsCards) {
  const struct {
    int16_t ownerAction;
    bool lives;
  } cases[] = {{700, true}, {701, true}, {706, true}, {707, true}, {731, false}, {702, false}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ownerAction);
    p1.projectiles->Clear();
    p1.SetAction(c.ownerAction);
    Projectile* streak = Spawn(950, 0.0f, 0.0f, 480.0f, 200.0f);
    Run();
    ASSERT_EQ(Alive(streak), c.lives);
    if (!c.lives) continue;
    EXPECT_EQ(streak->y, 215.0f);
    for (int i = 0; i < 200 && Alive(streak); ++i) {
      ASSERT_LE(streak->y, 1000.0f);
      Run();
    }
    EXPECT_FALSE(Alive(streak));
  }
}

// The screens stay on the caster and leave their body as they fade, unless
// the card ended in their first six frames.
TEST_F(ProjectileTovanCardsTest, BurstScreensLeaveTheirBodyUnlessCutShort) {
  const struct {
    int16_t screen, card, body;
    bool cutShort;
  } cases[] = {{816, 702, 817, false}, {819, 703, 820, false}, {816, 702, 817, true}, {819, 703, 820, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen << (c.cutShort ? " cut short" : ""));
    p1.projectiles->Clear();
    p1.SetAction(c.card);
    p1.SetFrame(8);
    Projectile* screen = Spawn(c.screen, 0.0f, 0.0f, 480.0f, 0.0f);
    p1.x = 500.0f;
    Run(3);
    EXPECT_EQ(screen->x, 500.0f);
    if (c.cutShort) p1.SetAction(0);
    for (int i = 0; i < 200 && Alive(screen); ++i) Run();
    EXPECT_FALSE(Alive(screen));
    EXPECT_EQ(Live(c.body).size(), c.cutShort ? 0u : 1u);
  }
}

// The bodies loop their hitting frames while the card holds its repeats,
// with a hit every third update; then they go on in their fading copy.
TEST_F(ProjectileTovanCardsTest, BurstBodiesHitWhileTheCardHoldsThenFade) {
  const struct {
    int16_t body, card, loop;
  } cases[] = {{817, 702, 10}, {820, 703, 22}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    p1.projectiles->Clear();
    p1.SetAction(c.card);
    p1.SetFrame(10);
    Projectile* body = Spawn(c.body, 0.0f, 0.0f, 480.0f, 0.0f);
    Run();
    EXPECT_EQ(body->hitsLeft, 99);
    for (int i = 0; i < 150; ++i) {
      Run();
      ASSERT_LT(body->frameIndex, c.loop);
    }
    body->hitResult = HIT_LANDED;
    Run(2);
    EXPECT_EQ(body->hitResult, HIT_LANDED);
    Run();
    EXPECT_EQ(body->hitResult, HIT_NONE);

    p1.SetFrame(12);
    const int16_t frame = body->frameIndex;
    Run();
    EXPECT_EQ(body->frameIndex, frame + c.loop);
    int updates = 0;
    for (; updates < 100 && Alive(body); ++updates) {
      ASSERT_GE(body->frameIndex, c.loop);
      Run();
    }
    EXPECT_EQ(updates, 52);  // 255 in steps of 5, then gone
  }
}

// 814 stays in front of the caster, loops its middle frames while the card
// repeats, hits every sixth update; when the card lets go it flashes,
// shrinks and fades.
TEST_F(ProjectileTovanCardsTest, TheBeamHoldsWhileItsCardRepeats) {
  for (bool cardEnds : {false, true}) {
    SCOPED_TRACE(cardEnds ? "card ended" : "card past its repeats");
    p1.projectiles->Clear();
    p1.SetAction(704);
    p1.SetFrame(10);
    Projectile* beam = Spawn(814, 0.0f, 0.0f);
    for (int i = 0; i < 200; ++i) {
      Run();
      ASSERT_LE(beam->frameIndex, 56);
    }
    EXPECT_GE(beam->frameIndex, 27);
    EXPECT_EQ(beam->x, p1.x + 228.0f);
    EXPECT_EQ(beam->y, p1.y + 93.0f);
    beam->hitResult = HIT_LANDED;
    Run(5);
    EXPECT_EQ(beam->hitResult, HIT_LANDED);
    Run();
    EXPECT_EQ(beam->hitResult, HIT_NONE);

    if (cardEnds) {
      p1.SetAction(0);
    } else {
      p1.SetFrame(13);
    }
    Run();
    EXPECT_EQ(beam->frameIndex, 57);
    EXPECT_EQ(beam->renderBlock.scaleX, 3.0f);
    EXPECT_EQ(Live(815).size(), 1u);
    Run();
    EXPECT_FLOAT_EQ(beam->renderBlock.scaleX, 2.4f);
    for (int i = 0; i < 100 && Alive(beam); ++i) Run();
    EXPECT_FALSE(Alive(beam));
  }
}

// 818 forms in front of the caster, sets off at 2.0 and speeds up by 0.2,
// eating 4 spirit an update; the latch is up exactly while it lives.
TEST_F(ProjectileTovanCardsTest, TheLargeOrbTravelsOnItsOwnersSpirit) {
  p1.SetAction(705);
  p1.SetFrame(7);
  p1.spirit = 1000;
  Projectile* orb = Spawn(818, 0.0f, 0.0f, p1.x + 228.0f, 93.0f);
  Run();
  EXPECT_EQ(p1.largeOrbActive, 1);
  EXPECT_EQ(orb->hitsLeft, 999);
  RunOutOf(*this, orb, 0);
  p1.x = 400.0f;  // the caster slides: the forming orb follows
  Run();
  EXPECT_EQ(orb->x, 400.0f + 228.0f);
  for (int i = 0; i < 200 && orb->frameIndex < 19; ++i) Run();
  EXPECT_EQ(orb->speedX, 2.0f);
  RunOutOf(*this, orb, 19);
  ASSERT_EQ(orb->frameIndex, 20);
  const int16_t spirit = p1.spirit;
  const float x = orb->x;
  Run();
  EXPECT_EQ(p1.spirit, spirit - 4);
  EXPECT_FLOAT_EQ(orb->x, x + 2.2f);

  // A contact slows it to 2.0 for ten updates; it is armed again on the
  // third update after a hit, the second after a graze.
  for (int32_t result : {HIT_LANDED, HIT_GRAZED}) {
    orb->hitResult = result;
    int armed = 0;
    for (; armed < 10 && orb->hitResult != HIT_NONE; ++armed) {
      Run();
      EXPECT_EQ(orb->speedX, 2.0f);
    }
    EXPECT_EQ(armed, result == HIT_LANDED ? 3 : 2);
    Run(10);
    EXPECT_GT(orb->speedX, 2.0f);
  }

  for (int i = 0; i < 2000 && Alive(orb); ++i) Run();
  EXPECT_FALSE(Alive(orb));  // beyond the stage
  EXPECT_EQ(p1.largeOrbActive, 0);
}

TEST_F(ProjectileTovanCardsTest, TheLargeOrbFadesWhenTheSpiritRunsOut) {
  p1.SetAction(705);
  Projectile* orb = Spawn(818, 0.0f, 0.0f);
  Run();
  while (Alive(orb) && orb->frameIndex < 20) Run();
  p1.spirit = 5;
  Run();
  EXPECT_EQ(p1.spirit, 1);
  EXPECT_EQ(orb->hitsLeft, 0);
  int updates = 1;
  for (; updates < 100 && Alive(orb); ++updates) {
    EXPECT_EQ(orb->hitsLeft, 0);
    Run();
  }
  EXPECT_EQ(updates, 26);
  EXPECT_EQ(p1.spirit, 1);
  EXPECT_EQ(p1.largeOrbActive, 0);
}

}  // namespace
