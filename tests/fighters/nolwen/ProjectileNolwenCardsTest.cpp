#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "NolwenDuel.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "engine/Trig.h"

namespace {

using namespace nolwentest;

class NolwenCardObjects : public NolwenObjects {
 protected:
  NolwenCardObjects() {
    p1.cardTimer = 2000;
    p2.health = 5000;
  }
  // An aimed shot that has hit in its frame 2, and the update after, which
  // calls up the orbiters.
  void LandAimedShot(int16_t shot) {
    Projectile* aimed = Spawn(shot);
    while (aimed->frameIndex < 2) Run();
    aimed->hitResult = HIT_LANDED;
    Run(2);
  }
};

// A hit of the aimed shot stops it and calls up eight orbiters round the
// opponent, counted afresh, the i-th playing its frames 2 + 2 i times (of
// 843's: 2 + 5 i) before it closes; a guarded one flies on.
TEST_F(NolwenCardObjects, AimedShotCallsUpEightOrbiters) {
  for (int16_t shot : {808, 843}) {
    SCOPED_TRACE(shot);
    p1.projectiles->Clear();
    p1.orbiterCount = 5;
    LandAimedShot(shot);
    const int16_t orbiter = shot == 808 ? 810 : 842;
    EXPECT_EQ(Live(orbiter).size(), 8u);
    EXPECT_EQ(p1.orbiterCount, 8);
    std::vector<float> indices;
    for (const Projectile* o : Live(orbiter)) indices.push_back(o->SpawnF(0));
    EXPECT_EQ(indices, (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7}));
    std::vector<int16_t> repeats(8, 0);
    for (int i = 0; i < 50000 && !Live(orbiter).empty(); ++i) {
      for (const Projectile* o : Live(orbiter)) {
        int16_t& most = repeats[static_cast<size_t>(o->SpawnF(0))];
        most = std::max(most, o->work[0]);
      }
      Run();
    }
    const int16_t perIndex = shot == 808 ? 2 : 5;
    for (int16_t i = 0; i < 8; ++i) EXPECT_EQ(repeats[static_cast<size_t>(i)], i * perIndex + 1) << i;
  }
  p1.projectiles->Clear();
  Projectile* guarded = Spawn(808);
  while (guarded->frameIndex < 2) Run();
  guarded->hitResult = HIT_GUARDED;
  Run(200);
  EXPECT_TRUE(Alive(guarded));
  EXPECT_TRUE(Live(810).empty());
}

// The aimed shots aim at a point 128 above the opponent, at most 20 (808)
// or 40 (843) degrees off level.
TEST_F(NolwenCardObjects, AimedShotsAimWithinTheirLimit) {
  InitTrigTable();
  p2.y = 600.0f;
  for (const auto& [shot, limit] : std::vector<std::pair<int16_t, float>>{{808, 20.0f}, {843, 40.0f}}) {
    Projectile* aimed = Spawn(shot, 480.0f, 100.0f);
    Run();
    EXPECT_EQ(aimed->work[2], static_cast<int16_t>(limit));
  }
}

// The orbiters drain the opponent a point a frame each, never below 2, and
// its recoverable life too while its card runs.
TEST_F(NolwenCardObjects, OrbitersDrainButNeverBelowTwo) {
  p2.health = 60;
  p2.recoverableHealth = 70;
  p2.cardTimer = 100;
  LandAimedShot(808);
  Run(30);
  EXPECT_EQ(p2.health, 2);
  EXPECT_EQ(p2.recoverableHealth, 2);
}

// They turn round a point 100 above the opponent on her orbit angle, 45
// degrees apart, an ellipse half as high as it is wide.
TEST_F(NolwenCardObjects, OrbitersCircleTheOpponent) {
  InitTrigTable();
  LandAimedShot(808);
  p1.orbitAngle = 10;
  Run();
  const std::vector<const Projectile*> ring = Live(810);
  ASSERT_EQ(ring.size(), 8u);
  for (size_t i = 0; i < ring.size(); ++i) {
    const float angle = 10.0f + 45.0f * static_cast<float>(i);
    EXPECT_FLOAT_EQ(ring[i]->x, p2.x + CosDegrees(angle) * 140.0f) << i;
    EXPECT_FLOAT_EQ(ring[i]->y, p2.y + 100.0f - 0.5f * SinDegrees(angle) * 140.0f) << i;
  }
}

