#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "FennarDuel.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "engine/sound/DSound.h"
#include "engine/sound/WavFile.h"
#include "platform/Audio.h"
#include "support/SoundFixture.h"

namespace {

using namespace fennartest;

// Player 1 with the card's gauges full enough and its card timer running
// well past any card.
struct CardDuel : testsupport::CardRun<Duel> {
  explicit CardDuel(float apart = 320.0f) : CardRun(apart) {
    duel.p1.spiritPrevious = 1000;
    duel.p1.cardTimer = 5000;
  }
};

// The declaration starts the card time as frame 3 is entered, with the ring
// at its feet, and plays frames 5 and 6 eight more times.
TEST(FighterFennarCards, Declaration) {
  Duel duel;
  Fennar& f = duel.p1;
  f.skillGauge = 300.0f;
  f.SetAction(795);
  int fives = 0;
  for (int i = 0; i < 300 && f.action == 795; ++i) {
    const int16_t before = f.frameIndex;
    const int16_t timer = f.cardTimer;
    duel.Frame();
    if (timer == 0 && f.cardTimer > 0) {
      EXPECT_EQ(f.frameIndex, 3);
    }
    if (f.frameIndex == 5 && before != 5) ++fives;
  }
  EXPECT_EQ(fives, 9);
  EXPECT_GT(f.cardTimer, 0);
  const std::vector<const Projectile*> rings = f.SpawnedOf(997);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(rings[0]->y, 0.0f);
}

// Each player card freezes the opponent for 40 frames as it opens, takes
// 100 of the card gauge and 500 spirit, and puts its objects out once: where,
// facing which way, on which layer, and whether they act through the card's
// own freeze.
TEST(FighterFennarCards, PlayerCards) {
  struct Object {
    int16_t action;
    float dx, dy;
    int8_t facing;
    int layer;
    bool keepsRunning;
  };
  struct Case {
    int16_t card;
    std::vector<Object> objects;
    int16_t frame;  // entered as they come out
  };
  const Case cases[] = {
      {700, {{804, 126, 140, 1, 1, false}}, 5},
      {701, {{813, 100, 120, 1, 0, true}}, 5},
      {702, {{819, 100, 0, 1, 0, false}}, 4},
      {703, {{816, 126, 140, 1, 1, false}, {817, 127, 140, 1, 1, false}}, 5},
      {704, {{814, 100, 120, 1, 0, true}}, 5},
      {705, {{815, 100, 120, 1, 0, true}}, 5},
      {706, {{823, 100, 0, 1, 0, false}, {823, 100, 0, -1, 0, false}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    CardDuel run;
    Fennar& f = run.duel.p1;
    f.SetAction(c.card);
    int16_t cameIn = -1;
    for (int i = 0; i < 1200 && f.action == c.card; ++i) {
      run.Frame();
      if (cameIn < 0 && f.Spawned(c.objects[0].action) > 0) cameIn = f.frameIndex;
    }
    EXPECT_EQ(cameIn, c.frame);
    EXPECT_EQ(f.action, ACTION_STAND);
    EXPECT_EQ(run.maxFreeze, 40);
    EXPECT_EQ(f.skillGauge, 200.0f);
    EXPECT_EQ(run.spent, 500);
    std::vector<const Projectile*> spawned;
    for (int layer = 0; layer < 4; ++layer)
      for (const auto& p : f.projectiles->layers[layer]) spawned.push_back(p.get());
    ASSERT_EQ(spawned.size(), c.objects.size());
    for (size_t i = 0; i < spawned.size(); ++i) {
      const Object& o = c.objects[i];
      const Projectile* p = spawned[i];
      EXPECT_EQ(p->action, o.action);
      EXPECT_EQ(p->x, 480.0f + o.dx);
      EXPECT_EQ(p->y, o.dy);
      EXPECT_EQ(p->facing, o.facing);
      EXPECT_EQ(p->keepRunning != 0, o.keepsRunning);
      EXPECT_EQ(f.projectiles->layers[o.layer].size(), c.objects.size());
    }
  }
}

// A fennar that notes, as each of its objects is made, whether its own sound
// `listen` has started since the frame began.
struct ListeningFennar : Fennar {
  using Fennar::Fennar;
  std::unique_ptr<Projectile> CreateProjectile() override {
    heardAtSpawn.push_back((sounds.slots[listen]->GetStatus() & platform::kSoundStatusPlaying) != 0);
    return Fennar::CreateProjectile();
  }
  size_t listen = 0;
  std::vector<bool> heardAtSpawn;
};

// Within the fire tick the two cards that open on their own frame 0 play
// their sound before their objects come out; the others after.
TEST(FighterFennarCards, PlayerCardSoundComesBeforeOrAfterTheObjects) {
  struct Case {
    int16_t card;
    size_t sound;
    bool before;
  };
  const Case cases[] = {{700, 6, true},   {701, 7, false},  {702, 11, false}, {703, 14, true},
                        {704, 7, false},  {705, 12, false}, {706, 11, false}};
  testsupport::SoundLayer layer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    testsupport::CardRun<testsupport::FighterDuel<ListeningFennar>> run;
    ListeningFennar& f = run.duel.p1;
    f.spiritPrevious = 1000;
    f.cardTimer = 5000;
    f.sounds.slots.assign(20, nullptr);
    for (platform::SoundBuffer*& slot : f.sounds.slots) slot = g_directSound->CreateBuffer(PcmFormat(2, 16, 44100), 64);
    f.listen = c.sound;
    f.SetAction(c.card);
    for (int i = 0; i < 600 && f.action == c.card; ++i) {
      f.sounds.slots[c.sound]->Stop();
      run.Frame();
    }
    ASSERT_FALSE(f.heardAtSpawn.empty());
    for (bool heard : f.heardAtSpawn) EXPECT_EQ(heard, c.before);
  }
}

// The spin and leap: ten passes of frame 8 with the lunge on the seventh
// (slowed by 0.35 each tick that starts on frame 8), the leap with two synced draws, four more air passes; on the easiest
// difficulty it lands on its own frames, above it hands on to 732 in the
// air. Its held objects are of the difficulty.
TEST(FighterFennarCards, SpinAndLeapByDifficulty) {
  const int16_t held[4] = {911, 911, 924, 925};
  for (uint8_t d = 0; d < 4; ++d) {
    SCOPED_TRACE(int{d});
    Duel duel;
    g_difficulty = d;
    Fennar& f = duel.p1;
    f.SetAction(731);
    float lunge = 0.0f;
    float afterLunge = -1.0f;
    int draws = 0;
    std::set<int16_t> actions;
    for (int i = 0; i < 900 && f.action != 0; ++i) {
      const int before = duel.Draws();
      duel.Frame();
      draws += duel.Draws() - before;
      if (lunge == 25.0f && afterLunge < 0.0f && f.speedX != 25.0f) afterLunge = f.speedX;
      lunge = std::max(lunge, f.speedX);
      actions.insert(f.action);
    }
    EXPECT_EQ(lunge, 25.0f);
    EXPECT_EQ(afterLunge, 25.0f - 0.35f) << "frame 8 slows it by 0.35 a tick";
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(actions.contains(732), d > 0);
    EXPECT_EQ(f.Spawned(held[d]), 1);
  }
}

// 734 spins in place throwing rings of four shots a quarter turn apart,
// each ring 8 degrees on from the last.
TEST(FighterFennarCards, SpinningRing) {
  Duel duel;
  Fennar& f = duel.p1;
  f.SetAction(734);
  duel.PlayWhile(734);
  const std::vector<float> angles = f.ParametersA(902);
  ASSERT_GE(angles.size(), 8u);
  ASSERT_EQ(angles.size() % 4, 0u);
  EXPECT_LE(angles.size(), 80u);
  for (size_t i = 0; i < angles.size(); ++i)
    EXPECT_EQ(angles[i], static_cast<float>(90 * (i % 4) + 8 * (i / 4))) << i;
}

// 741: the carrier comes out first after 61 updates of hovering, then every
// 46, 30 at most; the card's end sets the wait before the next by the
// difficulty.
TEST(FighterFennarCards, HoverBarrage) {
  for (uint8_t d : {0, 3}) {
    SCOPED_TRACE(int{d});
    Duel duel;
    g_difficulty = d;
    Fennar& f = duel.p1;
    f.SetAction(741);
    int hovering = 0;
    std::vector<int> carriers;
    for (int i = 0; i < 900 && f.action == 741; ++i) {
      const int before = f.Spawned(908);
      const int16_t frame = f.frameIndex;
      duel.Frame();
      if (frame == 10 || frame == 11) ++hovering;
      if (f.Spawned(908) > before) carriers.push_back(hovering);
    }
    ASSERT_GE(carriers.size(), 2u);
    EXPECT_LE(carriers.size(), 30u);
    EXPECT_EQ(carriers[0], 61);
    EXPECT_EQ(carriers[1], 61 + 46);
    EXPECT_EQ(f.Spawned(905), 1);
    EXPECT_EQ(f.Spawned(906), 1);
    EXPECT_EQ(f.ParametersA(909), (std::vector<float>{0.0f, 45.0f}));
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.cpuCardDelay, 120 - 20 * d);
  }
}

// 751 puts out the dashing attacker, and the second one above the two
// easier difficulties.
TEST(FighterFennarCards, GapShot) {
  for (uint8_t d = 0; d < 4; ++d) {
    SCOPED_TRACE(int{d});
    Duel duel;
    g_difficulty = d;
    Fennar& f = duel.p1;
    f.SetAction(751);
    duel.PlayWhile(751);
    EXPECT_EQ(f.Spawned(900), 1);
    EXPECT_EQ(f.Spawned(904), d > 1 ? 1 : 0);
  }
}

// The leaps draw their drift: 752 from -8 to 7, 753 from -10 to 9; 752
// throws rings from its twelfth pass on, 5 degrees on each pass, and both
// land.
TEST(FighterFennarCards, LeapsDriftAndLand) {
  for (int16_t card : {752, 753}) {
    SCOPED_TRACE(card);
    for (int run = 0; run < 6; ++run) {
      Duel duel(600.0f);
      Fennar& f = duel.p1;
      for (int i = 0; i < run; ++i) Fighter::RandomSynced(0, 2);
      f.SetAction(card);
      float drift = 0.0f;
      for (int i = 0; i < 900 && (f.action == card || f.action == 10); ++i) {
        duel.Frame();
        if (drift == 0.0f) drift = f.speedX;
      }
      EXPECT_EQ(f.action, 0);
      if (card == 752) {
        EXPECT_GE(drift, -8.0f);
        EXPECT_LE(drift, 7.0f);
        const std::vector<float> angles = f.ParametersA(902);
        ASSERT_EQ(angles.size(), 4u * 15u);
        EXPECT_EQ(angles[0], 55.0f);
        EXPECT_EQ(angles[4], 60.0f);
      } else {
        EXPECT_GE(drift, -10.0f);
        EXPECT_LE(drift, 9.0f);
      }
    }
  }
}

// 760 sends its lines from the stage edge behind it: one at a drawn row on
// the easier difficulties; above them one at each of the rows 0 to 2 the
// two drawn numbers name (the second drawn first among 0 to 4, the first
// moved past it when it is no higher). The card's end sets the wait before
// the next.
TEST(FighterFennarCards, EdgeShots) {
  struct Case {
    uint8_t difficulty;
    std::vector<uint16_t> draws;  // the stream's numbers, in order
    std::set<float> heights;
  };
  // RandomSynced(0, 5) gives k from k * 6554; RandomSynced(0, 4) from k * 8192.
  const Case cases[] = {
      {0, {0, 0, 19661}, {350.0f}},             // the third draw: row 3
      {1, {0, 0, 32767}, {450.0f}},             // row 4
      {1, {0, 0, 0}, {50.0f}},                  // row 0
      {2, {0, 6554}, {50.0f, 200.0f}},          // 0 and 0 (of four): 1 and 0
      {2, {13108, 0}, {50.0f, 350.0f}},         // 2 and 0
      {3, {0, 8192}, {200.0f}},                 // 0 and 1: both 1
      {3, {6554, 8192}, {200.0f, 350.0f}},      // 1 and 1: 2 and 1
      {3, {19661, 16384}, {350.0f}},            // 3 and 2
      {2, {26215, 24576}, {}},                  // 4 and 3: none of the rows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << int{c.difficulty} << " first draw " << c.draws[0]
                                    << " second " << c.draws[1]);
    Duel duel(-320.0f);
    g_difficulty = c.difficulty;
    Fennar& f = duel.p1;
    f.facing = -1;
    g_replayRecorder.randoms.clear();
    for (uint16_t r : c.draws) g_replayRecorder.PushRandom(r);
    f.SetAction(760);
    duel.PlayWhile(760);
    EXPECT_TRUE(g_replayRecorder.randoms.empty()) << "every number drawn";
    const std::vector<const Projectile*> lines = f.SpawnedOf(914);
    std::set<float> heights;
    for (const Projectile* p : lines) {
      heights.insert(p->y);
      EXPECT_EQ(p->x, 1280.0f);
      EXPECT_EQ(p->facing, -1);
    }
    EXPECT_EQ(heights, c.heights);
    EXPECT_EQ(lines.size(), c.heights.size());
    EXPECT_EQ(f.cpuCardDelay, 180 - 30 * c.difficulty);
  }
}

