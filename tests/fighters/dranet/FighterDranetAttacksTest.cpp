// Her normal attacks and special moves played from their start on her own
// table: what they put out, what they cost, where they end, and the frames
// their loops and landings go to.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "DranetDuel.h"
#include "battle/replay/ReplayRecorder.h"

namespace {

using namespace dranettest;

// An action started on the ground (or falling from 300) and played until she
// leaves it: the objects it put out (-1: some), the spirit it spent and the
// action she is in then.
struct ActionRun {
  std::string name;
  int16_t action;
  bool air;
  std::map<int16_t, int> spawned;
  int spirit;
  int16_t exit;
};

void ExpectActionRuns(const std::vector<ActionRun>& runs) {
  for (const ActionRun& run : runs) {
    SCOPED_TRACE(run.name);
    Duel duel;
    Dranet& f = duel.p1;
    if (run.air) FallingFromHerJump(f, 300.0f);
    f.SetAction(run.action);
    int spent = 0;
    for (int frame = 0; frame < 1000 && f.action == run.action; ++frame) {
      const int16_t before = f.spirit;
      duel.Frame();
      if (f.spirit < before) spent += before - f.spirit;
    }
    const std::map<int16_t, int> spawned = f.SpawnCounts();
    for (const auto& [object, count] : spawned) {
      const auto expected = run.spawned.find(object);
      ASSERT_NE(expected, run.spawned.end()) << object;
      if (expected->second < 0) {
        EXPECT_GT(count, 0) << object;
      } else {
        EXPECT_EQ(count, expected->second) << object;
      }
    }
    EXPECT_EQ(spawned.size(), run.spawned.size());
    EXPECT_EQ(spent, run.spirit);
    EXPECT_EQ(f.action, run.exit);
  }
}

TEST(FighterDranetAttacks, EachAttackPutsOutWhatItThrows) {
  ExpectActionRuns({
      {"standing A", 300, false, {}, 0, 0},
      {"crouching A: the glow at her feet", 302, false, {{819, 1}}, 0, 2},
      {"air A: the glow in the air", 304, true, {{820, 1}}, 0, 9},
      {"forward A: the glow before her arm", 307, false, {{804, 1}}, 0, 0},
      {"the leaping kick", 308, false, {{822, 1}}, 0, 0},
      {"2N2A, rising", 310, false, {{823, 1}}, 0, 0},
      {"dash A", 390, false, {{804, 1}}, 0, 0},
      {"standing C: five volleys of three", 400, false, {{800, 15}}, 200, 0},
      {"crouching C", 402, false, {{800, 15}}, 200, 2},
      {"air C: and its glow", 404, true, {{800, 15}, {821, 1}}, 200, 9},
      {"far B: five rebounding shots", 411, false, {{806, 5}}, 200, 0},
      {"far air B: no fall of its own", 414, true, {{806, 5}, {821, 1}}, 200, 9},
      {"far A: a fan of five", 406, false, {{808, 5}}, 150, 0},
      {"far air down A", 410, true, {{808, 5}}, 150, 9},
      {"623A: two pairs of spinners", 500, false, {{809, 2}, {810, 2}}, 0, 0},
      {"623B in the air", 503, true, {{809, 2}, {810, 2}}, 0, 0},
      {"421B: debris and dust", 504, false, {{824, 1}, {825, 1}, {826, 1}, {827, 1}, {828, 1}, {829, 1}, {830, -1}}, 0,
       0},
      {"214A: three volleys of five", 600, false, {{805, 15}}, 300, 0},
      {"214B", 601, false, {{805, 15}}, 300, 0},
      {"236C: nine wandering shots", 604, false, {{834, 9}}, 250, 0},
      {"236C in the air", 606, true, {{834, 9}}, 250, 9},
      {"236A: ten halting shots", 607, false, {{838, 10}}, 150, 0},
      {"236B in the air", 610, true, {{839, 10}}, 150, 9},
  });
}

// Each volley's shots head by the volley count: four degrees more a volley
// (far air B: four less), from an origin that moves with it for the
// crouching ones.
TEST(FighterDranetAttacks, VolleysTurnWithTheirCount) {
  struct Case {
    int16_t action;
    int16_t shot;
    std::vector<float> headings;  // the first shot of each volley
    float firstX, lastX;          // its origin ahead of her, first and last volley
  };
  const Case cases[] = {{400, 800, {-8, -4, 0, 4, 8}, 49.0f, 49.0f},
                        {402, 800, {45, 49, 53, 57, 61}, 47.0f, 7.0f},
                        {413, 806, {55, 59, 63, 67, 71}, 47.0f, 7.0f},
                        {414, 806, {0, -4, -8, -12, -16}, 0.0f, 0.0f},
                        {415, 806, {-45, -49, -53, -57, -61}, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Dranet& f = duel.p1;
    if (c.action >= 414) FallingFromHerJump(f, 300.0f);
    const float x = f.x;
    f.SetAction(c.action);
    duel.PlayWhile(c.action);
    const std::vector<const Projectile*> shots = f.SpawnedOf(c.shot);
    const size_t perVolley = shots.size() / 5;
    ASSERT_EQ(shots.size() % 5, 0u);
    std::vector<float> headings;
    for (size_t v = 0; v < 5; ++v) headings.push_back(shots[v * perVolley]->SpawnF(0));
    EXPECT_EQ(headings, c.headings);
    EXPECT_EQ(shots.front()->x - x, c.firstX);
    EXPECT_EQ(shots.back()->x - x, c.lastX);
  }
}

// The spinner attacks go back to their spinner frame a number of times,
// without spawning the spinners again; a contact re-arms every seventh
// update.
TEST(FighterDranetAttacks, SpinnersHoldAndReArm) {
  struct Case {
    int16_t action;
    bool air;
    int16_t holdFrame;
    int holds;
  };
  for (const Case& c : {Case{500, false, 10, 1}, Case{501, false, 10, 3}, Case{502, true, 4, 2}, Case{503, true, 4, 4}}) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Dranet& f = duel.p1;
    if (c.air) FallingFromHerJump(f, 300.0f);
    f.SetAction(c.action);
    int holds = 0;
    for (int frame = 0; frame < 600 && f.action == c.action; ++frame) {
      const int16_t before = f.frameIndex;
      duel.Frame();
      if (before == c.holdFrame - 1 && f.frameIndex < before) ++holds;
    }
    EXPECT_EQ(holds, c.holds);
    EXPECT_EQ(f.Spawned(809) + f.Spawned(810), 4);
  }
  Duel duel;
  Dranet& f = duel.p1;
  f.SetAction(500);
  duel.Frame();
  f.hitResult = HIT_LANDED;
  int updates = 0;
  while (f.hitResult != HIT_NONE && updates < 20) {
    duel.Frame();
    ++updates;
  }
  EXPECT_EQ(updates, 7);
  EXPECT_EQ(f.hitsLeft, 99);
}

// The vanishing dashes fade out (again from frame 6 while not yet gone),
// dash unseen at their speed, stop once at the top and come down in full
// colour, the render block left on.
TEST(FighterDranetAttacks, VanishingDashes) {
  for (const auto& [action, speed] : {std::pair<int16_t, float>{504, 60.0f}, {505, -60.0f}, {506, 120.0f}}) {
    SCOPED_TRACE(action);
    Duel duel(600.0f);
    Dranet& f = duel.p1;
    f.x = 640.0f;
    duel.p2.x = 1240.0f;
    f.SetAction(action);
    float dash = 0.0f;
    uint8_t lowest = 255;
    for (int frame = 0; frame < 600 && f.action == action; ++frame) {
      duel.Frame();
      if (f.frameIndex == 8) dash = f.speedX;
      if (f.frameIndex >= 6 && f.frameIndex <= 8) lowest = std::min(lowest, f.renderBlock.alpha);
      if (f.frameIndex == 9 && f.tick == 1) {
        EXPECT_EQ(f.speedX, 0.0f);
      }
    }
    EXPECT_EQ(dash, speed);
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.renderBlockOn, 1);
    EXPECT_EQ(f.renderBlock.alpha, 255);
    EXPECT_EQ(speed > 0.0f ? f.x > 640.0f : f.x < 640.0f, true);
  }
}

