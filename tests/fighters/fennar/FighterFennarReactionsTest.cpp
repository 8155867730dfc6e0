#include <gtest/gtest.h>

#include <vector>

#include "FennarDuel.h"
#include "support/ReactionChecks.h"

namespace {

using namespace fennartest;

// 70 adds the blow to its own rising speed and keeps the sum within 2..12.
TEST(FighterFennarReactions, LaunchSpeedIsClamped) { testsupport::ExpectLaunchSpeedsClamped<Duel>(2.0f, 12.0f); }

// From a launch to its feet: the landing spills ten small sparks (and a
// large one past 25), bounces, lies, and rises as it asked; once the round
// is over it stays down.
TEST(FighterFennarReactions, KnockDownChain) {
  const testsupport::KnockDownChain cases[] = {
      {N, 1, 30, {70, 97, 98, 95, 0}},
      {static_cast<uint8_t>(F | A), 1, 10, {70, 97, 98, 93, 0}},
      {static_cast<uint8_t>(B | Bt), 1, 30, {70, 97, 98, 94, 0}},
      {N, 0, 30, {70, 97, 99}},
  };
  testsupport::ExpectKnockDownChains<Duel>(cases);
}

// The down effect follows every launch, one at a time: a knock-down while it
// lives puts out no other, and it clears its flag when it goes. The crushed
// air guard's goes on layer 1.
TEST(FighterFennarReactions, DownEffectOneAtATime) {
  OwnObjectsDuel duel;
  Fennar& f = duel.p1;
  f.y = 150.0f;
  f.hitSpeedX = 3.0f;
  f.hitSpeedY = 8.0f;
  f.SetAction(70);
  int most = 0;
  bool relaunched = false;
  for (int frame = 0; frame < 600 && f.action != 0; ++frame) {
    duel.Frame();
    most = std::max(most, f.Spawned(999));
    EXPECT_EQ(f.downEffectActive, f.Spawned(999) > 0 ? 1 : 0) << "frame " << frame;
    // Struck again in the air while the effect spins: the new launch's
    // frame 0 ends it, and its frame 1 puts out the next.
    if (!relaunched && f.Spawned(999) == 1 && f.frameIndex >= 3) {
      relaunched = true;
      f.SetAction(71);
    }
  }
  EXPECT_TRUE(relaunched);
  EXPECT_EQ(most, 1);
  EXPECT_EQ(f.action, 0);
  EXPECT_EQ(f.Spawned(999), 0);
  EXPECT_EQ(f.downEffectActive, 0);

  f.y = 150.0f;
  f.SetAction(145);
  for (int frame = 0; frame < 10; ++frame) duel.Frame();
  const auto downEffects = [&](int layer) {
    int n = 0;
    for (const auto& p : f.projectiles->layers[layer]) n += p->action == 999;
    return n;
  };
  EXPECT_EQ(downEffects(0), 0);
  EXPECT_EQ(downEffects(1), 1);
}

// Getting up through a gap: a glow as it begins and another as frame 10
// begins; forward and back cross 90 in a single frame and stop the next,
// in place nothing moves.
TEST(FighterFennarReactions, GetUpThroughAGap) {
  struct Case {
    int16_t action;
    float step;
  };
  for (const Case& c : {Case{93, 90.0f}, Case{94, -90.0f}, Case{95, 0.0f}}) {
    SCOPED_TRACE(c.action);
    Duel duel(600.0f);
    Fennar& f = duel.p1;
    f.SetAction(c.action);
    std::vector<float> steps;
    bool closeAfterCross = false;
    for (int frame = 0; frame < 100 && f.action == c.action; ++frame) {
      const float before = f.x;
      duel.Frame();
      if (f.x != before) steps.push_back(f.x - before);
      if (f.Spawned(988) == 1 && !closeAfterCross) {
        closeAfterCross = true;
        EXPECT_EQ(f.frameIndex, 10);
      }
    }
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.Spawned(989), 1);
    EXPECT_EQ(f.Spawned(988), 1);
    EXPECT_EQ(steps, c.step == 0.0f ? std::vector<float>{} : std::vector<float>{c.step});
  }
}

