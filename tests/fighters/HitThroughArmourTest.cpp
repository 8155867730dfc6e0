#include <gtest/gtest.h>

#include <cstdint>

#include "CastOwners.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/Projectile.h"

// A blow that lands on a fighter in armour frames hits through the armour
// (hitResult 7): the defender keeps its action, and the attacker's class
// code counts it as a hit wherever it asks whether its blow, grab or shot
// hit. Each place below runs once with a clean hit, once through armour and
// once with a result that is no hit there.
namespace {

using casttest::CastPair;
using casttest::MakeOwner;

struct Place {
  const char* what;
  MakeOwner make;
  bool (*tookHit)(CastPair& pair, int32_t result);  // the place run with `result`
  int32_t noHit;                                   // a result it does not take as a hit
};

// The stock move 594 refills the spirit gauge while its blow has hit.
bool StockMoveRefills(CastPair& pair, int32_t result) {
  Fighter& f = *pair.p1;
  f.SetAction(594);
  f.UpdateAction();
  f.spirit = 100;
  f.hitResult = result;
  f.UpdateAction();
  return f.spirit == 1000;
}

// Fighter action `action` from frame `frame` meets `result`: true when it
// then went on to action `next`.
template <int16_t action, int16_t frame, int16_t next>
bool GoesOn(CastPair& pair, int32_t result) {
  Fighter& f = *pair.p1;
  f.SetAction(action);
  if (frame == 0) {
    f.UpdateAction();
  } else {
    f.SetFrame(frame);
  }
  f.upright = 1;
  f.hitResult = result;
  f.UpdateAction();
  return f.action == next;
}

// Berrit's dash card 700 throws its flash 838 on its first hit.
bool DashCardFlashes(CastPair& pair, int32_t result) {
  Fighter& f = *pair.p1;
  f.SetAction(700);
  f.UpdateAction();
  f.hitResult = result;
  f.UpdateAction();
  return !testsupport::SpawnedOf(f, 838).empty();
}

// Caspen's dive recoils into 506 from a contact that is not a hit.
bool DiveKeepsGoing(CastPair& pair, int32_t result) {
  Fighter& f = *pair.p1;
  f.SetAction(502);
  f.SetFrame(14);
  f.y = 200.0f;
  f.hitResult = result;
  f.UpdateAction();
  return f.action == 502;
}

// Gaddo's whirl card catches in its leap (frames 9 to 16) and carries from
// frame 17.
bool WhirlCatches(CastPair& pair, int32_t result) {
  Fighter& f = *pair.p1;
  f.SetAction(700);
  f.SetFrame(9);
  f.y = 100.0f;
  f.hitResult = result;
  f.UpdateAction();
  return f.frameIndex == 17;
}

// Object `action` armed by its first update and put in frame `frame` meets
// `result`: true when that sent it to frame `burst`.
template <int16_t action, int16_t frame, int16_t burst>
bool ShotBursts(CastPair& pair, int32_t result) {
  Fighter& f = *pair.p1;
  f.cardTimer = 500;  // the card objects live while a card runs
  f.SetSpawnF(0, 0.0f);
  f.SetSpawnF(1, 10.0f);
  Projectile* shot = f.SpawnProjectile(action, 480.0f, 200.0f, 1, 1);
  f.projectiles->Update();
  shot->SetFrame(frame);
  shot->hitResult = result;
  f.projectiles->Update();
  return shot->frameIndex == burst;
}

TEST(HitThroughArmour, CountsAsAHitWhereverAClassAsksWhetherItHit) {
  using namespace casttest;
  const Place places[] = {
      {"tovan stock move", Tovan, StockMoveRefills, HIT_GUARDED},
      {"lotrin stock move", Lotrin, StockMoveRefills, HIT_GUARDED},
      {"berrit dash card 700", Berrit, DashCardFlashes, HIT_GUARDED},
      {"berrit dash card 701", Berrit, GoesOn<701, 0, 706>, HIT_GUARDED},
      {"berrit grab 509", Berrit, GoesOn<509, 2, 511>, HIT_GUARDED},
      {"berrit grab 510", Berrit, GoesOn<510, 2, 512>, HIT_GUARDED},
      {"berrit aimed shot 804", Berrit, ShotBursts<804, 1, 2>, HIT_GRAZED},
      {"berrit companion's shot 835", Berrit, ShotBursts<835, 1, 2>, HIT_CLASH},
      {"caspen dive 502", Caspen, DiveKeepsGoing, HIT_GUARDED},
      {"caspen bullet 804", Caspen, ShotBursts<804, 1, 2>, HIT_GRAZED},
      {"caspen bullet 816", Caspen, ShotBursts<816, 1, 2>, HIT_GRAZED},
      {"caspen volley bullet 914", Caspen, ShotBursts<914, 1, 2>, HIT_GRAZED},
      {"nolwen aimed shot 808", Nolwen, ShotBursts<808, 2, 3>, HIT_GUARDED},
      {"nolwen aimed shot 843", Nolwen, ShotBursts<843, 2, 3>, HIT_GUARDED},
      {"fennar bullet 800", Fennar, ShotBursts<800, 1, 2>, HIT_CLASH},
      {"fennar bullet 835", Fennar, ShotBursts<835, 1, 2>, HIT_CLASH},
      {"gaddo whirl card", Gaddo, WhirlCatches, HIT_GUARDED},
      {"gaddo launch card 702", Gaddo, GoesOn<702, 11, 703>, HIT_GUARDED},
      {"voska bullet 800", Voska, ShotBursts<800, 1, 2>, HIT_CLASH},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.what);
    const int32_t results[] = {HIT_LANDED, HIT_ARMOURED, place.noHit};
    for (int32_t result : results) {
      CastPair pair(place.make);
      EXPECT_EQ(place.tookHit(pair, result), result != place.noHit) << "result " << result;
    }
  }
}

}  // namespace
