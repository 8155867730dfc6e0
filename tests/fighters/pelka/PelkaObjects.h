#pragma once
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "battle/fighter/Projectile.h"
#include "battle/objects/PatternFile.h"
#include "engine/Trig.h"
#include "fighters/pelka/ProjectilePelka.h"
#include "support/TestFighter.h"
#include "PelkaDuel.h"

namespace pelkatest {

// Every object action 800..998 as `frames` frames of `duration` ticks, and
// the owner poses the objects watch as long plain actions; the rest is the
// test fighter's table.
inline std::vector<PatternFileAction> ObjectActions(int frames = 40, uint16_t duration = 1) {
  std::vector<PatternFileAction> actions;
  for (PatternFileAction& a : testsupport::TestPatternActions())
    if (a.number < 800) actions.push_back(std::move(a));
  for (uint32_t n : {209u, 210u, 304u, 305u, 400u, 402u, 404u, 700u, 701u, 703u, 704u, 705u, 706u, 707u, 708u,
                     712u, 713u, 714u, 715u, 731u, 751u, 752u, 761u})
    actions.push_back(testsupport::TestAction(n, 30, 4));
  for (uint32_t n = 800; n <= 998; ++n) actions.push_back(testsupport::TestAction(n, frames, duration));
  return actions;
}

// A pelka whose objects are pelka's own, on the table of actions given
// (by default the plain one above), back at her round start.
inline void UseActions(Pelka& fighter, const std::vector<PatternFileAction>& actions = ObjectActions()) {
  fighter.projectiles->Clear();
  const std::vector<uint8_t> file = testsupport::TestPatternFile(actions);
  ReadPatternFile(std::span<const uint8_t>(file), &fighter.actions);
  fighter.ResetForRound();
}

// Two pelkas facing each other; player 1's objects are spawned and updated
// by hand.
struct PelkaObjects : ::testing::Test {
  PelkaObjects() {
    InitTrigTable();
    UseActions(p1);
    UseActions(p2);
    p1.SetOpponent(&p2);
    p2.SetOpponent(&p1);
  }

  // As the moves spawn them: the spawn record's first words, then the spawn.
  Projectile* Spawn(int16_t action, float atX = 480.0f, float atY = 100.0f, float a = 0.0f, float b = 0.0f,
                    int8_t facing = 1, int8_t layer = 1) {
    p1.SetSpawnF(0, a);
    p1.SetSpawnF(1, b);
    return p1.SpawnProjectile(action, atX, atY, facing, layer);
  }
  void Run(int frames = 1) {
    for (int i = 0; i < frames; ++i) p1.projectiles->Update();
  }
  bool Alive(const Projectile* p) const {
    for (int layer = 0; layer < 4; ++layer)
      for (const auto& live : p1.projectiles->layers[layer])
        if (live.get() == p) return true;
    return false;
  }
  std::vector<const Projectile*> Live(int16_t action) const { return testsupport::SpawnedOf(p1, action); }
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

  testsupport::FighterTestScope scope;
  Pelka p1{0, false};
  Pelka p2{1, false};
};

}  // namespace pelkatest
