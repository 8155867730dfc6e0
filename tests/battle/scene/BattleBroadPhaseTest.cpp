#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/ProjectileManager.h"
#include "battle/objects/EffectManager.h"
#include "battle/scene/BattleBroadPhase.h"
#include "battle/scene/BattleDigest.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "platform/Random.h"
#include "support/BattleFixture.h"
#include "support/BattleMatchDriver.h"
#include "support/DefaultDataGame.h"
#include "support/TestFighter.h"

namespace {

using testsupport::TestFighter;

// Hit resolution with the broad phase switched as asked for the scope.
class BroadPhase {
 public:
  explicit BroadPhase(bool enabled) { SetHitBroadPhaseEnabled(enabled); }
  ~BroadPhase() { SetHitBroadPhaseEnabled(true); }
};

// Everything a hit step can change, after one step: the battle's digest
// (fighters and every projectile), what the projectiles' clashes left, the
// sparks, the hit bounds, and the generator's state.
struct StepRecord {
  uint64_t digest = 0;
  std::vector<float> clashes;
  std::vector<float> sparks;
  HitBox hitBounds;
  uint32_t random = 0;
  bool operator==(const StepRecord&) const = default;
};

StepRecord Record(const BattleScene& scene) {
  StepRecord record;
  record.digest = DigestBattle(scene).hash;
  for (Fighter* fighter : {g_player1, g_player2}) {
    for (int layer = 0; layer < 2; ++layer) {
      for (const auto& p : fighter->projectiles->layers[layer]) {
        record.clashes.insert(record.clashes.end(), {p->clashX, p->clashY, static_cast<float>(p->hitStop)});
      }
    }
  }
  for (const auto& effect : g_effectManager.layers[1]) {
    record.sparks.insert(record.sparks.end(), {static_cast<float>(effect->action), effect->x, effect->y});
  }
  record.hitBounds = scene.hitBounds;
  record.random = platform::RandState();
  return record;
}

// Shots of both sides, the actions of the crowd: levels that draw, lose and
// never clash, boxes of many sizes (one box of the widest kind, some with
// two attack boxes, one with none).
struct ShotKind {
  int16_t number;
  int16_t moveLevel, cancelLevel;
  std::vector<HitBox> attackBoxes;
  HitBox body;
};
const ShotKind kShots[] = {
    {810, 3, 0, {{-10, -30, 10, 0}}, {-8, -24, 8, 0}},
    {811, 5, 0, {{-20, -40, 20, 0}, {0, -10, 40, 10}}, {-12, -30, 12, 0}},
    {812, 4, 6, {{-6, -12, 6, 0}}, {-4, -8, 4, 0}},
    {813, 0, 0, {{-10, -30, 10, 0}}, {-8, -24, 8, 0}},  // never clashes
    {814, 2, 0, {}, {-30, -60, 30, 0}},                    // a body only
    {815, 3, 0, {{-300, -20, 300, 0}}, {-10, -10, 10, 0}},  // a beam across the crowd
};

std::vector<PatternFileAction> ShotActions() {
  std::vector<PatternFileAction> actions = testsupport::TestPatternActions();
  for (const ShotKind& kind : kShots) {
    PatternFileFrame frame = testsupport::TestAttackFrame(10, 100, 0, 1);
    frame.attackBoxes = kind.attackBoxes;
    frame.bodyBox = kind.body;
    frame.hitSpark = 30;
    PatternFileAction action;
    action.number = static_cast<uint32_t>(kind.number);
    action.moveLevel = static_cast<uint16_t>(kind.moveLevel);
    action.cancelLevel = static_cast<uint16_t>(kind.cancelLevel);
    action.frames = {frame};
    actions.push_back(std::move(action));
  }
  return actions;
}

// A crowd of projectiles, `perSide` a side, spread over a stretch of the
// stage around both fighters, and a few frames of hit steps over it; each
// step's record. Untouchable fighters take no hit tests, so that the step
// ends with what the clashes left in the hit bounds.
std::vector<StepRecord> PlayCrowd(size_t perSide, uint32_t seed, bool untouchable = false) {
  testsupport::FighterTestScope scope;
  std::vector<EffectFilePattern> sparks = {testsupport::EffectFrames(0, 1, 1), testsupport::EffectFrames(30, 1, 50)};
  for (uint32_t id = 50; id <= 54; ++id) sparks.push_back(testsupport::EffectFrames(id, 1, 50));
  testsupport::DataMount mount({testsupport::EffectPatternEntry(sparks)});
  g_effectManager.LoadPatterns();
  testsupport::TestFighterPair pair;
  g_player1 = &pair.p1;
  g_player2 = &pair.p2;
  for (TestFighter* fighter : {&pair.p1, &pair.p2}) {
    fighter->UsePattern(ShotActions());
    fighter->SetAction(ACTION_STAND);
  }
  pair.p2.x = 560.0f;
  platform::SeedRand(seed);
  auto scene = std::make_unique<BattleScene>();
  scene->phase = BATTLE_PHASE_FIGHT;

  uint32_t state = seed;
  auto next = [&state](uint32_t range) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % range;
  };
  for (size_t i = 0; i < 2 * perSide; ++i) {
    TestFighter& owner = i % 2 ? pair.p2 : pair.p1;
    const ShotKind& kind = kShots[next(std::size(kShots))];
    const float x = 220.0f + static_cast<float>(next(600)) + static_cast<float>(next(4)) * 0.25f;
    const float y = static_cast<float>(next(160));
    const int8_t facing = next(2) ? 1 : -1;
    Projectile* shot = owner.SpawnProjectile(kind.number, x, y, facing, static_cast<int8_t>(next(2)));
    if (!shot) continue;
    shot->hitsLeft = static_cast<int16_t>(next(4));
    // Some already struck before the step: they take no part.
    if (next(8) == 0) shot->hitResult = HIT_GUARDED;
  }

