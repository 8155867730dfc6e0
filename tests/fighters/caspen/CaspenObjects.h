#pragma once
#include <span>
#include <vector>

#include "CaspenDuel.h"
#include "battle/fighter/Projectile.h"
#include "battle/objects/PatternFile.h"
#include "fighters/caspen/ProjectileCaspen.h"
#include "support/ObjectsFixture.h"
#include "support/TestFighter.h"

namespace caspentest {

// Every object action 800..998 as `frames` frames of `duration` ticks, and
// the owner poses the objects watch as long plain actions; the rest is the
// test fighter's table.
inline std::vector<PatternFileAction> ObjectActions(int frames = 40, uint16_t duration = 1) {
  std::vector<PatternFileAction> actions;
  for (PatternFileAction& a : testsupport::TestPatternActions())
    if (a.number < 800) actions.push_back(std::move(a));
  for (uint32_t n : {150u, 154u, 158u, 304u, 307u, 309u, 310u, 502u, 503u, 504u, 510u, 511u, 600u, 700u, 703u,
                     705u, 708u, 709u, 741u, 751u, 752u, 753u})
    actions.push_back(testsupport::TestAction(n, 30, 4));
  for (uint32_t n = 800; n <= 998; ++n) actions.push_back(testsupport::TestAction(n, frames, duration));
  return actions;
}

// A caspen whose objects are caspen's own, on the table of actions given
// (by default the plain one above), back at her round start.
inline void UseActions(Caspen& fighter, const std::vector<PatternFileAction>& actions = ObjectActions()) {
  fighter.projectiles->Clear();
  const std::vector<uint8_t> file = testsupport::TestPatternFile(actions);
  ReadPatternFile(std::span<const uint8_t>(file), &fighter.actions);
  fighter.ResetForRound();
}

struct CaspenOwner : Caspen {
  explicit CaspenOwner(int8_t newSide) : Caspen(newSide, false) { UseActions(*this); }
};

// Two caspens facing each other; player 1's objects are spawned and updated
// by hand.
struct CaspenObjects : testsupport::ObjectsTest<CaspenOwner> {
  Projectile* Spawn(int16_t action, float atX = 480.0f, float atY = 100.0f, float a = 0.0f, float b = 0.0f,
                    int8_t facing = 1, int8_t layer = 1) {
    return SpawnObject(action, atX, atY, a, b, facing, layer);
  }
};

}  // namespace caspentest
