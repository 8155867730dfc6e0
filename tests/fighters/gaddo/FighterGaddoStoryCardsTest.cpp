#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "GaddoDuel.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "engine/Trig.h"

namespace {

using namespace gaddotest;

// The story computer: player 1 of the duel, computer-controlled in story
// mode, on the card entry of its last round.
struct StoryCardDuel : Duel {
  explicit StoryCardDuel(uint8_t difficulty = DIFFICULTY_NORMAL, float apart = 300.0f) : Duel(apart) {
    InitTrigTable();
    g_gameMode = MODE_STORY;
    g_difficulty = difficulty;
    p1.isCpu = 1;
    p1.roundsLeft = 1;
    p1.cardTimer = 9999;
  }
  // Frames until player 1 leaves `action` (at most `limit`).
  int Through(int16_t action, int limit = 2000) {
    p1.SetAction(action);
    return PlayWhile(action, N, limit);
  }
};

// The leap: up at 24 a frame from frame 4, three seconds later down on the
// opponent from 640 as 741, which falls at 24 + 2 per difficulty, lands on
// frame 1 and ends shrunk to a third.
TEST(FighterGaddoStoryCards, LeapAndStomp) {
  for (uint8_t d : {DIFFICULTY_EASY, DIFFICULTY_EXTREME}) {
    SCOPED_TRACE(int{d});
    StoryCardDuel duel(d);
    Gaddo& f = duel.p1;
    duel.p2.x = 900.0f;
    f.SetAction(740);
    int frames = 0;
    for (; f.action == 740 && frames < 400; ++frames) duel.Frame();
    ASSERT_EQ(f.action, 741);
    EXPECT_GT(frames, 180);
    EXPECT_EQ(f.x, 900.0f);
    // Placed at 640, still rising in the frame it comes back; then it falls
    // at its own constant speed.
    EXPECT_EQ(f.y, 640.0f + 24.0f);
    duel.Frame();
    EXPECT_EQ(f.speedY, -24.0f - 2.0f * d);
    EXPECT_EQ(f.y, 664.0f - 24.0f - 2.0f * d);
    bool landed = false;
    float shrunk = 0.0f;
    for (int i = 0; i < 400 && f.action == 741; ++i) {
      const int16_t frame = f.frameIndex;
      duel.Frame();
      if (frame == 0 && f.frameIndex == 1) {
        landed = true;
        EXPECT_EQ(f.y, 0.0f);
      }
      if (frame == 6 && f.frameIndex == 7) shrunk = f.renderBlock.scaleX;
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(shrunk, 0.333f);
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.renderBlock.scaleX, 1.0f);
  }
}

// The vanishing volley fades out and sends its familiars (two on the
// easiest difficulty, else three, with their headings) and its ring of 18,
// 36 or 54 shots, angle by angle; the return strokes d + 2 times, the first
// from the ground a steep rise, fades in facing the opponent, lands and
// waits 180 - 30 d before the next card.
TEST(FighterGaddoStoryCards, VanishingVolleyAndReturn) {
  struct Case {
    uint8_t difficulty;
    std::vector<float> headings;
    std::vector<float> ringSpeeds;  // the first shots of the ring, in order
    int ring;
  };
  const Case cases[] = {{0, {60, 120}, {3, 3, 3}, 18},
                        {1, {30, 90, 150}, {3, 3, 3}, 18},
                        {2, {30, 90, 150}, {3, 15, 3}, 36},
                        {3, {30, 90, 150}, {3, 15, 27}, 54}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.difficulty});
    StoryCardDuel duel(c.difficulty);
    Gaddo& f = duel.p1;
    duel.p2.x = 200.0f;
    duel.Through(751);
    ASSERT_EQ(f.action, 752);
    EXPECT_EQ(f.renderBlock.alpha, 0);
    EXPECT_EQ(f.Spawned(903), 1);
    EXPECT_EQ(f.ParametersA(905), c.headings);
    const std::vector<const Projectile*> ring = f.SpawnedOf(907);
    ASSERT_EQ(static_cast<int>(ring.size()), c.ring);
    for (size_t i = 0; i < c.ringSpeeds.size(); ++i) EXPECT_EQ(ring[i]->SpawnF(1), c.ringSpeeds[i]) << i;
    EXPECT_EQ(ring.back()->SpawnF(0), 340.0f);

    // Each stroke starts at 100 to 159 and loses 2 an update.
    int strokes = 0;
    bool steep = false;
    for (int i = 0; i < 2000 && f.action == 752; ++i) {
      const int16_t before = f.actionCounter1;
      const float y = f.y;
      duel.Frame();
      if (f.actionCounter1 > before) {
        ++strokes;
        if (strokes == 1) steep = y == 0.0f && f.actionCounter2 <= -65 && f.actionCounter2 > -115;
      }
    }
    EXPECT_EQ(strokes, c.difficulty + 2);
    EXPECT_TRUE(steep);
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.y, 0.0f);
    EXPECT_EQ(f.renderBlock.alpha, 255);
    EXPECT_EQ(f.facing, f.x <= duel.p2.x ? 1 : -1);
    EXPECT_EQ(f.cpuCardDelay, 180 - 30 * c.difficulty);
  }
}

