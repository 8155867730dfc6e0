#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "NolwenDuel.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "engine/Trig.h"

namespace {

using namespace nolwentest;

// Her own updates only (no gauge step, no motion), until `action` ends or
// the limit; the updates played.
int Own(Nolwen& f, int16_t action, int limit = 2000) {
  int updates = 0;
  for (; f.action == action && updates < limit; ++updates) f.UpdateAction();
  return updates;
}

// The declaration starts the card time from the gauge, truncated, and puts
// the ring out at her feet; frames 7 and 8 play nine times.
TEST(FighterNolwenCards, DeclarationTimesTheCardFromTheGauge) {
  for (const auto& [gauge, time] : std::map<float, int16_t>{{100.0f, 2178}, {900.0f, 10001}}) {
    SCOPED_TRACE(gauge);
    Duel duel;
    Nolwen& f = duel.p1;
    f.skillGauge = gauge;
    f.y = 0.0f;
    f.SetAction(795);
    int passesOf7 = 0;
    while (f.action == 795) {
      const int16_t before = f.frameIndex;
      f.UpdateAction();
      if (f.frameIndex == 7 && before != 7) ++passesOf7;
    }
    EXPECT_EQ(f.cardTimer, time);
    EXPECT_EQ(f.Spawned(997), 1);
    EXPECT_EQ(f.SpawnedOf(997)[0]->x, f.x);
    EXPECT_EQ(f.SpawnedOf(997)[0]->y, 0.0f);
    EXPECT_EQ(passesOf7, 9);
  }
}

// The card attacks: the opening freezes the opponent 40 and takes 100 of the
// gauge (on the first update, or as frame 2 begins), the shot takes the
// spirit and puts out its objects; the rings play frames 8 and 9 three
// times, the fountains 9 and 10 seven times.
TEST(FighterNolwenCards, CardAttacksOpenPayAndFire) {
  struct Case {
    int16_t action;
    int16_t openingFrame;
    std::map<int16_t, int> objects;
    int16_t spirit;
    int16_t loopFrame;  // -1: none
    int loopPasses;
  };
  const Case cases[] = {
      {700, 2, {{803, 48}}, 500, 8, 3},            {702, 0, {{806, 1}}, 500, 9, 7}, {703, 2, {{808, 1}}, 500, -1, 0},
      {704, 2, {{832, 48}, {833, 48}}, 600, 8, 3}, {706, 0, {{836, 1}}, 500, 9, 7}, {707, 2, {{843, 1}}, 500, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Nolwen& f = duel.p1;
    f.spirit = 1000;
    f.skillGauge = 300.0f;
    f.SetAction(c.action);
    while (f.freezeTime == 0 && f.action == c.action) f.UpdateAction();
    EXPECT_EQ(f.frameIndex, c.openingFrame);
    EXPECT_EQ(f.freezeTime, 40);
    EXPECT_EQ(f.skillGauge, 200.0f);
    int passes = 0;
    for (int i = 0; i < 2000 && f.action == c.action; ++i) {
      const int16_t before = f.frameIndex;
      f.UpdateAction();
      if (f.action == c.action && f.frameIndex == c.loopFrame && before != c.loopFrame) ++passes;
    }
    EXPECT_EQ(passes, c.loopPasses);
    EXPECT_EQ(f.SpawnCounts(), c.objects);
    EXPECT_EQ(f.spirit, 1000 - c.spirit);
    EXPECT_EQ(f.skillGauge, 200.0f);
  }
}

// The rings of 700 and 704: twelve spokes of four, turning either way at
// 30 and 35, the slower pair turning harder.
TEST(FighterNolwenCards, RingsOfCurvingBolts) {
  Duel duel;
  Nolwen& f = duel.p1;
  f.SetAction(704);
  Own(f, 704);
  struct Ring {
    int16_t shot;
    float fast, slow;
  };
  for (const Ring& ring : {Ring{832, 9.0f, 8.0f}, Ring{833, 7.0f, 6.0f}}) {
    const std::vector<const Projectile*> bolts = f.SpawnedOf(ring.shot);
    ASSERT_EQ(bolts.size(), 48u);
    for (size_t i = 0; i < bolts.size(); ++i) {
      const float spoke = 30.0f * static_cast<float>(i / 4);
      const float sign = i % 2 == 0 ? 1.0f : -1.0f;
      EXPECT_EQ(bolts[i]->SpawnF(0), sign * spoke) << i;
      EXPECT_EQ(bolts[i]->SpawnF(1), i % 4 < 2 ? ring.fast : ring.slow) << i;
      EXPECT_EQ(bolts[i]->SpawnF(2), sign * (i % 4 < 2 ? 30.0f : 35.0f)) << i;
      EXPECT_EQ(bolts[i]->y, 125.0f);
    }
  }
}

// 704 with 300 spirit breaks the gauge with its second ring, which flies all
// the same; 706 drops its fountain where the opponent stands, however far.
TEST(FighterNolwenCards, SpentSpiritAndFarOpponents) {
  Duel duel;
  Nolwen& f = duel.p1;
  f.spirit = 300;
  f.SetAction(704);
  Own(f, 704);
  EXPECT_EQ(f.Spawned(833), 48);
  EXPECT_GT(f.spiritBreakTime, 0);

  Duel far(900.0f);
  far.p1.x = 200.0f;
  far.p2.x = 1100.0f;
  far.p1.SetAction(706);
  Own(far.p1, 706);
  ASSERT_EQ(far.p1.Spawned(836), 1);
  EXPECT_EQ(far.p1.SpawnedOf(836)[0]->x, 1100.0f);
}

// The story computer's card moves at each difficulty: what they put out and
// the wait they leave for its next card; the fan waves' speeds and turns
// (frames 12 and 13 played seven times).
TEST(FighterNolwenCards, StoryCardsScaleWithTheDifficulty) {
  struct Case {
    int16_t action;
    int difficulty;
    std::map<int16_t, int> objects;
    int16_t delay;
    std::vector<std::pair<float, float>> waves = {};  // 730: each wave's speed and turn
  };
  const Case cases[] = {
      {730, 0, {{900, 36}}, 180, {{8.0f, 1.0f}, {10.0f, 0.8f}}},
      {730, 1, {{900, 36}}, 140, {{8.0f, 1.0f}, {10.0f, 0.8f}}},
      {730, 2, {{900, 54}}, 100, {{8.0f, 1.0f}, {10.0f, 0.8f}, {12.0f, 0.6f}}},
      {730, 3, {{900, 72}}, 60, {{8.0f, 1.0f}, {10.0f, 0.8f}, {12.0f, 0.6f}, {14.0f, 0.6f}}},
      {740, 0, {{904, 12}, {919, 1}}, 0},
      {740, 3, {{904, 36}, {919, 1}}, 0}, {750, 0, {{902, 4}}, 240}, {750, 3, {{902, 10}}, 150},
      {751, 2, {{905, 1}}, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " at difficulty " << c.difficulty);
    Duel duel;
    g_difficulty = static_cast<uint8_t>(c.difficulty);
    Nolwen& f = duel.p1;
    f.SetAction(c.action);
    int passesOf12 = 0;
    for (int i = 0; i < 2000 && f.action == c.action; ++i) {
      const int16_t before = f.frameIndex;
      f.UpdateAction();
      if (f.action == c.action && f.frameIndex == 12 && before != 12) ++passesOf12;
    }
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.SpawnCounts(), c.objects);
    EXPECT_EQ(f.cpuCardDelay, c.delay);
    if (c.action != 730) continue;
    EXPECT_EQ(passesOf12, 7);
    const std::vector<const Projectile*> shots = f.SpawnedOf(900);
    for (size_t w = 0; w < c.waves.size(); ++w) {
      for (size_t k = 0; k < 18; ++k) {
        const Projectile* shot = shots[w * 18 + k];
        EXPECT_EQ(shot->SpawnF(1), c.waves[w].first) << w;
        EXPECT_EQ(shot->SpawnF(2), k % 2 == 0 ? c.waves[w].second : -c.waves[w].second) << w;
      }
    }
  }
}

// 740's stones come as frames 7 and 8 begin, 4 x difficulty + 6 passes; the
// dropper rises high above her at its end.
TEST(FighterNolwenCards, StoneCardPasses) {
  Duel duel;
  g_difficulty = DIFFICULTY_EXTREME;
  Nolwen& f = duel.p1;
  f.SetAction(740);
  f.UpdateAction();
  EXPECT_EQ(f.hitsLeft, 8);
  int passes = 0;
  while (f.action == 740) {
    const int16_t before = f.frameIndex;
    f.UpdateAction();
    if (f.frameIndex == 7 && before != 7) ++passes;
  }
  EXPECT_EQ(passes, 18);
  EXPECT_EQ(f.SpawnedOf(919)[0]->y, 1000.0f);
  EXPECT_EQ(f.SpawnedOf(904)[0]->x, f.x + 67.0f);
}

// The leap at an opponent 500 away takes off at 10 as frame 2 begins, half
// transparent, and comes down about 50 updates later where it stood, into
// the fan waves.
TEST(FighterNolwenCards, LeapLandsWhereTheOpponentStood) {
  Duel duel(500.0f);
  Nolwen& f = duel.p1;
  const float target = duel.p2.x;
  f.SetAction(731);
  while (f.frameIndex < 2) duel.Frame();
  EXPECT_EQ(f.speedX, 10.0f);
  EXPECT_EQ(f.speedY, 10.0f);
  int flight = 0;
  for (; f.action == 731 && flight < 200; ++flight) {
    duel.Frame();
    if (f.action == 731) {
      EXPECT_LE(f.renderBlock.alpha, 249);
    }
  }
  EXPECT_EQ(f.action, 730);
  EXPECT_NEAR(flight, 50, 2);
  EXPECT_NEAR(f.x, target, 15.0f);
  EXPECT_EQ(f.renderBlock.alpha, 255);
  EXPECT_EQ(f.y, 0.0f);
}

// The rise waits in frames 6 and 7 for its pillar to stand; a sign left from
// an earlier action lets it on at once into the float.
TEST(FighterNolwenCards, RiseWaitsForThePillar) {
  for (int16_t leftOver : {0, 1}) {
    SCOPED_TRACE(leftOver);
    Duel duel;
    Nolwen& f = duel.p1;
    f.moveCounter3 = leftOver;
    f.SetAction(760);
    for (int i = 0; i < 400 && f.action == 760; ++i) duel.Frame();
    EXPECT_EQ(f.action, leftOver ? 761 : 760);
    ASSERT_EQ(f.Spawned(906), 1);
    EXPECT_EQ(f.SpawnedOf(906)[0]->facing, 1);
    EXPECT_EQ(f.projectiles->layers[0].size(), 1u);
    EXPECT_GT(f.y, 100.0f);
  }
}

// The float faces right wherever the opponent is and never ends by itself;
// its rings (spaced evenly round) and bursts of six needles (60 apart) grow
// with the difficulty: bursts 20 apart, one for each difficulty above Easy,
// from the 60th update, and again 120 - 10 x difficulty after the last
// burst's turn at -60.
TEST(FighterNolwenCards, FloatNeverEnds) {
  struct Case {
    int difficulty;
    int ring;
    int needlesFirstCycle;
    float step;
    std::vector<int> bursts;  // the updates of the first ones
  };
  for (const Case& c : {Case{0, 6, 6, 60.0f, {60, 240}}, Case{1, 9, 12, 40.0f, {60, 80, 230}},
                        Case{2, 12, 18, 30.0f, {60, 80, 100, 220}}, Case{3, 18, 24, 20.0f, {60, 80, 100, 120, 210}}}) {
    SCOPED_TRACE(c.difficulty);
    Duel duel(300.0f);
    g_difficulty = static_cast<uint8_t>(c.difficulty);
    Nolwen& f = duel.p1;
    f.x = 900.0f;
    duel.p2.x = 300.0f;
    f.y = 200.0f;
    f.SetAction(761);
    duel.Frame();
    EXPECT_EQ(f.facing, 1);
    EXPECT_EQ(f.Spawned(908), c.ring);
    const std::vector<float> angles = f.ParametersA(908);
    for (size_t i = 0; i < angles.size(); ++i) EXPECT_EQ(angles[i], c.step * static_cast<float>(i)) << i;
    std::vector<int> bursts;
    for (int update = 2; update <= 126; ++update) {
      const int before = f.Spawned(909);
      duel.Frame();
      if (f.Spawned(909) > before) bursts.push_back(update);
    }
    EXPECT_EQ(f.Spawned(909), c.needlesFirstCycle);
    const std::vector<float> needles = f.ParametersA(909);
    for (size_t i = 0; i < needles.size(); ++i) EXPECT_EQ(needles[i], 60.0f * static_cast<float>(i % 6)) << i;
    for (int update = 127; update <= 300; ++update) {
      const int before = f.Spawned(909);
      duel.Frame();
      if (f.Spawned(909) > before && bursts.size() < c.bursts.size()) bursts.push_back(update);
    }
    EXPECT_EQ(bursts, c.bursts);
    for (int i = 0; i < 1500; ++i) duel.Frame();
    EXPECT_EQ(f.action, 761);
    EXPECT_EQ(f.facing, 1);
  }
}

// Every 180 updates the float draws a new drift of 30 to 49 tenths, less one
// at once, and turns inward by the second draw: from high up down and toward
// the middle, from low down up and toward it; else the way stays.
TEST(FighterNolwenCards, FloatDrift) {
  InitTrigTable();
  struct Case {
    float x, y;
    uint16_t turnDraw;  // RandomSynced(0, 100): below 50 from 16384
    int16_t angle;
  };
  const Case cases[] = {{900.0f, 200.0f, 32767, 175}, {700.0f, 200.0f, 32767, 5}, {400.0f, 200.0f, 0, -5},
                        {700.0f, 200.0f, 0, -175},    {700.0f, 180.0f, 32767, 90}, {700.0f, 240.0f, 0, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " draw " << c.turnDraw);
    Duel duel(300.0f);
    Nolwen& f = duel.p1;
    f.SetAction(761);
    f.UpdateAction();
    f.x = c.x;
    f.y = c.y;
    f.moveCounter = 1;
    f.moveCounter3 = 90;
    f.moveCounter4 = f.moveCounter5 = 100;  // no ring nor burst in the update
    g_replayRecorder.randoms = {0, c.turnDraw};
    f.UpdateAction();
    EXPECT_TRUE(g_replayRecorder.randoms.empty());
    EXPECT_EQ(f.moveCounter, 180);
    EXPECT_EQ(f.moveCounter2, 29);
    EXPECT_EQ(f.moveCounter3, c.angle);
    EXPECT_NEAR(std::hypot(f.speedX, f.speedY), 2.9f, 1e-4f);
  }
}

// The floating and the last card raise an opponent lying after a lost round,
// since it waits for them to end.
TEST(FighterNolwenCards, TheBossCardsRaiseALyingOpponent) {
  for (int16_t card : {761, 771}) {
    SCOPED_TRACE(card);
    Duel duel;
    Nolwen& f = duel.p1;
    f.SetAction(card);
    f.UpdateAction();
    Nolwen& o = duel.p2;
    o.roundsLeft = 1;
    o.upright = 0;
    o.SetAction(99);
    o.SetFrame(2);
    f.UpdateAction();
    EXPECT_EQ(o.action, 95);
    EXPECT_EQ(o.upright, 1);
  }
}

// The last card fades her out and back, grey, fixed over the middle of the
// stage; its spiral of beams waits 300 updates, and it never ends by itself.
TEST(FighterNolwenCards, LastCardHoldsCentreStage) {
  Duel duel;
  g_difficulty = DIFFICULTY_EXTREME;
  Nolwen& f = duel.p1;
  f.SetAction(770);
  while (f.action == 770) duel.Frame();
  EXPECT_EQ(f.action, 771);
  EXPECT_EQ(f.upright, 1);
  int firstBeam = -1;
  for (int update = 1; update <= 1200; ++update) {
    duel.Frame();
    EXPECT_EQ(f.x, 640.0f);
    EXPECT_EQ(f.y, 200.0f);
    if (firstBeam < 0 && f.Spawned(910) > 0) firstBeam = update;
  }
  EXPECT_EQ(f.action, 771);
  EXPECT_EQ(f.renderBlock.blend, 130);
  EXPECT_GT(firstBeam, 300);
  EXPECT_GT(f.Spawned(916), 0);
  EXPECT_GT(f.Spawned(918), 0);
}

// Rising into a card, the story computer goes on to the stones when the
// card's pattern is 1; else it stands.
TEST(FighterNolwenCards, RedeclarationGoesOnByThePattern) {
  for (uint8_t pattern : {0, 1, 2}) {
    SCOPED_TRACE(int{pattern});
    Duel duel;
    Nolwen& f = duel.p1;
    f.roundsLeft = 3;
    f.cardBehaviour[3] = pattern;
    f.SetAction(796);
    Own(f, 796);
    EXPECT_EQ(f.action, pattern == 1 ? 740 : 0);
    EXPECT_EQ(f.upright, 1);
  }
}

}  // namespace
