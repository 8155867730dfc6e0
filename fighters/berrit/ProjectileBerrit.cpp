/*
 * Maps each action number to the routine that updates the object, and supplies the small helpers
 * those routines share. Update passes both tables, bound to the owning berrit, to the common
 * dispatcher; the before-hit-stop table covers every action below the first projectile number. The
 * helpers work on the render block's scale and alpha, on position and speed, and on the scratch
 * work values.
 */
#include "fighters/berrit/ProjectileBerrit.h"

#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "fighters/berrit/FighterBerrit.h"

// Each row gives a first and last action and the routine for them; a one-action row repeats its
// number, and one routine may serve several rows, as UpdateStrike does for 820 to 827 and for 833.
const ActionCase<ProjectileBerrit> ProjectileBerrit::kBehaviours[] = {
    // The objects of the moves.
    {800, 800, &ProjectileBerrit::UpdateFan},
    {801, 801, &ProjectileBerrit::UpdateThrustWave},
    {803, 803, &ProjectileBerrit::UpdateLauncher},
    {804, 804, &ProjectileBerrit::UpdateAimedShot},
    {805, 805, &ProjectileBerrit::UpdateLauncher},
    {806, 806, &ProjectileBerrit::UpdateAimedShot},
    {807, 807, &ProjectileBerrit::UpdateLauncher},
    {808, 808, &ProjectileBerrit::UpdateAimedShot},
    {809, 809, &ProjectileBerrit::UpdateCardFlash},
    {810, 810, &ProjectileBerrit::UpdateCompanion},
    {811, 811, &ProjectileBerrit::UpdateTrailSpark},
    {820, 827, &ProjectileBerrit::UpdateStrike},
    {828, 829, &ProjectileBerrit::UpdateSweep},
    {832, 832, &ProjectileBerrit::UpdateSpinner},
    {833, 833, &ProjectileBerrit::UpdateStrike},
    {835, 835, &ProjectileBerrit::UpdateVolleyShot},
    {836, 836, &ProjectileBerrit::UpdateVolley},
    {837, 837, &ProjectileBerrit::UpdateDoubleAura},
    {838, 838, &ProjectileBerrit::UpdateFlash},
    {839, 839, &ProjectileBerrit::UpdateShard},
    {842, 842, &ProjectileBerrit::UpdateCardRay},
    {843, 843, &ProjectileBerrit::UpdateCardSpark},
    {844, 844, &ProjectileBerrit::UpdateStreak},
    {845, 845, &ProjectileBerrit::UpdateSpinner},
    {846, 847, &ProjectileBerrit::UpdateVolley},
    {849, 851, &ProjectileBerrit::UpdateGroundWave},
    // The companion during the story computer's cards.
    {900, 900, &ProjectileBerrit::UpdateCardFighterDash},
    {901, 901, &ProjectileBerrit::UpdateCardFighterStrike},
    {902, 902, &ProjectileBerrit::UpdateCardFighterRise},
    {903, 903, &ProjectileBerrit::UpdateCardFighterChoice},
    {904, 904, &ProjectileBerrit::UpdateCardFighterWalk},
    {905, 905, &ProjectileBerrit::UpdateCardFighterEntry},
    {907, 908, &ProjectileBerrit::UpdateTrail},
    {909, 909, &ProjectileBerrit::UpdateFlash},
    {911, 911, &ProjectileBerrit::UpdateShooter},
    {912, 912, &ProjectileBerrit::UpdateShooterShot},
    {913, 913, &ProjectileBerrit::UpdateShooterPiece},
    {914, 914, &ProjectileBerrit::UpdateRay},
    {915, 915, &ProjectileBerrit::UpdateSphere},
    {916, 916, &ProjectileBerrit::UpdateKnockedAway},
    // The common objects.
    {995, 995, &ProjectileBerrit::UpdateBundle},
    {996, 996, &ProjectileBerrit::UpdateFragment},
    {997, 997, &ProjectileBerrit::UpdateCircle},
    {998, 998, &ProjectileBerrit::UpdateChargeAura},
};

// The double replays its owner's frames through the owner's hit-stop on its
// own terms, so it runs before the object's own hit-stop is counted down.
const ActionCase<ProjectileBerrit> ProjectileBerrit::kBeforeHitStop[] = {
    {0, ACTION_PROJECTILE_FIRST - 1, &ProjectileBerrit::UpdateDouble},
};

