/*
 * Maps each object's action number to the behaviour that runs it, and holds the small helpers
 * those behaviours share. Update hands the object and the kBehaviours rows, bound to the owner
 * cached at construction, to DispatchProjectile. The behaviours drive the object through its own
 * position, speeds, render block and work words. R, Spark and Flicker draw through
 * Fighter::RandomSynced. TowardOpponent and AdvanceUnlessOwnerStopped read the owner and its
 * opponent, so both must be set before those helpers run.
 */
#include "fighters/nolwen/ProjectileNolwen.h"

#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "engine/Trig.h"
#include "fighters/nolwen/FighterNolwen.h"

// Each row gives the first and last action it covers, both included: 844..847 all run
// UpdateHeldEffect, as the header's lists agree.
const ActionCase<ProjectileNolwen> ProjectileNolwen::kBehaviours[] = {
    // Her normals, specials and guard.
    {800, 802, &ProjectileNolwen::UpdateBolt},
    {803, 803, &ProjectileNolwen::UpdateCurvingBolt},
    {804, 804, &ProjectileNolwen::UpdatePetal},
    {805, 805, &ProjectileNolwen::UpdateTrailSpark},
    {806, 806, &ProjectileNolwen::UpdateFountain},
    {807, 807, &ProjectileNolwen::UpdateHeldEffect},
    {808, 808, &ProjectileNolwen::UpdateAimedShot},
    {809, 809, &ProjectileNolwen::UpdateTrailSpark},
    {810, 810, &ProjectileNolwen::UpdateOrbiter},
    {812, 812, &ProjectileNolwen::UpdateRicochet},
    {813, 813, &ProjectileNolwen::UpdateBolt},
    {814, 815, &ProjectileNolwen::UpdateHeldEffect},
    {816, 817, &ProjectileNolwen::UpdateRicochet},
    {818, 819, &ProjectileNolwen::UpdateBolt},
    {820, 820, &ProjectileNolwen::UpdateHeldGlow},
    {821, 821, &ProjectileNolwen::UpdateHeldEffect},
    {822, 822, &ProjectileNolwen::UpdateChargeOrb},
    {823, 823, &ProjectileNolwen::UpdateRay},
    {824, 824, &ProjectileNolwen::UpdateShockRing},
    {825, 825, &ProjectileNolwen::UpdateChargeOrb},
    {826, 826, &ProjectileNolwen::UpdateRay},
    {827, 829, &ProjectileNolwen::UpdateTrailSpark},
    {830, 830, &ProjectileNolwen::UpdateBrakingBolt},
    {831, 831, &ProjectileNolwen::UpdateCircling},
    {832, 833, &ProjectileNolwen::UpdateCurvingBolt},
    {834, 834, &ProjectileNolwen::UpdateLongBolt},
    {835, 835, &ProjectileNolwen::UpdateImpactFlash},
    {836, 836, &ProjectileNolwen::UpdateCreepingFountain},
    {837, 837, &ProjectileNolwen::UpdatePetal},
    {838, 838, &ProjectileNolwen::UpdateCircling},
    {839, 839, &ProjectileNolwen::UpdateWavyShot},
    {840, 840, &ProjectileNolwen::UpdateTrailSpark},
    {841, 841, &ProjectileNolwen::UpdateHeldEffect},
    {842, 842, &ProjectileNolwen::UpdateOrbiter},
    {843, 843, &ProjectileNolwen::UpdateAimedShot},
    {844, 847, &ProjectileNolwen::UpdateHeldEffect},
    {899, 899, &ProjectileNolwen::UpdateGuardEffect},
    // The story computer's cards.
    {900, 900, &ProjectileNolwen::UpdateSlowingShot},
    {902, 902, &ProjectileNolwen::UpdateCardFountain},
    {903, 903, &ProjectileNolwen::UpdateFountainShot},
    {904, 904, &ProjectileNolwen::UpdateStone},
    {905, 905, &ProjectileNolwen::UpdateWaveController},
    {906, 906, &ProjectileNolwen::UpdatePillar},
    {907, 907, &ProjectileNolwen::UpdateEcho},
    {908, 908, &ProjectileNolwen::UpdateSprayShot},
    {909, 909, &ProjectileNolwen::UpdateNeedle},
    {910, 910, &ProjectileNolwen::UpdateBeam},
    {911, 911, &ProjectileNolwen::UpdateGroundBurst},
    {912, 912, &ProjectileNolwen::UpdateGroundRing},
    {913, 913, &ProjectileNolwen::UpdateBeam},
    {914, 914, &ProjectileNolwen::UpdateGroundBurst},
    {915, 915, &ProjectileNolwen::UpdateGroundRing},
    {916, 918, &ProjectileNolwen::UpdateCurvingRing},
    {919, 919, &ProjectileNolwen::UpdateStoneDropper},
    // The common objects.
    {995, 996, &ProjectileNolwen::UpdateOrb},
    {997, 997, &ProjectileNolwen::UpdateCardRing},
};

