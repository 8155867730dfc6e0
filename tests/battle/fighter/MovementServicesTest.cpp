/*
 * Tests of the movement a class's values give a fighter, each run through a `Mover` on the
 * movement pattern. Each test builds a `MovementStyle` with one part set, gets a fighter from
 * `Mover`, and steps it either with `UpdateAction` alone or with `Mover::Frame`, which also
 * applies speed. The tests cover when a jump takes off, the switch to a high jump, dash momentum,
 * the apex frame, the looping fall to landing, the landing's end and sound, the fall and turn
 * loops, and walking speeds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/battle/fighter/MovingFighter.h"

namespace {

using movement::JumpRow;
using movement::LandingStyle;
using moving::Mover;
using testsupport::FighterTestScope;

// A class whose jumps all take off as they enter frame 2, as the first
// class's do.
constexpr JumpRow kAtTwo{2, 4.0f, 12.5f, 0.55f};
// The same row is used for all six jump forms, so the result does not depend on which jump action
// a case uses.
MovementStyle JumpsOf(JumpRow row) {
  return moving::With(&MovementStyle::jumps, movement::JumpStyle{row, row, row, row, row, row});
}

// Take-off is the first update after which `speedY` is no longer zero, and `SetAction` itself
// counts as frame 0. A row at frame 2 takes off on update 2, and one at frame 4 on update 4. Jumps
// have 8 frames, so frames 0, 8 and 9 are never entered and never take off.
TEST(FighterJumps, TakeOffAsTheRowsFrameIsEntered) {
  FighterTestScope scope;
  // Effect 60 is made long-lived so that a spawned take-off effect is still there to count.
  moving::LoadMovementEffects();
  struct Case {
    const char* name;
    int16_t action;
    JumpRow row;
    int updates;  // to the take-off; 0: never within 30
  };
  const Case cases[] = {
      {"a high jump forward at frame 2", 205, {2, 10.0f, 15.0f, 0.7f}, 2},
      {"a high jump up at frame 3", 204, {3, 0.0f, 20.0f, 0.7f}, 3},
      {"a jump at frame 4", 7, {4, 5.0f, 16.0f, 0.75f}, 4},
      {"frame 0 is never entered", 6, {0, 0.0f, 16.0f, 0.75f}, 0},
      {"the frame after the last", 204, {8, 0.0f, 20.0f, 0.7f}, 0},
      {"a frame past the action's end", 204, {9, 0.0f, 20.0f, 0.7f}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Effects are cleared per case, so the count of 60 belongs to this case alone.
    g_effectManager.Clear();
    const MovementStyle m = JumpsOf(c.row);
    Mover mover(m);
    styled::StyledFighter& f = *mover;
    f.SetAction(c.action);
    int took = 0;
    // The loop stops at the first take-off or after 30 updates, whichever comes first.
    for (int update = 1; update <= 30 && took == 0; ++update) {
      f.UpdateAction();
      // Within these updates the action must not change and the frame must stay in range. With
      // `UpdateAction` alone, `y` never changes.
      ASSERT_EQ(f.action, c.action);
      ASSERT_LT(f.frameIndex, f.frameCount);
      if (f.speedY != 0.0f) took = update;
    }
    EXPECT_EQ(took, c.updates);
    if (c.updates == 0) continue;
    EXPECT_EQ(f.speedX, c.row.speedX);
    EXPECT_EQ(f.speedY, c.row.speedY);
    EXPECT_EQ(f.gravity, c.row.gravity);
    // Only the high forms put out the take-off effect, where they stand.
    EXPECT_EQ(moving::Effects(60).size(), c.action >= 204 ? 1u : 0u);
  }
}

// Cases, on the first update: 6, 7 and 8 become 204, 205 and 206 when the matching high-jump
// command is held. Action 8 also becomes 206 from dash momentum alone. Jump 7 with the back
// command stays 7, and a high form stays as it is.
TEST(FighterJumps, AJumpOnItsCommandOrOutOfADashBecomesItsHighFormFirst) {
  FighterTestScope scope;
  const MovementStyle m = JumpsOf(kAtTwo);
  struct Case {
    int16_t action;
    uint8_t command;
    int8_t momentum;
    int16_t becomes;
  };
  const Case cases[] = {{6, CMD_HIGH_JUMP_UP, 0, 204}, {7, CMD_HIGH_JUMP_FORWARD, 0, 205},
                        {8, CMD_HIGH_JUMP_BACK, 0, 206}, {8, CMD_NONE, 1, 206},
                        {7, CMD_HIGH_JUMP_BACK, 0, 7},   {205, CMD_HIGH_JUMP_FORWARD, 1, 205}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " command " << int{c.command});
    Mover mover(m);
    styled::StyledFighter& f = *mover;
    f.SetAction(c.action);
    f.command = c.command;
    f.dashMomentum = c.momentum;
    f.UpdateAction();
    EXPECT_EQ(f.action, c.becomes);
  }
}

// The first update is the crouch and keeps the dash's `speedX` of 6. The second takes off at frame
// 2 and sets the row's `speedX`. The second row's extra values leave `dashMomentum` at 1, while
// the first row's defaults clear it.
TEST(FighterJumps, TakeOffDropsTheDashsMomentumWhereTheRowSaysSo) {
  FighterTestScope scope;
  struct Case {
    const char* name;
    JumpRow row;
    int8_t momentumAfter;
  };
  const Case cases[] = {
      {"cleared at take-off", {2, -9.0f, 15.0f, 0.65f}, 0},
      {"kept through it", {2, -10.0f, 13.5f, 0.5f, -1, false, false}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MovementStyle m = JumpsOf(c.row);
    Mover mover(m);
    styled::StyledFighter& f = *mover;
    f.SetAction(206);
    f.dashMomentum = 1;
    f.speedX = 6.0f;
    f.UpdateAction();
    EXPECT_EQ(f.speedX, 6.0f);  // a dash's speed carries through the crouch
    f.UpdateAction();
    EXPECT_EQ(f.speedX, c.row.speedX);
    EXPECT_EQ(f.dashMomentum, c.momentumAfter);
  }
}

// Rising at 4.2 with 0.5 of gravity: a test before the air step still sees
// 4.2 and waits; one after it sees 3.7 and shows the next frame (which the
// step then leaves).
TEST(FighterJumps, TheApexTestComesBeforeOrAfterTheAirStep) {
  FighterTestScope scope;
  struct Case {
    const char* name;
    JumpRow row;
    float speedY;
    int16_t frameAfter;
  };
  // The fifth row value is the apex frame and the sixth whether its test runs before the air step.
  // At 3.9 the earlier test already shows the next frame and ends on 5. With no apex frame, or one
  // at 20 past the end, the frame just moves from 3 to 4.
  const Case cases[] = {
      {"after the air step", {2, -4.0f, 12.5f, 0.55f, 3, false}, 4.2f, 5},
      {"before the air step", {3, -7.0f, 18.0f, 0.95f, 3, true}, 4.2f, 4},
      {"before, already slower", {3, -7.0f, 18.0f, 0.95f, 3, true}, 3.9f, 5},
      {"no apex frame", {2, -4.0f, 12.5f, 0.55f}, 3.9f, 4},
      {"an apex frame past the end", {2, -4.0f, 12.5f, 0.55f, 20}, 3.9f, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MovementStyle m = JumpsOf(c.row);
    Mover mover(m);
    styled::StyledFighter& f = *mover;
    f.SetAction(ACTION_JUMP_BACK);
    f.SetFrame(3);
    f.y = 50.0f;
    f.speedY = c.speedY;
    f.gravity = 0.5f;
    f.UpdateAction();
    EXPECT_EQ(f.frameIndex, c.frameAfter);
    // Gravity takes 0.5 off in every case, so the cases differ only in the frame they end on.
    EXPECT_EQ(f.speedY, c.speedY - 0.5f);
  }
}

// The jump runs through `Mover::Frame` until its action changes, with a cap of 200 updates. It
// lands in action 10 with `y` clamped to 0 and `speedX` cleared.
TEST(FighterJumps, TheLastTwoFramesRepeatUntilTheLanding) {
  FighterTestScope scope;
  const MovementStyle m = JumpsOf(kAtTwo);
  Mover mover(m);
  styled::StyledFighter& f = *mover;
  f.SetAction(ACTION_JUMP_FORWARD);
  int updates = 0;
  while (f.action == ACTION_JUMP_FORWARD && updates++ < 200) {
    mover.Frame();
    // By update 8 frames 0 to 7 have each been passed once. From then on the jump may only show
    // its last two frames, 6 and 7.
    if (f.action == ACTION_JUMP_FORWARD && updates > 8) {
      EXPECT_GE(f.frameIndex, 6);
    }
  }
  EXPECT_EQ(f.action, 10);
  EXPECT_EQ(f.y, 0.0f);
  EXPECT_EQ(f.speedX, 0.0f);
  // 12.5 up at 0.55 a frame: in the air for 46 updates after the two of the
  // crouch.
  EXPECT_EQ(updates, 48);
}

// Action 10 is the two-frame landing. The first update plays the landing sound only if
// `LandingStyle` asks for it, and stops the fighter. The second ends in the stand or crouch action
// that `stickY` selects from the class's pair.
TEST(FighterMovement, LandingEndsInTheClassesCrouchOrStandWithOrWithoutItsSound) {
  FighterTestScope scope;
  moving::Sounds sounds;
  struct Case {
    const char* name;
    LandingStyle landing;
    int32_t stickY;
    int16_t endsIn;
  };
  const Case cases[] = {
      {"standing", {ACTION_STAND, ACTION_CROUCH, true}, 0, ACTION_STAND},
      {"crouching with the stick down", {ACTION_STAND, ACTION_CROUCH, true}, 1, ACTION_CROUCH},
      {"through the stand-up frames", {ACTION_STAND_UP, ACTION_CROUCH, true}, 0, ACTION_STAND_UP},
      {"crouching down with the stick up, silently", {ACTION_STAND, ACTION_CROUCH_DOWN, false}, -1,
       ACTION_CROUCH_DOWN},
      {"silently to stand", {ACTION_STAND, ACTION_CROUCH_DOWN, false}, 0, ACTION_STAND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MovementStyle m = moving::With(&MovementStyle::landing, c.landing);
    Mover mover(m);
    styled::StyledFighter& f = *mover;
    f.SetAction(10);
    f.stickY = c.stickY;
    f.speedX = 3.0f;
    // This call stops any sound already playing, so the check below sees only this update's sound.
    sounds.Played(SYSTEM_SOUND_LANDING);
    f.UpdateAction();
    EXPECT_EQ(sounds.Played(SYSTEM_SOUND_LANDING), c.landing.sound);
    EXPECT_EQ(f.speedX, 0.0f);
    f.UpdateAction();
    EXPECT_EQ(f.action, c.endsIn);
    // The landing sound plays at most once; the second update plays it no more.
    EXPECT_FALSE(sounds.Played(SYSTEM_SOUND_LANDING));
  }
}

// Fall 9 has 4 frames and turn 208 has 12. After exactly that many updates, the frame wraps to the
// class's loop frame instead of 0. A `y` of 5000 keeps the fighter in the air for all of them.
TEST(FighterMovement, FallAndTurnLoopToTheClassesFrames) {
  FighterTestScope scope;
  struct Case {
    int16_t action;
    int16_t fallLoop;
    int16_t turnLoop;
    int16_t loopsTo;
    int updates;  // the animation's length
  };
  const Case cases[] = {{9, 0, 4, 0, 4}, {9, 1, 4, 1, 4}, {208, 0, 4, 4, 12}, {208, 1, 5, 5, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " looping to " << c.loopsTo);
    MovementStyle m;
    m.fallLoop = c.fallLoop;
    m.turnLoop = c.turnLoop;
    Mover mover(m);
    styled::StyledFighter& f = *mover;
    f.SetAction(c.action);
    f.y = 5000.0f;
    f.speedX = 3.0f;
    for (int i = 0; i < c.updates; ++i) mover.Frame();
    EXPECT_EQ(f.action, c.action);
    EXPECT_EQ(f.frameIndex, c.loopsTo);
    EXPECT_EQ(f.gravity, 0.6f);  // a fall without gravity takes 0.6
    // The turn faces about but keeps its course on the screen.
    EXPECT_EQ(f.facing, c.action == 208 ? -1 : 1);
    EXPECT_EQ(f.speedX, c.action == 208 ? -3.0f : 3.0f);
  }
}

// Forward and back speeds are set on their own: a forward speed of 6.0 leaves the back speed at
// -4.5.
TEST(FighterMovement, WalksAtTheClassesSpeeds) {
  FighterTestScope scope;
  struct Case {
    float forward, back;
  };
  for (const Case c : {Case{4.5f, -4.5f}, Case{6.0f, -4.5f}}) {
    MovementStyle m;
    m.walkForward = c.forward;
    m.walkBack = c.back;
    Mover mover(m);
    styled::StyledFighter& f = *mover;
    f.SetAction(ACTION_WALK_FORWARD);
    f.UpdateAction();
    EXPECT_EQ(f.speedX, c.forward);
    f.SetAction(ACTION_WALK_BACK);
    f.UpdateAction();
    EXPECT_EQ(f.speedX, c.back);
  }
}

}  // namespace