// berrit_ is fixed at construction from the owner, so every behaviour reaches the owner's fields
// through Berrit() without casting again.
ProjectileBerrit::ProjectileBerrit(Fighter* owner) : Projectile(owner), berrit_(OwnerAs<FighterBerrit>()) {}

void ProjectileBerrit::Update() {
  DispatchProjectile<ProjectileBerrit>(*this, RowsWithOwner<ProjectileBerrit>(berrit_, kBehaviours),
                                       RowsWithOwner<ProjectileBerrit>(berrit_, kBeforeHitStop));
}

void ProjectileBerrit::SetUpAbout(float pivotX, float pivotY) { EnableRenderBlock(pivotX, pivotY, 0.0f); }

void ProjectileBerrit::Scale(float sx, float sy) {
  renderBlock.scaleX = sx;
  renderBlock.scaleY = sy;
}

void ProjectileBerrit::ScaleBy(float factor) {
  renderBlock.scaleX *= factor;
  renderBlock.scaleY *= factor;
}

void ProjectileBerrit::GrowBy(float step) {
  renderBlock.scaleX += step;
  renderBlock.scaleY += step;
}

void ProjectileBerrit::FadeAbove(int n, int limit) {
  // The test comes before the subtraction, so alpha can end below the limit: alpha 12 with n 5 and
  // limit 10 becomes 7, and the next call leaves it there.
  if (renderBlock.alpha > limit) renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - n);
}

void ProjectileBerrit::Move(bool risesWithSpeedY) {
  x += Forward() * speedX;
  // With risesWithSpeedY false, a positive speedY moves the object down: y 100 with speedY 4
  // becomes 96.
  y = risesWithSpeedY ? y + speedY : y - speedY;
}

bool ProjectileBerrit::FlyWithin(const KillBox& box, bool risesWithSpeedY) {
  Move(risesWithSpeedY);
  // False once the move has taken the object outside the box and KillOutside has removed it, so
  // the caller should do nothing more with it that frame.
  return !KillOutside(box);
}

void ProjectileBerrit::KeepOnField() {
  // Each clamp also zeroes speedX, so the next move does not carry the companion past the edge
  // again; x 1262 becomes 1250 with speedX 0.
  if (x < 30.0f) {
    x = 30.0f;
    speedX = 0.0f;
  }
  if (x > 1250.0f) {
    x = 1250.0f;
    speedX = 0.0f;
  }
}

void ProjectileBerrit::LeaveSparkTrail(bool unfrozen) {
  // Height first, then the spread: the order of the synced draws.
  const float sparkY = y - 10.0f + static_cast<float>(Fighter::RandomSynced(0, 20));
  const float sparkX = x - 10.0f + static_cast<float>(Fighter::RandomSynced(0, 20));
  // The unfrozen spawn is used only when asked for and while keepRunning is nonzero; otherwise the
  // spark is spawned as an ordinary object of the owner.
  if (!unfrozen || keepRunning == 0) {
    owner->SpawnProjectile(811, sparkX, sparkY, facing, 1);
  } else {
    owner->SpawnProjectileUnfrozen(811, sparkX, sparkY, facing, 1, false, true);
  }
}

void ProjectileBerrit::Flicker() {
  // Only on tick 0, so the size changes at most once per animation frame.
  if (tick != 0) return;
  work[1] = static_cast<int16_t>(Fighter::RandomSynced(0, 20));
  // The draw kept in work[1] sets the scale: a draw of 0 gives 0.9 and 15 gives 1.05.
  const float scale = static_cast<float>(work[1]) * 0.01f + 0.9f;
  Scale(scale, scale);
}

void ProjectileBerrit::SwitchTo(int16_t next) {
  // Clears the three scratch values, so the next action starts its counters and stored positions
  // from zero.
  work[0] = work[1] = work[2] = 0;
  speedX = speedY = 0.0f;
  SetAction(next);
}

bool ProjectileBerrit::Breaks(int count, int16_t lastFrame, float fragmentDy) {
  return BreakIfOwnerHit({.count = count, .order = SparkOrder::LargeFirst, .lastFrame = lastFrame,
                          .sparkDy = fragmentDy});
}

// Fragment and bundle share one spark routine; the flag alone tells the bundle apart.
void ProjectileBerrit::UpdateFragment() { UpdateSpark(false); }

void ProjectileBerrit::UpdateBundle() { UpdateSpark(true); }

void ProjectileBerrit::UpdateCircle() {
  UpdateCardTimeRing({.loopFrame = 9, .y = 2.0f, .scaleOffset = 1.0f, .spin = 1.0f});
}