// The single shot puts its runner out in front; the pillars put shock waves
// at his feet and under the opponent and six rocks within 150 of the
// opponent at his own height, of the kinds of the difficulty in order. Both
// set the wait before the next card.
TEST(FighterGaddoStoryCards, SingleShotAndPillars) {
  StoryCardDuel shot;
  shot.Through(761);
  ASSERT_EQ(shot.p1.Spawned(915), 1);
  EXPECT_EQ(shot.p1.SpawnedOf(915)[0]->x, shot.p1.x + 107.0f);
  EXPECT_EQ(shot.p1.SpawnedOf(915)[0]->y, 94.0f);
  EXPECT_GE(shot.p1.cpuCardDelay, 300 - 40);
  EXPECT_LT(shot.p1.cpuCardDelay, 360 - 40);

  const std::vector<int16_t> kinds[4] = {{927, 927, 927, 927, 925, 925},
                                         {925, 925, 925, 925, 927, 927},
                                         {923, 923, 925, 925, 925, 925},
                                         {923, 923, 923, 923, 925, 925}};
  for (uint8_t d = 0; d < 4; ++d) {
    SCOPED_TRACE(int{d});
    StoryCardDuel duel(d);
    Gaddo& f = duel.p1;
    duel.p2.x = 1000.0f;
    f.SetAction(780);
    for (int i = 0; i < 300 && f.action == 780; ++i) f.UpdateAction();
    EXPECT_EQ(f.action, 9);
    std::vector<int16_t> rocks;
    for (const auto& object : f.projectiles->layers[1]) {
      rocks.push_back(object->action);
      EXPECT_GT(object->x, 1000.0f - 150.0f);
      EXPECT_LE(object->x, 1000.0f + 150.0f);
      EXPECT_EQ(object->y, f.y);
    }
    EXPECT_EQ(rocks, kinds[d]);
    const std::vector<const Projectile*> waves = f.SpawnedOf(832);
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[0]->x, f.x + 100.0f);
    EXPECT_EQ(waves[1]->x, 1000.0f);
    EXPECT_EQ(f.cpuCardDelay >= 300 - 40 * d && f.cpuCardDelay < 360 - 40 * d, true);
  }
}

// The debris whirl rises slowly, spins its point before him while at most
// 45 hands fly in, throws the point at frame 16 and lands; the point is kept
// in targetX and targetY.
TEST(FighterGaddoStoryCards, DebrisWhirl) {
  StoryCardDuel duel;
  Gaddo& f = duel.p1;
  f.SetAction(774);
  std::map<int16_t, std::pair<int16_t, int16_t>> points;
  int spins = 0;
  int16_t last = 0;
  for (int i = 0; i < 3000 && f.action == 774; ++i) {
    const float x = f.x, y = f.y;
    duel.Frame();
    if (f.action != 774) break;
    if (f.frameIndex == 7 && last != 7) ++spins;
    last = f.frameIndex;
    if (f.tick == 0 && f.frameIndex >= 6 && f.frameIndex <= 13 && !points.contains(f.frameIndex))
      points[f.frameIndex] = {static_cast<int16_t>(f.targetX - static_cast<int16_t>(x)),
                              static_cast<int16_t>(f.targetY - static_cast<int16_t>(y))};
  }
  EXPECT_EQ(f.action, 10);
  EXPECT_EQ(spins, 12);
  EXPECT_EQ(f.Spawned(911), 45);
  EXPECT_EQ(f.Spawned(912), 1);
  const std::pair<int16_t, int16_t> expected[] = {{0, 140}, {44, 128}, {50, 85}, {25, 65},
                                                  {-20, 50}, {-60, 90}, {-45, 145}, {0, 150}};
  for (int16_t frame = 6; frame <= 13; ++frame) {
    SCOPED_TRACE(frame);
    // Truncation of the two positions may move the point by one.
    EXPECT_NEAR(points[frame].first, expected[frame - 6].first, 1);
    EXPECT_NEAR(points[frame].second, expected[frame - 6].second, 1);
  }
  EXPECT_GE(f.cpuCardDelay, 100 - 20);
  EXPECT_LT(f.cpuCardDelay, 160 - 20);
}

