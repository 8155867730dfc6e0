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

// An air dash started at `height` while moving at (4, -3): its first update
// hangs it where it is, then it kicks off at `kickX` and ends in `end` (9,
// falling out of its last frame, or 10, landing); the back dash (203) that
// falls out passes through frame 1 as often as the row says (twice unless
// it says otherwise).
struct AirDashRun {
  int16_t action;
  float height;
  float kickX;
  int16_t end;
  int8_t backPasses = 2;  // the back dash's passes through frame 1 as it falls out
};

template <class Duel>
void ExpectAirDashes(std::span<const AirDashRun> cases) {
  for (const AirDashRun& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " at " << c.height);
    Duel duel;
    auto& f = duel.p1;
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
    if (c.action == 203 && c.end == 9) {
      EXPECT_EQ(passesOfFrame1, c.backPasses);
    }
  }
}

// The spirit charge on the ground (209) and in the air (210) ends at once
// with 1 spirit or less, without the aura; with spirit it pours out `drain`
// a frame and puts the aura (`aura`) out once, and the air form keeps a
// quarter of its rise, slowed by a quarter of its gravity.
template <class Duel>
void ExpectSpiritCharges(int16_t drain, int16_t aura = 998) {
  struct Case {
    int16_t action;
    int16_t spirit;
    int16_t exit;
  };
  for (const Case& c : {Case{209, 1, 0}, Case{210, 0, 9}, Case{209, 600, 0}, Case{210, 600, 9}}) {
    SCOPED_TRACE(testing::Message() << c.action << " spirit " << c.spirit);
    Duel duel;
    auto& f = duel.p1;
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
      EXPECT_EQ(f.Spawned(aura), 0);
      continue;
    }
    EXPECT_EQ(f.spirit, c.spirit - drain);
    EXPECT_EQ(f.Spawned(aura), 1);
    if (c.action == 210) {
      EXPECT_EQ(f.speedY, 8.0f * 0.25f - 0.6f * 0.25f);
    }
    for (int i = 0; i < 5; ++i) f.UpdateAction();
    EXPECT_EQ(f.spirit, c.spirit - 6 * drain);
    EXPECT_EQ(f.Spawned(aura), 1);
  }
}

}  // namespace testsupport
