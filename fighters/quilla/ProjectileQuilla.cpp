/*
 * Runs each quilla object by finding its action number in a table of inclusive ranges and calling
 * the matching member, bound to the owning FighterQuilla. The rest of the file holds the shared
 * pieces the behaviours are written in: fades and scale steps, forward movement, aiming and
 * turning toward the opponent, the weaving drift, the burst on first contact in flight, trails,
 * and the end of the homing shots. Several helpers keep state in work slots (work[0] as an arming
 * latch or a speed, work[2] as the weave direction), so a behaviour that calls one must leave that
 * slot to it. One-shot objects take their scale, arming and card tie from a row table, not from
 * code.
 */
#include "fighters/quilla/ProjectileQuilla.h"

#include <algorithm>

#include "battle/fighter/ActionRows.h"
#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "fighters/quilla/FighterQuilla.h"

// Both ends of a range are inclusive, so {844, 848, ...} sends five action numbers to
// UpdateCircler, and several numbers can share one update.
const ActionCase<ProjectileQuilla> ProjectileQuilla::kBehaviours[] = {
    // The player's cards (ProjectileQuillaCards.cpp).
    {800, 800, &ProjectileQuilla::UpdateGlow},
    {801, 801, &ProjectileQuilla::UpdateStriker},
    {802, 802, &ProjectileQuilla::UpdateGroundStrike},
    {803, 803, &ProjectileQuilla::UpdateStraightShot},
    // The attacks and specials (ProjectileQuillaShots.cpp,
    // ProjectileQuillaSpecials.cpp).
    {804, 804, &ProjectileQuilla::UpdateStraightShot},
    {805, 805, &ProjectileQuilla::UpdateGroundFlash},
    {808, 810, &ProjectileQuilla::UpdateCharge},
    {811, 811, &ProjectileQuilla::UpdateOneShot},
    {812, 812, &ProjectileQuilla::UpdateHeldOverlay},
    {813, 813, &ProjectileQuilla::UpdateOverlay},
    {814, 814, &ProjectileQuilla::UpdateHeldOverlay},
    {815, 815, &ProjectileQuilla::UpdateOverlay},
    {816, 816, &ProjectileQuilla::UpdateFallingObject},
    {817, 817, &ProjectileQuilla::UpdateGuardFlash},
    {818, 818, &ProjectileQuilla::UpdateOneShot},
    {819, 820, &ProjectileQuilla::UpdateDrifter},
    {821, 821, &ProjectileQuilla::UpdateDiagonalShot},
    {822, 822, &ProjectileQuilla::UpdateDrifter},
    {823, 823, &ProjectileQuilla::UpdateOneShot},
    {824, 824, &ProjectileQuilla::UpdateGroundTrap},
    {825, 825, &ProjectileQuilla::UpdateTiltedRing},
    {826, 826, &ProjectileQuilla::UpdateDebris},
    {827, 827, &ProjectileQuilla::UpdateHomingShot},
    {828, 828, &ProjectileQuilla::UpdateTrail},
    {829, 829, &ProjectileQuilla::UpdateHomingShot},
    {830, 830, &ProjectileQuilla::UpdateTrail},
    {831, 831, &ProjectileQuilla::UpdateHomingShot},
    {832, 832, &ProjectileQuilla::UpdateTrail},
    {833, 833, &ProjectileQuilla::UpdateHomingShot},
    {834, 834, &ProjectileQuilla::UpdateTrail},
    {835, 835, &ProjectileQuilla::UpdateHomingShot},
    {836, 836, &ProjectileQuilla::UpdateTrail},
    {837, 837, &ProjectileQuilla::UpdateOneShot},
    {838, 838, &ProjectileQuilla::UpdateSpinner},
    {839, 839, &ProjectileQuilla::UpdateTiltedRing},
    {840, 841, &ProjectileQuilla::UpdateCircling},
    {842, 842, &ProjectileQuilla::UpdateGroundRing},
    {843, 843, &ProjectileQuilla::UpdateRisingColumn},
    {844, 848, &ProjectileQuilla::UpdateCircler},
    {849, 849, &ProjectileQuilla::UpdateGrowingColumn},
    {850, 850, &ProjectileQuilla::UpdateTiltedRing},
    {851, 851, &ProjectileQuilla::UpdateOneShot},
    {852, 852, &ProjectileQuilla::UpdateSlowingObject},
    {853, 853, &ProjectileQuilla::UpdateWeaver},
    {855, 855, &ProjectileQuilla::UpdateHangingObject},
    {856, 856, &ProjectileQuilla::UpdateEmitter},
    {857, 858, &ProjectileQuilla::UpdateOneShot},
    {860, 860, &ProjectileQuilla::UpdateSpreadingHit},
    {861, 861, &ProjectileQuilla::UpdateDropper},
    {862, 862, &ProjectileQuilla::UpdateTurningMissile},
    {863, 863, &ProjectileQuilla::UpdateOneShot},
    {864, 868, &ProjectileQuilla::UpdateLauncher},
    {869, 873, &ProjectileQuilla::UpdateHomingMissile},
    // The story computer's cards (ProjectileQuillaStoryCards.cpp).
    {900, 900, &ProjectileQuilla::UpdateStriker},
    {901, 901, &ProjectileQuilla::UpdateStoryGroundStrike},
    {907, 907, &ProjectileQuilla::UpdatePausingObject},
    {908, 908, &ProjectileQuilla::UpdateStreak},
    {910, 910, &ProjectileQuilla::UpdateGroundWave},
    {911, 911, &ProjectileQuilla::UpdateOneShot},
    {912, 912, &ProjectileQuilla::UpdateStraightShot},
    {913, 913, &ProjectileQuilla::UpdateStoryWeaver},
    {914, 914, &ProjectileQuilla::UpdateOneShot},
    {915, 915, &ProjectileQuilla::UpdateEdgeSpawner},
    // The common objects; 807 only animates, until the next round reset.
    {995, 995, &ProjectileQuilla::UpdateLargeSpark},
    {996, 996, &ProjectileQuilla::UpdateSmallSpark},
    {997, 997, &ProjectileQuilla::UpdateCardRing},
    {998, 998, &ProjectileQuilla::UpdateHighJumpRing},
};