// The last declaration: from lying it declares (the story computer's card
// time stays at 9999), fades out, drifts toward the middle and runs into the
// barrage fixed at x 640, which hands on at 7500, 5000 and 2500 health and
// hides the lower HUD from 791 on, the upper from 792 on, firing rings,
// spirals and heavy shots.
TEST(FighterGaddoStoryCards, LastDeclarationAndBarrage) {
  StoryCardDuel duel(DIFFICULTY_HARD);
  Gaddo& f = duel.p1;
  f.cardTimer = 0;
  f.cardKind[1] = 2;
  f.cardBehaviour[1] = 5;
  f.cardTimeStart[1] = 2400;
  f.x = 300.0f;
  f.SetAction(99);
  for (int i = 0; i < 200 && f.action == 99; ++i) duel.Frame();
  ASSERT_EQ(f.action, 797);
  for (int i = 0; i < 400 && f.action == 797; ++i) duel.Frame();
  ASSERT_EQ(f.action, 790);
  EXPECT_EQ(f.cardTimer, 9999);
  EXPECT_EQ(f.renderBlock.alpha, 0);
  EXPECT_EQ(f.facing, 1);
  EXPECT_GT(f.x, 300.0f);
  for (int i = 0; i < 100; ++i) duel.Frame();
  EXPECT_EQ(f.x, 640.0f);
  EXPECT_EQ(f.renderBlock.alpha, 255);
  EXPECT_EQ(f.facing, -1);
  EXPECT_EQ(g_lowerHudAlpha, 255);
  struct Stage {
    int16_t health;
    int16_t action;
    uint8_t upperHud, lowerHud;
  };
  for (const Stage& s : {Stage{7499, 791, 255, 0}, Stage{4999, 792, 0, 0}, Stage{2499, 793, 0, 0}}) {
    SCOPED_TRACE(s.action);
    f.health = s.health;
    for (int i = 0; i < 30 && f.action != s.action; ++i) duel.Frame();
    ASSERT_EQ(f.action, s.action);
    // 791 and 792 play frames 0 to 2 over and over first.
    for (int i = 0; i < 400; ++i) duel.Frame();
    EXPECT_EQ(f.x, 640.0f);
    EXPECT_EQ(g_upperHudAlpha, s.upperHud);
    EXPECT_EQ(g_lowerHudAlpha, s.lowerHud);
    if (s.action == 793) {
      EXPECT_EQ(f.Spawned(920), 1);
    }
  }
  EXPECT_EQ(f.cardTimer, 9999);
  EXPECT_GT(f.Spawned(907), 0);
  EXPECT_GT(f.Spawned(919), 0);
  EXPECT_GT(f.Spawned(928), 0);
}

// The barrage's spiral: the aim steps by 5 a spiral and wraps from 185 to
// -175; more directions at higher difficulties, each a point 200 away
// along its angle; his own speeds are 0 again after it. The heavy shot's
// kind and the ring's pause follow the difficulty.
TEST(FighterGaddoStoryCards, BarrageSpiralRingAndHeavyShot) {
  struct Case {
    uint8_t difficulty;
    std::vector<float> angles;  // of one spiral from aim 180
    int16_t heavy;
    int ringPause;
  };
  const Case cases[] = {{0, {180}, 929, 240},
                        {1, {180, 360}, 929, 210},
                        {2, {180, 300, 60}, 928, 180},
                        {3, {180, 360, 270, 90}, 918, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.difficulty});
    StoryCardDuel duel(c.difficulty);
    Gaddo& f = duel.p1;
    f.SetAction(793);
    f.UpdateAction();
    f.projectiles->Clear();
    f.actionCounter3 = 180;
    f.actionCounter2 = 0;
    f.actionCounter4 = 0;
    f.SetFrame(0);
    f.tick = 0;
    f.UpdateAction();
    EXPECT_EQ(f.ParametersA(919), c.angles);
    EXPECT_EQ(f.actionCounter3, -175);
    EXPECT_EQ(f.speedX, 0.0f);
    EXPECT_EQ(f.speedY, 0.0f);
    for (const Projectile* shot : f.SpawnedOf(919))
      EXPECT_NEAR(std::hypot(shot->x - (f.x + 5.0f), shot->y - (f.y + 114.0f)), 200.0f, 0.5f);
    // The ring comes once its counter passes the pause, the heavy shot once
    // its own passes 360 - 40 d.
    int ringAt = 0, heavyAt = 0;
    for (int frame = 2; frame < 500 && (ringAt == 0 || heavyAt == 0); ++frame) {
      f.UpdateAction();
      if (ringAt == 0 && f.Spawned(907) == 18) ringAt = frame;
      if (heavyAt == 0 && f.Spawned(c.heavy) == 1) heavyAt = frame;
    }
    EXPECT_EQ(ringAt, c.ringPause + 1);
    EXPECT_EQ(heavyAt, 360 - 40 * c.difficulty + 1);
  }
}

// An opponent lying in its knock-down is made to get up as its frame 2
// comes, during the barrage and the return, unless it has lost.
TEST(FighterGaddoStoryCards, TheOpponentIsPulledUp) {
  struct Case {
    int16_t card;
    int16_t health;
    int8_t roundsLeft;
    int16_t expected;
  };
  for (const Case& c : {Case{790, 5000, 1, 95}, Case{752, 5000, 1, 95}, Case{791, 0, 1, 99}, Case{792, 5000, 0, 99}}) {
    SCOPED_TRACE(c.card);
    StoryCardDuel duel;
    Gaddo& o = duel.p2;
    duel.p1.SetAction(c.card);
    o.health = c.health;
    o.roundsLeft = c.roundsLeft;
    o.SetAction(99);
    o.SetFrame(2);
    o.upright = 0;
    duel.p1.UpdateAction();
    EXPECT_EQ(o.action, c.expected);
    EXPECT_EQ(o.upright, c.expected == 95 ? 1 : 0);
  }
}

}  // namespace