// The FighterNolwen pointer is taken once here and never reassigned, so Nolwen() always reaches
// the same owner's counters and orbit fields.
ProjectileNolwen::ProjectileNolwen(Fighter* owner) : Projectile(owner), nolwen_(OwnerAs<FighterNolwen>()) {}

void ProjectileNolwen::Update() {
  DispatchProjectile<ProjectileNolwen>(*this, RowsWithOwner<ProjectileNolwen>(nolwen_, kBehaviours));
}

void ProjectileNolwen::Grow(float sx, float sy) {
  // Adds to the scale rather than setting it, so repeated calls accumulate: Grow(0.8f, 0.2f) on
  // five ticks from a scale of 0 leaves 4.0 by 1.0.
  renderBlock.scaleX += sx;
  renderBlock.scaleY += sy;
}

void ProjectileNolwen::Motion() {
  // Forward() gives the sign of the horizontal step: with speedX 5 the object moves 5 each tick,
  // one way or the other by facing.
  x += Forward() * speedX;
  y -= speedY;
}

void ProjectileNolwen::Drift() {
  x += Forward() * speedX;
  y += speedY;
}

float ProjectileNolwen::TowardOpponent(float h) const {
  const Fighter& target = *owner->opponent;
  // The horizontal distance is multiplied by Forward(), so an opponent in front gives an angle
  // between -90 and 90. For example, 100 ahead and 100 higher at height h gives 45.
  return RadiansToDegrees(Atan2Radians(target.y + h - y, (target.x - x) * Forward()));
}

int ProjectileNolwen::R(int n) { return Fighter::RandomSynced(0, n); }

void ProjectileNolwen::Spark(int16_t action, int range) {
  // The two draws come from the shared synced stream in this order. Swapping them changes which
  // value lands on which axis.
  const auto dy = static_cast<float>(R(range));
  const auto dx = static_cast<float>(R(range));
  // With the default range of 20, each draw is 0..19, so the spark lands from 10 before to 9 past
  // the object on each axis.
  owner->SpawnProjectile(action, x - 10.0f + dx, y - 10.0f + dy, facing, 1);
}

void ProjectileNolwen::Flicker(float base) {
  if (tick != 0) return;
  // The draw is kept in work[1], which overwrites anything a behaviour keeps there. With base 0.5,
  // a draw of 13 gives a scale of 0.63, and the range is 0.5 to 0.69.
  work[1] = static_cast<int16_t>(R(20));
  renderBlock.scaleX = renderBlock.scaleY = base + static_cast<float>(work[1]) * 0.01f;
}

bool ProjectileNolwen::FadeKill(int n) {
  // With n = 10, alpha 25 fades to 15, then to 5, and is then killed as below n.
  if (renderBlock.alpha != n) return FadeKillBelow(n);
  Kill();
  return true;
}

bool ProjectileNolwen::FadeKillBelow(int n) {
  if (renderBlock.alpha < n) {
    Kill();
    return true;
  }
  // Reached only when alpha is at least n, so the result stays in 0..255.
  renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - n);
  return false;
}

bool ProjectileNolwen::OwnerHit() const { return owner->IsInHitState(); }

void ProjectileNolwen::OrbBurst(int count) { BreakIntoSparks(count, SparkOrder::LargeFirst); }
void ProjectileNolwen::LateOrbBurst(int count) { BreakIntoSparks(count, SparkOrder::LargeLast); }

// While the owner's hitStop is nonzero, the object holds its frame and 0 is returned, so it
// freezes together with her.
int16_t ProjectileNolwen::AdvanceUnlessOwnerStopped() { return owner->hitStop == 0 ? AdvanceFrame() : 0; }
