/*
 * Runs each object a voska fighter puts on the stage by its action number: Update looks the action
 * up in kBehaviours, with the owning FighterVoska attached, and calls the matching behaviour. The
 * small helpers defined here (rising and falling moves, growing, landing, spawning through the
 * owner, striking) are shared by the behaviours in the card and thrown-object code. A bullet reads
 * its speed and angle from its spawn record on its first frame and keeps them in work[1] and
 * work[2] for the rest of its flight.
 */
#include "fighters/voska/ProjectileVoska.h"

#include "battle/Saturate.h"
#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "fighters/voska/FighterVoska.h"

// Each row gives an inclusive action range and its behaviour, so 800, 803 and 806 all run
// UpdateBullet.
const ActionCase<ProjectileVoska> ProjectileVoska::kBehaviours[] = {
    // Bullets, and the shooters and strikers that send them.
    {800, 806, &ProjectileVoska::UpdateBullet},
    {807, 809, &ProjectileVoska::UpdateSpiralStriker},
    {816, 818, &ProjectileVoska::UpdateShooter},
    {842, 843, &ProjectileVoska::UpdateShooter},
    {844, 844, &ProjectileVoska::UpdateEscort},
    {846, 847, &ProjectileVoska::UpdateSweeper},
    {880, 880, &ProjectileVoska::UpdateFlash},
    {881, 881, &ProjectileVoska::UpdateRing},
    // Thrown objects, what they leave and the divers.
    {810, 810, &ProjectileVoska::UpdateThrown},
    {812, 812, &ProjectileVoska::UpdateThrown},
    {845, 845, &ProjectileVoska::UpdateThrown},
    {811, 811, &ProjectileVoska::UpdateBlast},
    {813, 813, &ProjectileVoska::UpdateGroundRing},
    {827, 827, &ProjectileVoska::UpdateDebris},
    {821, 821, &ProjectileVoska::UpdateDiver},
    // The player's cards.
    {824, 825, &ProjectileVoska::UpdateBlast},
    {826, 826, &ProjectileVoska::UpdateGroundRing},
    {828, 829, &ProjectileVoska::UpdateFrontFlash},
    {830, 831, &ProjectileVoska::UpdateBeam},
    {832, 833, &ProjectileVoska::UpdateBomb},
    {834, 835, &ProjectileVoska::UpdateBlast},
    {836, 836, &ProjectileVoska::UpdateGroundRing},
    {837, 837, &ProjectileVoska::UpdateOrbiter},
    {838, 838, &ProjectileVoska::UpdateOrbitCentre},
    {839, 840, &ProjectileVoska::UpdateOrbiter},
    {841, 841, &ProjectileVoska::UpdateOrbitCentre},
    // The story computer's cards.
    {900, 900, &ProjectileVoska::UpdateBomb},
    {901, 902, &ProjectileVoska::UpdateBlast},
    {903, 903, &ProjectileVoska::UpdateGroundRing},
    {904, 904, &ProjectileVoska::UpdateDebris},
    {905, 905, &ProjectileVoska::UpdateStrikingCard},
    {906, 906, &ProjectileVoska::UpdateHomingStriker},
    {907, 907, &ProjectileVoska::UpdateBeamShooter},
    {908, 908, &ProjectileVoska::UpdateCardBeam},
    {909, 909, &ProjectileVoska::UpdateImpact},
    {910, 910, &ProjectileVoska::UpdateBlast},
    // The common objects; 819 and 998 only animate, until the round reset.
    {995, 995, &ProjectileVoska::UpdateLargeSpark},
    {996, 996, &ProjectileVoska::UpdateSmallSpark},
    {997, 997, &ProjectileVoska::UpdateCardTimeRing},
};

// Only FighterVoska::CreateProjectile makes these.
ProjectileVoska::ProjectileVoska(Fighter* owner) : Projectile(owner), voska_(OwnerAs<FighterVoska>()) {}

void ProjectileVoska::Update() {
  DispatchProjectile<ProjectileVoska>(*this, RowsWithOwner<ProjectileVoska>(voska_, kBehaviours));
}

void ProjectileVoska::MoveRising() {
  x += Forward() * speedX;
  y += speedY;
}

void ProjectileVoska::MoveFalling() {
  x += Forward() * speedX;
  y -= speedY;
}