// Only FighterQuilla::CreateProjectile makes these.
ProjectileQuilla::ProjectileQuilla(Fighter* owner) : Projectile(owner), quilla_(OwnerAs<FighterQuilla>()) {}

void ProjectileQuilla::Update() {
  DispatchProjectile<ProjectileQuilla>(*this, RowsWithOwner<ProjectileQuilla>(quilla_, kBehaviours));
}

// While work[0] is 0, each call grows both scales by 0.1 and adds 25 to alpha, until scaleX
// reaches 1; then both scales clamp to 1 and alpha to 255.
void ProjectileQuilla::FadeInArming(int16_t hits) {
  if (work[0] == 0) {
    if (renderBlock.scaleX >= 1.0f) {
      renderBlock.scaleX = renderBlock.scaleY = 1.0f;
      renderBlock.alpha = 255;
    } else {
      GrowBy(0.1f);
      renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha + 25);
    }
  }
  // It can hit only once it is whole.
  if (renderBlock.alpha == 255 && work[0] == 0) {
    // Setting the latch in the same call that clamped stops any further growth, and hitsLeft is
    // given only once.
    work[0] = 1;
    hitsLeft = hits;
  }
}

// Each call takes 25 from alpha, red and green and scales by 0.85. From alpha 255, ten calls bring
// alpha to 5, and the eleventh kills the object and returns true.
bool ProjectileQuilla::ColourFade() {
  if (renderBlock.alpha < 25) {
    renderBlock.alpha = 0;
    Kill();
    return true;
  }
  renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 25);
  renderBlock.red = static_cast<uint8_t>(renderBlock.red - 25);
  renderBlock.green = static_cast<uint8_t>(renderBlock.green - 25);
  ScaleBy(0.85f);
  return false;
}

