#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "battle/fighter/Projectile.h"
#include "engine/GameState.h"

// The common reactions of any class, run in a duel of that class
// (FighterDuel) on the rows the class gives.
namespace testsupport {

// Lying in 99 after a round: in this mode, as a computer or not, with these
// rounds left and the story card of entry 1 of this kind and behaviour, the
// fighter rises into `expected` (95 to get up, 99 to stay down, or a card's
// declaration), upright only when it gets up.
struct DownAfterTheRound {
  uint8_t mode;
  int8_t isCpu;
  int8_t roundsLeft;
  uint8_t kind;
  uint8_t behaviour;
  int16_t expected;
};

template <class Duel>
void ExpectDownAfterTheRound(std::span<const DownAfterTheRound> cases) {
  for (const DownAfterTheRound& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int{c.mode} << " rounds " << int{c.roundsLeft} << " card "
                                    << int{c.kind} << "/" << int{c.behaviour});
    Duel duel;
    g_gameMode = c.mode;
    auto& f = duel.p1;
    f.isCpu = c.isCpu;
    f.roundsLeft = c.roundsLeft;
    f.cardKind[1] = c.kind;
    f.cardBehaviour[1] = c.behaviour;
    f.upright = 0;
    f.SetAction(99);
    for (int i = 0; i < 200 && f.action == 99; ++i) f.UpdateAction();
    EXPECT_EQ(f.action, c.expected);
    EXPECT_EQ(f.upright, c.expected == 95 ? 1 : 0);
  }
}

