/*
 * Maps the owner's object action numbers to the update methods that drive them, through a table of
 * first and last actions that Update hands to the shared dispatcher on each update. It also
 * supplies the small helpers those methods share. SetUp is checked inside a behaviour so its
 * one-time set-up runs only at the animation's opening. Shed writes the owner's spawn record just
 * before spawning, so the child can read it.
 */
#include "fighters/caspen/ProjectileCaspen.h"

#include "battle/fighter/Fighter.h"

using P = ProjectileCaspen;

// Several cases share one method, such as 804 and 816 with UpdateBullet; the method then tells
// them apart by checking action itself.
const ActionCase<ProjectileCaspen> ProjectileCaspen::kBehaviours[] = {
    // Normals, specials and the player's cards.
    {802, 802, &P::UpdateFanShot},
    {803, 803, &P::UpdateFanBolt},
    {804, 804, &P::UpdateBullet},
    {806, 806, &P::UpdatePillar},
    {808, 808, &P::UpdateStraightShot},
    {809, 809, &P::UpdateSpinningRing},
    {810, 810, &P::UpdatePillar},
    {811, 811, &P::UpdateStraightShot},
    {814, 814, &P::UpdateSpinningRing},
    {816, 816, &P::UpdateBullet},
    {819, 819, &P::UpdateSpinningRing},
    {820, 820, &P::UpdateHeldGlow},
    {821, 821, &P::UpdateAimedShot},
    {822, 825, &P::UpdateHeldGlow},
    {826, 826, &P::UpdateRisingAura},
    {827, 827, &P::UpdatePillarGlow},
    {828, 829, &P::UpdateShotCompanion},
    {830, 831, &P::UpdateHeldGlow},
    {832, 832, &P::UpdatePillarGlow},
    {833, 834, &P::UpdateHeldGlow},
    {835, 835, &P::UpdateSparkle},
    {836, 836, &P::UpdateRushGlow},
    {837, 837, &P::UpdateTrailPuff},
    {839, 839, &P::UpdateReturningShot},
    {850, 850, &P::UpdateGuardFlare},
    // The objects of the cards' time.
    {900, 900, &P::UpdateLance},
    {901, 901, &P::UpdateLanceSpark},
    {902, 902, &P::UpdateLanceFlash},
    {903, 903, &P::UpdateLanceSpark},
    {904, 904, &P::UpdateLance},
    {905, 905, &P::UpdateStar},
    {906, 906, &P::UpdateBurst},
    {907, 907, &P::UpdateOrb},
    {908, 908, &P::UpdateDisc},
    {909, 909, &P::UpdateCardPillar},
    {910, 910, &P::UpdateCardAura},
    {911, 911, &P::UpdateBurst},
    {912, 912, &P::UpdateStake},
    {913, 913, &P::UpdateVolleyLead},
    {914, 914, &P::UpdateVolleyBullet},
    {915, 915, &P::UpdateBouncer},
    {916, 916, &P::UpdateBouncerTrail},
    // The common objects.
    {995, 995, &P::UpdateStockOrb},
    {996, 996, &P::UpdateSpiritOrb},
    {997, 997, &P::UpdateTimeRing},
};

ProjectileCaspen::ProjectileCaspen(Fighter* owner) : Projectile(owner) {}

// None of her objects reads a field of her class, so they act for any owner.
void ProjectileCaspen::Update() { DispatchProjectile<ProjectileCaspen>(*this, kBehaviours); }

bool ProjectileCaspen::SetUp() {
  // On any later frame or tick this returns false, so a caller's one-time set-up after it runs
  // once, at frame 0's start.
  if (!AtFrameStart(0)) return false;
  EnableRenderBlock(0.0f, 0.0f, 0.0f);
  return true;
}

bool ProjectileCaspen::BurstWhenOwnerHit(int sparks) {
  return BreakIfOwnerHit(OwnerHitBreak{.count = sparks, .order = SparkOrder::LargeFirst, .lastFrame = 1});
}

void ProjectileCaspen::Shed(int16_t child, float word0) {
  // Word 0 is written before the spawn because the child reads it through Word0 in its own set-up,
  // as UpdateTrailPuff and UpdateBouncerTrail do.
  owner->SetSpawnF(0, word0);
  owner->SpawnProjectile(child, x, y, facing, 1);
}

bool ProjectileCaspen::OwnerHitStop() const { return owner->hitStop != 0; }

// The stock and spirit orbs share one spark behaviour and differ only in this flag.
void ProjectileCaspen::UpdateStockOrb() { UpdateSpark(true); }

void ProjectileCaspen::UpdateSpiritOrb() { UpdateSpark(false); }

void ProjectileCaspen::UpdateTimeRing() { UpdateCardTimeRing(CardTimeRing{.loopFrame = 9}); }
