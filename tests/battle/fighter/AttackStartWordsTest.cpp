/*
 * Tests the words that begin an attack: hit arming, body attacks, standstill and connected starts,
 * and the two momentum brakes. Most cases start from a fighter sliding at speeds 6 and 4, with a
 * guarded result and nine hits left, so each change shows. The last test drives RunCloseAttack
 * with a two-row table through whole actions. Frame by frame, it counts updates, sounds and
 * rearmed hits, and checks the exit action and the counter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/fighter/ActionRows.h"
#include "tests/battle/fighter/MovingFighter.h"

namespace {

using styled::StyledFighter;
using styled::StyledPair;
using testsupport::FighterTestScope;
using testsupport::TestFighter;

// How a move begins, from a fighter sliding out of a dash at 6 (and rising
// at 4) with the last attack's result still set, or from one standing still.
TEST(FighterAttackStart, WordsArmTheHitsAndStopOrKeepTheMotion) {
  FighterTestScope scope;
  struct Case {
    const char* name;
    std::function<void(Fighter&)> word;
    int8_t momentum;  // before
    float speedX, speedY;
    int32_t result;
    int16_t hitsLeft;
    int8_t momentumAfter;
  };
  // ArmHits(3) resets the result and sets the hit count but keeps the motion. StartBodyAttack
  // keeps the speeds while dash momentum is 1 and zeroes them without it, arming one hit by
  // default. StartFromStandstill zeroes the speeds and the momentum. StartConnected marks the hit
  // as landed, leaves hitsLeft at 9 and scales both speeds by its factor, which defaults to zero:
  // 0.25 turns 6 and 4 into 1.5 and 1.
  const Case cases[] = {
      {"arming leaves the motion", [](Fighter& f) { f.ArmHits(3); }, 1, 6.0f, 4.0f, HIT_NONE, 3, 1},
      {"a body attack slides on out of a dash", [](Fighter& f) { f.StartBodyAttack(2); }, 1, 6.0f, 4.0f, HIT_NONE,
       2, 1},
      {"and stops without one", [](Fighter& f) { f.StartBodyAttack(); }, 0, 0.0f, 0.0f, HIT_NONE, 1, 0},
      {"from a standstill the momentum goes", [](Fighter& f) { f.StartFromStandstill(); }, 1, 0.0f, 0.0f, HIT_NONE,
       1, 0},
      {"a body that never hits counts as connected", [](Fighter& f) { f.StartConnected(); }, 1, 0.0f, 0.0f,
       HIT_LANDED, 9, 1},
      {"keeping a quarter of its speeds", [](Fighter& f) { f.StartConnected(0.25f); }, 1, 1.5f, 1.0f, HIT_LANDED, 9,
       1},
      {"keeping all of them", [](Fighter& f) { f.StartConnected(1.0f); }, 1, 6.0f, 4.0f, HIT_LANDED, 9, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StyledPair pair(styled::kFirstClass);
    StyledFighter& f = pair.p1;
    f.dashMomentum = c.momentum;
    f.speedX = 6.0f;
    f.speedY = 4.0f;
    f.gravity = 0.5f;
    // Starting from HIT_GUARDED makes a reset to HIT_NONE or a switch to HIT_LANDED visible.
    f.hitResult = HIT_GUARDED;
    f.hitsLeft = 9;
    c.word(f);
    EXPECT_EQ(f.speedX, c.speedX);
    EXPECT_EQ(f.speedY, c.speedY);
    EXPECT_EQ(f.hitResult, c.result);
    EXPECT_EQ(f.hitsLeft, c.hitsLeft);
    EXPECT_EQ(f.dashMomentum, c.momentumAfter);
  }
}

TEST(FighterAttackStart, TheDashMomentumBrakeStopsAtAStandstill) {
  FighterTestScope scope;
  struct Case {
    const char* name;
    bool onlyWhileSliding;
    int8_t momentum;
    float speedX;
    float d;
    float speedAfter;
    int8_t momentumAfter;
  };
  // BrakeMomentum subtracts d whether or not momentum is set, and stops at zero. It clears the
  // momentum only at a standstill: 1 - 0.75 leaves 0.25 with momentum 1, while 0.5 - 0.6 stops at
  // 0 and clears it. BrakeDashSlide brakes only while momentum is set.
  const Case cases[] = {
      {"braked", false, 1, 1.0f, 0.75f, 0.25f, 1},
      {"to a standstill", false, 1, 0.5f, 0.6f, 0.0f, 0},
      {"braked without momentum too", false, 0, 1.0f, 0.75f, 0.25f, 0},
      {"the slide brakes while it lasts", true, 1, 1.0f, 0.6f, 1.0f - 0.6f, 1},
      {"and not without momentum", true, 0, 1.0f, 0.6f, 1.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StyledPair pair(styled::kFirstClass);
    StyledFighter& f = pair.p1;
    f.dashMomentum = c.momentum;
    f.speedX = c.speedX;
    if (c.onlyWhileSliding) f.BrakeDashSlide(c.d);
    else f.BrakeMomentum(c.d);
    EXPECT_EQ(f.speedX, c.speedAfter);
    EXPECT_EQ(f.dashMomentum, c.momentumAfter);
  }
}

// One class's low flurry (six hits, a frame's new hit on every frame below
// 12, four light sounds, ending crouched) and another's heavy jab (one hit,
// one sound, clearing the shots' counter as it ends).
constexpr int16_t kLight = SYSTEM_SOUND_LIGHT_HIT;
// Each sound pair is an update number and the sound played on it, so the flurry is expected to
// sound on updates 3, 5, 7 and 9 and the jab on update 4.
constexpr CloseAttackRow kCloseAttacks[] = {
    {.action = 303, .hits = 6, .sounds = {{3, kLight}, {5, kLight}, {7, kLight}, {9, kLight}},
     .exit = ACTION_CROUCH, .rearmBelow = 12},
    {.action = 301, .sounds = {{4, SYSTEM_SOUND_HEAVY_HIT}}, .clearsCounter = true},
};

class CloseAttacker : public StyledFighter {
 public:
  explicit CloseAttacker(int8_t side) : StyledFighter(side, styled::kFirstClass) {
    std::vector<PatternFileAction> actions = styled::LongPattern();
    // Actions 301, 303 and 305 are added with the arguments 14 and 1, and every case expects its
    // action to last 14 updates; 305 has no row.
    for (uint32_t n : {301u, 303u, 305u}) actions.push_back(testsupport::TestAction(n, 14, 1));
    UsePattern(actions);
    onUpdateAction = [](TestFighter& t) { RunCloseAttack(t, kCloseAttacks); };
  }
};

TEST(FighterCloseAttack, RunsTheClassesRowsFromTheirFirstUpdateToTheirExit) {
  FighterTestScope scope;
  moving::Sounds sounds;
  struct Case {
    const char* name;
    int16_t action;
    int8_t momentum;
    std::vector<int> soundUpdates;  // updates that play a sound
    int16_t exit;
    int16_t counterAfter;
  };
  const Case cases[] = {
      {"the flurry out of a dash", 303, 1, {3, 5, 7, 9}, ACTION_CROUCH, 7},
      {"the jab from a standstill", 301, 0, {4}, ACTION_STAND, 0},
      {"an action without a row plays once", 305, 0, {}, ACTION_STAND, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseAttacker f(0);
    CloseAttacker other(1);
    f.SetOpponent(&other);
    f.SetAction(c.action);
    f.dashMomentum = c.momentum;
    f.speedX = 1.5f;
    // The counter of 7 and speed of 1.5 are what the rows compare against: the jab clears the
    // counter to 0, while the others leave it at 7.
    f.actionCounter = 7;
    f.hitResult = HIT_GUARDED;
    std::vector<int> soundUpdates;
    int update = 0;
    bool rearmed = true;
    // The cap of 40 updates ends a loop that never leaves the action. Each pass sets HIT_LANDED
    // first, so a rearm shows as HIT_NONE after the update.
    while (f.action == c.action && update < 40) {
      f.hitResult = HIT_LANDED;  // each frame's hit connects
      f.UpdateAction();
      ++update;
      if (update == 1 && c.action != 305) {
        const CloseAttackRow& row = c.action == 303 ? kCloseAttacks[0] : kCloseAttacks[1];
        EXPECT_EQ(f.hitsLeft, row.hits);
        // A dash's slide brakes by 0.6; without one the attack stands still.
        EXPECT_EQ(f.speedX, c.momentum ? 1.5f - 0.6f : 0.0f);
      }
      // For the flurry, every update still in the action on a frame below 12 must leave hitResult
      // at HIT_NONE. For the other actions, rearmed stays true.
      if (f.action == c.action && f.frameIndex < 12 && c.action == 303) rearmed &= f.hitResult == HIT_NONE;
      if (sounds.Played(SYSTEM_SOUND_LIGHT_HIT) || sounds.Played(SYSTEM_SOUND_HEAVY_HIT))
        soundUpdates.push_back(update);
    }
    EXPECT_EQ(update, 14);
    EXPECT_EQ(f.action, c.exit);
    EXPECT_EQ(f.actionCounter, c.counterAfter);
    EXPECT_EQ(soundUpdates, c.soundUpdates);
    EXPECT_TRUE(rearmed);
  }
  // A class with no rows: its attacks play once and stand, arming nothing.
  CloseAttacker f(0);
  // With an empty table no row matches, so the action plays its 14 frames once and hitsLeft stays
  // at 0.
  f.onUpdateAction = [](TestFighter& t) { RunCloseAttack(t, {}); };
  f.SetAction(301);
  f.hitsLeft = 0;
  EXPECT_EQ(f.RunWhile(301), 14);
  EXPECT_EQ(f.action, ACTION_STAND);
  EXPECT_EQ(f.hitsLeft, 0);
}

}  // namespace