// 2N2C spends a stock whether it lands or not; a clean hit refills the
// spirit unless the gauge is broken, a guarded one does not; entering frame
// 6 it clears the opponent's point item count either way.
TEST(FighterDranetAttacks, StockMove) {
  struct Case {
    int16_t action;
    int32_t result;
    int16_t breakTime;
    int16_t spiritAfter;
  };
  const Case cases[] = {{594, HIT_LANDED, 0, 1000}, {595, HIT_LANDED, 0, 1000}, {594, HIT_GUARDED, 0, 200},
                        {594, HIT_LANDED, 50, 0},    {596, HIT_LANDED, 0, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " result " << c.result << " break " << c.breakTime);
    Duel duel;
    Dranet& f = duel.p1;
    f.stock = 2;
    f.spirit = c.breakTime > 0 ? 0 : 200;
    f.spiritDelay = 10000;
    f.spiritPrevious = f.spirit;
    f.spiritBreakTime = c.breakTime;
    duel.p2.sparkCount = 12;
    f.SetAction(c.action);
    duel.Frame();
    EXPECT_EQ(f.stock, 1);
    f.hitResult = c.result;
    duel.Frame();
    EXPECT_EQ(f.spirit, c.spiritAfter);
    duel.PlayWhile(c.action);
    EXPECT_EQ(duel.p2.sparkCount, 0);
    EXPECT_EQ(f.stock, 1);
  }
}