// The guard flash `flash` of a class whose latch is its field `latch`: one
// per guard in any of the guards 150 to 158, 57 in front of the fighter at
// the guard's height (94 standing, 60 crouching, 100 in the air) and facing
// as it does, none in the actions round them; the next guard has its own
// once the latch is free. `prepare` sees the fighter before its guard,
// `check` each first flash with the fighter.
template <class Duel, class F>
void ExpectOneGuardFlashPerGuard(int16_t flash, int16_t F::*latch, const std::function<void(F&)>& prepare,
                                 const std::function<void(const F&, const Projectile&)>& check) {
  struct Case {
    int16_t action;
    bool spawns;
    float height;
  };
  const Case cases[] = {{150, true, 94.0f}, {153, true, 94.0f},  {154, true, 60.0f}, {157, true, 60.0f},
                        {158, true, 100.0f}, {149, false, 0.0f}, {159, false, 0.0f}, {167, false, 0.0f},
                        {0, false, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    F& f = duel.p1;
    f.x = 400.0f;
    f.y = 20.0f;
    prepare(f);
    f.SetAction(c.action);
    for (int frame = 0; frame < 5; ++frame) f.UpdateAfterMove();
    const std::vector<const Projectile*> flashes = f.SpawnedOf(flash);
    ASSERT_EQ(flashes.size(), c.spawns ? 1u : 0u);
    EXPECT_EQ(f.*latch, c.spawns ? 1 : 0);
    if (!c.spawns) continue;
    EXPECT_EQ(flashes[0]->x, 400.0f + 57.0f);
    EXPECT_EQ(flashes[0]->y, 20.0f + c.height);
    EXPECT_EQ(flashes[0]->facing, 1);
    check(f, *flashes[0]);
    f.*latch = 0;
    f.UpdateAfterMove();
    EXPECT_EQ(f.Spawned(flash), 2);
  }
}

// Launched (70) 150 up while rising at `rising`, knocked back at 3 and up at
// `knockback`: the launch adds the blow to the rise, keeps the sum within
// `low`..`high` (`start`), falls on 0.8 and flies back at 3.
template <class Duel>
void ExpectLaunchSpeedsClamped(float low = 6.0f, float high = 25.0f) {
  struct Case {
    float rising, knockback, start;
  };
  for (const Case& c : {Case{20.0f, 10.0f, high}, Case{0.0f, 1.0f, low}, Case{4.0f, 6.0f, 10.0f}}) {
    SCOPED_TRACE(c.knockback);
    Duel duel;
    auto& f = duel.p1;
    f.y = 150.0f;
    f.speedY = c.rising;
    f.hitSpeedX = 3.0f;
    f.hitSpeedY = c.knockback;
    f.SetAction(70);
    f.UpdateAction();
    EXPECT_FLOAT_EQ(f.speedY + f.gravity, c.start);
    EXPECT_EQ(f.gravity, 0.8f);
    EXPECT_EQ(f.speedX, -3.0f);
  }
}

// From a launch (70, 120 up, knocked at (4, 8)) with `sparks` counted, the
// input byte held once the fighter is down (96 on): the actions it passes
// through, `path`. The first update of 97 spills ten small sparks (996) and
// then, past 25, the large one (995), the count starting again; an upright
// fighter ends on the ground facing the opponent, one beaten in the round
// stays down in 99.
struct KnockDownChain {
  uint8_t input;
  uint8_t upright;
  int16_t sparks;
  std::vector<int16_t> path;
};

template <class Duel>
void ExpectKnockDownChains(std::span<const KnockDownChain> cases) {
  for (const KnockDownChain& c : cases) {
    SCOPED_TRACE(testing::Message() << "input " << int{c.input} << " upright " << int{c.upright});
    Duel duel(300.0f);
    auto& f = duel.p1;
    f.upright = c.upright;
    f.roundsLeft = 0;
    f.sparkCount = c.sparks;
    f.y = 120.0f;
    f.hitSpeedX = 4.0f;
    f.hitSpeedY = 8.0f;
    f.SetAction(70);
    std::vector<int16_t> path = {70};
    bool spilled = false;
    for (int frame = 0; frame < 600 && path.size() < c.path.size(); ++frame) {
      duel.Frame(f.action >= 96 ? c.input : 0);
      if (f.action != path.back()) path.push_back(f.action);
      if (f.action == 97 && !(f.frameIndex == 0 && f.tick == 0) && !spilled) {
        spilled = true;
        std::vector<int16_t> spill(10, 996);
        if (c.sparks > 25) spill.push_back(995);
        std::vector<int16_t> spawned;
        for (int layer = 0; layer < 4; ++layer)
          for (const auto& p : f.projectiles->layers[layer])
            if (p->action == 995 || p->action == 996) spawned.push_back(p->action);
        EXPECT_EQ(spawned, spill);
        EXPECT_EQ(f.sparkCount, c.sparks > 25 ? 0 : c.sparks);
      }
    }
    EXPECT_EQ(path, c.path);
    if (c.upright == 0) {
      duel.Play({}, 300);
      EXPECT_EQ(f.action, 99);
    } else {
      EXPECT_EQ(f.y, 0.0f);
      EXPECT_EQ(f.facing, 1);  // it rose facing the opponent
    }
  }
}

// A ground guard slides back by its level, feeds the card gauge a point a
// frame (never past 1000), clears the class's first counter or keeps it, and
// ends standing or crouching.
struct GroundGuard {
  int16_t action;
  float speed;
  int16_t end;
  bool keepsCounter;
};

template <class Duel>
void ExpectGroundGuards(std::span<const GroundGuard> cases) {
  for (const GroundGuard& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    auto& f = duel.p1;
    f.Counter() = 5;
    f.pendingGauge = 999.5f;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_FLOAT_EQ(f.speedX, c.speed + 0.6f);
    EXPECT_EQ(f.Counter(), c.keepsCounter ? 5 : 0);
    EXPECT_EQ(f.pendingGauge, 1000.0f);
    duel.PlayWhile(c.action);
    EXPECT_EQ(f.action, c.end);
  }
}

// Recovering in the air stops the tumble and any spin and leaps forward or
// back; high up the animation's end loops on the falling frame `loop` until
// the landing on 10.
struct AirRecovery {
  int16_t action;
  float speedX;
  int16_t loop;
};

template <class Duel>
void ExpectAirRecoveries(std::span<const AirRecovery> cases) {
  for (const AirRecovery& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    auto& f = duel.p1;
    f.y = 2000.0f;
    f.EnableRenderBlock(0.0f, 95.0f, 0.0f);
    f.renderBlock.rotationZ = 120.0f;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_EQ(f.speedX, c.speedX);
    EXPECT_FLOAT_EQ(f.speedY, 12.5f - 0.75f);
    EXPECT_EQ(f.renderBlockOn, 0);
    EXPECT_EQ(f.renderBlock.rotationZ, 0.0f);
    for (int i = 0; i < 100; ++i) f.UpdateAction();
    EXPECT_EQ(f.action, c.action);
    EXPECT_EQ(f.frameIndex, c.loop);
    f.y = 1.0f;
    f.speedY = -2.0f;
    f.UpdateAction();
    EXPECT_EQ(f.action, 10);
  }
}

// The bounce after a knock-down falling in `action` at `frame` from `y` at
// `speedY` on a gravity of 2, its next update at hand: whether that update
// lands it, on the floor in `landFrame`.
struct BounceFall {
  int16_t action;
  int16_t frame;
  float y, speedY;
  bool lands;
};

template <class Duel>
void ExpectBounceFalls(std::span<const BounceFall> cases, int16_t landFrame) {
  for (const BounceFall& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " frame " << c.frame << " at " << c.y);
    Duel duel;
    auto& f = duel.p1;
    f.SetAction(c.action);
    f.SetFrame(c.frame);
    f.tick = 1;
    f.y = c.y;
    f.speedY = c.speedY;
    f.gravity = 2.0f;
    f.UpdateAction();
    EXPECT_EQ(f.frameIndex == landFrame && f.y == 0.0f, c.lands);
  }
}

}  // namespace testsupport
