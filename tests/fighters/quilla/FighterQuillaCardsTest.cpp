#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "QuillaDuel.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "engine/Trig.h"

namespace {

using namespace quillatest;

// Player 1 with the card's gauges full enough and its card timer running
// well past any card.
struct CardDuel : testsupport::CardRun<Duel> {
  explicit CardDuel(float apart = 320.0f) : CardRun(apart) { duel.p1.cardTimer = 5000; }
};

// Each of the player's cards: its flash freezes the opponent for 40 frames
// and costs 100 of card gauge, what it costs of spirit and what it puts on
// the stage; it stands again at its end.
TEST(FighterQuillaCards, EachPlayerCardOpensPaysAndPutsOutItsObjects) {
  struct Case {
    int16_t action;
    std::vector<int16_t> through;
    int spirit;
    std::vector<std::pair<int16_t, int>> spawned;
  };
  const Case cases[] = {
      {700, {}, 250, {{800, 1}, {801, 1}}},
      {701, {}, 250, {{803, 25}}},
      {702, {}, 250, {{840, 3}, {841, 1}}},
      {705, {}, 250, {{844, 1}, {845, 1}, {846, 1}, {847, 1}, {848, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    CardDuel run;
    Quilla& f = run.duel.p1;
    EXPECT_LT(run.Run(c.action, c.through), 1200);
    EXPECT_EQ(f.action, ACTION_STAND);
    EXPECT_EQ(f.y, 0.0f);
    EXPECT_EQ(run.maxFreeze, 40);
    EXPECT_EQ(f.skillGauge, 200.0f);
    EXPECT_EQ(run.spent, c.spirit);
    for (const auto& [object, count] : c.spawned) EXPECT_EQ(f.Spawned(object), count) << object;
  }
}

// A card cut off before its flash costs no card gauge.
TEST(FighterQuillaCards, CutOffBeforeItsFlashItCostsNothing) {
  for (int16_t action : {700, 701, 702, 703, 705}) {
    SCOPED_TRACE(action);
    CardDuel run;
    Quilla& f = run.duel.p1;
    f.SetAction(action);
    run.Frame();
    f.SetAction(ACTION_HIT_FIRST);
    for (int i = 0; i < 60; ++i) run.Frame();
    EXPECT_EQ(f.skillGauge, 300.0f);
    EXPECT_EQ(run.maxFreeze, 0);
  }
}

// Card 701's 25 shots spread within the width the stick steers, one degree
// a shot: forward narrows it to 10 degrees, back widens it to 40, from 20.
TEST(FighterQuillaCards, StreamSpreadSteeredByTheStick) {
  struct Case {
    uint8_t stick;
    int step;
    int16_t spread;
  };
  for (const Case& c : {Case{N, 0, 20}, Case{F, -1, 10}, Case{B, 1, 40}}) {
    SCOPED_TRACE(int{c.stick});
    CardDuel run;
    Quilla& f = run.duel.p1;
    f.SetAction(701);
    for (int i = 0; i < 600 && f.action == 701; ++i) run.Frame(c.stick);
    EXPECT_EQ(f.actionCounter2, c.spread);
    const std::vector<float> angles = f.ParametersA(803);
    ASSERT_EQ(angles.size(), 25u);
    float widest = 0.0f;
    for (size_t i = 0; i < angles.size(); ++i) {
      const float width = static_cast<float>(std::clamp(20 + c.step * static_cast<int>(i + 1), 10, 40));
      EXPECT_GE(angles[i], -width) << i;
      EXPECT_LT(angles[i], width) << i;
      widest = std::max(widest, std::abs(angles[i]));
    }
    if (c.step > 0) {
      EXPECT_GT(widest, 20.0f);
    }
    EXPECT_EQ(run.spent, 250);
  }
}

// Card 702 rises at 2 forward and 3.5 up on a gravity of 0.05 from its
// frame 7.
TEST(FighterQuillaCards, RisingBarrageTakesOff) {
  CardDuel run;
  Quilla& f = run.duel.p1;
  f.SetAction(702);
  while (f.action == 702 && !(f.frameIndex == 7 && f.tick == 0)) run.Frame();
  EXPECT_EQ(f.speedX, 2.0f);
  EXPECT_EQ(f.speedY, 3.5f);
  EXPECT_EQ(f.gravity, 0.05f);
}

// Card 703 drains her spirit while the ground shakes, 5 a frame and at the
// last down to 1, never breaking the gauge; the tremor ends once 5 or less
// is left.
TEST(FighterQuillaCards, TremorDrainsSpiritToOneWithoutBreaking) {
  for (int16_t spirit : {1000, 103, 104, 6}) {
    SCOPED_TRACE(spirit);
    CardDuel run;
    Quilla& f = run.duel.p1;
    f.spirit = spirit;
    run.Run(703);
    EXPECT_EQ(f.action, ACTION_STAND);
    EXPECT_GE(run.duel.lowestSpirit, 1);
    EXPECT_LE(run.duel.lowestSpirit, 5);
    EXPECT_EQ(f.spiritBreakTime, 0);
    EXPECT_EQ(f.Spawned(849), 1);
  }
}

// Card 704 puts out its ring every second frame in frames 3 to 6: each step
// 10 degrees further round, 170 wrapping back to 0, four objects at the ring
// offsets of her own speeds, which are cleared again.
TEST(FighterQuillaCards, RingAnglesWrapAt180) {
  InitTrigTable();
  CardDuel run;
  Quilla& f = run.duel.p1;
  f.SetAction(704);
  std::vector<int16_t> angles;
  int stepsSeen = 0;
  for (int i = 0; i < 1200 && f.action == 704; ++i) {
    const int16_t before = f.actionCounter3;
    const int columns = f.Spawned(843);
    run.Frame();
    if (f.Spawned(843) == columns) continue;
    ++stepsSeen;
    EXPECT_EQ(f.Spawned(843) - columns, 2);
    angles.push_back(before);
    EXPECT_EQ(f.speedX, 0.0f);
    EXPECT_EQ(f.speedY, 0.0f);
  }
  ASSERT_GT(stepsSeen, 20);
  // Each step's pair sits at the ring offsets: cos a x 220 across, and
  // sin a x 220 x 0.13 in height, on either side of her.
  const std::vector<const Projectile*> columns = f.SpawnedOf(843);
  ASSERT_GE(columns.size(), 20u);
  EXPECT_NEAR(columns[0]->x - f.x, 220.0f, 0.01f);
  EXPECT_NEAR(columns[0]->y, 0.0f, 0.01f);
  EXPECT_NEAR(columns[1]->x - f.x, -220.0f, 0.01f);
  EXPECT_NEAR(columns[18]->x - f.x, 0.0f, 0.01f);
  EXPECT_NEAR(columns[18]->y, -220.0f * 0.13f, 0.01f);
  EXPECT_NEAR(columns[19]->y, 220.0f * 0.13f, 0.01f);
  for (size_t i = 0; i < angles.size(); ++i) EXPECT_EQ(angles[i], static_cast<int16_t>(i * 10 % 180)) << i;
  EXPECT_EQ(f.Spawned(860), f.Spawned(843));
  EXPECT_EQ(f.Spawned(842), 1);
}

// The story hops leave at 8 plus a draw of up to 3, forward or back, and 9
// plus a draw of up to 4 up, on a gravity of 0.3.
TEST(FighterQuillaCards, StoryHops) {
  struct Case {
    int16_t action;
    uint16_t draw;  // every number of the stream
    float speedX, speedY;
  };
  // 4 * 32767 / 32768 is 3, 5 * 32767 / 32768 is 4.
  for (const Case& c : {Case{720, 0, 8.0f, 9.0f}, Case{721, 0, -8.0f, 9.0f}, Case{720, 32767, 11.0f, 13.0f}}) {
    SCOPED_TRACE(testing::Message() << c.action << " on draws of " << c.draw);
    CardDuel run;
    Quilla& f = run.duel.p1;
    std::fill(g_replayRecorder.randoms.begin(), g_replayRecorder.randoms.end(), c.draw);
    f.SetAction(c.action);
    while (f.action == c.action && !(f.frameIndex == 2 && f.tick == 0)) run.Frame();
    EXPECT_EQ(f.speedX, c.speedX);
    EXPECT_EQ(f.speedY, c.speedY);
    EXPECT_EQ(f.gravity, 0.3f);
  }
}

// The story cards' pause before the next: a draw (0 to 59 for 731, 60 to
// 89 for 741 and 742) less 30, 20 and 30 a difficulty, 731's on 180.
TEST(FighterQuillaCards, StoryCardPauses) {
  struct Case {
    int16_t action;
    uint16_t draw;  // every number of the stream
    uint8_t difficulty;
    int16_t wait;
  };
  const Case cases[] = {{731, 0, 0, 180},  {731, 32767, 3, 59 - 90 + 180}, {741, 0, 0, 60},
                        {741, 32767, 3, 89 - 60}, {742, 0, 0, 60},          {742, 32767, 3, 89 - 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " at " << int{c.difficulty} << " on draws of " << c.draw);
    CardDuel run;
    g_difficulty = c.difficulty;
    Quilla& f = run.duel.p1;
    std::fill(g_replayRecorder.randoms.begin(), g_replayRecorder.randoms.end(), c.draw);
    run.Run(c.action);
    EXPECT_EQ(f.cpuCardDelay, c.wait);
  }
}

// The story computer's moves pay nothing and set the pause before its next
// card move by the difficulty; 741's volley grows with it, and so does the
// pace of 751's objects from behind her view.
TEST(FighterQuillaCards, StoryMovesScaleWithTheDifficulty) {
  for (uint8_t difficulty = DIFFICULTY_EASY; difficulty <= DIFFICULTY_EXTREME; ++difficulty) {
    SCOPED_TRACE(int{difficulty});
    {
      CardDuel run;
      g_difficulty = difficulty;
      Quilla& f = run.duel.p1;
      run.Run(741);
      EXPECT_EQ(f.Spawned(913), 2 * difficulty + 3);
      EXPECT_EQ(f.skillGauge, 300.0f);
      EXPECT_EQ(run.spent, 0);
    }
    {
      CardDuel run;
      g_difficulty = difficulty;
      Quilla& f = run.duel.p1;
      f.SetAction(751);
      std::vector<int> spawnFrames;
      for (int frame = 0; frame < 2000 && f.action == 751; ++frame) {
        const int before = f.Spawned(907);
        run.Frame();
        if (f.Spawned(907) > before) spawnFrames.push_back(frame);
      }
      ASSERT_GE(spawnFrames.size(), 3u);
      EXPECT_EQ(spawnFrames[2] - spawnFrames[1], 35 - 8 * difficulty);
      EXPECT_EQ(f.cpuCardDelay, 180 - 30 * difficulty);
    }
  }
}

}  // namespace
