/*
 * Resolves one hit step between two fighters. ResolveHits saves every attacker's frame and settles
 * projectile-against-projectile clashes. It then tests each side's projectiles, and finally each
 * fighter's own attack, against the opponent. Each test places attack and hurt boxes, narrows the
 * scene's hitBounds to where they meet, and tries the outcomes in a fixed order (clash, armour,
 * guard point, graze, guard, knock-down, plain hit), stopping at the first that applies. The
 * outcome writers share the defender's health, spirit, recoverable health, recovery lock and
 * action, and the attacker's combo totals and pending gauge; they spawn sparks at the centre of
 * hitBounds, so the box test must come first.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "battle/BattleScoreRecord.h"
#include "battle/BattleStatics.h"
#include "battle/Saturate.h"
#include "battle/fighter/Fighter.h"
#include "battle/scene/BattleBroadPhase.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "engine/sound/SoundEffectBank.h"

namespace {

// Shared sparks and system sounds of the outcomes.
enum : int16_t {
  // Right guards and the air guard show the light spark; wrong and empty guards show the heavy
  // one.
  SPARK_LIGHT_GUARD = 50,
  SPARK_HEAVY_GUARD = 51,  // also a guard point
  SPARK_GRAZE = 52,
  SPARK_GUARD_CRUSH = 53,
  SPARK_COUNTER_HIT = 54,
};
// Played by ApplyGuardResult, ApplyCounterHit, TryGraze and CrushGuard respectively.
enum : int {
  SOUND_GUARD = 20,
  SOUND_COUNTER_HIT = 25,
  SOUND_GRAZE = 37,
  SOUND_GUARD_CRUSH = 38,
};

// Ceiling on a fighter's pendingGauge; AddPendingGauge clips every gain to it.
constexpr float kPendingGaugeCap = 2000.0f;
// Ceiling on skillGauge, which each graze raises by 0.5.
constexpr float kSkillGaugeMax = 900.0f;
// Action of the guard-crush hit and of the knock-down hit alike.
constexpr int16_t kHitThroughGuardAction = 140;
// Value armourTime is set to on each armour hit; while it is non-zero, a further armour hit does
// not restart the attacker's combo.
constexpr int16_t kArmourComboTime = 15;
constexpr int8_t kArmourFlashTime = 8;
// Recovery lock of a plain hit with ATTACK_LONG_RECOVERY_LOCK, used in place of the combo-scaled
// one.
constexpr int16_t kLongRecoveryLock = 15000;
// The same flag through armour gives this larger lock instead.
constexpr int16_t kLongRecoveryLockThroughArmour = 30000;
// Score of a hit by its level 0..3.
constexpr int32_t kHitScore[] = {100, 200, 300, 500};

// The three clash classes: an attack flag meets its own state flag.
struct ClashClass {
  // A class matches when the attacker's frame has this bit and the defender's frame has the paired
  // state bit; TryClash needs only one of the three to match.
  uint32_t attack;
  uint32_t state;
};
constexpr ClashClass kClashClasses[] = {
    {ATTACK_CLASH_1, STATE_CLASH_1},
    {ATTACK_CLASH_2, STATE_CLASH_2},
    {ATTACK_CLASH_3, STATE_CLASH_3},
};

// What a guard costs and where it puts the defender, by guard result.
enum class SpiritCost : uint8_t {
  None,
  QuarterUnlessFree,  // only bullets wear down a right guard
  Quarter,
  Half,               // or all of it against ATTACK_WRONG_GUARD_BREAKS
};
// One row per guard result of TryBlock; ApplyGuard finds the row by code, and a code with no row
// costs nothing and deals no chip, yet still ends as a guard.
struct GuardRule {
  uint8_t code;
  SpiritCost cost;
  int16_t action;  // plus the attack's hit level where levelled
  bool levelled;
  int16_t crushAction;  // when the cost empties the spirit; 0 never
  int16_t spark;
  // True draws the guard spark before the spirit cost, so before any crush spark; false draws it
  // after the action is set.
  bool sparkFirst;
  bool chipTenth;  // a tenth of the damage passes on top of the guard damage
};
// Example: GUARD_STAND against a hit level 2 attack sets 150 + 2 = 152; GUARD_AIR ignores the
// level and sets 158 unless crushed.
constexpr GuardRule kGuardRules[] = {
    {GUARD_STAND, SpiritCost::QuarterUnlessFree, 150, true, 143, SPARK_LIGHT_GUARD, false, false},
    {GUARD_STAND_WRONG, SpiritCost::Half, 150, true, 143, SPARK_HEAVY_GUARD, false, false},
    {GUARD_STAND_EMPTY, SpiritCost::None, 159, true, 0, SPARK_HEAVY_GUARD, false, true},
    {GUARD_CROUCH, SpiritCost::QuarterUnlessFree, 154, true, 144, SPARK_LIGHT_GUARD, false, false},
    {GUARD_CROUCH_WRONG, SpiritCost::Half, 154, true, 144, SPARK_HEAVY_GUARD, false, false},
    {GUARD_CROUCH_EMPTY, SpiritCost::None, 163, true, 0, SPARK_HEAVY_GUARD, false, true},
    {GUARD_AIR, SpiritCost::Quarter, 158, false, 145, SPARK_LIGHT_GUARD, true, false},
};

// What a counter hit adds to the reaction the hit chose.
enum class CounterBump : uint8_t { NextAction, FasterAndLonger, Longer, Spin };
// Rows are matched against the defender's action as ApplyHit or TryArmourHit left it; actions with
// no row get only the counter sound and spark.
struct CounterRule {
  int16_t action;
  CounterBump bump;
};
// Example: a level 1 standing reaction is action 63; a counter hit moves it to 64.
constexpr CounterRule kCounterRules[] = {
    {50, CounterBump::NextAction},      {51, CounterBump::NextAction},      {52, CounterBump::NextAction},
    {56, CounterBump::NextAction},      {57, CounterBump::NextAction},      {58, CounterBump::NextAction},
    {62, CounterBump::NextAction},      {63, CounterBump::NextAction},      {64, CounterBump::NextAction},
    {70, CounterBump::NextAction},      {84, CounterBump::NextAction},      {71, CounterBump::FasterAndLonger},
    {72, CounterBump::FasterAndLonger}, {74, CounterBump::FasterAndLonger}, {77, CounterBump::FasterAndLonger},
    {75, CounterBump::Longer},          {81, CounterBump::Longer},          {83, CounterBump::Longer},
    {86, CounterBump::Longer},          {87, CounterBump::Longer},          {73, CounterBump::Spin},
};
// Action a Spin counter hit forces, together with the longest recovery lock.
constexpr int16_t kSpinAction = 88;

// The scene's hit bounds become the common part of every overlapping pair;
// false when no pair overlaps.
bool BoundOverlaps(BattleScene& scene, const PlacedBoxes& a, const PlacedBoxes& b) {
  bool touched = false;
  // Starts from the wide ±10000 box, so the first overlapping pair's intersection takes over
  // fully.
  scene.ResetHitBounds();
  // Every overlapping pair narrows the bounds further: boxes spanning 0..10 and 5..20 across leave
  // 5..10, and a second pair can narrow that more.
  for (size_t i = 0; i < a.count; ++i) {
    for (size_t j = 0; j < b.count; ++j) {
      if (!BattleScene::BoxesOverlap(a.boxes[i], b.boxes[j])) continue;
      scene.IntersectHitBounds(a.boxes[i], b.boxes[j]);
      touched = true;
    }
  }
  return touched;
}

// Does nothing when no sound bank exists.
void PlayBattleSound(int number) {
  if (g_soundEffects != nullptr) g_soundEffects->Play(number);
}

void AddPendingGauge(Fighter* fighter, float amount) {
  // Example: 1900 pending plus 300 stops at 2000.
  fighter->pendingGauge = std::min(fighter->pendingGauge + amount, kPendingGaugeCap);
}

// Unless the defender was already reeling from this combo, a new one begins.
void ContinueOrRestartCombo(Fighter* owner, const Fighter* defender) {
  if (!defender->IsInComboReaction()) owner->RestartCombo();
}

// While a card runs, or once it ran out, the recoverable part follows the life.
void SyncRecoverableHealth(Fighter* defender) {
  if (defender->cardTimer > 0 || defender->cardEnded) defender->recoverableHealth = defender->health;
}

// Hit-stop of both sides and the knock-back the defender takes.
void TakeHitStop(AnimatedObject* object, Fighter* defender, uint16_t attackerStop, uint16_t defenderStop) {
  const PatternFrame& attack = *object->savedFrame;
  // Stop lengths arrive as unsigned 16-bit values and are clamped into the signed fields.
  object->hitStop = ClampInt16(attackerStop);
  defender->hitStop = ClampInt16(defenderStop);
  // Knock-back comes from the attacker's saved frame.
  defender->hitSpeedX = attack.knockbackX;
  defender->hitSpeedY = attack.knockbackY;
}

// A hit that throws the defender into action 140 whatever it was doing: a
// guard with no spirit left, or a knock-down. Its start and its end.
void BeginThroughHit(AnimatedObject* object, Fighter* owner, Fighter* defender) {
  const PatternFrame& attack = *object->savedFrame;
  // Checked before SetAction below, so it sees the reaction the defender was in before this hit.
  ContinueOrRestartCombo(owner, defender);
  defender->SetAction(kHitThroughGuardAction);
  defender->DisableRenderBlock();
  object->hitResult = HIT_LANDED;
  // Counts as a landed hit even though the defender was guarding or on the ground.
  --object->hitsLeft;
  TakeHitStop(object, defender, attack.hitStopAttacker, attack.hitStopDefender);
}
void EndThroughHit(BattleScene& scene, AnimatedObject* object, Fighter* owner, Fighter* defender) {
  const PatternFrame& attack = *object->savedFrame;
  AddPendingGauge(owner, attack.gaugeGainHit);
  // Unlike ApplyHit, this lock is not scaled by comboScale.
  defender->recoveryLock = ClampInt16(attack.hitRecoveryLock);
  defender->FaceOpponent();
  scene.SpawnHitEffect(static_cast<int16_t>(attack.hitSpark), object->facing);
  PlayBattleSound(attack.hitSound);
}

bool IsCounterHit(uint32_t attackFlags, uint32_t stateFlags) {
  return (attackFlags & ATTACK_COUNTER_BONUS) && (stateFlags & STATE_COUNTER_HIT);
}

int16_t ActionFromData(int32_t value) { return ClampInt16(value); }

int16_t AirHitAction(const PatternFrame& attack) {
  // An air hit action of 0 in the data means the default reaction.
  return attack.airHitAction ? ActionFromData(attack.airHitAction) : int16_t{ACTION_HIT_DEFAULT};
}

// Centre of a box edge pair, without overflow at any box size.
int32_t Middle(int32_t low, int32_t high) {
  // The sum is taken in 64 bits so two values near INT32_MAX cannot overflow; division truncates
  // toward zero, so -3 and 0 give -1.
  return static_cast<int32_t>((static_cast<int64_t>(low) + static_cast<int64_t>(high)) / 2);
}

template <class Visit>
void ForEachHittingProjectile(Fighter* fighter, Visit visit) {
  // Only layers 0 and 1 can hit or clash.
  for (int layer = 0; layer < 2; ++layer) {
    // projectiles must be set for every fighter passed here, since it is dereferenced unchecked.
    auto& projectiles = fighter->projectiles->layers[layer];
    for (size_t i = 0; i < projectiles.size(); ++i) visit(projectiles[i].get());
  }
}

// What lets a projectile into the clash test at all, its hits left aside:
// it had no result when the step began, its action has a level, and it has a
// frame and an action to place and compare.
bool CanClash(const AnimatedObject* o) {
  return o->savedHitResult == HIT_NONE && o->savedAction && o->savedAction->moveLevel != 0 && o->patternFrame &&
         o->patternAction;
}

// The clash test's boxes: the attack boxes of the current frame, then its
// body box.
PlacedBoxes ClashBoxes(const AnimatedObject& o) {
  PlacedBoxes boxes;
  boxes.Add(o.patternFrame->attackBoxes, 5, o);
  boxes.Add(o.patternFrame->bodyBox, o);
  return boxes;
}

// The clash test from its box test on, both sides' boxes placed.
void ClashPlaced(BattleScene& scene, AnimatedObject* a, const PlacedBoxes& boxesA, AnimatedObject* b,
                 const PlacedBoxes& boxesB) {
  // No overlap leaves hitBounds reset and both results unchanged.
  if (!BoundOverlaps(scene, boxesA, boxesB)) return;

  // Both objects get the same clash point, even when the outcome below is even.
  const float clashX = static_cast<float>(Middle(scene.hitBounds.left, scene.hitBounds.right));
  const float clashY = static_cast<float>(Middle(scene.hitBounds.top, scene.hitBounds.bottom));
  a->clashX = b->clashX = clashX;
  a->clashY = b->clashY = clashY;

  const int16_t a1 = a->patternAction->moveLevel, a2 = a->patternAction->cancelLevel;
  const int16_t b1 = b->patternAction->moveLevel, b2 = b->patternAction->cancelLevel;
  // Either side's cancel level reaching the other's move level makes the clash even and costs no
  // hits: a2 = 2 against b1 = 2 is even.
  if (a2 >= b1 || b2 >= a1) {
    a->hitResult = HIT_CLASH_EVEN;
    b->hitResult = HIT_CLASH_EVEN;
    return;
  }
  // Otherwise the lower move level loses a hit; equal move levels (both 3, both cancel levels 1)
  // pass both tests below, so both lose one.
  if (a1 <= b1) {
    a->hitResult = HIT_CLASH_LOST;
    --a->hitsLeft;
  }
  if (a1 >= b1) {
    b->hitResult = HIT_CLASH_LOST;
    --b->hitsLeft;
  }
}

// Every projectile of player 1 against every one of player 2, as the loop
// over all pairs tests them, but with each projectile's boxes placed once and
// only the pairs whose boxes may meet tested: the pairs tested are tested in
// the loop's order, so every result is the same, and so is the hit bounds'
// state after the last test the loop would have made.
void ResolveClashesSwept(BattleScene& scene, Fighter* p1, Fighter* p2) {
  struct Side {
    std::vector<AnimatedObject*> objects;
    std::vector<PlacedBoxes> boxes;
    std::vector<HitBox> bounds;
    std::vector<uint8_t> out;  // never passes the first checks of the test
  };
  // Static so the vectors keep their capacity from step to step; every call clears, resizes or
  // reassigns them before use.
  static Side sides[2];
  static ClashBroadPhase broadPhase;
  static std::vector<uint32_t> candidates;
  for (int s = 0; s < 2; ++s) {
    Side& side = sides[s];
    side.objects.clear();
    ForEachHittingProjectile(s == 0 ? p1 : p2, [&](Projectile* p) { side.objects.push_back(p); });
    const size_t n = side.objects.size();
    side.boxes.resize(n);
    side.bounds.resize(n);
    // out mirrors ResolveProjectileClash's early checks: CanClash plus at least one hit left.
    side.out.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
      const AnimatedObject* o = side.objects[i];
      // Hits left only fall during the step: an object without any now
      // never passes.
      side.out[i] = !CanClash(o) || o->hitsLeft < 1;
      if (side.out[i]) continue;
      // Boxes and bounds are placed only for objects still in; entries of out objects keep
      // whatever they held before.
      side.boxes[i] = ClashBoxes(*o);
      side.bounds[i] = side.boxes[i].Bounds();
    }
  }
  Side& a = sides[0];
  Side& b = sides[1];
  // Player 2's bounds are indexed once, together with its out flags.
  broadPhase.Index(b.bounds, b.out);
  bool tested = false;
  size_t lastA = 0, lastB = 0;
  for (size_t i = 0; i < a.objects.size(); ++i) {
    if (a.out[i]) continue;
    // candidates holds indices into player 2's side whose bounds may meet this object's bounds.
    broadPhase.Query(a.bounds[i], &candidates);
    for (uint32_t j : candidates) {
      // A clash lost earlier in this loop can use up player 1's hits, ending its remaining pairs
      // just as the full loop's per-pair check would.
      if (a.objects[i]->hitsLeft < 1) break;
      if (b.objects[j]->hitsLeft < 1) continue;
      tested = true;
      // Remembered for the bounds repair below.
      lastA = i;
      lastB = j;
      ClashPlaced(scene, a.objects[i], a.boxes[i], b.objects[j], b.boxes[j]);
    }
  }
  // The loop over all pairs leaves the bounds of its last test that passed
  // the first checks. After the last pair tested here no hits fall any more,
  // so any later pair that passes them now would have been tested there too,
  // and found no overlap: that leaves the bounds reset.
  const auto passes = [](const Side& side, size_t i) { return !side.out[i] && side.objects[i]->hitsLeft >= 1; };
  bool laterPasses = false;
  bool anyB = false;
  size_t lastPassingB = 0;
  // lastPassingB, the highest player 2 index still in, decides whether the last tested player 1
  // object has a pair after lastB.
  for (size_t j = 0; j < b.objects.size(); ++j) {
    if (passes(b, j)) {
      anyB = true;
      lastPassingB = j;
    }
  }
  if (anyB) {
    // Pairs of player 1 objects before lastA were all covered above; only those from lastA on can
    // come later.
    for (size_t i = tested ? lastA : 0; i < a.objects.size() && !laterPasses; ++i) {
      if (!passes(a, i)) continue;
      // Pairs of the last tested object of player 1 come after the last one
      // tested only past its partner.
      laterPasses = !tested || i > lastA || lastPassingB > lastB;
    }
  }
  if (laterPasses) scene.ResetHitBounds();
}

// The placed hurt boxes of a defender, kept while its position, facing and
// saved frame stay the same: within one hit step they are placed once.
struct HurtBoxes {
  // Cache key: the defender and the position, facing and frame its boxes were placed with.
  const Fighter* defender = nullptr;
  float x = 0.0f, y = 0.0f;
  int8_t facing = 0;
  const PatternFrame* frame = nullptr;
  PlacedBoxes boxes;
  // Enclosing box of the placed hurt boxes; valid only after Of has run for the current defender.
  HitBox bounds;

  const PlacedBoxes& Of(const Fighter& d) {
    // Floats are compared exactly, so any movement at all, or a new frame, replaces the boxes.
    if (defender != &d || x != d.x || y != d.y || facing != d.facing || frame != d.savedFrame) {
      defender = &d;
      x = d.x;
      y = d.y;
      facing = d.facing;
      frame = d.savedFrame;
      boxes = PlacedBoxes();
      boxes.Add(d.savedFrame->hurtBoxes, 5, d);
      bounds = boxes.Bounds();
    }
    return boxes;
  }
};

// TestAttack, with the defender's hurt boxes from `cache` when there is one.
void TestAttackWith(BattleScene& scene, AnimatedObject* object, Fighter* owner, Fighter* defender,
                    HurtBoxes* cache) {
  // Each attacker gets at most one outcome per step: an outcome already decided, or no hits left,
  // stops the test.
  if (object->savedHitResult != HIT_NONE || object->hitsLeft < 1) return;
  const PatternFrame* attack = object->savedFrame;
  const PatternFrame* body = defender->savedFrame;
  if (!attack || !body) return;
  // Out of juggle: a defender that could recover in the air is left alone.
  if (defender->CanAirRecover()) return;
  const uint32_t flags = attack->attackFlags;
  // ATTACK_PIERCING passes invulnerability, both the timer and the frame flag; throws are further
  // stopped by throw immunity or a throw-miss frame.
  if (!(flags & ATTACK_PIERCING) && (defender->invulnerableTime != 0 || (body->stateFlags & STATE_INVULNERABLE)))
    return;
  if ((flags & ATTACK_THROW) &&
      (defender->throwImmuneTime > 0 || (body->stateFlags & (STATE_THROW_MISS | STATE_THROW_IMMUNE))))
    return;

  PlacedBoxes attackBoxes;
  attackBoxes.Add(attack->attackBoxes, 4, *object);
  if (cache) {
    // Of must run before cache->bounds is read below, since it refreshes them.
    const PlacedBoxes& hurtBoxes = cache->Of(*defender);
    // Far apart, no pair can overlap: the box test would only reset the
    // bounds.
    if (!BattleScene::BoxesOverlap(attackBoxes.Bounds(), cache->bounds)) {
      scene.ResetHitBounds();
      return;
    }
    if (!BoundOverlaps(scene, attackBoxes, hurtBoxes)) return;
  } else {
    PlacedBoxes hurtBoxes;
    hurtBoxes.Add(body->hurtBoxes, 5, *defender);
    if (!BoundOverlaps(scene, attackBoxes, hurtBoxes)) return;
  }

  // guardFree is 0 only for piercing attacks: graze is tried only then, and a right stand or
  // crouch guard costs spirit only then.
  defender->guardFree = (flags & ATTACK_PIERCING) ? 0 : 1;
  // The outcomes are tried in this order and the first that returns true ends the test; ApplyHit
  // applies whenever none did.
  if (scene.TryClash(object, owner, defender)) return;
  if (scene.TryArmourHit(object, owner, defender)) return;
  if (scene.TryGuardPoint(object, owner, defender)) return;
  if (defender->guardFree == 0 && scene.TryGraze(object, owner, defender)) return;
  if (scene.ApplyGuard(object, owner, defender)) return;
  if (scene.TryKnockdownHit(object, owner, defender)) return;
  scene.ApplyHit(object, owner, defender);
}

}  // namespace

void BattleScene::TransformBox(HitBox* dst, const HitBox& src, const SpriteObject& object) {
  // The origin is rounded up first, so an object at x = 100.2 places its boxes from 101.
  const float cx = std::ceil(object.x);
  const float cy = std::ceil(object.y);
  const auto plus = [](float origin, int32_t offset) { return SaturateInt32(origin + static_cast<float>(offset)); };
  const auto minus = [](float origin, int32_t offset) { return SaturateInt32(origin - static_cast<float>(offset)); };
  // Facing left mirrors the box about the origin: left -5 and right 20 at cx = 101 become 81..106.
  dst->left = object.facing >= 0 ? plus(cx, src.left) : minus(cx, src.right);
  dst->right = object.facing >= 0 ? plus(cx, src.right) : minus(cx, src.left);
  // Box offsets grow upward while screen y grows downward, so top and bottom swap: src top 0,
  // bottom 40 at cy = 200 give 160..200.
  dst->top = minus(cy, src.bottom);
  dst->bottom = minus(cy, src.top);
}

bool BattleScene::BoxesOverlap(const HitBox& a, const HitBox& b) {
  // Strict comparisons: a box ending at 10 and one starting at 10 do not overlap.
  return b.left < a.right && a.left < b.right && b.top < a.bottom && a.top < b.bottom;
}

// After a box test that finds no overlap, the bounds stay at this box.
void BattleScene::ResetHitBounds() { hitBounds = {-10000, -10000, 10000, 10000}; }

void BattleScene::IntersectHitBounds(const HitBox& a, const HitBox& b) {
  // A running intersection, so the bounds only shrink between resets.
  hitBounds.left = std::max({hitBounds.left, a.left, b.left});
  hitBounds.top = std::max({hitBounds.top, a.top, b.top});
  hitBounds.right = std::min({hitBounds.right, a.right, b.right});
  hitBounds.bottom = std::min({hitBounds.bottom, a.bottom, b.bottom});
}

void BattleScene::SpawnHitEffect(int16_t effectId, int8_t facing) {
  // Effects are centred on the current hitBounds, so they follow the last box test made.
  g_effectManager.Spawn(effectId, static_cast<float>(Middle(hitBounds.left, hitBounds.right)),
                        static_cast<float>(Middle(hitBounds.top, hitBounds.bottom)), facing, 1, 0, 0);
}

void BattleScene::ResolveHits() {
  Fighter* p1 = fighters[0];
  Fighter* p2 = fighters[1];
  // With either fighter missing, nothing is resolved.
  if (!p1 || !p2) return;
  for (Fighter* fighter : fighters) {
    // Frames are saved before any test; the tests read savedFrame and savedHitResult, not the live
    // values.
    fighter->SaveAttackFrame();
    fighter->healthSnapshot = fighter->health;
    ForEachHittingProjectile(fighter, [](Projectile* projectile) { projectile->SaveAttackFrame(); });
  }
  // Both branches resolve the same clashes; the swept one tests only the pairs the broad phase
  // lets through.
  if (HitBroadPhaseEnabled()) {
    ResolveClashesSwept(*this, p1, p2);
  } else {
    ForEachHittingProjectile(p1, [&](Projectile* a) {
      ForEachHittingProjectile(p2, [&](Projectile* b) { ResolveProjectileClash(a, b); });
    });
  }
  HurtBoxes hurtBoxes;
  // The hurt-box cache is used only with the broad phase; the fighters' own attacks below always
  // place their boxes afresh.
  HurtBoxes* cache = HitBroadPhaseEnabled() ? &hurtBoxes : nullptr;
  for (int side = 0; side < 2; ++side) {
    // Hits recorded by AddHitToCombo go to the attacking side's display.
    activeComboDisplay = comboDisplays[side].get();
    Fighter* owner = fighters[side];
    ForEachHittingProjectile(owner, [&](Projectile* projectile) {
      // Again, so that a projectile that clashed above stays out.
      projectile->SaveAttackFrame();
      TestAttackWith(*this, projectile, owner, owner == p1 ? p2 : p1, cache);
    });
  }
  activeComboDisplay = comboDisplays[0].get();
  TestAttack(p1, p1, p2);
  activeComboDisplay = comboDisplays[1].get();
  TestAttack(p2, p2, p1);
  // Each side's display gets its combo totals once more, with the scale not divided.
  for (int side = 0; side < 2; ++side) {
    const Fighter* fighter = fighters[side];
    if (comboDisplays[side])
      comboDisplays[side]->RegisterHit(fighter->comboHits, fighter->comboDamage,
                                       SaturateInt16(fighter->comboScale * 1000.0f));
  }
}

void BattleScene::TestAttack(AnimatedObject* object, Fighter* owner, Fighter* defender) {
  TestAttackWith(*this, object, owner, defender, nullptr);
}

bool BattleScene::TryClash(AnimatedObject* object, Fighter*, Fighter* defender) {
  const uint32_t attack = object->savedFrame->attackFlags;
  const uint32_t state = defender->savedFrame->stateFlags;
  const bool clash = std::any_of(std::begin(kClashClasses), std::end(kClashClasses),
                                 [&](const ClashClass& c) { return (attack & c.attack) && (state & c.state); });
  if (!clash) return false;
  // Only the attacker loses a hit; the defender is marked as clashed too.
  object->hitResult = HIT_CLASH;
  --object->hitsLeft;
  defender->hitResult = HIT_CLASH;
  return true;
}

bool BattleScene::TryArmourHit(AnimatedObject* object, Fighter* owner, Fighter* defender) {
  const PatternFrame& attack = *object->savedFrame;
  const uint32_t state = defender->savedFrame->stateFlags;
  if (attack.attackFlags & ATTACK_IGNORES_ARMOUR) return false;
  // Super armour takes any number of hits; plain armour needs at least one armour hit left.
  if (!(state & STATE_SUPER_ARMOUR) && !((state & STATE_ARMOUR) && defender->armourHits >= 1)) return false;

  // Super armour with no hits left does not go below zero.
  if (defender->armourHits > 0) --defender->armourHits;
  // Only the first armour hit of a window restarts the combo; armourTime is then set so that
  // following hits keep it.
  if (defender->armourTime == 0) owner->RestartCombo();
  object->hitResult = HIT_ARMOURED;
  --object->hitsLeft;
  TakeHitStop(object, defender, attack.hitStopAttacker, attack.hitStopDefender);
  defender->armourTime = kArmourComboTime;
  defender->flashTime = kArmourFlashTime;
  defender->recoveryLock = (attack.attackFlags & ATTACK_LONG_RECOVERY_LOCK)
                               ? kLongRecoveryLockThroughArmour
                               : SaturateInt16(static_cast<float>(attack.hitRecoveryLock) * owner->comboScale);

  // Armour halves the damage.
  const int16_t d = owner->ComputeHitDamage(object);
  const bool counter = IsCounterHit(attack.attackFlags, state);
  // Example: d = 200 on a counter hit deals 200 × 1.25 / 2 = 125.
  const float dealt = static_cast<float>(d) * (counter ? 1.25f : 1.0f) / 2.0f;
  owner->comboDamage = SaturateInt16(static_cast<float>(owner->comboDamage) + dealt);
  if (!owner->noDamage) {
    defender->health = SaturateInt16(static_cast<float>(defender->health) - dealt);
    // Without a card running, spirit shrinks the recoverable loss: d = 200 with no counter gives
    // 75 at spirit 0 and 50 at spirit 1000; with a card it equals the health loss.
    const float recoverableLoss =
        defender->cardTimer > 0 ? dealt
                                : static_cast<float>(d) * (counter ? 1.25f : 1.0f) *
                                      (0.75f - static_cast<float>(defender->spirit) * 0.25f / 1000.0f) / 2.0f;
    defender->recoverableHealth = SaturateInt16(static_cast<float>(defender->recoverableHealth) - recoverableLoss);
  }
  // The halved counter damage is already counted; this adds only the reaction bump, sound and
  // spark.
  if (counter) ApplyCounterHit(object, owner, defender);

  KnockOutOrSpare(defender, attack);
  SyncRecoverableHealth(defender);
  AddHitToCombo(owner, attack.comboScaleFactor, 1.0f);
  AddPendingGauge(owner, attack.gaugeGainHit);
  // The defender's gauge gain uses the unhalved damage.
  AddPendingGauge(defender, static_cast<float>(d) * 0.25f);
  SpawnHitEffect(static_cast<int16_t>(attack.hitSpark), object->facing);
  PlayBattleSound(attack.hitSound);
  // Hit levels outside 0..3 add no score.
  if (attack.hitLevel < std::size(kHitScore)) owner->score += kHitScore[attack.hitLevel];
  RecordStoryCombo(owner);
  return true;
}

bool BattleScene::TryGuardPoint(AnimatedObject* object, Fighter* owner, Fighter* defender) {
  const uint32_t attack = object->savedFrame->attackFlags;
  const uint32_t state = defender->savedFrame->stateFlags;
  // A guard point needs the attack's right-guard side to meet the matching point: high for stand,
  // low for crouch.
  const bool high = (attack & ATTACK_STAND_GUARD_RIGHT) && (state & STATE_GUARD_POINT_HIGH);
  const bool low = (attack & ATTACK_CROUCH_GUARD_RIGHT) && (state & STATE_GUARD_POINT_LOW);
  if (!high && !low) return false;
  // No damage and no spirit cost; ApplyGuardResult then supplies the stop, health floor, gauge,
  // facing and sound.
  object->hitResult = HIT_CLASH;
  --object->hitsLeft;
  // The spark faces the defender, unlike hit sparks, which face the attacker.
  SpawnHitEffect(SPARK_HEAVY_GUARD, defender->facing);
  ApplyGuardResult(object, owner, defender);
  return true;
}

bool BattleScene::TryGraze(AnimatedObject* object, Fighter*, Fighter* defender) {
  // Reached only for piercing attacks; a defender already in a hit state cannot graze.
  if ((object->savedFrame->attackFlags & ATTACK_UNGRAZEABLE) || defender->IsInHitState()) return false;
  // A graze needs a running actionTimer or a graze frame.
  if (defender->actionTimer == 0 && !(defender->savedFrame->stateFlags & STATE_GRAZE)) return false;
  object->hitResult = HIT_GRAZED;
  --object->hitsLeft;
  // Example: 899.8 rises only to the 900 cap.
  defender->skillGauge = std::min(defender->skillGauge + 0.5f, kSkillGaugeMax);
  SpawnHitEffect(SPARK_GRAZE, object->facing);
  PlayBattleSound(SOUND_GRAZE);
  return true;
}

bool BattleScene::ApplyGuard(AnimatedObject* object, Fighter* owner, Fighter* defender) {
  const PatternFrame& attack = *object->savedFrame;
  const uint8_t code = defender->TryBlock(attack.attackFlags);
  // GUARD_NONE lets the chain go on to knock-down and plain hit.
  if (code == GUARD_NONE) return false;
  if (code == GUARD_EMPTY_SPIRIT) {
    ApplyGuardCrushHit(object, owner, defender);
    return true;
  }

  const int32_t d = attack.damage;
  int32_t chip = 0;
  const auto rule = std::find_if(std::begin(kGuardRules), std::end(kGuardRules),
                                 [&](const GuardRule& r) { return r.code == code; });
  // An unknown code skips spirit, action, spark and chip, yet still ends as a guard.
  if (rule != std::end(kGuardRules)) {
    if (rule->sparkFirst) SpawnHitEffect(rule->spark, defender->facing);
    switch (rule->cost) {
      case SpiritCost::None:
        break;
      case SpiritCost::QuarterUnlessFree:
        // Integer quarter of the raw damage, before any scaling: 150 damage costs 37.
        if (!defender->guardFree) defender->spirit = ClampInt16(defender->spirit - d / 4);
        break;
      case SpiritCost::Quarter:
        defender->spirit = ClampInt16(defender->spirit - d / 4);
        break;
      case SpiritCost::Half:
        // ATTACK_WRONG_GUARD_BREAKS empties the spirit outright, which triggers the crush below.
        defender->spirit =
            (attack.attackFlags & ATTACK_WRONG_GUARD_BREAKS) ? int16_t{0} : ClampInt16(defender->spirit - d / 2);
        break;
    }
    // Right, wrong and air guards crush at spirit 0 or below; empty guards have crushAction 0 and
    // never crush.
    if (rule->crushAction != 0 && defender->spirit <= 0)
      CrushGuard(defender, rule->crushAction);
    else
      defender->SetAction(ActionFromData(rule->action + (rule->levelled ? attack.hitLevel : 0)));
    if (!rule->sparkFirst) SpawnHitEffect(rule->spark, defender->facing);
    // Example: an empty guard with guardDamage 5 against damage 120 chips 5 + 12 = 17.
    chip = attack.guardDamage + (rule->chipTenth ? d / 10 : 0);
  }
  // Chip is scaled by both of the attacker's damage scales; ApplyGuardResult then lifts health
  // back to at least 1.
  if (!owner->noDamage)
    defender->health = SaturateInt16(static_cast<float>(defender->health) -
                                     static_cast<float>(chip) * owner->damageScale * owner->damageScale2);
  ApplyGuardResult(object, owner, defender);
  return true;
}

void BattleScene::ApplyGuardResult(AnimatedObject* object, Fighter* owner, Fighter* defender) {
  const PatternFrame& attack = *object->savedFrame;
  object->hitResult = HIT_GUARDED;
  --object->hitsLeft;
  TakeHitStop(object, defender, attack.guardStopAttacker, attack.guardStopDefender);
  // A guard never knocks anybody out.
  defender->health = std::max<int16_t>(defender->health, 1);
  SyncRecoverableHealth(defender);
  AddPendingGauge(owner, attack.gaugeGainGuard);
  defender->FaceOpponent();
  PlayBattleSound(SOUND_GUARD);
}

void BattleScene::CrushGuard(Fighter* defender, int16_t action) {
  defender->spirit = 0;
  defender->spiritBreakTime = 1000;
  defender->SetAction(action);
  defender->DisableRenderBlock();
  SpawnHitEffect(SPARK_GUARD_CRUSH, defender->facing);
  PlayBattleSound(SOUND_GUARD_CRUSH);
}

void BattleScene::ApplyGuardCrushHit(AnimatedObject* object, Fighter* owner, Fighter* defender) {
  BeginThroughHit(object, owner, defender);
  // Half the damage, and never to a knock-out.
  const int16_t d = owner->ComputeHitDamage(object);
  // Integer half: 151 damage adds 75.
  owner->comboDamage = ClampInt16(owner->comboDamage + d / 2);
  // Divisor 2 halves the scale shown for this hit: comboScale 0.8 shows 400.
  AddHitToCombo(owner, object->savedFrame->comboScaleFactor, 2.0f);
  // Floored at 1, so a guard crush never knocks out and KnockOutOrSpare is not called.
  if (!owner->noDamage) defender->health = std::max<int16_t>(ClampInt16(defender->health - d / 2), 1);
  SyncRecoverableHealth(defender);
  EndThroughHit(*this, object, owner, defender);
}

bool BattleScene::TryKnockdownHit(AnimatedObject* object, Fighter* owner, Fighter* defender) {
  const PatternFrame& attack = *object->savedFrame;
  // Counter hits are left to ApplyHit, which gives the counter bonus.
  if (IsCounterHit(attack.attackFlags, defender->savedFrame->stateFlags)) return false;
  // Only a defender with y at or below 0 is knocked down.
  if (!(attack.attackFlags & ATTACK_KNOCKDOWN) || defender->y > 0.0f) return false;

  BeginThroughHit(object, owner, defender);
  const int16_t d = owner->ComputeHitDamage(object);
  if (!owner->noDamage) defender->health = ClampInt16(defender->health - d);
  KnockOutOrSpare(defender, attack);
  // Recoverable health loses a quarter of the damage unless a card runs or ran out, where it
  // follows health.
  if (defender->cardTimer > 0 || defender->cardEnded)
    defender->recoverableHealth = defender->health;
  else
    defender->recoverableHealth =
        ClampInt16(defender->recoverableHealth - SaturateInt16(static_cast<float>(d) * 0.25f));
  owner->comboDamage = ClampInt16(owner->comboDamage + d);
  AddHitToCombo(owner, attack.comboScaleFactor, 1.0f);
  // A knock-down adds no score.
  EndThroughHit(*this, object, owner, defender);
  return true;
}

void BattleScene::ApplyHit(AnimatedObject* object, Fighter* owner, Fighter* defender) {
  const PatternFrame& attack = *object->savedFrame;
  const uint32_t state = defender->savedFrame->stateFlags;
  object->hitResult = HIT_LANDED;
  // Checked before the reaction is set below, so it reads the defender's state before this hit.
  ContinueOrRestartCombo(owner, defender);

  defender->DisableRenderBlock();
  // Reaction choice: airborne uses the air action; otherwise the frame's ground action if
  // non-zero; otherwise crouch reactions 50 + level (56 + level with ATTACK_ALT_CROUCH_REACTIONS),
  // or stand reactions 62 + level; with none of these the action stays. Level 2 crouching gives
  // 52.
  if (defender->y > 0.0f || (state & STATE_AIRBORNE))
    defender->SetAction(AirHitAction(attack));
  else if (attack.groundHitAction)
    defender->SetAction(ActionFromData(attack.groundHitAction));
  else if (state & STATE_CROUCH_REACTIONS)
    defender->SetAction(
        ActionFromData(attack.hitLevel + ((attack.attackFlags & ATTACK_ALT_CROUCH_REACTIONS) ? 56 : 50)));
  else if (state & STATE_STAND_REACTIONS)
    defender->SetAction(ActionFromData(attack.hitLevel + 62));

  --object->hitsLeft;
  TakeHitStop(object, defender, attack.hitStopAttacker, attack.hitStopDefender);
  AddPendingGauge(owner, attack.gaugeGainHit);
  const int16_t d = owner->ComputeHitDamage(object);
  // The defender's gain uses d without the counter bonus.
  AddPendingGauge(defender, static_cast<float>(d) * 0.5f);
  // Unless long-locked, the lock shrinks with the combo: lock 20 at comboScale 0.5 gives 10.
  defender->recoveryLock = (attack.attackFlags & ATTACK_LONG_RECOVERY_LOCK)
                               ? kLongRecoveryLock
                               : SaturateInt16(static_cast<float>(attack.hitRecoveryLock) * owner->comboScale);

  // Spirit softens what the recoverable part loses, unless a card runs.
  const float recoverableShare =
      defender->cardTimer <= 0 ? 0.8f - 0.2f * static_cast<float>(defender->spirit) / 1000.0f : 1.0f;
  const bool counter = IsCounterHit(attack.attackFlags, state);
  // A counter hit deals a quarter more, 100 becoming 125, and comboDamage counts the larger
  // figure.
  const float dealt = counter ? static_cast<float>(d) * 1.25f : static_cast<float>(d);
  owner->comboDamage = SaturateInt16(dealt + static_cast<float>(owner->comboDamage));
  if (!owner->noDamage) {
    defender->health = SaturateInt16(static_cast<float>(defender->health) - dealt);
    defender->recoverableHealth =
        SaturateInt16(static_cast<float>(defender->recoverableHealth) - dealt * recoverableShare);
  }
  // Runs after TakeHitStop and the reaction, so a counter rule scales the knock-back and lock just
  // set and bumps the action just chosen.
  if (counter) ApplyCounterHit(object, owner, defender);

  // After the counter, so a knock-out's action replaces any counter action.
  KnockOutOrSpare(defender, attack);
  SyncRecoverableHealth(defender);
  AddHitToCombo(owner, attack.comboScaleFactor, 1.0f);
  defender->FaceOpponent();
  SpawnHitEffect(static_cast<int16_t>(attack.hitSpark), object->facing);
  PlayBattleSound(attack.hitSound);
  if (attack.hitLevel < std::size(kHitScore)) owner->score += kHitScore[attack.hitLevel];
  RecordStoryCombo(owner);
}

void BattleScene::ApplyCounterHit(AnimatedObject* object, Fighter*, Fighter* defender) {
  // Matched against the action set just before; only the first matching row applies.
  const auto rule = std::find_if(std::begin(kCounterRules), std::end(kCounterRules),
                                 [&](const CounterRule& r) { return r.action == defender->action; });
  if (rule != std::end(kCounterRules)) {
    switch (rule->bump) {
      case CounterBump::NextAction:
        defender->SetAction(static_cast<int16_t>(defender->action + 1));
        break;
      case CounterBump::FasterAndLonger:
        defender->hitSpeedX *= 1.25f;
        defender->hitSpeedY *= 1.25f;
        defender->recoveryLock = ClampInt16(defender->recoveryLock * 2);
        break;
      case CounterBump::Longer:
        defender->recoveryLock = ClampInt16(defender->recoveryLock * 2);
        break;
      case CounterBump::Spin:
        // Spin locks recovery at the int16 maximum.
        defender->recoveryLock = INT16_MAX;
        defender->SetAction(kSpinAction);
        break;
    }
  }
  // The sound and spark play even when no row matches.
  PlayBattleSound(SOUND_COUNTER_HIT);
  SpawnHitEffect(SPARK_COUNTER_HIT, object->facing);
}

void BattleScene::ResolveProjectileClash(AnimatedObject* a, AnimatedObject* b) {
  // The same first checks as the swept path's out flags.
  if (a->savedHitResult != HIT_NONE || b->savedHitResult != HIT_NONE || a->hitsLeft < 1 || b->hitsLeft < 1) return;
  // Projectiles whose action has no level never clash.
  if (!CanClash(a) || !CanClash(b)) return;
  ClashPlaced(*this, a, ClashBoxes(*a), b, ClashBoxes(*b));
}

void BattleScene::AddHitToCombo(Fighter* owner, float comboScaleFactor, float shownScaleDivisor) {
  owner->comboHits = ClampInt16(owner->comboHits + 1);
  // comboScale compounds: two hits of factor 0.9 leave 0.81 of the starting scale.
  owner->comboScale *= comboScaleFactor;
  // Shown in thousandths: scale 0.81 shows 810, or 405 with divisor 2.
  if (activeComboDisplay)
    activeComboDisplay->RegisterHit(owner->comboHits, owner->comboDamage,
                                    SaturateInt16(owner->comboScale * 1000.0f / shownScaleDivisor));
}

void BattleScene::KnockOutOrSpare(Fighter* defender, const PatternFrame& attack) {
  // Only a defender at 0 health or below is affected.
  if (defender->health > 0) return;
  // Outside the fight phase, a lethal hit leaves 1 health.
  if (phase != BATTLE_PHASE_FIGHT) {
    defender->health = 1;
    return;
  }
  defender->health = 0;
  defender->SetAction(AirHitAction(attack));
  defender->DisableRenderBlock();
}

void BattleScene::RecordStoryCombo(Fighter* owner) {
  // Story mode only, and only player 1's combos count.
  if (g_gameMode != MODE_STORY || owner != fighters[0]) return;
  if (g_battleScoreRecord) {
    // The record keeps only bests: a combo must exceed the stored one to replace it.
    if (static_cast<uint32_t>(owner->comboDamage) > g_battleScoreRecord->BestComboDamage())
      g_battleScoreRecord->SetBestComboDamage(static_cast<uint32_t>(owner->comboDamage));
    if (static_cast<uint32_t>(owner->comboHits) > g_battleScoreRecord->BestCombo())
      g_battleScoreRecord->SetBestCombo(static_cast<uint32_t>(owner->comboHits));
  }
  // The global bests rise whether or not a record object exists.
  g_maxCombo = std::max(g_maxCombo, owner->comboHits);
  g_highScore = std::max(g_highScore, owner->score);
}
