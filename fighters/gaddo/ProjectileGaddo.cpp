/*
 * Runs every object a FighterGaddo puts on the stage. Update finds the current action number in a
 * table of inclusive ranges and calls that action's behaviour. Each behaviour is built from the
 * shared steps in this file: StartWith at the start of frame 0, then Grow, FadeBelow, Fly or
 * Drift, frame advancing and kill boxes. The work[] slots are shared scratch that each behaviour
 * resets during its frame-0 setup. SpawnChild writes the angle and speed into the owner's spawn
 * slots 0 and 1 before it spawns the child.
 */
#include "fighters/gaddo/ProjectileGaddo.h"

#include "battle/fighter/ActionRows.h"
#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "engine/Trig.h"
#include "fighters/gaddo/FighterGaddo.h"

namespace {

using P = ProjectileGaddo;

// Rings and flashes that grow on a slowing curve and fade from frame 2.
struct GrowingRow {
  int16_t action;
  float scale;
  // c is Grow's base step per update and g is its slowing term.
  float c, g;
  float angleZ;
  // When set, this replaces all three rotations, including angleZ, with random draws centred on
  // zero.
  bool randomAngles;
};
// UpdateGrowingRing uses the row it finds without checking it, so each action routed there needs a
// row here.
constexpr GrowingRow kGrowing[] = {
    {810, 0.5f, 0.205f, 0.05f, 0.0f, true},
    {832, 1.0f, 0.205f, 0.02f, 0.0f, false},
    {834, 1.0f, 0.305f, 0.05f, -80.0f, false},
};

// Only while the owner is in this action does the claw stay pinned before the owner's hand.
constexpr int16_t kClawOwnerAction = 301;

}  // namespace

ProjectileGaddo::ProjectileGaddo(Fighter* owner) : Projectile(owner), gaddo_(OwnerAs<FighterGaddo>()) {}

void ProjectileGaddo::Update() {
  // Each row maps an inclusive action range to a behaviour, so a range such as 801..802 shares one
  // method.
  static constexpr ActionCase<P> kBehaviours[] = {
      // The normal attacks and special moves.
      {800, 800, &P::UpdateClaw},
      {801, 802, &P::UpdateBouncingShot},
      {803, 803, &P::UpdateBomb},
      {804, 804, &P::UpdateBombTrail},
      {805, 805, &P::UpdateRingElement},
      {806, 806, &P::UpdatePuff},
      {807, 808, &P::UpdateBomb},
      {809, 809, &P::UpdateSpreadHit},
      {810, 810, &P::UpdateGrowingRing},
      {811, 811, &P::UpdateSpreadShot},
      {812, 812, &P::UpdateCluster},
      {813, 813, &P::UpdateSmoke},
      {814, 814, &P::UpdateStill},
      {824, 824, &P::UpdateDivingShot},
      {825, 825, &P::UpdateWhirlwind},
      {826, 826, &P::UpdateWhirlwindRing},
      {827, 827, &P::UpdateShotBurst},
      {828, 828, &P::UpdateWhirlwind},
      {829, 829, &P::UpdateBouncer},
      {830, 830, &P::UpdateShotBurst},
      {832, 832, &P::UpdateGrowingRing},
      {833, 833, &P::UpdateSpout},
      {834, 834, &P::UpdateGrowingRing},
      {835, 835, &P::UpdateStill},
      // The cards.
      {817, 817, &P::UpdateHand},
      {818, 818, &P::UpdateGiantAura},
      {819, 819, &P::UpdateAura},
      {820, 820, &P::UpdateHand},
      {821, 821, &P::UpdateAura},
      {822, 822, &P::UpdateRisingSpark},
      {823, 823, &P::UpdateHomingSpark},
      {831, 831, &P::UpdateOpponentAura},
      {901, 902, &P::UpdateOverlay},
      {903, 903, &P::UpdateVanishCloud},
      {904, 904, &P::UpdateCardPuff},
      {905, 905, &P::UpdateFamiliar},
      {906, 906, &P::UpdateFamiliarShot},
      {907, 907, &P::UpdateRingShot},
      {911, 911, &P::UpdatePointHand},
      {912, 912, &P::UpdateThrownPoint},
      {913, 913, &P::UpdateVortex},
      {914, 914, &P::UpdateVortexRing},
      {915, 915, &P::UpdateRunner},
      {916, 916, &P::UpdateInwardDebris},
      {918, 918, &P::UpdateOrb},
      {919, 919, &P::UpdateBurstShot},
      {920, 920, &P::UpdateVortex},
      {921, 921, &P::UpdateVortexRing},
      {922, 922, &P::UpdateRockTrail},
      {923, 923, &P::UpdateRock},
      {924, 924, &P::UpdateRockTrail},
      {925, 925, &P::UpdateRock},
      {926, 926, &P::UpdateRockTrail},
      {927, 927, &P::UpdateRock},
      {928, 929, &P::UpdateOrb},
      // The common objects.
      {995, 996, &P::UpdateSparks},
      {997, 997, &P::UpdateCardCircle},
  };
  DispatchProjectile<P>(*this, RowsWithOwner<P>(gaddo_, kBehaviours));
}

