#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/fighter/Projectile.h"
#include "engine/Trig.h"
#include "fighters/dranet/ProjectileDranet.h"
#include "support/TestFighter.h"
#include "DranetDuel.h"

namespace dranettest {

// Two dranets facing each other on her own table, player 1 at 480 and
// player 2 at 800; player 1's objects (her own) are spawned and updated by
// hand, so each test drives each step itself. The visible stage is 0 to 640
// wide and 480 high.
struct DranetObjects : ::testing::Test {
  DranetObjects() {
    InitTrigTable();
    p1.SetOpponent(&p2);
    p2.SetOpponent(&p1);
    p1.viewLeft = 0.0f;
    p1.viewRight = 640.0f;
    p1.viewTop = 480.0f;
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

  testsupport::FighterTestScope scope;
  Dranet p1{0, false};
  Dranet p2{1, false};
};

}  // namespace dranettest