// 2N2B hops and lands on frame 5 before its hop frames run out; the
// leaping kick and the dash B land on 14, repeating their frames 12 and 13
// while a longer flight lasts; the dash crouching A and 2N2A land on 12.
// Each takes off at its own speeds (the kick slowing by 0.5 at once, the
// others not), and 2N2A and the dash B hit a second time from their frame.
TEST(FighterDranetAttacks, FlyingStrikesLandOnTheirRecoveryFrame) {
  struct Case {
    int16_t action;
    int16_t landFrame;
    int16_t loopFrom;  // -1: none
    int16_t launchFrame;
    float launchX, launchY, gravity;
    float nextX;          // an update after the launch
    int16_t rearmFrame;  // -1: one hit only
  };
  const Case cases[] = {{309, 5, -1, 3, 15.0f, 4.5f, 0.0f, 15.0f, -1},  {308, 14, 13, 2, 12.5f, 8.5f, 0.65f, 12.0f, -1},
                        {391, 14, 13, 2, 15.0f, 8.5f, 0.6f, 15.0f, 8},  {392, 12, -1, 6, 10.0f, 12.5f, 1.0f, 10.0f, -1},
                        {310, 12, -1, 6, 4.0f, 9.5f, 1.0f, 4.0f, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel(600.0f);
    Dranet& f = duel.p1;
    f.SetAction(c.action);
    duel.Frame();
    // As if the first hit landed.
    f.hitResult = HIT_LANDED;
    bool flew = false;
    bool looped = false;
    int16_t landed = -1;
    int16_t rearmed = -1;
    bool lifted = false;
    int launchedAgo = -1;
    for (int frame = 0; frame < 600 && f.action == c.action; ++frame) {
      const int16_t before = f.frameIndex;
      // Higher up, the flight outlasts the frames before the loop.
      if (c.loopFrom >= 0 && !lifted && f.frameIndex == 10 && f.y > 0.0f) {
        f.y += 200.0f;
        lifted = true;
      }
      const bool airborne = f.y > 0.0f;
      duel.Frame();
      flew = flew || f.y > 0.0f;
      if (airborne && f.y == 0.0f && landed < 0) landed = f.frameIndex;
      if (before == c.loopFrom && f.frameIndex == 12) looped = true;
      if (rearmed < 0 && f.hitResult == HIT_NONE) rearmed = f.frameIndex;
      if (launchedAgo >= 0) ++launchedAgo;
      if (launchedAgo < 0 && f.frameIndex == c.launchFrame && f.tick == 0) {
        launchedAgo = 0;
        EXPECT_EQ(f.speedX, c.launchX);
        EXPECT_EQ(f.speedY, c.launchY);
        EXPECT_EQ(f.gravity, c.gravity);
      } else if (launchedAgo == 1) {
        EXPECT_EQ(f.speedX, c.nextX);
      }
    }
    EXPECT_TRUE(flew);
    EXPECT_GT(launchedAgo, 0);
    EXPECT_EQ(landed, c.landFrame);
    EXPECT_EQ(looped, c.loopFrom >= 0);
    EXPECT_EQ(rearmed, c.rearmFrame);
  }
}

// A low hop still up after its hop frames lands no more; entering frame 5
// it goes on at 4 and slows by 0.4 a frame.
TEST(FighterDranetAttacks, LowHopOutlastingItsFramesSlows) {
  Duel duel(600.0f);
  Dranet& f = duel.p1;
  f.SetAction(309);
  while (f.frameIndex < 3) duel.Frame();
  f.y += 300.0f;
  while (f.frameIndex < 5) duel.Frame();
  ASSERT_GT(f.y, 0.0f);
  EXPECT_EQ(f.speedX, 4.0f);
  duel.Frame();
  EXPECT_EQ(f.speedX, 4.0f - 0.4f);
}

// The fans put out five shots at 20 on one heading, from the first point of
// their column to the last.
TEST(FighterDranetAttacks, FansFromTheirColumns) {
  struct Case {
    int16_t action;
    float heading;
    float firstX, firstY, lastX, lastY;
  };
  const Case cases[] = {{406, 0.0f, 39, 146, 59, 86},   {407, 25.0f, 85, 173, 109, 133}, {408, 0.0f, 92, 75, 116, 15},
                        {409, 0.0f, 76, 136, 96, 77},   {410, -20.0f, 98, 77, 74, 37}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Dranet& f = duel.p1;
    if (c.action >= 409) FallingFromHerJump(f, 300.0f);
    f.SetAction(c.action);
    // Her own updates only, so that she stays where the fan came from.
    for (int i = 0; i < 100 && f.action == c.action && f.Spawned(808) == 0; ++i) f.UpdateAction();
    const std::vector<const Projectile*> shots = f.SpawnedOf(808);
    ASSERT_EQ(shots.size(), 5u);
    for (const Projectile* shot : shots) {
      EXPECT_EQ(shot->SpawnF(0), c.heading);
      EXPECT_EQ(shot->SpawnF(1), 20.0f);
    }
    EXPECT_EQ(shots.front()->x - f.x, c.firstX);
    EXPECT_EQ(shots.front()->y - f.y, c.firstY);
    EXPECT_EQ(shots.back()->x - f.x, c.lastX);
    EXPECT_EQ(shots.back()->y - f.y, c.lastY);
  }
}

// With every draw 0 the halt bursts stand on their columns: five shots in
// the first round, eight on a tighter column in the second; the crouching
// one throws its fixed fan of five.
TEST(FighterDranetAttacks, HaltBurstColumns) {
  struct Case {
    int16_t action;
    int8_t roundsLeft;
    std::vector<float> headings;
    float firstX, firstY, lastX, lastY;
  };
  const Case cases[] = {
      {416, 2, {0, 0, 0, 0, 0}, 30, 20, 30, 180},
      {416, 1, {0, 0, 0, 0, 0, 0, 0, 0}, 20, 20, 20, 230},
      {417, 2, {30, 30, 30, 30, 30}, 30, 20, -10, 180},
      {417, 1, {30, 30, 30, 30, 30, 30, 30, 30}, 20, 20, -50, 230},
      {418, 1, {65, 55, 45, 35, 25}, 47, 60, 47, 60},
      {419, 2, {0, 0, 0, 0, 0}, 30, 40, 30, 160},
      {419, 1, {0, 0, 0, 0, 0, 0, 0, 0}, 20, 40, 20, 180},
      {420, 2, {-30, -30, -30, -30, -30}, 30, 20, 70, 180},
      {420, 1, {-30, -30, -30, -30, -30, -30, -30, -30}, 20, 20, 90, 230},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " with " << int{c.roundsLeft} << " rounds left");
    Duel duel;
    Dranet& f = duel.p1;
    if (c.action >= 419) FallingFromHerJump(f, 300.0f);
    f.roundsLeft = c.roundsLeft;
    std::fill(g_replayRecorder.randoms.begin(), g_replayRecorder.randoms.end(), 0);
    f.SetAction(c.action);
    // Her own updates only: her height is the burst's.
    for (int i = 0; i < 100 && f.action == c.action && f.Spawned(836) == 0; ++i) f.UpdateAction();
    const std::vector<const Projectile*> shots = f.SpawnedOf(836);
    ASSERT_EQ(shots.size(), c.headings.size());
    EXPECT_EQ(f.ParametersA(836), c.headings);
    for (const Projectile* shot : shots) EXPECT_EQ(shot->SpawnF(1), 10.0f);
    EXPECT_EQ(shots.front()->x - f.x, c.firstX);
    EXPECT_EQ(shots.front()->y - f.y, c.firstY);
    EXPECT_EQ(shots.back()->x - f.x, c.lastX);
    EXPECT_EQ(shots.back()->y - f.y, c.lastY);
  }
}

}  // namespace
