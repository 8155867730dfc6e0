#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BerritDuel.h"
#include "support/ReactionChecks.h"

namespace {

using namespace berrittest;

// 70 adds the blow to its own rising speed and keeps the sum within 6..25.
TEST(FighterBerritReactions, LaunchSpeedIsClamped) { testsupport::ExpectLaunchSpeedsClamped<Duel>(); }

// From a launch to its feet: the knock-down spills ten fragments, then the
// bundle past 25 (the count starts again), bounces, lies, and rises as asked:
// forward or back with a button rolls, nothing gets up in place; once the
// round is over it stays down.
TEST(FighterBerritReactions, KnockDownChain) {
  const testsupport::KnockDownChain cases[] = {
      {N, 1, 26, {70, 97, 98, 95, 0}},
      {static_cast<uint8_t>(F | A), 1, 25, {70, 97, 98, 93, 0}},
      {static_cast<uint8_t>(B | Bt), 1, 0, {70, 97, 98, 94, 0}},
      {N, 0, 0, {70, 97, 99}},
  };
  testsupport::ExpectKnockDownChains<Duel>(cases);
}

// The rolls leap at frame 6, fly over their repeating frames and land on 19
// (forward) or 18 (back).
TEST(FighterBerritReactions, RollsLandOnTheirFrames) {
  for (int16_t roll : {93, 94}) {
    SCOPED_TRACE(roll);
    Duel duel;
    Berrit& f = duel.p1;
    f.SetAction(roll);
    int16_t landedOn = -1;
    float highest = 0.0f;
    for (int frame = 0; frame < 200 && f.action == roll; ++frame) {
      const float before = f.y;
      duel.Frame();
      highest = std::max(highest, f.y);
      if (before > 0.0f && f.y == 0.0f && landedOn < 0) landedOn = f.frameIndex;
    }
    EXPECT_GT(highest, 30.0f);
    EXPECT_EQ(landedOn, roll == 93 ? 19 : 18);
    EXPECT_EQ(f.action, 0);
  }
}

// The hard slam of 88 bounces (89) with a shake and the spill; the bounce
// gives back the fall upward and lands in 97.
TEST(FighterBerritReactions, SlamBouncesIntoTheKnockDown) {
  Duel duel;
  Berrit& f = duel.p1;
  f.y = 30.0f;
  f.hitSpeedX = 2.0f;
  f.hitSpeedY = -12.0f;
  f.SetAction(88);
  std::vector<int16_t> path = {88};
  for (int frame = 0; frame < 300 && path.back() != 98; ++frame) {
    duel.Frame();
    if (f.action != path.back()) path.push_back(f.action);
  }
  EXPECT_EQ(path, (std::vector<int16_t>{88, 89, 97, 98}));
  EXPECT_EQ(f.Spawned(996), 20);  // the slam's and the knock-down's
}

// The ground guards slide back by level, feed the card gauge a point a
// frame, leave the counters alone and end standing or crouching.
TEST(FighterBerritReactions, GroundGuards) {
  struct Case {
    int16_t action;
    float speed;
    int16_t end;
  };
  const Case cases[] = {{150, -9.0f, 0}, {152, -13.0f, 0}, {154, -9.0f, 2}, {160, -10.0f, 0}, {165, -13.0f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Berrit& f = duel.p1;
    f.actionCounter = 5;
    f.pendingGauge = 999.5f;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_FLOAT_EQ(f.speedX, c.speed + 0.6f);
    EXPECT_EQ(f.actionCounter, 5);
    EXPECT_EQ(f.pendingGauge, 1000.0f);
    duel.PlayWhile(c.action);
    EXPECT_EQ(f.action, c.end);
  }
}

TEST(FighterBerritReactions, DownAfterTheRound) {
  const testsupport::DownAfterTheRound cases[] = {
      {MODE_STORY, 1, 1, 2, 0, 796},    {MODE_STORY, 1, 1, 1, 3, 796},    {MODE_STORY, 1, 1, 0, 0, 95},
      {MODE_VS_PLAYER, 0, 1, 2, 0, 95}, {MODE_VS_PLAYER, 0, 0, 0, 0, 99}, {MODE_STORY, 0, 1, 2, 0, 95}};
  testsupport::ExpectDownAfterTheRound<Duel>(cases);
}

// Recovering in the air loops the falling frames (8 forward, 10 back) until
// it lands on 10.
TEST(FighterBerritReactions, AirRecovery) {
  for (int16_t action : {180, 181}) {
    SCOPED_TRACE(action);
    Duel duel;
    Berrit& f = duel.p1;
    f.y = 2000.0f;
    f.SetAction(action);
    for (int i = 0; i < 100; ++i) f.UpdateAction();
    EXPECT_EQ(f.action, action);
    EXPECT_EQ(f.frameIndex, action == 180 ? 8 : 10);
    f.y = 1.0f;
    f.speedY = -2.0f;
    f.UpdateAction();
    EXPECT_EQ(f.action, 10);
  }
}

}  // namespace