// The shrink comes before the alpha check, so even the call that kills the object scales it by
// 0.93.
bool ProjectileQuilla::ShrinkOut() {
  ScaleBy(0.93f);
  if (renderBlock.alpha < 25) {
    renderBlock.alpha = 0;
    Kill();
    return true;
  }
  renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 25);
  return false;
}

void ProjectileQuilla::TrailFade() {
  ScaleBy(0.93f);
  FadeDown(20);
}

void ProjectileQuilla::ScaleBy(float factor) {
  renderBlock.scaleX *= factor;
  renderBlock.scaleY *= factor;
}

void ProjectileQuilla::GrowBy(float step) {
  renderBlock.scaleX += step;
  renderBlock.scaleY += step;
}

// The facing (+1 or -1) sets the direction of x, so speedX counts forward. y falls by speedY
// unless `rising`, so a negative speedY with rising also falls.
void ProjectileQuilla::MoveForward(bool rising) {
  x += static_cast<float>(facing) * speedX;
  y = rising ? y + speedY : y - speedY;
}

int16_t ProjectileQuilla::AimAt(float height) const {
  const Fighter& target = *owner->opponent;
  // dx is multiplied by facing, so the angle is measured forward: a left-facing object with the
  // opponent 100 to its left passes dx = +100.
  return AimDegrees(target.y + height - y, (target.x - x) * static_cast<float>(facing));
}

// The two checks run in order, so on the call that flips work[2] the second check also steps
// speedY back by 0.15, and that call leaves speedY unchanged.
void ProjectileQuilla::Weave() {
  if (work[2] == 0) {
    speedY -= 0.15f;
    if (speedY < -4.5f) work[2] = 1;
  }
  if (work[2] == 1) {
    speedY += 0.15f;
    if (speedY > 4.5f) work[2] = 0;
  }
}

bool ProjectileQuilla::BurstInFlight() {
  static constexpr ContactBurst kInFlight{
      .results = HitResults({HIT_LANDED, HIT_GUARDED, HIT_CLASH, HIT_CLASH_LOST, HIT_CLASH_EVEN, HIT_ARMOURED}),
      .firstFrame = 1,
      .lastFrame = 1,
      .stops = true};
  // A clash lost with hits left costs a hit and nothing more.
  if (frameIndex == 1 && hitResult == HIT_CLASH_LOST && hitsLeft > 0) hitResult = HIT_NONE;
  // Clearing a lost clash to HIT_NONE before this call, only on frame 1 and only while hits
  // remain, keeps the burst from seeing it.
  if (!BurstOnContact(kInFlight)) return false;
  renderBlock.scaleX = renderBlock.scaleY = 2.5f;
  return true;
}

void ProjectileQuilla::LeaveTrail(int16_t trail) {
  owner->SpawnProjectile(trail, x, y, facing, 1);
  // The scale is 1 plus 0.05 times (draw minus 2): a draw of 0 gives 0.9 and a draw of 4 gives
  // 1.1.
  const float flicker = 1.0f + static_cast<float>(Fighter::RandomSynced(0, 4) - 2) * 0.05f;
  renderBlock.scaleX = renderBlock.scaleY = flicker;
}

void ProjectileQuilla::EndHomingUpdate() {
  // The shrink only starts once frameIndex is 2 or more and can kill the object first. Otherwise
  // flight frame 1 loops by jumping back from the start of frame 2.
  if (frameIndex >= 2 && ShrinkOut()) return;
  if (AdvanceOrEnd()) return;
  if (AtFrameStart(2)) SetFrame(1);
}