void ProjectileGaddo::StartWith(float scale, int16_t hits) {
  SetUpRender(scale);
  // A negative count, the default -1, skips ReArm and leaves the hit count unchanged.
  if (hits >= 0) ReArm(hits);
}

bool ProjectileGaddo::Shatter(int count, int16_t lastFrame, ActionSet ownerActions) {
  return BreakIfOwnerHit(OwnerHitBreak{
      .count = count, .order = SparkOrder::LargeFirst, .lastFrame = lastFrame, .ownerActions = ownerActions});
}

bool ProjectileGaddo::FadeBelow(int step, int below, bool colour) {
  // The kill check comes before the subtraction. With step 20 and below 21, alpha runs 255, 235,
  // …, 15, and that 15 is killed on the next call.
  if (renderBlock.alpha < below) {
    Kill();
    return true;
  }
  renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - step);
  if (colour) {
    renderBlock.green = static_cast<uint8_t>(renderBlock.green - step);
    renderBlock.blue = static_cast<uint8_t>(renderBlock.blue - step);
  }
  return false;
}

void ProjectileGaddo::Grow(float c, float g) {
  // The slowing term counts only over the first five updates.
  const float step = c - g * static_cast<float>(work[0]) * (work[0] < 5 ? 1.0f : 0.0f);
  renderBlock.scaleX += step;
  renderBlock.scaleY += step;
  ++work[0];
}

void ProjectileGaddo::Fly() {
  x += Forward() * speedX;
  // Fly subtracts speedY and Drift adds it, so the same speedY moves the two in opposite vertical
  // directions.
  y -= speedY;
}

void ProjectileGaddo::Drift() {
  x += Forward() * speedX;
  y += speedY;
}

bool ProjectileGaddo::AdvanceOrLoop(int16_t frame) {
  // This returns true only on the step that reaches frameCount, after rewinding to `frame`.
  if (AdvanceFrame() != frameCount) return false;
  SetFrame(frame);
  return true;
}

// The vertical bounds are so large that only x can kill here.
bool ProjectileGaddo::OffStage() { return KillOutside(KillBox{-200.0f, 1480.0f, -1.0e9f, 1.0e9f}); }

bool ProjectileGaddo::OutOfBox() { return KillOutside(KillBox{-100.0f, 1380.0f, -100.0f, 960.0f}); }

// dx is mirrored by the facing, so the heading is measured relative to the object's forward
// direction.
int16_t ProjectileGaddo::HeadingTo(float dx, float dy) const { return AimDegrees(dy, dx * Forward()); }

void ProjectileGaddo::SpawnChild(int16_t child, float atX, float atY, float angle, float speed, int8_t layer) {
  // The slots must be written before SpawnProjectile so that the child reads them as its angle and
  // speed, for example through SpawnF(0).
  owner->SetSpawnF(0, angle);
  owner->SetSpawnF(1, speed);
  owner->SpawnProjectile(child, atX, atY, facing, layer);
}

