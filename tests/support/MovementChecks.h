#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>

#include "battle/fighter/FighterValues.h"

// The free movement of any class (jumps, landings, held updates, dash
// momentum), run in a duel of that class (FighterDuel) on the rows the class
// gives with its own numbers.
namespace testsupport {

// A jump started with this command and dash momentum, from a speed of 9,
// becomes `expected` in its first update, before anything moves.
struct JumpForm {
  int16_t jump;
  uint8_t command;
  int8_t dashMomentum;
  int16_t expected;
};

template <class Duel>
void ExpectJumpForms(std::span<const JumpForm> cases) {
  for (const JumpForm& c : cases) {
    SCOPED_TRACE(testing::Message() << c.jump << " command " << int{c.command} << " momentum " << int{c.dashMomentum});
    Duel duel;
    auto& f = duel.p1;
    f.SetAction(c.jump);
    f.command = c.command;
    f.dashMomentum = c.dashMomentum;
    f.speedX = 9.0f;
    f.UpdateAction();
    EXPECT_EQ(f.action, c.expected);
    EXPECT_EQ(f.y, 0.0f);
  }
}

// A jump on the ground until it reaches its take-off frame, then in the air
// with these speeds and gravity (the high ones trailing, and grazing where
// the row says), its frames never running past the last, until it lands in
// 10.
struct JumpFlight {
  int16_t action;
  int16_t takeOffFrame;  // the first frame in the air
  float speedX, speedY, gravity;
  bool trail;
  std::optional<bool> grazes = {};  // unset: not looked at
};

template <class Duel>
void ExpectJumpFlights(std::span<const JumpFlight> cases) {
  for (const JumpFlight& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel(600.0f);
    auto& f = duel.p1;
    f.SetAction(c.action);
    int frames = 0;
    while (f.frameIndex < c.takeOffFrame && frames++ < 50) {
      EXPECT_EQ(f.y, 0.0f);
      duel.Frame();
    }
    EXPECT_EQ(f.speedX, c.speedX);
    EXPECT_EQ(f.speedY, c.speedY);
    EXPECT_EQ(f.gravity, c.gravity);
    EXPECT_EQ(f.afterimageTime > 0, c.trail);
    if (c.grazes) {
      EXPECT_EQ(f.actionTimer > 0, *c.grazes);
    }
    while (f.action == c.action && frames++ < 400) {
      duel.Frame();
      EXPECT_LT(f.frameIndex, f.frameCount);
    }
    EXPECT_EQ(f.action, 10);
    EXPECT_EQ(f.y, 0.0f);
  }
}

// A jump in its apex frame (4 unless the class says) rising at 3 on
// `gravity`: the frame one update shows (the next where the jump skips to
// its apex, the same where it waits for the animation).
struct JumpApex {
  int16_t action;
  int16_t frameAfter;
};

template <class Duel>
void ExpectJumpApexes(std::span<const JumpApex> cases, float gravity, int16_t apexFrame = 4) {
  for (const JumpApex& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    auto& f = duel.p1;
    f.SetAction(c.action);
    f.SetFrame(apexFrame);
    f.y = 100.0f;
    f.speedY = 3.0f;
    f.gravity = gravity;
    f.UpdateAction();
    EXPECT_EQ(f.frameIndex, c.frameAfter);
  }
}

// The landing 10 with the stick held up, down or not at all, from a sideways
// speed of 5 that stops at once: where it ends.
struct LandingEnd {
  int32_t stickY;
  int16_t expected;
};

template <class Duel>
void ExpectLandingEnds(std::span<const LandingEnd> cases) {
  for (const LandingEnd& c : cases) {
    SCOPED_TRACE(c.stickY);
    Duel duel;
    auto& f = duel.p1;
    f.SetAction(10);
    f.speedX = 5.0f;
    f.stickY = c.stickY;
    for (int i = 0; i < 100 && f.action == 10; ++i) {
      f.UpdateAction();
      if (f.action == 10) {
        EXPECT_EQ(f.speedX, 0.0f);
      }
    }
    EXPECT_EQ(f.action, c.expected);
  }
}

// An update held by the fighter's own hit-stop or the opponent's freeze
// changes nothing of the action: not its frame, tick or speed, nor the trail
// and the dash momentum, nor the class's action counter (a member pointer,
// where it has one).
template <class Duel, class Counter = std::nullptr_t>
void ExpectHeldUpdatesChangeNothing(Counter counter = nullptr) {
  struct Hold {
    int16_t hitStop;
    int16_t opponentFreeze;
  };
  for (const Hold& hold : {Hold{3, 0}, Hold{0, 1}, Hold{0, 5}}) {
    SCOPED_TRACE(testing::Message() << "hit-stop " << hold.hitStop << " freeze " << hold.opponentFreeze);
    Duel duel;
    auto& f = duel.p1;
    f.SetAction(200);
    f.SetFrame(3);
    f.tick = 1;
    f.speedX = 10.0f;
    if constexpr (!std::is_null_pointer_v<Counter>) f.*counter = 2;
    f.hitStop = hold.hitStop;
    duel.p2.freezeTimePrevious = hold.opponentFreeze;
    f.UpdateAction();
    EXPECT_EQ(f.action, 200);
    EXPECT_EQ(f.frameIndex, 3);
    EXPECT_EQ(f.tick, 1);
    EXPECT_EQ(f.speedX, 10.0f);
    if constexpr (!std::is_null_pointer_v<Counter>) {
      EXPECT_EQ(f.*counter, 2);
    }
    EXPECT_EQ(f.afterimageTime, 0);
    EXPECT_EQ(f.dashMomentum, 0);
  }
}

// After the move a dash's momentum lasts while the fighter moves either way
// and ends once it stands still.
template <class Duel>
void ExpectDashMomentumEndsAtRest() {
  for (float speed : {0.0f, 0.01f, -0.5f, 0.5f}) {
    SCOPED_TRACE(speed);
    Duel duel;
    duel.p1.dashMomentum = 1;
    duel.p1.speedX = speed;
    duel.p1.UpdateAfterMove();
    EXPECT_EQ(duel.p1.dashMomentum, speed == 0.0f ? 0 : 1);
  }
}

}  // namespace testsupport