void ProjectileQuilla::SpinOutAndSlow(float angle, int16_t slowFrame, float spin) {
  // With slowFrame 0, the speeds run 15, 14, down to 1 and then 0. The object stands still after
  // sixteen updates, while work[0] stays at 0.
  if (AtFrameStart(0) && work[0] == 0) {
    SetUpRender(1.0f);
    ReArm(1);
    work[0] = 15;
    SetVelocityFromAngle(angle, 15.0f);
  }
  MoveForward();
  if (frameIndex == slowFrame) {
    SetVelocityFromAngle(angle, work[0]);
    work[0] = static_cast<int16_t>(std::max(work[0] - 1, 0));
    renderBlock.rotationZ += spin;
  }
}

// Both comparisons run on the same call. Heading 170 toward aim -170: the gap of 340 is over 180,
// so it turns to 172, the short way through 180. The second check does not apply, since 172 >
// -170.
int16_t ProjectileQuilla::SteerShortWay(int16_t heading, int16_t aim) {
  // One wrap is enough because a single step moves the heading at most 2 past the ±180 bounds.
  const auto wrap = [](int value) { return value < -180 ? value + 360 : value > 180 ? value - 360 : value; };
  int h = heading;
  if (h > aim) h = wrap(h - aim <= 180 ? h - 2 : h + 2);
  if (h <= aim) h = wrap(h - aim >= -180 ? h + 2 : h - 2);
  return static_cast<int16_t>(h);
}

namespace {

// Played once: the scale of its render set-up (0: none, the frames' own
// render data), whether it hits once, and whether it goes with the card.
struct OneShotRow {
  int16_t action;
  // A scale of 0 skips SetUpRender, leaving the frames' own render data.
  float scale;
  bool armed;
  // Rows with this set are checked against the card's end before anything else.
  bool cardOver;
};
// For example, 857 keeps its frames' render data but still arms for one hit, and 911 and 914 die
// with the card.
constexpr OneShotRow kOneShots[] = {
    {811, 2.0f, true, false},  {818, 1.0f, false, false}, {823, 1.0f, false, false}, {837, 2.0f, false, false},
    {851, 1.0f, false, false}, {857, 0.0f, true, false},  {858, 1.5f, false, false}, {863, 0.0f, false, false},
    {911, 0.0f, true, true},   {914, 1.0f, true, true},
};

}  // namespace

void ProjectileQuilla::UpdateOneShot() {
  const OneShotRow* row = FindActionRow(kOneShots, action);
  // An action with no row returns without advancing, so its frame never moves.
  if (!row) return;
  if (row->cardOver && KillWhenCardOver()) return;
  // The set-up repeats on every return to the start of frame 0, not only at creation.
  if (AtFrameStart(0)) {
    if (row->scale > 0.0f) SetUpRender(row->scale);
    if (row->armed) ReArm(1);
  }
  AdvanceOrEnd();
}

void ProjectileQuilla::UpdateLargeSpark() { UpdateSpark(true); }

void ProjectileQuilla::UpdateSmallSpark() { UpdateSpark(false); }

// The ring lies on the ground under her and shrinks as the card runs out.
void ProjectileQuilla::UpdateCardRing() {
  UpdateCardTimeRing({.loopFrame = 10, .y = 0.0f, .scaleOffset = 0.0f, .spin = 1.0f});
}

// The ring of the spirit charge: frame 1 over and over while she charges,
// then it fades out from frame 2.
void ProjectileQuilla::UpdateHighJumpRing() {
  // Once the owner leaves actions 209 and 210, frames 0 and 1 jump straight to the fade frame 2
  // and skip that call's follow and growth.
  if (owner->action != 209 && owner->action != 210 && frameIndex <= 1) {
    SetFrame(2);
    return;
  }
  x = owner->x;
  y = owner->y + 100.0f;
  if (AtFrameStart(0)) SetUpRender(1.0f);
  // A negative step, so the ring narrows by 0.0025 each update while it follows 100 above her.
  GrowBy(-0.0025f);
  renderBlock.rotationZ += 1.0f;
  // Only frame 2 fades it, 12 of alpha per update.
  if (frameIndex == 2) renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 12);
  if (AdvanceOrEnd()) return;
  if (AtFrameStart(2)) SetFrame(1);
}
