#include <gtest/gtest.h>

#include "TovanDuel.h"
#include "support/ReactionChecks.h"

namespace {

using namespace tovantest;

// Runs the fighter's own actions (the opponent stands) until it reaches
// `until` or `limit` updates pass; the actions passed through, each once.
std::vector<int16_t> RunUntil(Duel& duel, int16_t until, int limit = 1000) {
  Tovan& f = duel.p1;
  std::vector<int16_t> seen = {f.action};
  for (int i = 0; i < limit && f.action != until; ++i) {
    duel.Frame();
    if (f.action != seen.back()) seen.push_back(f.action);
  }
  return seen;
}

// Launched, bounced, then risen, rolled or left lying by `upright`,
// `roundsLeft` and the roll input held during the bounce.
TEST(FighterTovanReactions, KnockDownChain) {
  struct Case {
    const char* name;
    uint8_t upright;
    int8_t roundsLeft;
    uint8_t held;  // held from the bounce on
    std::vector<int16_t> chain;
  };
  const Case cases[] = {
      {"gets up", 1, 2, N, {70, 97, 98, 95, 0}},
      {"rolls forward", 1, 2, F | A, {70, 97, 98, 93, 0}},
      {"rolls back", 1, 2, B | Dt, {70, 97, 98, 94, 0}},
      {"knocked out, a round left", 0, 1, N, {70, 97, 99, 95, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    Tovan& f = duel.p1;
    f.upright = c.upright;
    f.roundsLeft = c.roundsLeft;
    f.hitSpeedX = 4.0f;
    f.hitSpeedY = 9.0f;
    f.SetAction(70);
    std::vector<int16_t> chain = {70};
    for (int i = 0; i < 1000 && f.action != 0; ++i) {
      duel.Frame(f.action >= 97 ? c.held : N);
      if (f.action != chain.back()) chain.push_back(f.action);
    }
    EXPECT_EQ(chain, c.chain);
  }
  // With no round left the fighter stays down for good.
  Duel duel;
  Tovan& f = duel.p1;
  f.upright = 0;
  f.roundsLeft = 0;
  f.SetAction(97);
  EXPECT_EQ(RunUntil(duel, 95, 2000), (std::vector<int16_t>{97, 99}));
}

// 74 rebounds off the wall at a sideways speed of 15 or more.
TEST(FighterTovanReactions, WallBounce) {
  struct Case {
    float hitSpeedX;
    int16_t expected;
  };
  for (const Case& c : {Case{15.0f, 76}, Case{16.0f, 76}, Case{14.9f, 74}}) {
    SCOPED_TRACE(c.hitSpeedX);
    Duel duel;
    Tovan& f = duel.p1;
    f.x = 40.0f;  // at the left wall, facing right: knocked toward it
    f.hitSpeedX = c.hitSpeedX;
    f.hitSpeedY = 10.0f;
    f.SetAction(74);
    f.UpdateAction();
    EXPECT_EQ(f.action, c.expected);
    if (c.expected == 76) {
      EXPECT_EQ(f.speedX, c.hitSpeedX * 0.25f);
      EXPECT_EQ(f.speedY, 15.0f);
    }
  }
}

// A knock-down spills ten sparks, and a large one once more than 25 of them
// have reached the opponent; the count starts again.
TEST(FighterTovanReactions, KnockDownSparks) {
  struct Case {
    int16_t sparkCount;
    int large;
    int16_t after;
  };
  for (const Case& c : {Case{25, 0, 25}, Case{26, 1, 0}, Case{0, 0, 0}}) {
    SCOPED_TRACE(c.sparkCount);
    for (int16_t action : {97, 88}) {
      Duel duel;
      Tovan& f = duel.p1;
      f.sparkCount = c.sparkCount;
      f.SetAction(action);
      if (action == 88) f.y = 0.0f, f.hitSpeedY = -5.0f;
      f.UpdateAction();
      EXPECT_EQ(f.Spawned(996), 10) << action;
      EXPECT_EQ(f.Spawned(995), c.large) << action;
      EXPECT_EQ(f.sparkCount, c.after) << action;
    }
  }
}

// Only one hit-reaction effect at a time; the heavy fall 72 shows none.
TEST(FighterTovanReactions, OneHitEffect) {
  struct Case {
    int16_t action;
    int16_t shownBefore;
    int effects;
  };
  const Case cases[] = {{70, 0, 1}, {71, 0, 1}, {74, 0, 1}, {145, 0, 1}, {72, 0, 0}, {70, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " shown " << c.shownBefore);
    Duel duel;
    Tovan& f = duel.p1;
    f.hitEffectShown = c.shownBefore;
    f.hitSpeedY = 10.0f;
    f.SetAction(c.action);
    for (int i = 0; i < 30; ++i) f.UpdateAction();
    EXPECT_EQ(f.Spawned(951), c.effects);
    EXPECT_EQ(f.hitEffectShown, 1 - (c.shownBefore == 0 && c.effects == 0 ? 1 : 0));
  }
}

// With no room for the effect, the next knock-down tries again.
TEST(FighterTovanReactions, HitEffectWithoutRoom) {
  Duel duel;
  Tovan& f = duel.p1;
  while (f.SpawnProjectileAt(996, 0.0f, 0.0f) != nullptr) {
  }
  f.hitSpeedY = 10.0f;
  f.SetAction(71);
  for (int i = 0; i < 5; ++i) f.UpdateAction();
  EXPECT_EQ(f.Spawned(951), 0);
  EXPECT_EQ(f.hitEffectShown, 0);
}

// Tovan's guards keep the counter the last action left.
TEST(FighterTovanReactions, GuardsKeepTheirCounter) {
  Duel duel;
  Tovan& f = duel.p1;
  f.actionCounter = 7;
  f.SetAction(151);
  f.UpdateAction();
  EXPECT_EQ(f.speedX, -10.0f + 0.6f);
  EXPECT_EQ(f.actionCounter, 7);
}

// The story computer rises from a knock-out into its final card when its
// card entry asks for behaviour 5, else into the declaration of a card, or
// gets up for a phase without one.
TEST(FighterTovanReactions, StoryComputerRisesIntoItsCard) {
  const testsupport::DownAfterTheRound cases[] = {{MODE_STORY, 1, 1, 2, 5, 771},
                                                  {MODE_STORY, 1, 1, 2, 1, 796},
                                                  {MODE_STORY, 1, 1, 1, 5, 796},
                                                  {MODE_STORY, 1, 1, 0, 5, 95}};
  testsupport::ExpectDownAfterTheRound<Duel>(cases);
}

}  // namespace