// 772 reappears up to 360 back or 119 ahead; near a stage edge (below 320,
// above 960) always away from it.
TEST(FighterFennarCards, RandomTeleport) {
  struct Case {
    float x;
    int8_t facing;
    float least, most;  // of the journey on the screen
  };
  const Case cases[] = {{640.0f, 1, -360.0f, 119.0f}, {640.0f, -1, -119.0f, 360.0f}, {300.0f, 1, 240.0f, 479.0f},
                        {300.0f, -1, 360.0f, 599.0f}, {980.0f, 1, -479.0f, -240.0f}, {980.0f, -1, -599.0f, -360.0f},
                        {320.0f, 1, -360.0f, 119.0f}, {960.0f, -1, -119.0f, 360.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " facing " << int{c.facing});
    for (int run = 0; run < 4; ++run) {
      Duel duel;
      Fennar& f = duel.p1;
      for (int i = 0; i < run; ++i) Fighter::RandomSynced(0, 2);
      f.x = c.x;
      f.facing = c.facing;
      f.SetAction(772);
      while (!f.EnteredFrame(8)) f.UpdateAction();
      const float journey = static_cast<float>(f.facing) * f.speedX;
      EXPECT_GE(journey, c.least);
      EXPECT_LE(journey, c.most);
    }
  }
}

