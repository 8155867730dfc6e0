#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BerritDuel.h"

namespace {

using namespace berrittest;
using testsupport::CardRun;

// Each card opens by freezing the opponent 40 frames and taking 100 of the
// gauge, with the card's flash; its spirit comes later (the double's is paid
// while it acts).
TEST(FighterBerritCards, CardCosts) {
  struct Case {
    int16_t action;
    int spirit;
    int16_t object;  // what it leaves behind without a hit
  };
  const Case cases[] = {{700, 500, 0}, {701, 500, 0}, {702, 500, 828}, {703, 500, 829}, {704, 0, 837}, {705, 0, 837}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    CardRun<Duel> run;
    run.Run(c.action);
    EXPECT_EQ(run.duel.p1.action, ACTION_STAND);
    EXPECT_EQ(run.duel.p1.skillGauge, 200.0f);
    EXPECT_EQ(run.maxFreeze, 40);
    EXPECT_EQ(run.spent, c.spirit);
    if (c.object != 0) {
      EXPECT_EQ(run.duel.p1.Spawned(c.object), 1);
    }
  }
}

// The dash card leaves its flash only on a hit; a guarded strike uses the
// one check up. The second card's hit goes straight into the flurry, on the
// opponent's x.
TEST(FighterBerritCards, TheDashCardsFollowUpOnAHit) {
  struct Case {
    int16_t action;
    int32_t result;
    int flashes;
    int16_t next;
  };
  const Case cases[] = {{700, HIT_LANDED, 1, 700}, {700, HIT_GUARDED, 0, 700}, {701, HIT_LANDED, 1, 706}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " result " << c.result);
    Duel duel(400.0f);
    Berrit& f = duel.p1;
    f.SetAction(c.action);
    f.UpdateAction();
    f.hitResult = c.result;
    f.UpdateAction();
    EXPECT_EQ(f.Spawned(838), c.flashes);
    EXPECT_EQ(f.action, c.next);
    if (c.next == 706) {
      EXPECT_EQ(f.x, duel.p2.x);
    }
    // A later contact makes no second flash.
    f.hitResult = HIT_LANDED;
    f.UpdateAction();
    EXPECT_EQ(f.Spawned(838), c.flashes);
  }
}

// The placed blast may hit again in every new frame while hits are left:
// six for 702, one for 703.
TEST(FighterBerritCards, TheBlastHitsOnceAFrame) {
  for (int16_t action : {702, 703}) {
    SCOPED_TRACE(action);
    Duel duel;
    Berrit& f = duel.p1;
    f.SetAction(action);
    duel.Frame();
    EXPECT_EQ(f.hitsLeft, action == 702 ? 6 : 1);
    int rearmed = 0;
    while (f.action == action) {
      f.hitResult = HIT_LANDED;
      duel.Frame();
      if (f.action == action && f.hitResult == HIT_NONE) ++rearmed;
    }
    EXPECT_EQ(rearmed, f.actions[static_cast<size_t>(action)]->FrameCount() - 1);
  }
}

// The double's card keeps its time at 420 from frame 11 (704) or sets it as
// it ends (705); either puts the aura out on the fighter's middle.
TEST(FighterBerritCards, TheDoubleCardsSetTheDoublesTime) {
  for (int16_t action : {704, 705}) {
    SCOPED_TRACE(action);
    Duel duel;
    Berrit& f = duel.p1;
    f.SetAction(action);
    // The frames of the updates that left the time at 420.
    std::vector<int16_t> kept;
    while (f.action == action) {
      const int16_t frame = f.frameIndex;
      f.doubleTimer = 0;
      f.UpdateAction();
      if (f.doubleTimer == 420) kept.push_back(frame);
    }
    const PatternAction& card = *f.actions[static_cast<size_t>(action)];
    if (action == 705) {
      EXPECT_EQ(kept, std::vector<int16_t>{static_cast<int16_t>(card.FrameCount() - 1)});
    } else {
      int updates = 0;
      for (int frame = 11; frame < card.FrameCount(); ++frame) updates += card.frames[static_cast<size_t>(frame)].duration;
      EXPECT_EQ(static_cast<int>(kept.size()), updates);
      EXPECT_EQ(kept.front(), 11);
    }
    ASSERT_EQ(f.Spawned(837), 1);
    const Projectile& aura = *f.SpawnedOf(837)[0];
    EXPECT_EQ(aura.y, f.y + 100.0f);
    EXPECT_EQ(aura.facing, 1);
    EXPECT_EQ(aura.keepRunning, 1);
  }
}

// A declaration plays frames 6 and 7 nine times (796: 13 and 14) before it
// may end, starts the card's time once and puts the circle out (795 only).
TEST(FighterBerritCards, Declarations) {
  for (int16_t action : {795, 796}) {
    SCOPED_TRACE(action);
    Duel duel;
    Berrit& f = duel.p1;
    f.skillGauge = 300.0f;
    f.SetAction(action);
    const int16_t loopFrame = action == 795 ? 6 : 13;
    int passes = 0;
    while (f.action == action) {
      const int16_t before = f.frameIndex;
      duel.Frame();
      if (f.action == action && f.frameIndex == loopFrame && before != loopFrame) ++passes;
    }
    EXPECT_EQ(passes, 9);
    EXPECT_GT(f.cardTimer, 0);
    EXPECT_EQ(f.Spawned(997), action == 795 ? 1 : 0);
    if (action == 796) {
      EXPECT_EQ(f.upright, 1);
    }
  }
}

// The flurry puts a spark on the opponent each frame of its two passes, a
// ray and a flash a frame (the first pass's first pair twice), one streak,
// and leaps from the opponent's place to land in its recovery.
TEST(FighterBerritCards, TheFlurry) {
  Duel duel(300.0f);
  Berrit& f = duel.p1;
  f.x = duel.p2.x;
  f.SetAction(706);
  std::vector<int16_t> path = {706};
  float highest = 0.0f;
  while (path.back() != ACTION_STAND && path.size() < 5) {
    duel.Frame();
    highest = std::max(highest, f.y);
    if (f.action != path.back()) path.push_back(f.action);
  }
  EXPECT_EQ(path, (std::vector<int16_t>{706, 707, ACTION_STAND}));
  EXPECT_EQ(f.Spawned(843), 8 + 7);
  EXPECT_EQ(f.Spawned(842), 8 + 1 + 7);
  EXPECT_EQ(f.Spawned(809), 8 + 1 + 7);
  EXPECT_EQ(f.Spawned(844), 1);
  EXPECT_GT(highest, 400.0f);
  // The pairs' directions, row by row: the first pass, its first row again,
  // the second pass.
  const std::vector<float> rows = {0, 0, 90, -90, 45, -45, 45, -45};
  std::vector<float> expected(rows.begin(), rows.end());
  expected.push_back(0);
  expected.insert(expected.end(), rows.begin() + 1, rows.end());
  EXPECT_EQ(f.ParametersA(842), expected);
}

}  // namespace