// 800: the claw of 301 rides before the owner's hand while the move lasts,
// then plays its closing frames from 18; a graze costs it no hit.
void ProjectileGaddo::UpdateClaw() {
  const bool held = owner->action == kClawOwnerAction;
  // If the owner leaves 301 early, the claw jumps straight to its closing frames.
  if (!held && frameIndex < 18) SetFrame(18);
  if (held) {
    x = owner->x + Forward() * 128.0f;
    y = owner->y + 66.0f;
  }
  RefundGraze();
  if (AtFrameStart(0)) {
    work[0] = 0;
    StartWith(1.0f, 1);
    // This is set after StartWith because StartWith rebuilds the render block.
    renderBlock.scaleY = 1.2f;
  }
  AdvanceOrEnd();
}

// 814 (the crater of the dive, which hits once) and 835 (the air blow's
// burst) only play.
void ProjectileGaddo::UpdateStill() {
  if (AtFrameStart(0)) {
    work[0] = 0;
    // Only 814 is given one hit; 835 keeps whatever hit count it had.
    if (action == 814) StartWith(1.0f, 1);
    else StartWith(2.0f);
  }
  AdvanceOrEnd();
}

// 810, 832, 834.
void ProjectileGaddo::UpdateGrowingRing() {
  const GrowingRow* row = FindActionRow(kGrowing, action);
  if (AtFrameStart(0)) {
    StartWith(row->scale);
    work[0] = 0;
    renderBlock.rotationZ = row->angleZ;
    if (row->randomAngles) {
      renderBlock.rotationX = static_cast<float>(owner->RandomSynced(0, 120) - 60);
      renderBlock.rotationY = static_cast<float>(owner->RandomSynced(0, 120) - 60);
      renderBlock.rotationZ = static_cast<float>(owner->RandomSynced(0, 120) - 60);
    }
  }
  Grow(row->c, row->g);
  // Fading starts at frame 2. The early return on a kill skips AdvanceOrEnd.
  if (frameIndex >= 2 && FadeBelow(20, 21, true)) return;
  AdvanceOrEnd();
}

// 833: the spout of 603 shows as it grows, and as it reaches frame 1 throws
// up twelve rising shots about its foot.
void ProjectileGaddo::UpdateSpout() {
  if (AtFrameStart(0)) {
    StartWith(1.0f);
    // The spout stays invisible until alpha is set to 255 on entering frame 1.
    renderBlock.alpha = 0;
    work[0] = 0;
  }
  // Growth waits for frame 1, so Grow's slowing count starts when the spout first shows.
  if (frameIndex >= 1) Grow(0.205f, 0.02f);
  if (frameIndex >= 2 && FadeBelow(20, 21, true)) return;
  AdvanceOrEnd();
  // The burst runs after AdvanceOrEnd, only on the update that enters frame 1.
  if (!AtFrameStart(1)) return;
  renderBlock.alpha = 255;
  for (int i = 0; i < 12; ++i) {
    const auto angle = static_cast<float>(owner->RandomSynced(0, 40) - 90);
    const auto speed = static_cast<float>(owner->RandomSynced(0, 22) + 5);
    const auto offset = static_cast<float>(owner->RandomSynced(0, 200) - 100);
    // Children spawn on the ground, at y 0, spread sideways along the facing. Their angles are
    // offset by -90 and their speeds are at least 5.
    SpawnChild(812, x + offset * Forward(), 0.0f, angle, speed);
  }
}

// ACTION_LARGE_SPARK selects the large spark and the other action selects the small one.
void ProjectileGaddo::UpdateSparks() { UpdateSpark(action == ACTION_LARGE_SPARK); }

// 997: flat on the ground under the owner, shrinking as the card time runs
// out.
void ProjectileGaddo::UpdateCardCircle() { UpdateCardTimeRing(CardTimeRing{.loopFrame = 10, .y = 0.0f}); }
