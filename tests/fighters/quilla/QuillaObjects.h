#pragma once
#include <span>
#include <vector>

#include "battle/fighter/Projectile.h"
#include "battle/objects/PatternFile.h"
#include "fighters/quilla/ProjectileQuilla.h"
#include "support/ObjectsFixture.h"
#include "support/TestFighter.h"
#include "QuillaDuel.h"

namespace quillatest {

// Every object action 800..998 as `frames` frames of `duration` ticks, and
// the owner poses the objects watch as long plain actions; the rest is the
// test fighter's table.
inline std::vector<PatternFileAction> ObjectActions(int frames = 40, uint16_t duration = 1) {
  std::vector<PatternFileAction> actions;
  for (PatternFileAction& a : testsupport::TestPatternActions())
    if (a.number < 800) actions.push_back(std::move(a));
  for (uint32_t n : {209u, 210u, 301u, 305u, 307u, 393u, 400u, 401u, 402u, 404u, 405u, 500u, 501u, 600u, 601u,
                     602u, 604u, 608u, 609u, 610u, 611u, 612u, 700u, 702u, 703u, 704u, 705u, 731u})
    actions.push_back(testsupport::TestAction(n, 30, 4));
  for (uint32_t n = 800; n <= 998; ++n) actions.push_back(testsupport::TestAction(n, frames, duration));
  return actions;
}

// A quilla with her own objects, on the plain table of actions.
struct QuillaOwner : Quilla {
  explicit QuillaOwner(int8_t newSide) : Quilla(newSide, false) {
    projectiles->Clear();
    const std::vector<uint8_t> file = testsupport::TestPatternFile(ObjectActions());
    ReadPatternFile(std::span<const uint8_t>(file), &actions);
    ResetForRound();
  }
};

// Two quillas facing each other; player 1's objects are spawned and updated
// by hand.
using QuillaObjects = testsupport::ObjectsTest<QuillaOwner>;

}  // namespace quillatest
