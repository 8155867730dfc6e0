/*
 * Maps action numbers to the behaviour that runs each object, and supplies the motion, aiming,
 * spawning, bounce, break and fade steps those behaviours are written in. Update looks up the
 * current action in kBehaviours and calls the matching method every update. The helpers share the
 * projectile's speeds, its render block and work[1], and they hand data to objects they spawn
 * through the owner's spawn slots and spawnRender. Callers decide the order: usually set up, move,
 * test for clearing, then advance the frame.
 */
#include "fighters/dranet/ProjectileDranet.h"

#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "engine/Trig.h"
#include "fighters/dranet/FighterDranet.h"

// Each row covers an inclusive range of action numbers, first to last. Some methods serve several
// rows, such as the hover shot for 803 and 903, or the indicator for 814 and 816.
const ActionCase<ProjectileDranet> ProjectileDranet::kBehaviours[] = {
    // Her thrown shots.
    {800, 800, &ProjectileDranet::UpdateGrowingShot},
    {803, 803, &ProjectileDranet::UpdateHoverShot},
    {805, 806, &ProjectileDranet::UpdateReboundShot},
    {807, 807, &ProjectileDranet::UpdateDriftingShot},
    {808, 808, &ProjectileDranet::UpdateFanShot},
    {811, 811, &ProjectileDranet::UpdateHomingPair},
    {834, 834, &ProjectileDranet::UpdateWanderingShot},
    {836, 836, &ProjectileDranet::UpdateBurstShot},
    {838, 839, &ProjectileDranet::UpdateHaltingShot},
    // Trails, objects that stay with her, gauges, debris and the guard
    // effect.
    {801, 802, &ProjectileDranet::UpdateStormPiece},
    {804, 804, &ProjectileDranet::UpdateArmGlow},
    {809, 810, &ProjectileDranet::UpdateSpinner},
    {812, 812, &ProjectileDranet::UpdateStreak},
    {813, 813, &ProjectileDranet::UpdateAfterimage},
    {814, 814, &ProjectileDranet::UpdateIndicator},
    {815, 815, &ProjectileDranet::UpdateLevelGauge},
    {816, 816, &ProjectileDranet::UpdateIndicator},
    {817, 817, &ProjectileDranet::UpdateGuardEffect},
    {818, 818, &ProjectileDranet::UpdateLevelGauge},
    {819, 823, &ProjectileDranet::UpdateFollower},
    {824, 829, &ProjectileDranet::UpdateDebris},
    {830, 830, &ProjectileDranet::UpdateDust},
    {831, 832, &ProjectileDranet::UpdateScatter},
    {833, 833, &ProjectileDranet::UpdateRain},
    {835, 835, &ProjectileDranet::UpdateAfterimage},
    // Her skill cards' shots, the point items and the card object.
    {903, 903, &ProjectileDranet::UpdateHoverShot},
    {904, 905, &ProjectileDranet::UpdateSweepShot},
    {906, 907, &ProjectileDranet::UpdateDriftShot},
    {995, 996, &ProjectileDranet::UpdatePointItem},
    {997, 997, &ProjectileDranet::UpdateCardObject},
};

// The owner, seen as a FighterDranet, is kept once here; Dranet() dereferences it whenever a gauge
// or indicator reads her levels.
ProjectileDranet::ProjectileDranet(Fighter* owner) : Projectile(owner), dranet_(OwnerAs<FighterDranet>()) {}

void ProjectileDranet::Update() {
  DispatchProjectile<ProjectileDranet>(*this, RowsWithOwner<ProjectileDranet>(dranet_, kBehaviours));
}

void ProjectileDranet::SetUp(float scale) {
  EnableRenderBlock(0.0f, 0.0f, 0.0f);
  renderBlock.scaleX = scale;
  renderBlock.scaleY = scale;
}

void ProjectileDranet::Still() { speedX = speedY = 0.0f; }

void ProjectileDranet::Move() {
  x += Forward() * speedX;
  y -= speedY;
}

void ProjectileDranet::FallMove() {
  y += speedY;
  x += Forward() * speedX;
}

void ProjectileDranet::Steer(float angle, float speed) {
  SetVelocityFromAngle(angle, speed);
  PointAlongFlight();
}

