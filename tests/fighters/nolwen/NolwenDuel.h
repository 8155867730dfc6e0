#pragma once

#include "data/fighters/nolwen/NolwenPattern.h"
#include "fighters/nolwen/FighterNolwen.h"
#include "support/FighterDuel.h"
#include "support/ObjectsFixture.h"

// Nolwen fighters on her own default animations: two driven frame by frame
// in the battle's order (testsupport::FighterDuel), or two whose objects are
// hers, spawned and updated by hand (testsupport::ObjectsTest).
namespace nolwentest {

using namespace testsupport::duelnames;
using Nolwen = testsupport::DuelFighter<FighterNolwen, NolwenPatternActions>;
using Duel = testsupport::FighterDuel<Nolwen>;

// A nolwen whose objects are her own.
struct NolwenOwner : Nolwen {
  explicit NolwenOwner(int8_t newSide) : Nolwen(newSide, false) {}
};

// Player 1's objects spawned with the spawn record's first three words.
struct NolwenObjects : testsupport::ObjectsTest<NolwenOwner> {
  Projectile* Spawn(int16_t action, float atX = 480.0f, float atY = 100.0f, float a = 0.0f, float b = 0.0f,
                    float c = 0.0f, int8_t facing = 1, int8_t layer = 1) {
    p1.SetSpawnF(2, c);
    return SpawnObject(action, atX, atY, a, b, facing, layer);
  }
};

}  // namespace nolwentest
