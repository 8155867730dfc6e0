#pragma once
#include "battle/fighter/Projectile.h"
#include "fighters/quilla/ProjectileQuilla.h"
#include "support/ObjectsFixture.h"
#include "support/TestFighter.h"
#include "QuillaDuel.h"

namespace quillatest {

// A quilla with her own objects on the plain table of actions: every object
// action, and the poses of hers they watch.
struct QuillaOwner : Quilla {
  explicit QuillaOwner(int8_t newSide) : Quilla(newSide, false) {
    testsupport::UseObjectActions(
        *this, testsupport::ObjectTestActions({209, 210, 301, 305, 307, 393, 400, 401, 402, 404, 405, 500, 501, 600,
                                               601, 602, 604, 608, 609, 610, 611, 612, 700, 702, 703, 704, 705, 731}));
  }
};

// Two quillas facing each other; player 1's objects are spawned and updated
// by hand.
using QuillaObjects = testsupport::ObjectsTest<QuillaOwner>;

}  // namespace quillatest
