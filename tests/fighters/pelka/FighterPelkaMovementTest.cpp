#include <gtest/gtest.h>

#include "PelkaDuel.h"

namespace {

using namespace pelkatest;

// Nothing changes in an update held by her own hit-stop or the opponent's
// freeze, not even the tick.
TEST(FighterPelkaMovement, HeldUpdatesChangeNothing) {
  for (int held : {0, 1}) {
    Duel duel;
    Pelka& f = duel.p1;
    f.SetAction(200);
    if (held == 0) f.hitStop = 3;
    else duel.p2.freezeTimePrevious = 5;
    f.UpdateAction();
    EXPECT_EQ(f.tick, 0);
    EXPECT_EQ(f.afterimageTime, 0);
    EXPECT_EQ(f.dashMomentum, 0);
  }
}

// A jump becomes its high form on the high-jump command of the frame, or
// when it starts out of a dash.
TEST(FighterPelkaMovement, JumpsBecomeHighJumps) {
  struct Case {
    int16_t jump;
    uint8_t command;
    int8_t sliding;
    int16_t expected;
  };
  const Case cases[] = {
      {6, CMD_HIGH_JUMP_UP, 0, 204}, {7, CMD_HIGH_JUMP_FORWARD, 0, 205}, {8, CMD_HIGH_JUMP_BACK, 0, 206},
      {6, 0, 1, 204},                {7, 0, 1, 205},                     {8, 0, 1, 206},
      {7, CMD_HIGH_JUMP_UP, 0, 7},   {6, 0, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.jump << " command " << int{c.command} << " sliding " << int{c.sliding});
    Duel duel;
    Pelka& f = duel.p1;
    f.SetAction(c.jump);
    f.command = c.command;
    f.dashMomentum = c.sliding;
    f.UpdateAction();
    EXPECT_EQ(f.action, c.expected);
  }
}

// Take-off as the jump enters frame 4, the last two frames repeating in the
// air, the landing; the high jumps trail and graze while they rise.
TEST(FighterPelkaMovement, JumpFlights) {
  struct Case {
    int16_t action;
    float speedX;
    float speedY;
    float gravity;
  };
  const Case cases[] = {{6, 0.0f, 16.0f, 0.75f},   {7, 5.0f, 16.0f, 0.75f},    {8, -4.0f, 16.0f, 0.75f},
                        {204, 0.0f, 21.0f, 0.75f}, {205, 10.0f, 16.0f, 0.7f}, {206, -10.0f, 16.0f, 0.7f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel(600.0f);
    Pelka& f = duel.p1;
    f.SetAction(c.action);
    int frames = 0;
    while (f.frameIndex < 4 && frames++ < 50) {
      EXPECT_EQ(f.y, 0.0f);
      duel.Frame();
    }
    EXPECT_EQ(f.speedX, c.speedX);
    EXPECT_EQ(f.speedY, c.speedY);
    EXPECT_EQ(f.gravity, c.gravity);
    const bool high = c.action >= 204;
    EXPECT_EQ(f.afterimageTime > 0, high);
    EXPECT_EQ(f.actionTimer > 0, high);
    while (f.action == c.action && frames++ < 400) {
      duel.Frame();
      EXPECT_LT(f.frameIndex, f.frameCount);
    }
    EXPECT_EQ(f.action, 10);
    EXPECT_EQ(f.y, 0.0f);
  }
}

// In frame 4, rising slower than 4 shows frame 5 at once in 6, 7, 204 and
// 205; the backward jumps wait for the animation.
TEST(FighterPelkaMovement, JumpApex) {
  for (int16_t action : {6, 7, 8, 204, 205, 206}) {
    SCOPED_TRACE(action);
    Duel duel;
    Pelka& f = duel.p1;
    f.SetAction(action);
    f.SetFrame(4);
    f.y = 100.0f;
    f.speedY = 3.0f;
    f.gravity = 0.75f;
    f.UpdateAction();
    EXPECT_EQ(f.frameIndex, action == 8 || action == 206 ? 4 : 5);
  }
}

// A landing ends crouching while the stick is held up or down, else in the
// standing-up frames.
TEST(FighterPelkaMovement, LandingEndsByTheStick) {
  for (int32_t stickY : {0, 1, -1}) {
    SCOPED_TRACE(stickY);
    Duel duel;
    Pelka& f = duel.p1;
    f.SetAction(10);
    f.speedX = 5.0f;
    f.stickY = stickY;
    for (int i = 0; i < 100 && f.action == 10; ++i) {
      f.UpdateAction();
      if (f.action == 10) { EXPECT_EQ(f.speedX, 0.0f); }
    }
    EXPECT_EQ(f.action, stickY == 0 ? 3 : 2);
  }
}

// The forward dash kicks off at 15 in frame 2 and slows by 0.5 a frame while
// above 10.5. Released after its first run it stops at once; held, it runs
// at most three times; up turns it into a high jump.
TEST(FighterPelkaMovement, ForwardDash) {
  struct Case {
    int forwardFrames;  // forward held this long, then released
    int runs;
  };
  for (const Case& c : {Case{1, 1}, Case{25, 2}, Case{400, 3}}) {
    SCOPED_TRACE(c.forwardFrames);
    Duel duel(900.0f);
    Pelka& f = duel.p1;
    f.SetAction(200);
    int runs = 1;
    float top = 0.0f;
    float lowest = 100.0f;
    for (int frame = 0; f.action == 200 && frame < 400; ++frame) {
      const int16_t before = f.frameIndex;
      duel.Frame(frame < c.forwardFrames ? F : N);
      if (f.action == 200 && f.frameIndex == 4 && before > 4) ++runs;
      if (f.speedX > top) top = f.speedX;
      if (f.action == 200 && f.speedX > 0.0f && f.speedX < lowest) lowest = f.speedX;
    }
    EXPECT_EQ(f.action, 207);
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(top, 15.0f);
    if (c.runs == 3) { EXPECT_EQ(lowest, 10.5f); }
    duel.PlayWhile(207);
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.dashMomentum, 0);
  }
  for (uint8_t input : {U, static_cast<uint8_t>(U | F)}) {
    Duel duel;
    Pelka& f = duel.p1;
    f.SetAction(200);
    duel.Frame(F);
    duel.Frame(input);
    EXPECT_EQ(f.action, input == U ? 204 : 205);
  }
}

// The back dash hops off as frame 2 begins, repeats frames 3 and 4 until it
// lands on frame 5 and then stands.
TEST(FighterPelkaMovement, BackDash) {
  Duel duel;
  Pelka& f = duel.p1;
  const float startX = f.x;
  f.SetAction(201);
  while (!(f.frameIndex == 2 && f.tick == 0)) duel.Frame();
  duel.Frame();
  EXPECT_EQ(f.speedX, -11.0f);
  EXPECT_EQ(f.gravity, 0.6f);
  EXPECT_GT(f.y, 0.0f);
  bool landed = false;
  for (int frame = 0; f.action == 201 && frame < 200; ++frame) {
    duel.Frame();
    if (f.frameIndex == 5 && !landed) {
      landed = true;
      EXPECT_EQ(f.y, 0.0f);
      EXPECT_EQ(f.speedX, 0.0f);
    }
    if (!landed) { EXPECT_LE(f.frameIndex, 4); }
  }
  EXPECT_TRUE(landed);
  EXPECT_EQ(f.action, 0);
  EXPECT_LT(f.x, startX);
}

// The air dashes hang, kick off (forward as frame 2 begins, back as frame 1
// is entered, back playing frames 1 and 2 twice) and fall into 9, or land
// in 10 when they started low.
TEST(FighterPelkaMovement, AirDashes) {
  struct Case {
    int16_t action;
    float height;
    float kickX;
    int16_t end;
  };
  for (const Case& c : {Case{202, 300.0f, 10.5f, 9}, Case{203, 300.0f, -10.5f, 9}, Case{203, 20.0f, -10.5f, 10}}) {
    SCOPED_TRACE(testing::Message() << c.action << " at " << c.height);
    Duel duel;
    Pelka& f = duel.p1;
    f.SetAction(c.action);
    f.y = c.height;
    f.speedX = 4.0f;
    f.speedY = -3.0f;
    duel.Frame();
    EXPECT_EQ(f.speedY, 0.0f);
    EXPECT_EQ(f.y, c.height);
    float kick = 0.0f;
    int passesOfFrame1 = 0;
    int16_t last = f.frameIndex;
    for (int frame = 0; f.action == c.action && frame < 200; ++frame) {
      duel.Frame();
      if (kick == 0.0f && f.speedX != 0.0f) kick = f.speedX;
      if (f.action == c.action && f.frameIndex == 1 && last != 1) ++passesOfFrame1;
      last = f.frameIndex;
    }
    EXPECT_EQ(kick, c.kickX);
    EXPECT_EQ(f.action, c.end);
    if (c.action == 203 && c.end == 9) { EXPECT_EQ(passesOfFrame1, 2); }
  }
}

// 209 or 210 with the spirit at 1 or less ends at once, without the aura;
// with spirit they pour out 3 a frame, put the aura out once, and the air
// form falls slowly.
TEST(FighterPelkaMovement, SpiritCharge) {
  struct Case {
    int16_t action;
    int16_t spirit;
    int16_t exit;
  };
  for (const Case& c : {Case{209, 1, 0}, Case{210, 0, 9}, Case{209, 600, 0}, Case{210, 600, 9}}) {
    SCOPED_TRACE(testing::Message() << c.action << " spirit " << c.spirit);
    Duel duel;
    Pelka& f = duel.p1;
    f.SetAction(c.action);
    f.spirit = c.spirit;
    if (c.action == 210) {
      f.y = 200.0f;
      f.speedY = 8.0f;
      f.gravity = 0.6f;
    }
    f.UpdateAction();
    if (c.spirit <= 1) {
      EXPECT_EQ(f.action, c.exit);
      EXPECT_EQ(f.Spawned(998), 0);
      continue;
    }
    EXPECT_EQ(f.spirit, c.spirit - 3);
    EXPECT_EQ(f.Spawned(998), 1);
    if (c.action == 210) { EXPECT_EQ(f.speedY, 8.0f * 0.25f - 0.6f * 0.25f); }
    for (int i = 0; i < 5; ++i) f.UpdateAction();
    EXPECT_EQ(f.spirit, c.spirit - 18);
    EXPECT_EQ(f.Spawned(998), 1);
  }
}

}  // namespace
