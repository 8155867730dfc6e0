/*
 * Tests the global effect manager. LoadPatterns reads effect.pat from a mounted archive into a
 * table indexed by effect id. Spawn adds an effect to layer 0 or 1 only if its id has a pattern,
 * and runs its first update at once. Update then advances every live effect by the behaviour its
 * id selects. That behaviour may fade the effect, spawn children that carry its spawn record, or
 * end it, and the end takes effect on the following update. The statics scope gives each test
 * fresh globals.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/objects/EffectManager.h"
#include "engine/Random.h"
#include "engine/Trig.h"
#include "engine/data/ImageSet.h"
#include "support/BattleFixture.h"
#include "support/GraphicsFixture.h"
#include "support/ImageSetWriter.h"

namespace {

using testsupport::EffectFrames;

// "effect.pat" from an archive mounted as "data"; pattern 0 always exists.
void LoadPatterns(std::vector<EffectFilePattern> patterns) {
  patterns.push_back(EffectFrames(0, 1, 1));
  // The mount lasts only until the function returns, so LoadPatterns has to read the archive while
  // it is mounted.
  testsupport::DataMount mount({testsupport::EffectPatternEntry(patterns)});
  g_effectManager.LoadPatterns();
}

// The newest effect is the last one in its layer's list.
Effect& Newest(int layer) { return *g_effectManager.layers[layer].back(); }
size_t Live(int layer) { return g_effectManager.layers[layer].size(); }

class EffectTest : public ::testing::Test {
 protected:
  void SetUp() override { InitTrigTable(); }
  testsupport::BattleStaticsScope statics_{77};
};

// The table is one longer than the highest id, 9. Spawn ignores id 0, ids without a pattern (5),
// ids beyond the table (10, 30000), negative ids, and layers other than 0 and 1.
TEST_F(EffectTest, SpawnCreatesNothingForIdZeroMissingPatternsAndOtherLayers) {
  LoadPatterns({EffectFrames(4, 1, 10), EffectFrames(9, 1, 10)});
  ASSERT_EQ(g_effectManager.patterns.size(), 10u);
  struct Case {
    int16_t id;
    int8_t layer;
  };
  const Case cases[] = {{0, 0}, {4, 2}, {4, -1}, {5, 0}, {10, 1}, {30000, 0}, {-4, 1}};
  for (const Case& c : cases) g_effectManager.Spawn(c.id, 0, 0, 1, c.layer, 0, 0);
  EXPECT_EQ(Live(0) + Live(1), 0u);
  g_effectManager.Spawn(4, 10, 20, -1, 1, 1, 1);
  ASSERT_EQ(Live(1), 1u);
  const Effect& effect = Newest(1);
  EXPECT_EQ(effect.action, 4);
  EXPECT_EQ(effect.x, 10.0f);
  EXPECT_EQ(effect.facing, -1);
  EXPECT_EQ(effect.screenSpace, 1);
  EXPECT_EQ(effect.castsShadow, 1);
  // The frame points into the pattern table, so the table must outlive its effects.
  EXPECT_EQ(effect.frame, &g_effectManager.patterns[4]->frames[0]);
}

TEST_F(EffectTest, EffectOneGrowsBySmallerStepsAndDrawsItsAnglesFromTheGamesGenerator) {
  LoadPatterns({EffectFrames(1, 3, 2)});
  // Reseeding with 5 before Spawn makes the effect draw the same three values, taken in x, y, z
  // order.
  SeedRand(5);
  const float rx = RandomInt(0, 45), ry = RandomInt(0, 45), rz = RandomInt(0, 45);
  SeedRand(5);
  g_effectManager.Spawn(1, 0, 0, 1, 0, 0, 0);
  const Effect& effect = Newest(0);
  EXPECT_EQ(effect.renderBlock.rotationX, rx);
  EXPECT_EQ(effect.renderBlock.rotationY, ry);
  EXPECT_EQ(effect.renderBlock.rotationZ, rz);
  // The spawn's own first update plus two more gives the three growth steps. Each step is 0.3 less
  // 0.035 times the step number.
  g_effectManager.Update();
  g_effectManager.Update();
  // 0.5 + (0.3 - 0.035) + (0.3 - 0.07) + (0.3 - 0.105)
  EXPECT_NEAR(effect.renderBlock.scaleX, 1.19f, 1e-5);
  EXPECT_EQ(effect.renderBlock.scaleY, effect.renderBlock.scaleX);
  EXPECT_EQ(effect.renderBlock.alpha, 225);  // F30 from frame 1, on the third update
  EXPECT_EQ(effect.renderBlock.red, 235);
  EXPECT_EQ(effect.renderBlock.blue, 255);
}

TEST_F(EffectTest, EffectOneFifteenIsAnInvisibleCarrierThatLeavesThirtyChildren) {
  std::vector<EffectFilePattern> patterns = {EffectFrames(115, 2, 1)};
  for (uint32_t child : {122u, 141u, 142u, 143u, 144u, 145u}) patterns.push_back(EffectFrames(child, 1, 200));
  LoadPatterns(patterns);
  // Effect 115 is drawn with alpha 0. It spawns 25 of effect 122 and one each of 141 to 145 on
  // layer 1, then ends on the next update while the children stay.
  g_effectManager.Spawn(115, 300, 40, 1, 0, 0, 0);
  EXPECT_EQ(Newest(0).renderBlock.alpha, 0);
  ASSERT_EQ(Live(1), 30u);
  for (size_t i = 0; i < 30; ++i)
    EXPECT_EQ(g_effectManager.layers[1][i]->action, i < 25 ? 122 : static_cast<int16_t>(141 + (i - 25)));
  g_effectManager.Update();
  EXPECT_EQ(Live(0), 0u);
  EXPECT_EQ(Live(1), 30u);
}

TEST_F(EffectTest, EffectOneTwentyThreeLoopsTwiceBeforeItFades) {
  LoadPatterns({EffectFrames(123, 2, 1)});
  g_effectManager.Spawn(123, 0, 0, 1, 0, 0, 0);
  const Effect& effect = Newest(0);
  std::vector<int> alphas;  // after each update, the spawn's first
  do {
    alphas.push_back(effect.renderBlock.alpha);
    g_effectManager.Update();
  } while (Live(0) == 1);
  // The first pass and two more from frame 1 at full alpha, then 15 less each
  // update; at 0 it is below 15 and ends.
  std::vector<int> expected = {255, 255, 255};
  // Seventeen fading steps follow the three full ones, twenty values in all.
  for (int a = 240; a >= 0; a -= 15) expected.push_back(a);
  EXPECT_EQ(alphas, expected);
}

TEST_F(EffectTest, AnIdWithoutBehaviourStaysUntilClear) {
  LoadPatterns({EffectFrames(4, 2, 1)});
  SpawnRecord record;
  record.SetF(0, 12.5f);
  record.SetI(3, -7);
  // Id 4 has no behaviour, so 100 updates leave it at frame 0, tick 0 and render block off with
  // its record unchanged. Only Clear removes it.
  g_effectManager.SpawnWithRecord(4, 1, 2, 1, 0, 0, 0, record);
  for (int i = 0; i < 100; ++i) g_effectManager.Update();
  ASSERT_EQ(Live(0), 1u);
  EXPECT_EQ(Newest(0).frameIndex, 0);
  EXPECT_EQ(Newest(0).tick, 0);
  EXPECT_EQ(Newest(0).renderBlockOn, 0);
  EXPECT_EQ(Newest(0).spawnRecord, record);
  g_effectManager.Clear();
  EXPECT_EQ(Live(0), 0u);
}

TEST_F(EffectTest, ChildrenSpawnedInsideAnUpdateRunTheirFirstUpdateThere) {
  std::vector<EffectFilePattern> patterns = {EffectFrames(2, 3, 1)};
  for (uint32_t child : {101u, 102u}) patterns.push_back(EffectFrames(child, 1, 50));
  LoadPatterns(patterns);
  g_effectManager.Spawn(2, 0, 0, 1, 1, 0, 0);
  EXPECT_EQ(Live(1), 1u);  // effect 2's children come at frame 1
  g_effectManager.Update();
  // Effect 2 spawns its twelve children at frame 1, during the first Update after the spawn. Each
  // child already had its first update inside that call, so ring 101 shows one step of growth, one
  // fade and counter 1.
  ASSERT_EQ(Live(1), 13u);
  const Effect& ring = *g_effectManager.layers[1][1];
  EXPECT_EQ(ring.action, 101);
  // One update: 0.7 + (0.2 - 0.02), once faded.
  EXPECT_FLOAT_EQ(ring.renderBlock.scaleX, 0.7f + (0.2f - 0.02f));
  EXPECT_EQ(ring.renderBlock.alpha, 240);
  EXPECT_EQ(ring.counter, 1);
}

TEST_F(EffectTest, AChildCarriesItsParentsRecord) {
  LoadPatterns({EffectFrames(62, 2, 5), EffectFrames(63, 2, 5)});
  // Effect 62 spawns one trail, effect 63, on layer 1 with a copy of its own record. F(0) holds
  // the angle plus 180.
  g_effectManager.Spawn(62, 100, 50, 1, 0, 0, 0);
  const Effect& shot = Newest(0);
  ASSERT_EQ(Live(1), 1u);
  const Effect& trail = Newest(1);
  const int angle = shot.counter - 1;  // q was the angle, then counted once
  EXPECT_EQ(shot.spawnRecord.F(0), static_cast<float>(angle + 180));
  EXPECT_EQ(trail.spawnRecord, shot.spawnRecord);
  // The trail starts one step ahead of the shot and flies back along it.
  EXPECT_FLOAT_EQ(trail.x, 100.0f + shot.speedX + trail.speedX);
  EXPECT_EQ(trail.speedX, CosDegrees(angle + 180.0f) * 15.0f);
}

TEST_F(EffectTest, AnEffectKilledAtItsFirstUpdateGoesAtTheNextAndNeverActsAgain) {
  LoadPatterns({EffectFrames(13, 1, 1), EffectFrames(138, 1, 100), EffectFrames(104, 1, 100)});
  // At its first update, effect 13 spawns ten children and is left with no frame, so DrawLayer
  // skips it. The next Update removes it without running its behaviour again.
  g_effectManager.Spawn(13, 0, 0, 1, 0, 0, 0);
  ASSERT_EQ(Live(0), 1u);
  EXPECT_EQ(Newest(0).frame, nullptr);
  EXPECT_EQ(Live(1), 10u);
  g_effectManager.DrawLayer(0);  // skipped, no frame
  g_effectManager.Update();
  EXPECT_EQ(Live(0), 0u);
  EXPECT_EQ(Live(1), 10u);  // no second set of children
}

TEST_F(EffectTest, EffectOneSeventeenFadesBySixAsAnEightBitValue) {
  EffectFilePattern ring = EffectFrames(117, 2, 200);
  ring.frames[0].duration = 1;
  LoadPatterns({ring});
  g_effectManager.Spawn(117, 0, 0, 1, 0, 0, 0);
  const Effect& effect = Newest(0);
  EXPECT_EQ(effect.renderBlock.alpha, 255);
  EXPECT_EQ(effect.renderBlock.projectionFocal, 1500);
  // Alpha falls by 6 on each update: 42 updates take 255 to 3. The next update wraps 3 - 6 to 253,
  // and the effect stays live.
  for (int i = 0; i < 42; ++i) g_effectManager.Update();
  EXPECT_EQ(effect.renderBlock.alpha, 3);
  g_effectManager.Update();
  EXPECT_EQ(effect.renderBlock.alpha, 253);
  EXPECT_EQ(Live(0), 1u);
}

TEST_F(EffectTest, EveryBehaviourRunsToItsEndWithoutLeavingTheTables) {
  // All ids of the game, each with a short animation, and the children they
  // spawn; they all end by themselves except those without a behaviour.
  std::vector<EffectFilePattern> patterns;
  for (uint32_t id = 1; id <= 150; ++id) patterns.push_back(EffectFrames(id, 3, 2));
  LoadPatterns(patterns);
  // Every id from 1 to 150 is spawned, with facing and layer alternating by parity. 400 updates
  // are enough for every effect with a behaviour, and every child, to end.
  for (int16_t id = 1; id <= 150; ++id) g_effectManager.Spawn(id, 640, 100, id % 2 ? 1 : -1, id % 2, 0, 0);
  for (int i = 0; i < 400; ++i) g_effectManager.Update();
  std::set<int> left;
  for (int layer = 0; layer < 2; ++layer) {
    for (const auto& effect : g_effectManager.layers[layer]) {
      EXPECT_EQ(effect->renderBlockOn, 0) << effect->action;
      EXPECT_EQ(effect->frameIndex, 0) << effect->action;
      left.insert(effect->action);
    }
  }
  std::set<int> withoutBehaviour = {4, 58, 59, 61};
  for (int id = 9; id <= 12; ++id) withoutBehaviour.insert(id);
  for (int id = 16; id <= 49; ++id) withoutBehaviour.insert(id);
  for (int id = 66; id <= 99; ++id) withoutBehaviour.insert(id);
  for (int id = 146; id <= 150; ++id) withoutBehaviour.insert(id);
  EXPECT_EQ(left, withoutBehaviour);
}

// Drawing: effects draw from the manager's pictures, each layer on its own.
class EffectDraw : public testsupport::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    InitTrigTable();
  }
  testsupport::BattleStaticsScope statics_;
};

TEST_F(EffectDraw, LoadEffectReadsThePatternsAndPicturesAndLayersDrawApart) {
  testsupport::Picture white{16, 16, 16, std::vector<uint32_t>(256, 0xFFFF), false};
  EffectFilePattern plain{126, {testsupport::Head(1, 8, 8, 100, RENDER_MODE_PLAIN)}};
  {
    // The archive is unmounted at the end of the block, so LoadEffect must hold everything it
    // needs before drawing starts.
    testsupport::DataMount mount({testsupport::EffectPatternEntry({EffectFrames(0, 1, 1), plain}),
                                  {"data\\system\\effect.dat", testsupport::MakeImageSet({}, {white, white})}});
    g_effectManager.LoadEffect();
  }
  ASSERT_NE(g_effectManager.images, nullptr);
  EXPECT_EQ(g_effectManager.images->Count(), 144);
  g_cameraX = 160.0f;
  g_cameraY = 0.0f;
  g_effectManager.Spawn(126, 100, 20, 1, 1, 0, 0);
  Frame([] { g_effectManager.DrawLayer(0); });
  EXPECT_EQ(Drawn(), testsupport::Box{});
  Frame([] { g_effectManager.DrawLayer(1); });
  // With camera X 160 and Y 0, the effect at (100, 20) is drawn on layer 1 only, as a 16 by 16 box
  // at 92 to 108 across and 392 to 408 down.
  EXPECT_EQ(Drawn(), (testsupport::Box{92, 392, 108, 408}));
}

}  // namespace
