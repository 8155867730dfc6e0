#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DranetDuel.h"
#include "engine/GameState.h"

namespace {

using namespace dranettest;

// A story card played from standing at difficulty d until she stands again
// (through the cards it hands over to).
struct StoryCardPlay {
  StoryCardPlay(int16_t action, uint8_t difficulty, float x = 480.0f, std::initializer_list<int16_t> through = {}) {
    g_difficulty = difficulty;
    Dranet& f = duel.p1;
    f.x = x;
    duel.p2.x = x + 320.0f > 1240.0f ? x - 320.0f : x + 320.0f;
    f.cardTimer = 9999;
    f.SetAction(action);
    std::vector<int16_t> actions(through);
    actions.push_back(action);
    for (int frame = 0; frame < 4000 && std::find(actions.begin(), actions.end(), f.action) != actions.end();
         ++frame) {
      duel.Frame();
      if (duel.p2.renderBlock.blend == 130) greyFrames++;
      if (f.freezeTimePrevious > maxFreeze) maxFreeze = f.freezeTimePrevious;
    }
  }
  Duel duel;
  int greyFrames = 0;
  int16_t maxFreeze = 0;
};

// 741: d + 2 spiral volleys of 6 + d pairs of hovering shots; then the wait
// before the next card, one to two seconds less 20 frames a difficulty.
TEST(FighterDranetStoryCards, SpiralVolleysGrowWithTheDifficulty) {
  for (uint8_t d = 0; d < 4; ++d) {
    SCOPED_TRACE(int{d});
    StoryCardPlay play(741, d);
    Dranet& f = play.duel.p1;
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.Spawned(903), 2 * (d + 2) * (6 + d));
    EXPECT_GE(f.cpuCardDelay, 60 - 20 * d);
    EXPECT_LT(f.cpuCardDelay, 120 - 20 * d);
  }
}

// 742: she fades out, jumps at random, fades back in and throws one full
// ring, the finer the harder; dust while she fades, one set of debris.
TEST(FighterDranetStoryCards, VanishThrowsOneFullRing) {
  const int rings[] = {12, 20, 30, 40};
  for (uint8_t d = 0; d < 4; ++d) {
    SCOPED_TRACE(int{d});
    StoryCardPlay play(742, d);
    Dranet& f = play.duel.p1;
    EXPECT_EQ(f.action, 0);
    const std::vector<const Projectile*> ring = f.SpawnedOf(903);
    ASSERT_EQ(ring.size(), static_cast<size_t>(rings[d]));
    EXPECT_EQ(ring.back()->SpawnF(0) + 360.0f / static_cast<float>(rings[d]), 360.0f);
    EXPECT_GT(f.Spawned(830), 0);
    for (int16_t piece = 824; piece <= 829; ++piece) EXPECT_EQ(f.Spawned(piece), 1) << piece;
    EXPECT_EQ(f.renderBlock.alpha, 255);
    EXPECT_EQ(f.y, 0.0f);
  }
}

// 763: she dashes unseen across the stage, away from a near edge; then 761
// holds the opponent grey while shots fall, more of them the harder.
TEST(FighterDranetStoryCards, DashAcrossThenTheGreyHalt) {
  struct Case {
    float x;
    int direction;  // on the screen: +1 right, -1 left
  };
  for (const Case& c : {Case{200.0f, 1}, Case{1100.0f, -1}}) {
    SCOPED_TRACE(c.x);
    g_difficulty = DIFFICULTY_NORMAL;
    Duel duel;
    Dranet& f = duel.p1;
    f.x = c.x;
    f.facing = static_cast<int8_t>(-c.direction);  // she faces the near edge
    f.SetAction(763);
    for (int frame = 0; frame < 400 && f.action == 763 && f.frameIndex != 8; ++frame) duel.Frame();
    ASSERT_EQ(f.frameIndex, 8);
    // The first update of the dash has taken her 90 to 269 away from the edge.
    const float moved = (f.x - c.x) * static_cast<float>(c.direction);
    EXPECT_GE(moved, 90.0f);
    EXPECT_LT(moved, 270.0f);
    EXPECT_EQ(1000 - duel.lowestSpirit, 200);
  }
  struct Shots {
    int slides;
    int drifts;
  };
  const Shots counts[] = {{22, 0}, {44, 0}, {44, 11}, {44, 22}};
  for (uint8_t d = 0; d < 4; ++d) {
    SCOPED_TRACE(int{d});
    StoryCardPlay play(763, d, 480.0f, {761});
    Dranet& f = play.duel.p1;
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.Spawned(907), counts[d].slides);
    EXPECT_EQ(f.Spawned(906), counts[d].drifts);
    EXPECT_EQ(f.Spawned(816), 1);
    EXPECT_EQ(play.maxFreeze, 75);
    EXPECT_GT(play.greyFrames, 0);
    EXPECT_EQ(play.duel.p2.renderBlock.blend, 0);
    EXPECT_EQ(f.haltLevel, 0);
    EXPECT_EQ(f.haltActive, 0);
    EXPECT_EQ(f.cpuCardDelay, 180 - 20 * d);
  }
}

// 770: a rising jump and one ring of shots at speed 4; 771: a hop and a
// sweep of 5 d + 9 aimed shots turning 5 degrees a shot.
TEST(FighterDranetStoryCards, RisingRingAndAimedSweep) {
  const int rings[] = {10, 12, 15, 20};
  for (uint8_t d = 0; d < 4; ++d) {
    SCOPED_TRACE(int{d});
    StoryCardPlay ring(770, d);
    EXPECT_EQ(ring.duel.p1.action, 0);
    const std::vector<const Projectile*> shots = ring.duel.p1.SpawnedOf(905);
    ASSERT_EQ(shots.size(), static_cast<size_t>(rings[d]));
    for (const Projectile* shot : shots) EXPECT_EQ(shot->SpawnF(1), 4.0f);
    EXPECT_GE(ring.duel.p1.cpuCardDelay, 180 - 20 * d);
    EXPECT_LT(ring.duel.p1.cpuCardDelay, 240 - 20 * d);

    StoryCardPlay sweep(771, d);
    const std::vector<const Projectile*> aimed = sweep.duel.p1.SpawnedOf(904);
    ASSERT_EQ(aimed.size(), static_cast<size_t>(5 * d + 9));
    const float step = aimed[1]->SpawnF(0) - aimed[0]->SpawnF(0);
    EXPECT_TRUE(step == 5.0f || step == -5.0f) << step;
    for (size_t i = 1; i < aimed.size(); ++i) EXPECT_EQ(aimed[i]->SpawnF(0) - aimed[i - 1]->SpawnF(0), step);
    EXPECT_EQ(sweep.duel.p1.y, 0.0f);
  }
}

}  // namespace
