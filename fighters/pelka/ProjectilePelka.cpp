/*
 * Runs each of the fighter's projectiles by its action number: Update finds the action in a table
 * of inclusive ranges and calls the matching member update, with the owning fighter passed along.
 * The small helpers change the render block's scale and alpha, which the updates use to grow,
 * shrink and fade their sprites; SetUp enables that block and gives it its starting scale.
 */
#include "fighters/pelka/ProjectilePelka.h"

#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "fighters/pelka/FighterPelka.h"

// Each row is a first and last action, both inclusive, and a handler. Several numbers share a
// handler, so 820, 837, 921 and 922 all run UpdateChargeRing.
const ActionCase<ProjectilePelka> ProjectilePelka::kBehaviours[] = {
    // Normals, specials and the first cards.
    {800, 802, &ProjectilePelka::UpdateBeam},
    {803, 803, &ProjectilePelka::UpdateJabFlash},
    {804, 804, &ProjectilePelka::UpdateJabRing},
    {805, 805, &ProjectilePelka::UpdateFloorRing},
    {809, 809, &ProjectilePelka::UpdateHandGlow},
    {810, 810, &ProjectilePelka::UpdateReleaseRing},
    {811, 812, &ProjectilePelka::UpdateShot},
    {813, 813, &ProjectilePelka::UpdateShotBurst},
    {814, 814, &ProjectilePelka::UpdateStarBurst},
    {815, 815, &ProjectilePelka::UpdateBloom},
    {816, 816, &ProjectilePelka::UpdateGlitter},
    {817, 817, &ProjectilePelka::UpdateGuardEffect},
    {818, 818, &ProjectilePelka::UpdateArcShot},
    {820, 820, &ProjectilePelka::UpdateChargeRing},
    {821, 821, &ProjectilePelka::UpdateLandingFlash},
    {824, 824, &ProjectilePelka::UpdateDiveSlash},
    {825, 825, &ProjectilePelka::UpdateRush},
    {826, 826, &ProjectilePelka::UpdateRushWake},
    {827, 827, &ProjectilePelka::UpdateBodyGlow},
    // The options and the other objects of her cards.
    {828, 833, &ProjectilePelka::UpdateOption},
    {834, 835, &ProjectilePelka::UpdateOptionCentre},
    {836, 836, &ProjectilePelka::UpdateOptionTrail},
    {837, 837, &ProjectilePelka::UpdateChargeRing},
    {838, 838, &ProjectilePelka::UpdateHandGlow},
    {839, 839, &ProjectilePelka::UpdateReleaseRing},
    {840, 840, &ProjectilePelka::UpdateWakePuff},
    {843, 843, &ProjectilePelka::UpdateHomingPuff},
    {844, 844, &ProjectilePelka::UpdateDust},
    {845, 845, &ProjectilePelka::UpdateBloom},
    {846, 846, &ProjectilePelka::UpdateWingGlow},
    {847, 847, &ProjectilePelka::UpdateBackGlow},
    {851, 851, &ProjectilePelka::UpdateBackGlow},
    {852, 853, &ProjectilePelka::UpdateBlastFlash},
    {854, 854, &ProjectilePelka::UpdateBlast},
    // The later cards and the common objects.
    {901, 901, &ProjectilePelka::UpdateDust},
    {910, 913, &ProjectilePelka::UpdateColourShot},
    {921, 922, &ProjectilePelka::UpdateChargeRing},
    {923, 923, &ProjectilePelka::UpdatePillarShard},
    {927, 930, &ProjectilePelka::UpdatePillar},
    {994, 994, &ProjectilePelka::UpdatePointItem},
    {995, 995, &ProjectilePelka::UpdateLargePointItem},
    {996, 996, &ProjectilePelka::UpdateSmallPointItem},
    {997, 997, &ProjectilePelka::UpdateCardCircle},
    {998, 998, &ProjectilePelka::UpdateAura},
};

// The owner is cast to FighterPelka once, here, and kept for every later update.
ProjectilePelka::ProjectilePelka(Fighter* owner) : Projectile(owner), pelka_(OwnerAs<FighterPelka>()) {}

void ProjectilePelka::Update() {
  DispatchProjectile<ProjectilePelka>(*this, RowsWithOwner<ProjectilePelka>(pelka_, kBehaviours));
}

void ProjectilePelka::SetUp(float sx, float sy, float pivotX) {
  EnableRenderBlock(pivotX, 0.0f, 0.0f);
  renderBlock.scaleX = sx;
  renderBlock.scaleY = sy;
}

void ProjectilePelka::Grow(float step) {
  renderBlock.scaleX += step;
  renderBlock.scaleY += step;
}

void ProjectilePelka::Shrink(float factor) {
  renderBlock.scaleX *= factor;
  renderBlock.scaleY *= factor;
}

void ProjectilePelka::Dim(int n) {
  // Alpha drops only while it is above n, so it stops short instead of wrapping: from 10 with n =
  // 4 it goes 10, 6, 2 and then stays at 2.
  if (renderBlock.alpha > n) renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - n);
}

// Unlike Dim, this subtracts without a check, so the uint8_t cast wraps when n exceeds alpha: 3 −
// 5 gives 254.
void ProjectilePelka::Drop(int n) { renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - n); }

// work[0] counts the calls, so the growth shrinks by b on each call until the k-th, then settles
// at 0.01. With k = 3, a = 0.2 and b = 0.05, the scale grows by 0.16, then 0.11, then 0.01 from
// then on.
void ProjectilePelka::Swell(int16_t k, float a, float b) {
  work[0] = static_cast<int16_t>(work[0] + 1);
  const int16_t n = work[0];
  Grow((n < k ? a - b * static_cast<float>(n) : 0.0f) + 0.01f);
}