float ProjectileDranet::Aim() const {
  const Fighter& target = *owner->opponent;
  // Needs owner->opponent to be set. Example: the target point 100 above her feet at the shot's
  // height and ahead of it gives 0 degrees; the same point behind it gives 180.
  return RadiansToDegrees(Atan2Radians(target.y + 100.0f - y, (target.x - x) * Forward()));
}

void ProjectileDranet::Afterimage(int16_t action) {
  // Every field of the owner's spawnRender is reset, so nothing left over from an earlier spawn
  // carries into the copy.
  RenderBlock& render = owner->spawnRender;
  render.blend = 0;
  render.projectionX = render.projectionY = render.projectionFocal = 0;
  render.scaleX = render.scaleY = 1.0f;
  render.alpha = render.red = render.green = render.blue = 255;
  render.rotationX = render.rotationY = 0.0f;
  render.rotationZ = RadiansToDegrees(Atan2Radians(speedY, speedX));
  owner->SpawnProjectileWithRender(action, x, y, facing, 0, true);
}

void ProjectileDranet::Streak(float length, int8_t layer) {
  // Spawn slots 0 and 1 carry the heading and length, which UpdateStreak reads back as its
  // rotation and width.
  owner->SetSpawnF(0, renderBlock.rotationZ);
  owner->SetSpawnF(1, length);
  owner->SpawnProjectile(812, x, y, facing, layer);
}

// Only the heading in spawn slot 0 is mirrored here; the caller must Steer again for the speeds to
// follow it. A corner can use up two bounces in a single call.
bool ProjectileDranet::Bounce(int16_t limit, uint8_t edges) {
  const uint8_t crossed = static_cast<uint8_t>(ViewEdgesCrossed() & edges);
  bool bounced = false;
  for (const uint8_t edge : {VIEW_TOP, VIEW_BOTTOM, VIEW_LEFT, VIEW_RIGHT}) {
    if (!(crossed & edge) || work[1] >= limit) continue;
    const float a = SpawnF(0);
    if (edge == VIEW_TOP || edge == VIEW_BOTTOM) {
      SetSpawnF(0, -a);
    } else {
      // A heading of 30 becomes 150, and -30 becomes -150, which keeps it within -180..180.
      SetSpawnF(0, a >= 0.0f ? 180.0f - a : -180.0f - a);
    }
    owner->PlaySound(11);
    ++work[1];
    ReArm();
    bounced = true;
  }
  return bounced;
}

void ProjectileDranet::BreakOnFrame(int16_t frame) {
  if (frameIndex != frame) return;
  // The hop is set only on the first tick of the frame; the tumble then runs on every update.
  if (tick == 0) HopBack();
  Tumble();
}

void ProjectileDranet::HopBack() {
  speedX = -0.25f * speedX;
  // With Move subtracting speedY, -14 sends it upward. Tumble's +0.5 per update stops the climb
  // after 28 updates.
  speedY = -14.0f;
}

void ProjectileDranet::Tumble() {
  speedY += 0.5f;
  renderBlock.rotationZ += 40.0f;
}

// Because of the short-circuit, the owner-hit rule is never tested on an update where an even
// clash has already killed the shot.
bool ProjectileDranet::Cleared(const OwnerHitBreak& rule) { return KillOnEvenClash() || BreakIfOwnerHit(rule); }

void ProjectileDranet::SetUpShot() {
  SetUp(1.0f);
  ReArm();
  Still();
}

bool ProjectileDranet::OutsideStage() {
  return KillOutside(KillBox{.left = -160.0f, .right = 1400.0f, .bottom = -160.0f, .top = 1000.0f});
}

bool ProjectileDranet::Fade(int n) {
  // Example: at alpha 30 with n 20, it drops to 10, and the next call kills it.
  if (renderBlock.alpha <= n) {
    Kill();
    return true;
  }
  renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - n);
  return false;
}

void ProjectileDranet::Drop(int n) { renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - n); }

void ProjectileDranet::Rise(int n, int m) {
  // The sum is done in int, so it is capped at m rather than wrapping past 255.
  renderBlock.alpha = renderBlock.alpha + n < m ? static_cast<uint8_t>(renderBlock.alpha + n) : static_cast<uint8_t>(m);
}
