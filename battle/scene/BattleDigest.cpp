/*
 * Fingerprints one battle frame by feeding the scene, camera, fighter and projectile fields
 * through a 64-bit FNV-1a hash in one fixed order. The same pass copies a few values into readable
 * fields of the digest, which operator<< prints. The order of the arguments to AddAll is part of
 * the hash, so reordering them changes every digest.
 */
#include "battle/scene/BattleDigest.h"

#include <bit>
#include <ostream>
#include <type_traits>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/objects/Camera.h"
#include "battle/scene/BattleScene.h"

namespace {

// FNV-1a over the little-endian bytes of each value; floats by their bits,
// so that a difference in the last bit shows.
class DigestHash {
 public:
  // Integers are made unsigned and fed lowest byte first by shifting, so the host's byte order
  // plays no part. For example, int16 -2 becomes 0xFFFE and gives bytes 0xFE, then 0xFF.
  template <class T>
  void Add(T value) {
    if constexpr (std::is_floating_point_v<T>) {
      // Any floating type is narrowed to float first, then its 32 bits are hashed.
      Add(std::bit_cast<uint32_t>(static_cast<float>(value)));
    } else {
      auto bits = static_cast<std::make_unsigned_t<T>>(value);
      for (size_t i = 0; i < sizeof(T); ++i) {
        // 0x100000001B3 is the 64-bit FNV prime; each byte is XORed in before the multiply.
        hash_ = (hash_ ^ static_cast<uint8_t>(bits >> (8 * i))) * 0x100000001B3ull;
      }
    }
  }
  // The fold adds the values left to right, in argument order.
  template <class... T>
  void AddAll(T... values) {
    (Add(values), ...);
  }
  uint64_t Value() const { return hash_; }

 private:
  // The 64-bit FNV offset basis.
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

void AddObject(DigestHash& hash, const AnimatedObject& object) {
  hash.AddAll(object.x, object.y, object.z, object.speedX, object.speedY, object.accelX, object.gravity,
              object.action, object.frameIndex, object.tick, object.facing, object.hitResult, object.hitsLeft,
              object.hitStop, object.invulnerableTime, object.throwImmuneTime, object.actionTimer,
              object.hitSpeedX, object.hitSpeedY);
}

// The computer's own plan and count-down (cpuTimer, cpuPlan) stay out: a
// playback takes the computer's input from the file and never runs its
// generator, so they are not part of what a replay reproduces.
void AddFighter(DigestHash& hash, const Fighter& fighter) {
  AddObject(hash, fighter);
  hash.AddAll(fighter.health, fighter.recoverableHealth, fighter.pendingGauge, fighter.skillGauge,
              fighter.cardTimer, fighter.cardEnded, fighter.cardAge, fighter.cardFlag, fighter.cardBonus,
              fighter.cardTime, fighter.spirit, fighter.spiritDelay, fighter.spiritBreakTime, fighter.stock,
              fighter.roundsLeft, fighter.score, fighter.comboScale, fighter.comboHits, fighter.comboDamage,
              fighter.freezeTime, fighter.guardLock, fighter.guardFree, fighter.recoveryLock,
              fighter.armourHits, fighter.armourTime, fighter.roundFrames, fighter.extraSpeedX,
              fighter.extraSpeedY, fighter.airDashCount, fighter.dashMomentum, fighter.upright,
              fighter.noDamage, fighter.stickX, fighter.stickY, fighter.buttonA, fighter.buttonB,
              fighter.buttonC, fighter.buttonD, fighter.bufferTime, fighter.command, fighter.cpuCardDelay,
              fighter.selectChoice1, fighter.selectChoice2);
  // The history bytes follow the fixed fields in the order Entries gives them.
  for (uint8_t entry : fighter.inputHistory.Entries()) hash.Add(entry);
}

}  // namespace

BattleDigest DigestBattle(const BattleScene& scene) {
  DigestHash hash;
  // Scene state goes in first, then the camera, then each fighter in side order.
  hash.AddAll(scene.phase, scene.phaseTimer, scene.holdTime, scene.frameCounter, scene.replayFrame,
              scene.infiniteLife, scene.winnerSide, scene.storyStep, scene.bannerTimer, scene.bonusTimer);
  hash.AddAll(g_cameraX, g_cameraY, g_cameraZoom, g_frontFighter);

  BattleDigest digest;
  for (int side = 0; side < 2; ++side) {
    const Fighter* fighter = scene.fighters[side];
    // A missing fighter adds nothing, and its readable fields stay 0.
    if (!fighter) continue;
    AddFighter(hash, *fighter);
    digest.health[side] = fighter->health;
    digest.action[side] = fighter->action;
    digest.frame[side] = fighter->frameIndex;
    digest.tick[side] = fighter->tick;
    for (int layer = 0; layer < 4; ++layer) {
      const auto& objects = fighter->projectiles->layers[layer];
      // Each layer's size goes in before its objects, so the same objects split differently across
      // layers give a different hash.
      hash.Add(static_cast<uint32_t>(objects.size()));
      digest.projectiles += static_cast<uint32_t>(objects.size());
      for (const auto& projectile : objects) AddObject(hash, *projectile);
    }
  }
  digest.hash = hash.Value();
  digest.frameCounter = scene.frameCounter;
  digest.phase = scene.phase;
  return digest;
}

std::ostream& operator<<(std::ostream& out, const BattleDigest& digest) {
  // The phase is widened to int so that an int8_t prints as a number, not a character. The stream
  // is returned to decimal after the hash.
  return out << "{frame " << digest.frameCounter << ", phase " << int(digest.phase) << ", health "
             << digest.health[0] << '/' << digest.health[1] << ", action " << digest.action[0] << '/'
             << digest.action[1] << ", animation " << digest.frame[0] << ':' << digest.tick[0] << '/' << digest.frame[1]
             << ':' << digest.tick[1] << ", projectiles " << digest.projectiles << ", hash " << std::hex
             << digest.hash << std::dec << '}';
}