// The story computer's declaration rising from its knock-out: the card time
// as frame 24 comes, 26 and 27 eight more times standing it up, and what
// its wrap starts by the running entry's pattern: the gap shot at once (2),
// the row controller (3), the orbit with its centre and 4, 6 or 8 orbiters
// spread evenly (4), its angle from 0 again, else standing.
TEST(FighterFennarCards, StoryDeclarationByPattern) {
  struct Case {
    uint8_t pattern;
    uint8_t difficulty;
    int16_t after;
    std::vector<std::pair<int16_t, int>> spawned;
  };
  const Case cases[] = {
      {2, 1, 751, {}},
      {3, 1, 0, {{917, 1}}},
      {4, 0, 0, {{920, 1}, {918, 4}}},
      {4, 2, 0, {{920, 1}, {918, 6}}},
      {4, 3, 0, {{920, 1}, {918, 8}}},
      {1, 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pattern " << int{c.pattern} << " difficulty " << int{c.difficulty});
    Duel duel;
    g_difficulty = c.difficulty;
    Fennar& f = duel.p1;
    f.roundsLeft = 2;
    f.cardBehaviour[2] = c.pattern;
    f.upright = 0;
    f.orbitAngle = 50;
    f.SetAction(796);
    const int frames = duel.PlayWhile(796);
    EXPECT_EQ(f.action, c.after);
    EXPECT_EQ(f.frameIndex, 0);
    EXPECT_GT(frames, 100);
    EXPECT_GT(f.cardTimer, 0);
    EXPECT_EQ(f.upright, 1);
    EXPECT_EQ(f.Spawned(989), 1);
    EXPECT_EQ(f.Spawned(988), 1);
    for (const auto& [object, count] : c.spawned) EXPECT_EQ(f.Spawned(object), count) << object;
    if (c.pattern == 4) {
      // The orbit starts afresh with its card (and has turned once since).
      EXPECT_EQ(f.orbitAngle, 2);
      EXPECT_EQ(f.orbitRadius, 440);
      const std::vector<float> spread = f.ParametersA(918);
      for (size_t i = 0; i < spread.size(); ++i)
        EXPECT_EQ(spread[i], static_cast<float>(static_cast<int>(i) * 360 / static_cast<int>(spread.size())));
      for (const Projectile* p : f.SpawnedOf(918)) {
        EXPECT_EQ(p->x, duel.p2.x);
        EXPECT_EQ(p->y, duel.p2.y + 100.0f);
      }
    }
  }
}

}  // namespace
