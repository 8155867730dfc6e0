#include <algorithm>

#include "battle/Saturate.h"
#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "engine/Random.h"

namespace {

// Damage dealt by `object` (the fighter or one of its projectiles) of
// `fighter`, scaled by both, the running combo and the defender's life.
int16_t ScaleDamage(float damage, const AnimatedObject& object, const Fighter& fighter) {
  return SaturateInt16(damage * object.damageScale * object.playerDamageScale * fighter.damageScale2 *
                       fighter.comboScale * fighter.opponent->DamageFactor());
}

// The computer's will to guard this attack: 10 or more guards. It travels in
// the commands stream so that a replay guards exactly where the match did.
uint8_t GuardChance() {
  if (g_replayState == REPLAY_PLAYBACK) return g_replayRecorder.TakeCommand().value_or(0);
  uint8_t chance = 16;
  if (g_difficulty == DIFFICULTY_NORMAL) chance = static_cast<uint8_t>(Rand() % 10 + 9);
  if (g_difficulty == DIFFICULTY_EASY) chance = static_cast<uint8_t>(Rand() % 10 + 5);
  if (g_replayState == REPLAY_RECORD) g_replayRecorder.PushCommand(chance);
  return chance;
}

// A standing (`rightGuardFlag` 0x2, codes 11..13) or crouching (0x4, 21..23)
// guard: the right guard costs less spirit; without spirit only the right
// guard holds, and an attack may turn the failed one into result 41.
uint8_t GroundGuard(uint32_t attackFlags, uint32_t rightGuardFlag, uint8_t firstCode, int16_t spirit) {
  const bool right = (attackFlags & rightGuardFlag) != 0;
  if (spirit > 0) return right ? firstCode : static_cast<uint8_t>(firstCode + 1);
  if (right) return static_cast<uint8_t>(firstCode + 2);
  return (attackFlags & ATTACK_EMPTY_SPIRIT_GUARD) ? GUARD_EMPTY_SPIRIT : GUARD_NONE;
}

}  // namespace

void Fighter::SaveAttackFrame() { AnimatedObject::SaveAttackFrame(); }

int16_t Fighter::FullLife() const {
  // A story card without a life of its own (a side the story never sets up)
  // keeps the normal life, so the factor stays finite.
  if (isCpu && g_gameMode == MODE_STORY && roundsLeft >= 0 && roundsLeft < kStoryCardEntries &&
      cardLife[roundsLeft] > 0)
    return cardLife[roundsLeft];
  return kFullHealth;
}

float Fighter::DamageFactor() const {
  return static_cast<float>(healthSnapshot) / 4.0f / static_cast<float>(FullLife()) + 0.75f;
}

uint8_t Fighter::TryBlock(uint32_t attackFlags) {
  const uint32_t state = savedFrame ? savedFrame->stateFlags : 0;
  if (!(state & STATE_CAN_GUARD) || (attackFlags & ATTACK_UNGUARDABLE) || guardLock > 0) return GUARD_NONE;

  if (isCpu) {
    // The computer turns the stick away from the attacker itself.
    const int32_t away = opponent->x - x > 0.0f ? -1 : 1;
    const int32_t lowGuard = (attackFlags & ATTACK_STAND_GUARD_RIGHT) ? 0 : 1;
    const uint8_t setting = g_gameMode == MODE_PRACTICE ? dummyGuard : (GuardChance() < 10 ? 0 : 3);
    switch (setting) {
      case 0:
        return GUARD_NONE;
      case 1:
        stickX = away;
        stickY = 0;
        break;
      case 2:
        stickX = away;
        stickY = 1;
        break;
      case 3:
        stickX = away;
        stickY = lowGuard;
        break;
      default:
        break;
    }
  }

  if (!IsInGuardState() && !autoGuard && ((opponent->x - x) * static_cast<float>(stickX) > 0.0f || stickX == 0))
    return GUARD_NONE;
  if (y > 0.0f || (state & STATE_AIRBORNE))
    return (attackFlags & ATTACK_AIR_GUARDABLE) && spirit > 0 ? GUARD_AIR : GUARD_NONE;
  if (stickY > 0) return GroundGuard(attackFlags, ATTACK_CROUCH_GUARD_RIGHT, GUARD_CROUCH, spirit);
  return GroundGuard(attackFlags, ATTACK_STAND_GUARD_RIGHT, GUARD_STAND, spirit);
}

int16_t Fighter::ComputeHitDamage(const AnimatedObject* attacker) {
  const float damage = attacker->savedFrame ? static_cast<float>(attacker->savedFrame->damage) : 0.0f;
  return ScaleDamage(damage, *attacker, *this);
}

void Fighter::DamageOpponent(int16_t damage, int16_t comboPercent, int16_t comboHitsAdded) {
  const int16_t d = ScaleDamage(static_cast<float>(damage), *this, *this);
  Fighter& target = *opponent;
  if (!target.IsInComboReaction()) RestartCombo();
  comboDamage = ClampInt16(comboDamage + d);
  target.health = ClampInt16(std::max(0, target.health - d));
  if (target.cardTimer <= 0)
    target.recoverableHealth = SaturateInt16(
        static_cast<float>(target.recoverableHealth) -
        static_cast<float>(d) * (0.75f - static_cast<float>(target.spirit) * 0.25f / 1000.0f));
  else
    target.recoverableHealth = ClampInt16(target.recoverableHealth - d);
  if (target.cardTimer > 0 || target.cardEnded) target.recoverableHealth = target.health;
  comboHits = ClampInt16(comboHits + comboHitsAdded);
  comboScale = static_cast<float>(comboPercent) / 100.0f * comboScale;
}

bool Fighter::CanAirRecover() const {
  return y > 0.0f && recoveryLock == 0 && IsInHitState() && !(StateFlags() & STATE_NO_AIR_RECOVERY);
}