void ProjectileVoska::Grow(float step) {
  renderBlock.scaleX += step;
  renderBlock.scaleY += step;
}

void ProjectileVoska::LandAs(int16_t into) {
  SetAction(into);
  y = 0.0f;
  speedX = speedY = 0.0f;
  renderBlock.rotationZ = 0.0f;
}

void ProjectileVoska::Spawn(int16_t action, float atX, float atY, int8_t layer) {
  owner->SpawnProjectile(action, atX, atY, facing, layer);
}

void ProjectileVoska::Strike(int16_t lastFrame, int16_t loopTo, int16_t passes) {
  // With its hits spent while still in the striking frames, it jumps four frames ahead. For
  // Strike(7, 4, 5) at frame 5 that lands on frame 9, which is past lastFrame, so the fade begins.
  if (frameIndex <= lastFrame && hitsLeft == 0) {
    SetFrame(static_cast<int16_t>(frameIndex + 4));
    return;
  }
  // Past lastFrame, each update shrinks and fades it; once that reports done, nothing else runs.
  if (frameIndex > lastFrame && ShrinkFade()) return;
  const auto fadeFrame = static_cast<int16_t>(lastFrame + 1);
  if (AdvanceFrame() == frameCount) {
    SetFrame(fadeFrame);
    return;
  }
  // Clearing the hit result on the first tick of every frame lets it land one hit a frame.
  if (tick == 0) hitResult = HIT_NONE;
  // work[2] counts the passes and must be zeroed by the caller on frame 0. With loopTo 4 and
  // passes 5, frames 4 to 7 replay five times before the fade.
  if (AtFrameStart(fadeFrame) && work[2] < passes) {
    SetFrame(loopTo);
    work[2] = static_cast<int16_t>(work[2] + 1);
  }
}

namespace {

// The bullets burst where they meet anything but an even clash, which ends
// them at once; an owner hit in their first two frames breaks them.
constexpr OwnerHitBreak kBulletBreak{.count = 1, .lastFrame = 1};
// A stopping burst ends the bullet's flight on any of these four results.
constexpr ContactBurst kBulletBurst{
    .results = HitResults({HIT_LANDED, HIT_GUARDED, HIT_CLASH_LOST, HIT_GRAZED}), .stops = true};
// Anything that leaves this box is removed.
constexpr KillBox kStage{.left = -160.0f, .right = 1400.0f, .bottom = -160.0f, .top = 1000.0f};

}  // namespace

// 800..806: a straight flight at the record's speed (times 100) and angle,
// then the burst frames.
void ProjectileVoska::UpdateBullet() {
  // The clash and owner-hit checks come first so that a broken bullet neither moves nor bursts.
  if (KillOnEvenClash()) return;
  if (BreakIfOwnerHit(kBulletBreak)) return;
  if (AtFrameStart(0)) {
    // Speed is stored times 100, so a record value of 850 flies at 8.5 an update.
    work[1] = SaturateInt16(SpawnF(0));
    work[2] = SaturateInt16(SpawnF(1));
    SetUpRender(1.5f);
    ReArm();
    SetVelocityFromAngle(work[2], static_cast<float>(work[1]) * 0.01f);
    PointAlongFlight();
  }
  if (BurstOnContact(kBulletBurst)) return;
  // Only frames 0 and 1 move the bullet. The velocity is rebuilt from the stored angle and speed
  // on every update, and MoveFalling takes the angle's vertical part downward.
  if (frameIndex < 2) {
    SetVelocityFromAngle(work[2], static_cast<float>(work[1]) * 0.01f);
    MoveFalling();
  }
  // Frame 2 is the burst, which stays in place and shrinks by 0.85 each update.
  if (frameIndex == 2) {
    renderBlock.scaleX *= 0.85f;
    renderBlock.scaleY = renderBlock.scaleX;
  }
  if (KillOutside(kStage)) return;
  AdvanceOrEnd();
}

void ProjectileVoska::UpdateSmallSpark() { UpdateSpark(false); }

void ProjectileVoska::UpdateLargeSpark() { UpdateSpark(true); }

// The ring lies on the ground under her and loops from frame 9.
void ProjectileVoska::UpdateCardTimeRing() { Projectile::UpdateCardTimeRing({.loopFrame = 9, .y = 0.0f}); }
