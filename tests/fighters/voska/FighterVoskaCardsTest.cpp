#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "VoskaDuel.h"
#include "engine/GameState.h"

namespace {

using namespace voskatest;

// Player 1 with the card's gauges full enough and its card timer running
// well past any card.
using CardDuel = testsupport::RunningCardRun<Duel>;

// Each of the player's cards: its flash freezes the opponent for 40 frames,
// it pays 100 of the card gauge and its spirit, puts out its objects once
// and stands again at its end.
TEST(FighterVoskaCards, EachPlayerCardOpensPaysAndPutsOutItsObjects) {
  struct Case {
    int16_t action;
    int spirit;
    std::vector<std::pair<int16_t, int>> spawned;
    std::vector<float> ring;  // the first record word of the first orbiters, in order
  };
  const std::vector<float> offsets = {180.0f, 120.0f, 60.0f, 0.0f, -60.0f, -120.0f};
  const Case cases[] = {
      {700, 250, {{832, 1}}, {}},
      {701, 500, {{837, 6}, {838, 1}}, offsets},
      {702, 500, {{828, 1}, {830, 1}}, {}},
      {703, 500, {{833, 1}}, {}},
      {704, 500, {{839, 6}, {840, 6}, {841, 1}}, offsets},
      {705, 500, {{829, 1}, {831, 1}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    CardDuel run;
    Voska& f = run.duel.p1;
    EXPECT_LT(run.Run(c.action), 1200);
    EXPECT_EQ(f.action, ACTION_STAND);
    EXPECT_EQ(run.maxFreeze, 40);
    EXPECT_EQ(f.skillGauge, 200.0f);
    EXPECT_EQ(run.spent, c.spirit);
    for (const auto& [object, count] : c.spawned) EXPECT_EQ(f.Spawned(object), count) << object;
    if (!c.ring.empty()) {
      EXPECT_EQ(f.ParametersA(c.action == 701 ? 837 : 839), c.ring);
    }
  }
}

// While the card's freeze runs the opponent stands still, not even its
// animation moves; her own card goes on through its release.
TEST(FighterVoskaCards, TheFreezeHoldsTheOpponentForFortyFrames) {
  CardDuel run;
  Voska& f = run.duel.p1;
  Voska& opponent = run.duel.p2;
  f.SetAction(700);
  int frozen = 0;
  int16_t lastFrame = -1;
  for (int i = 0; i < 80; ++i) {
    const int16_t opponentTick = opponent.tick;
    const int16_t opponentFrame = opponent.frameIndex;
    // The freeze set in a frame holds from the next one on.
    const bool held = f.freezeTimePrevious > 0;
    run.Frame();
    if (held) {
      ++frozen;
      EXPECT_EQ(opponent.tick, opponentTick);
      EXPECT_EQ(opponent.frameIndex, opponentFrame);
      lastFrame = f.frameIndex;
    }
  }
  EXPECT_EQ(frozen, 40);
  EXPECT_GT(lastFrame, 10);
}

// 795 starts the card timer and puts down one card-time ring, though frames
// 7 and 8 play nine times; 796 stands up at its first return to frame 13
// and returns there four times.
TEST(FighterVoskaCards, Declarations) {
  {
    Duel duel;
    Voska& f = duel.p1;
    f.skillGauge = 300.0f;
    f.SetAction(795);
    int loops = 0;
    for (int i = 0; i < 400 && f.action == 795; ++i) {
      const int16_t before = f.frameIndex;
      duel.Frame();
      if (f.action == 795 && before == 8 && f.frameIndex == 7) ++loops;
    }
    EXPECT_EQ(loops, 8);
    EXPECT_GT(f.cardTimer, 0);
    EXPECT_EQ(f.Spawned(997), 1);
    EXPECT_EQ(f.skillGauge, 300.0f);
  }
  {
    Duel duel;
    Voska& f = duel.p1;
    f.upright = 0;
    f.SetAction(796);
    int returns = 0;
    for (int i = 0; i < 400 && f.action == 796; ++i) {
      const int16_t before = f.frameIndex;
      f.UpdateAction();
      if (f.action == 796 && before == 14 && f.frameIndex == 13) {
        ++returns;
        EXPECT_EQ(f.upright, 1);
      } else if (returns == 0) {
        EXPECT_EQ(f.upright, 0);
      }
    }
    EXPECT_EQ(returns, 4);
    EXPECT_GT(f.cardTimer, 0);
    EXPECT_EQ(f.Spawned(997), 0);
  }
}

// The story computer's cards grow with the difficulty: the fans' card bombs
// (3 + d) with their records, the throws while leaping (2d + 2 at most), the
// beam shooters (3d + 6, two draws each), the homing striker's wait.
TEST(FighterVoskaCards, StoryCardsGrowWithTheDifficulty) {
  struct Case {
    int16_t action;
    uint8_t difficulty;
    int16_t object;
    std::vector<std::pair<float, float>> records;
    int count;  // when the records are not listed
    int16_t wait = -1;
  };
  const Case cases[] = {
      {731, 0, 900, {{-80.0f, 10.0f}, {0.0f, 10.0f}, {80.0f, 10.0f}}, 3},
      {731, 3, 900, {{-200.0f, 10.0f}, {-120.0f, 10.0f}, {-40.0f, 10.0f}, {40.0f, 10.0f}, {120.0f, 10.0f},
                     {200.0f, 10.0f}}, 6},
      {732, 0, 900, {{20.0f, 200.0f}, {60.0f, 200.0f}, {100.0f, 200.0f}}, 3},
      {732, 3, 900, {}, 6},
      {733, 0, 900, {{0.0f, 0.0f}, {20.0f, 30.0f}}, 2},
      {733, 3, 900, {}, 8},
      {751, 0, 907, {}, 6},
      {751, 3, 907, {}, 15},
      {741, 0, 906, {}, 1, 360},
      {741, 1, 906, {}, 1, 300},
      {741, 2, 906, {}, 1, 240},
      {741, 3, 906, {}, 1, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " at difficulty " << int{c.difficulty});
    Duel duel;
    g_difficulty = c.difficulty;
    Voska& f = duel.p1;
    f.SetAction(c.action);
    for (int i = 0; i < 600 && f.action == c.action; ++i) duel.Frame();
    EXPECT_EQ(f.Spawned(c.object), c.count);
    if (!c.records.empty()) {
      std::vector<std::pair<float, float>> records;
      for (const Projectile* p : f.SpawnedOf(c.object)) records.emplace_back(p->SpawnF(0), p->SpawnF(1));
      EXPECT_EQ(records, c.records);
    }
    if (c.object == 907) {
      EXPECT_EQ(duel.Draws(), 2 * c.count);
    }
    if (c.wait >= 0) {
      EXPECT_EQ(f.cpuCardDelay, c.wait);
    }
    EXPECT_EQ(f.y, 0.0f);
  }
}

// The story computer's jump takes off forward or back on one synced draw,
// and back whatever the draw when a wall is near in front.
TEST(FighterVoskaCards, TheStoryJumpTurnsFromAWall) {
  struct Case {
    float x;
    int8_t facing;
    bool back;  // whatever the draw
  };
  for (const Case& c : {Case{1100.0f, 1, true}, Case{200.0f, -1, true}, Case{600.0f, 1, false}}) {
    SCOPED_TRACE(c.x);
    Duel duel(100.0f);
    Voska& f = duel.p1;
    f.x = c.x;
    f.facing = c.facing;
    f.SetAction(720);
    for (int i = 0; i < 60 && f.speedY == 0.0f; ++i) f.UpdateAction();
    EXPECT_EQ(f.speedY, 17.0f);
    EXPECT_EQ(f.gravity, 0.65f);
    EXPECT_EQ(duel.Draws(), 1);
    if (c.back) {
      EXPECT_EQ(f.speedX, -12.0f);
    } else {
      EXPECT_EQ(std::abs(f.speedX), 12.0f);
    }
  }
}

}  // namespace