  std::vector<StepRecord> records;
  for (int step = 0; step < 4; ++step) {
    for (TestFighter* fighter : {&pair.p1, &pair.p2}) fighter->invulnerableTime = untouchable ? 100 : 0;
    g_effectManager.Clear();
    scene->ResolveHits();
    records.push_back(Record(*scene));
    // Between steps the shots move on, and some are ready to strike again.
    for (Fighter* fighter : {g_player1, g_player2}) {
      for (int layer = 0; layer < 2; ++layer) {
        for (const auto& p : fighter->projectiles->layers[layer]) {
          p->x += static_cast<float>(p->facing * 7);
          if (next(3) == 0) {
            p->hitResult = HIT_NONE;
            p->hitsLeft = static_cast<int16_t>(p->hitsLeft + 1);
          }
        }
      }
    }
    for (TestFighter* fighter : {&pair.p1, &pair.p2}) fighter->health = Fighter::kFullHealth;
  }
  scene.reset();
  g_player1 = nullptr;
  g_player2 = nullptr;
  return records;
}

TEST(HitBroadPhase, ACrowdedSceneResolvesAsTheLoopOverAllPairs) {
  struct Case {
    size_t perSide;
    uint32_t seed;
    bool untouchable;
  };
  // One shot a side, a few, and the crowd of the limit's order.
  const Case cases[] = {{1, 3, false}, {12, 5, false}, {1000, 7, false},
                        {1, 3, true},  {12, 5, true},  {30, 9, true}, {1000, 7, true}};
  for (const Case& c : cases) {
    std::vector<StepRecord> allPairs, swept;
    {
      BroadPhase off(false);
      allPairs = PlayCrowd(c.perSide, c.seed, c.untouchable);
    }
    swept = PlayCrowd(c.perSide, c.seed, c.untouchable);
    ASSERT_EQ(allPairs.size(), swept.size());
    for (size_t step = 0; step < allPairs.size(); ++step) {
      EXPECT_EQ(allPairs[step].digest, swept[step].digest) << c.perSide << " step " << step;
      EXPECT_EQ(allPairs[step].clashes, swept[step].clashes) << c.perSide << " step " << step;
      EXPECT_EQ(allPairs[step].sparks, swept[step].sparks) << c.perSide << " step " << step;
      EXPECT_EQ(allPairs[step].hitBounds, swept[step].hitBounds) << c.perSide << " step " << step;
      EXPECT_EQ(allPairs[step].random, swept[step].random) << c.perSide << " step " << step;
    }
  }
}

TEST(HitBroadPhase, TheCrowdClashes) {
  // The comparison above means something only when the crowd meets: shots
  // clash, lose and hit the fighters.
  const std::vector<StepRecord> records = PlayCrowd(1000, 7);
  ASSERT_FALSE(records.empty());
  size_t clashed = 0;
  for (size_t i = 0; i < records[0].clashes.size(); i += 3) clashed += records[0].clashes[i] != 0.0f;
  EXPECT_GT(clashed, 100u);
  EXPECT_FALSE(records[0].sparks.empty());
}

// The default data's computer matches, played through their first
// thousands of frames both ways: every frame's digest and hit bounds equal.
// No pixel is drawn (drawing changes nothing that is compared), which keeps
// the matches quick under the sanitizers.
TEST(HitBroadPhase, RecordedMatchesPlayAsTheLoopOverAllPairs) {
  struct Match {
    uint8_t player1, player2, difficulty, stage;
    uint32_t seed;
  };
  const Match matches[] = {{0, 1, 2, 0, 700}, {1, 0, 3, 2, 701}, {1, 1, 1, 5, 702}};
  constexpr int kFrames = 1200;
  testsupport::DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const testsupport::PixelsSkipped noPixels;
  for (const Match& m : matches) {
    std::vector<uint64_t> digests[2];
    std::vector<HitBox> bounds[2];
    for (bool enabled : {false, true}) {
      BroadPhase broadPhase(enabled);
      testsupport::DefaultDataGame::FreshStart(m.seed);
      g_gameMode = MODE_DEMO;
      g_difficulty = m.difficulty;
      g_selectedCharacter[0] = m.player1;
      g_selectedCharacter[1] = m.player2;
      g_palette[1] = m.player1 == m.player2 ? 1 : 0;
      g_stageId = m.stage;
      g_replayState = REPLAY_RECORD;
      ASSERT_TRUE(testsupport::DefaultDataGame::SetUpMatch());
      testsupport::MatchDriver driver;
      driver.Start();
      std::vector<HitBox>& seen = bounds[enabled];
      driver.Run(kFrames, {}, [&seen](const BattleScene& scene) {
        seen.push_back(scene.hitBounds);
        return false;
      });
      for (const BattleDigest& digest : driver.digests) digests[enabled].push_back(digest.hash);
    }
    EXPECT_GT(digests[0].size(), 1000u) << int(m.player1) << int(m.player2);
    EXPECT_EQ(digests[0], digests[1]) << int(m.player1) << int(m.player2);
    EXPECT_EQ(bounds[0], bounds[1]) << int(m.player1) << int(m.player2);
  }
}

}  // namespace
