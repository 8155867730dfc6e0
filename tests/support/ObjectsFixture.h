#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "battle/fighter/Fighter.h"
#include "battle/fighter/Projectile.h"
#include "battle/objects/PatternFile.h"
#include "engine/Trig.h"
#include "support/FighterDuel.h"
#include "support/TestFighter.h"

namespace testsupport {

// Every object action 800..998 as `frames` frames of `duration` ticks, and
// the owner poses `ownerPoses` the objects watch as long plain actions; the
// rest is the test fighter's table.
inline std::vector<PatternFileAction> ObjectTestActions(std::initializer_list<uint32_t> ownerPoses, int frames = 40,
                                                        uint16_t duration = 1) {
  std::vector<PatternFileAction> actions;
  for (PatternFileAction& a : TestPatternActions())
    if (a.number < 800) actions.push_back(std::move(a));
  for (uint32_t n : ownerPoses) actions.push_back(TestAction(n, 30, 4));
  for (uint32_t n = 800; n <= 998; ++n) actions.push_back(TestAction(n, frames, duration));
  return actions;
}

// `fighter` on the table of actions given, its objects gone, back at its
// round start.
template <class F>
void UseObjectActions(F& fighter, const std::vector<PatternFileAction>& actions) {
  fighter.projectiles->Clear();
  const std::vector<uint8_t> file = TestPatternFile(actions);
  ReadPatternFile(std::span<const uint8_t>(file), &fighter.actions);
  fighter.ResetForRound();
}

// Two owners of class `Owner` (made with their side) facing each other,
// player 1 at 480 and player 2 at 800; player 1's objects are spawned and
// updated by hand, so a class's object tests drive each step themselves.
template <class Owner>
class ObjectsTest : public ::testing::Test {
 public:
  ObjectsTest() {
    p1.SetOpponent(&p2);
    p2.SetOpponent(&p1);
  }

  // As the moves spawn them: the spawn record's first two words, then the
  // spawn at (x, y) on `layer`.
  Projectile* SpawnObject(int16_t action, float x, float y, float a, float b, int8_t facing = 1, int8_t layer = 1) {
    p1.SetSpawnF(0, a);
    p1.SetSpawnF(1, b);
    return p1.SpawnProjectile(action, x, y, facing, layer);
  }
  // The same, at (480, 100) and with both words 0 unless given.
  Projectile* Spawn(int16_t action, float x = 480.0f, float y = 100.0f, float a = 0.0f, float b = 0.0f,
                    int8_t facing = 1, int8_t layer = 1) {
    return SpawnObject(action, x, y, a, b, facing, layer);
  }
  // Player 1's objects, `frames` updates.
  void Run(int frames = 1) {
    for (int i = 0; i < frames; ++i) p1.projectiles->Update();
  }
  bool Alive(const Projectile* p) const {
    for (int layer = 0; layer < 4; ++layer)
      for (const auto& live : p1.projectiles->layers[layer])
        if (live.get() == p) return true;
    return false;
  }
  // Player 1's live objects of `action`, in spawn order.
  std::vector<const Projectile*> Live(int16_t action) const { return SpawnedOf(p1, action); }
  std::vector<int16_t> LayerActions(int layer) const {
    std::vector<int16_t> numbers;
    for (const auto& live : p1.projectiles->layers[layer]) numbers.push_back(live->action);
    return numbers;
  }
  // The owner in `action` at `frame`.
  void Pose(int16_t action, int16_t frame = 0) {
    p1.SetAction(action);
    if (frame != 0) p1.SetFrame(frame);
  }

  // The objects steer by the degree tables from their first update on.
  struct TrigReady {
    TrigReady() { InitTrigTable(); }
  } trig;
  FighterTestScope scope;
  Owner p1{0};
  Owner p2{1};
};

}  // namespace testsupport