// After the landing, 97's bounce flies in frames 3 and 4, holding 4 while
// airborne, and lands on 5.
TEST(FighterFennarReactions, KnockDownBounce) {
  Duel duel;
  Fennar& f = duel.p1;
  f.SetAction(97);
  f.moveCounter = 0;
  f.moveCounter2 = -2400;
  bool flew = false;
  int16_t landedOn = -1;
  for (int frame = 0; frame < 200 && f.action == 97; ++frame) {
    duel.Frame();
    if (f.y > 0.0f) {
      flew = true;
      EXPECT_TRUE(f.frameIndex >= 2 && f.frameIndex <= 4) << f.frameIndex;
    } else if (flew && landedOn < 0) {
      landedOn = f.frameIndex;
    }
  }
  EXPECT_TRUE(flew);
  EXPECT_EQ(landedOn, 5);
  EXPECT_EQ(f.action, 98);
}

// 89 spins and falls in frame 3 alone, about a point behind and below the
// middle, bouncing as it enters 3.
TEST(FighterFennarReactions, SlamBounceSpinsInFrameThree) {
  Duel duel;
  Fennar& f = duel.p1;
  f.SetAction(89);
  f.moveCounter = 400;
  f.moveCounter2 = -1500;
  while (f.frameIndex != 3) {
    f.UpdateAction();
    EXPECT_EQ(f.renderBlock.rotationZ, 0.0f);
  }
  EXPECT_EQ(f.speedY, 15.0f);
  EXPECT_EQ(f.renderBlockOn, 1);
  EXPECT_EQ(f.pivotX, -7.0f);
  EXPECT_EQ(f.pivotY, 75.0f);
  f.y = 100.0f;
  f.UpdateAction();
  EXPECT_EQ(f.renderBlock.rotationZ, 40.0f);
}

// Down after the round: the story computer rises into its next card's
// declaration, or gets up for a phase without a card; a fighter with rounds
// left gets up once the opponent is free; with none it stays down.
TEST(FighterFennarReactions, DownAfterTheRound) {
  const testsupport::DownAfterTheRound cases[] = {
      {MODE_STORY, 1, 1, 2, 0, 796},    {MODE_STORY, 1, 1, 1, 4, 796},    {MODE_STORY, 1, 1, 0, 0, 95},
      {MODE_VS_PLAYER, 0, 1, 2, 0, 95}, {MODE_VS_PLAYER, 0, 0, 0, 0, 99}};
  testsupport::ExpectDownAfterTheRound<Duel>(cases);
}

// The story scenes' down state: falling in 138 with a gravity of its own if
// it has none, landing in 139 and lying in 137 until something else moves
// it.
TEST(FighterFennarReactions, StoryDownState) {
  Duel duel;
  Fennar& f = duel.p1;
  f.y = 200.0f;
  f.speedX = 3.0f;
  f.SetAction(138);
  f.UpdateAction();
  EXPECT_EQ(f.gravity, 0.6f);
  std::vector<int16_t> path = {138};
  for (int frame = 0; frame < 400; ++frame) {
    duel.Frame();
    if (f.action != path.back()) path.push_back(f.action);
  }
  EXPECT_EQ(path, (std::vector<int16_t>{138, 139, 137}));
  EXPECT_EQ(f.y, 0.0f);
  EXPECT_EQ(f.speedX, 0.0f);
}

// Recovering in the air: high up the animation's end loops from frame 7
// (forward) or 5 (back) until it lands on 10.
TEST(FighterFennarReactions, AirRecovery) {
  for (int16_t action : {180, 181}) {
    SCOPED_TRACE(action);
    Duel duel;
    Fennar& f = duel.p1;
    f.y = 5000.0f;
    f.SetAction(action);
    int16_t lowest = 99;
    for (int i = 0; i < 200; ++i) {
      f.UpdateAction();
      if (i > 60) lowest = std::min(lowest, f.frameIndex);
    }
    EXPECT_EQ(f.action, action);
    EXPECT_EQ(lowest, action == 180 ? 7 : 5);
  }
}

// It has no bounce 96 of its own: the action plays once, spills nothing and
// stands.
TEST(FighterFennarReactions, NoBounce96) {
  Duel duel;
  Fennar& f = duel.p1;
  f.SetAction(96);
  duel.PlayWhile(96);
  EXPECT_EQ(f.action, 0);
  EXPECT_EQ(f.Spawned(996), 0);
}

}  // namespace