// The ring stands down, each orbiter to its closing frames and fading, when
// the opponent is knocked out, her card time runs out, she is knocked out
// or hit.
TEST_F(NolwenCardObjects, OrbitersStandDown) {
  struct Case {
    const char* what;
    void (*act)(NolwenCardObjects&);
  };
  const Case cases[] = {
      {"the opponent down", [](NolwenCardObjects& t) { t.p2.health = 0; }},
      {"her card over", [](NolwenCardObjects& t) { t.p1.cardTimer = 0; }},
      {"she is down", [](NolwenCardObjects& t) { t.p1.health = 0; }},
      {"she is hit", [](NolwenCardObjects& t) { t.Pose(51); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p1.projectiles->Clear();
    Pose(0);
    p1.health = 5000;
    p1.cardTimer = 2000;
    p2.health = 5000;
    LandAimedShot(808);
    Run(3);
    c.act(*this);
    Run();
    for (const Projectile* o : Live(810)) EXPECT_GE(o->frameIndex, 15);
    EXPECT_EQ(p1.orbiterCount, 0);
    const int16_t health = p2.health;
    Run(40);
    EXPECT_TRUE(Live(810).empty());
    EXPECT_EQ(p2.health, health);
  }
}

// The pillar flashes the screen white for 17 frames (255 less 15 a frame),
// tells the rise it stands as it enters frame 2, leaves an echo each pass of
// frame 2, and fades away once she leaves the rise and the float.
TEST_F(NolwenCardObjects, PillarFlashesWhiteAndStands) {
  Pose(760, 3);
  p1.moveCounter3 = 0;
  Projectile* pillar = Spawn(906, 480.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1, 0);
  std::vector<int> alphas;
  for (int i = 0; i < 20 && pillar->frameIndex == 0; ++i) {
    Run();
    alphas.push_back(g_screenFadeAlpha);
  }
  EXPECT_EQ(g_screenFadeColour, 0xFFFFFFu);
  ASSERT_GE(alphas.size(), 17u);
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(alphas[i], 240 - 15 * static_cast<int>(i)) << i;
  EXPECT_EQ(alphas[16], 0);
  while (pillar->frameIndex < 2) Run();
  EXPECT_EQ(p1.moveCounter3, 1);
  Run(30);
  EXPECT_GT(Live(907).size() + 0u, 0u);
  EXPECT_EQ(pillar->frameIndex, 2);
  Pose(0);
  Run();
  EXPECT_EQ(pillar->frameIndex, 3);
  Run(20);
  EXPECT_FALSE(Alive(pillar));
}

// The curving bolts and the slowing shot, past their flight frames, fade by
// 5 a tick and go once below 5: at 5 exactly they fade to 0 and go a tick
// later.
TEST_F(NolwenCardObjects, BoltsGoOnceFadedBelowFive) {
  testsupport::UseObjectActions(p1, testsupport::ObjectTestActions({}));
  p1.cardTimer = 2000;
  for (int16_t action : {803, 832, 833, 900}) {
    SCOPED_TRACE(action);
    Projectile* shot = Spawn(action, 480.0f, 200.0f, 0.0f, 1.0f);
    Run();
    shot->SetFrame(3);
    shot->renderBlock.alpha = 10;
    Run();
    ASSERT_TRUE(Alive(shot));
    EXPECT_EQ(shot->renderBlock.alpha, 5);
    Run();
    ASSERT_TRUE(Alive(shot));
    EXPECT_EQ(shot->renderBlock.alpha, 0);
    Run();
    EXPECT_FALSE(Alive(shot));
    p1.projectiles->Clear();
  }
}

// The slowing shot slows by 0.2 a frame to 1, then passes frame 2 again once
// at Normal, three times at Hard and five at Extreme, re-armed each time.
TEST_F(NolwenCardObjects, SlowingShotPassesByDifficulty) {
  for (int difficulty = 0; difficulty <= 3; ++difficulty) {
    SCOPED_TRACE(difficulty);
    g_difficulty = static_cast<uint8_t>(difficulty);
    p1.projectiles->Clear();
    Projectile* shot = Spawn(900, 480.0f, 200.0f, 10.0f, 8.0f);
    int updates = 0;
    while (shot->work[0] == 0 && updates++ < 100) Run();
    EXPECT_NEAR(updates, 35, 1);
    EXPECT_EQ(shot->SpawnF(1), 1.0f);
    EXPECT_EQ(shot->frameIndex, 2);
    int extraPasses = 0;
    while (Alive(shot)) {
      const int16_t before = shot->frameIndex;
      shot->hitResult = HIT_LANDED;
      Run();
      if (Alive(shot) && before == 2 && shot->frameIndex == 2 && shot->tick == 0) {
        ++extraPasses;
        EXPECT_EQ(shot->hitResult, HIT_NONE);
      }
    }
    EXPECT_EQ(extraPasses, 2 * difficulty - (difficulty > 0 ? 1 : 0));
  }
}

// The fountain at Extreme throws a stone now and then beside its shots; at
// the other difficulties only shots.
TEST_F(NolwenCardObjects, FountainThrowsStonesOnlyAtExtreme) {
  for (int difficulty : {2, 3}) {
    SCOPED_TRACE(difficulty);
    g_difficulty = static_cast<uint8_t>(difficulty);
    p1.projectiles->Clear();
    int stones = 0;
    for (int fountain = 0; fountain < 6; ++fountain) {
      Spawn(902, 300.0f + 100.0f * static_cast<float>(fountain), 0.0f);
      for (int i = 0; i < 80; ++i) {
        const size_t before = Live(904).size();
        Run();
        if (Live(904).size() > before) stones += static_cast<int>(Live(904).size() - before);
      }
    }
    EXPECT_FALSE(Live(903).empty());
    if (difficulty == 3) {
      EXPECT_GT(stones, 0);
    } else {
      EXPECT_EQ(stones, 0);
    }
  }
}

// The wave controller raises five fountains 300 apart from the left edge
// (270 at Hard, six 240 apart at Extreme), each within 50 of its place:
// on it when the replay's numbers are all 0.
TEST_F(NolwenCardObjects, WaveControllerPlacesTheFountains) {
  struct Case {
    uint8_t difficulty;
    size_t fountains;
    float spacing;
    bool drawsZero;
  };
  for (const Case& c : {Case{DIFFICULTY_HARD, 5, 270.0f, false}, Case{DIFFICULTY_EASY, 5, 300.0f, true},
                        Case{DIFFICULTY_HARD, 5, 270.0f, true}, Case{DIFFICULTY_EXTREME, 6, 240.0f, true}}) {
  SCOPED_TRACE(testing::Message() << int{c.difficulty} << (c.drawsZero ? " on draws of 0" : ""));
  g_difficulty = c.difficulty;
  const uint8_t replayState = g_replayState;
  if (c.drawsZero) {
    g_replayState = REPLAY_PLAYBACK;
    g_replayRecorder.randoms.clear();
  }
  p1.projectiles->Clear();
  Projectile* controller = Spawn(905, 700.0f, 0.0f);
  std::vector<float> places;
  for (int i = 0; i < 200 && Alive(controller); ++i) {
    const size_t before = Live(902).size();
    Run();
    for (size_t k = before; k < Live(902).size(); ++k) places.push_back(Live(902)[k]->x);
    // Unseen while it lives.
    if (Alive(controller)) {
      EXPECT_EQ(controller->renderBlock.alpha, 0);
    }
  }
  g_replayState = replayState;
  ASSERT_EQ(places.size(), c.fountains);
  for (size_t k = 0; k < places.size(); ++k) {
    EXPECT_GE(places[k], c.spacing * static_cast<float>(k));
    EXPECT_LT(places[k], c.spacing * static_cast<float>(k) + (c.drawsZero ? 1.0f : 50.0f));
  }
  }
}

// A curving bolt turns by a tenth of its turn a frame; once its card has
// passed frame 9 (or she left it) the turn dies away by 0.9 a frame (833:
// 0.75).
TEST_F(NolwenCardObjects, CurvingBoltsTurnLessOnceTheirCardIsPast) {
  struct Case {
    int16_t bolt;
    int16_t card;
    float decay;
  };
  for (const Case& c : {Case{803, 700, 0.9f}, Case{832, 704, 0.9f}, Case{833, 704, 0.75f}}) {
    SCOPED_TRACE(c.bolt);
    for (int16_t cardFrame : {9, 10}) {
      p1.projectiles->Clear();
      Pose(c.card, cardFrame);
      Projectile* bolt = Spawn(c.bolt, 480.0f, 200.0f, 0.0f, 7.0f, 30.0f);
      Run();
      const float turn = cardFrame <= 9 ? 30.0f : 30.0f * c.decay;
      EXPECT_FLOAT_EQ(bolt->SpawnF(2), turn);
      EXPECT_FLOAT_EQ(bolt->SpawnF(0), turn * 0.1f);
    }
  }
}

// A stone that lands stops dead; one that connects in frame 2 moves on.
TEST_F(NolwenCardObjects, StonesLandOrConnect) {
  for (bool connects : {false, true}) {
    SCOPED_TRACE(connects);
    p1.projectiles->Clear();
    Projectile* stone = Spawn(904, 480.0f, 30.0f);
    while (stone->frameIndex != 2) Run();
    if (connects) stone->hitResult = HIT_LANDED;
    for (int i = 0; i < 300 && stone->frameIndex == 2; ++i) Run();
    EXPECT_EQ(stone->frameIndex, 3);
    if (connects) {
      EXPECT_GT(std::abs(stone->speedX) + std::abs(stone->speedY), 0.0f);
    } else {
      EXPECT_EQ(stone->speedX, 0.0f);
      EXPECT_EQ(stone->speedY, 0.0f);
    }
  }
}

// A beam straight down puts its burst at 640; a level one reaches nothing
// and draws six times its length.
TEST_F(NolwenCardObjects, Beams) {
  InitTrigTable();
  struct Case {
    float angle;
    bool burst;
    float burstX;
  };
  for (const Case& c : {Case{90.0f, true, 640.0f}, Case{0.0f, false, 0.0f}, Case{180.0f, false, 0.0f}}) {
    SCOPED_TRACE(c.angle);
    p1.projectiles->Clear();
    Projectile* beam = Spawn(910, 640.0f, 340.0f, 0.0f, c.angle, 0.0f, 1, 0);
    Run();
    if (!c.burst) {
      EXPECT_FLOAT_EQ(beam->renderBlock.scaleX, 6.0f);
    }
    Run(10);
    ASSERT_EQ(Live(911).size(), c.burst ? 1u : 0u);
    if (c.burst) {
      EXPECT_NEAR(Live(911)[0]->x, c.burstX, 0.01f);
    }
  }
}

// The stone dropper drops one after every third pass of its loop at Easy,
// every second at Normal and every pass above, high over the stage.
TEST_F(NolwenCardObjects, StoneDropperCadence) {
  for (int difficulty = 0; difficulty <= 3; ++difficulty) {
    SCOPED_TRACE(difficulty);
    g_difficulty = static_cast<uint8_t>(difficulty);
    p1.projectiles->Clear();
    Spawn(919, 480.0f, 1000.0f);
    int stones = 0;
    // The loop first comes round after 38 frames, then every 30: 12 passes.
    for (int i = 0; i < 38 + 30 * 11; ++i) {
      const size_t before = Live(904).size();
      Run();
      for (size_t k = before; k < Live(904).size(); ++k) {
        ++stones;
        EXPECT_GE(Live(904)[k]->y, 700.0f);
      }
    }
    const int perStone = difficulty >= 2 ? 1 : 3 - difficulty;
    EXPECT_EQ(stones, 12 / perStone);
  }
}

// The card-time gate: once her card time has run out every object of the
// story cards is gone on its next frame, the ring under her too.
TEST_F(NolwenCardObjects, CardTimeGate) {
  const std::vector<int16_t> cardObjects = {902, 903, 904, 905, 908, 909, 910, 911, 912, 916, 917, 918, 919, 997};
  for (int16_t action : cardObjects) Spawn(action, 480.0f, 200.0f, 0.0f, 45.0f, 0.0f, 1, 0);
  Run();
  for (int16_t action : cardObjects) EXPECT_FALSE(Live(action).empty()) << action;
  p1.cardTimer = 0;
  Run();
  for (int16_t action : cardObjects) EXPECT_TRUE(Live(action).empty()) << action;
}

// While her own freeze of the opponent holds, only the card-time ring acts.
TEST_F(NolwenCardObjects, OnlyTheRingRunsThroughHerFreeze) {
  Projectile* ring = Spawn(997, 480.0f, 0.0f);
  Projectile* spray = Spawn(908, 480.0f, 200.0f);
  Run();
  const float x = spray->x;
  const float turn = ring->renderBlock.rotationZ;
  p1.freezeTimePrevious = 40;
  Run(3);
  EXPECT_EQ(spray->x, x);
  EXPECT_EQ(ring->renderBlock.rotationZ, turn + 3.0f);
}

}  // namespace
