/*
 * Helpers that fighter projectiles share: two free functions that release spark projectiles from a
 * fighter, and Projectile members that gate updates on freeze state, set up and fade the render
 * block, aim, and kill the projectile under various conditions. The per-frame routines at the end
 * are built from the smaller helpers. UpdateSpark calls HomeOnto and then credits the target.
 * UpdateGuardFlash tracks the owner's guard action and then hands off to HoldThenFade, which uses
 * FadeDown and AdvanceOrEnd. Each routine uses the work[] slots as its own scratch space: HomeOnto
 * keeps a heading and a speed there, the ring keeps the starting card timer, and the guard flash
 * keeps a set-up flag.
 */
#include <algorithm>

#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/Projectile.h"
#include "engine/Trig.h"

void ReleaseLargeSpark(Fighter& owner, float x, float y) {
  // A large spark comes out only once more than 25 small sparks have been counted. UpdateSpark
  // adds one to the count for each small spark that reaches the opponent. Releasing the large
  // spark restarts the count at 0.
  if (owner.sparkCount <= 25) return;
  owner.sparkCount = 0;
  owner.SpawnProjectile(ACTION_LARGE_SPARK, x, y, 1, 1);
}

void ReleaseSparks(Fighter& owner, float x, float y, int count, SparkOrder order, float smallDy) {
  // The order decides whether the large-spark check runs before or after the small sparks. An
  // order that is neither value checks for no large spark at all.
  if (order == SparkOrder::LargeFirst) ReleaseLargeSpark(owner, x, y);
  // Only the small sparks are shifted by smallDy; the large spark always starts at the unshifted
  // y.
  for (int i = 0; i < count; ++i) owner.SpawnProjectile(ACTION_SPARK, x, y + smallDy, 1, 1);
  if (order == SparkOrder::LargeLast) ReleaseLargeSpark(owner, x, y);
}

bool Projectile::PassesFreezeGates() const {
  // A frozen opponent stops the projectile even when keepRunning is set. When only the owner was
  // frozen, keepRunning lets it run on.
  if (owner->opponent != nullptr && owner->opponent->freezeTimePrevious != 0) return false;
  return owner->freezeTimePrevious == 0 || keepRunning != 0;
}

bool Projectile::CountDownHitStop() {
  // Returns true, and uses up one frame, while any hit stop is left; returns false once it reaches
  // 0.
  if (hitStop == 0) return false;
  hitStop = static_cast<int16_t>(hitStop - 1);
  return true;
}

void Projectile::SetUpRender(float scale, uint8_t alpha) {
  EnableRenderBlock(0.0f, 0.0f, 0.0f);
  renderBlock.scaleX = scale;
  renderBlock.scaleY = scale;
  renderBlock.alpha = alpha;
}

void Projectile::FadeIn(int step) {
  // The sum is taken in int before narrowing, so it clamps instead of wrapping: alpha 240 plus
  // step 30 gives 255, not 14.
  renderBlock.alpha = static_cast<uint8_t>(std::min(renderBlock.alpha + step, 255));
}

void Projectile::FadeDown(int step) {
  // Floors at 0 instead of wrapping: alpha 20 with step 30 gives 0.
  renderBlock.alpha = renderBlock.alpha < step ? 0 : static_cast<uint8_t>(renderBlock.alpha - step);
}

// Ends the projectile once alpha is at most the step. With step 10, alpha 10 is killed, while
// alpha 11 becomes 1.
bool Projectile::FadeOrKill(int step) { return FadeOutOrEnd(step, step + 1); }

bool Projectile::ShrinkFade() {
  // Narrows by 15% while stretching upward by 0.3 each call, which squashes the sprite into a
  // vertical streak as it fades.
  renderBlock.scaleX *= 0.85f;
  renderBlock.scaleY += 0.3f;
  // The test sits below the subtraction so the byte cannot wrap. Alpha 15 becomes 5, and the next
  // call (5 < 10) kills it. Returns true only when it kills.
  if (renderBlock.alpha < 10) {
    Kill();
    return true;
  }
  renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 10);
  return false;
}

bool Projectile::FadeOutOrEnd(int step, int endsBelow) {
  // Returns true when it ends the projectile. Otherwise alpha drops by the step and the projectile
  // lives on.
  if (renderBlock.alpha < endsBelow) {
    renderBlock.alpha = 0;
    Kill();
    return true;
  }
  renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - step);
  return false;
}

int16_t Projectile::WrapDegrees(int value) {
  // Applies one correction per side, so inputs from -540 to 540 come back within -180..180. For
  // example, 270 becomes -90 and -200 becomes 160.
  if (value > 180) value -= 360;
  if (value < -180) value += 360;
  return static_cast<int16_t>(value);
}

int16_t Projectile::AimDegrees(float dy, float dx) {
  // The angle in degrees, truncated toward zero by the cast.
  return static_cast<int16_t>(RadiansToDegrees(Atan2Radians(dy, dx)));
}

int16_t Projectile::AimAtOpponent() const {
  const Fighter& target = *owner->opponent;
  // Aims 100 above the target's y. The horizontal offset is multiplied by facing, so the angle is
  // measured toward the projectile's front. With facing -1 and the target 200 to the left, dx
  // comes out as 200, straight ahead.
  return AimDegrees(target.y + 100.0f - y, (target.x - x) * static_cast<float>(facing));
}

void Projectile::PointAlongFlight() { renderBlock.rotationZ = RadiansToDegrees(Atan2Radians(speedY, speedX)); }

bool Projectile::AdvanceOrEnd() {
  // Ends the projectile when AdvanceFrame reports frameCount. Returns true only when it ends it.
  if (AdvanceFrame() != frameCount) return false;
  Kill();
  return true;
}

bool Projectile::KillOnEvenClash() {
  if (hitResult != HIT_CLASH_EVEN) return false;
  Kill();
  return true;
}

bool Projectile::KillWhenCardOver() {
  if (owner->cardTimer >= 1) return false;
  Kill();
  return true;
}

bool Projectile::KillOutside(const KillBox& box) {
  // y grows upward (bottom below top). A point lying exactly on an edge stays alive.
  if (x < box.left || x > box.right || y < box.bottom || y > box.top) {
    Kill();
    return true;
  }
  return false;
}

uint8_t Projectile::ViewEdgesCrossed() const {
  // speedX is measured along facing; multiplying by facing turns it into screen direction, with
  // positive meaning rightward.
  const float towardRight = static_cast<float>(facing) * speedX;
  uint8_t edges = 0;
  // An edge counts only when the projectile is past it and still moving farther out. Moving upward
  // is speedY < 0, because movement subtracts speedY from y.
  if (y > owner->viewTop && speedY < 0.0f) edges |= VIEW_TOP;
  if (y < 0.0f && speedY > 0.0f) edges |= VIEW_BOTTOM;
  if (x < owner->viewLeft && towardRight < 0.0f) edges |= VIEW_LEFT;
  if (x > owner->viewRight && towardRight > 0.0f) edges |= VIEW_RIGHT;
  return edges;
}

bool Projectile::HomeOnto(const Fighter& target, bool setUp) {
  // Facing is forced to 1, so the velocity set from angles below is in screen terms and is never
  // mirrored.
  facing = 1;
  // Set-up happens only on the first tick of frame 0, and only when asked for. work[0] gets a
  // random heading from -180 to 180 and work[1] gets a starting speed of 15.
  if (setUp && AtFrameStart(0)) {
    SetUpRender(1.0f);
    work[0] = static_cast<int16_t>(Fighter::RandomSynced(0, 360) - 180);
    work[1] = 15;
  }
  // Frame 0 bursts outward, slowing; frame 1 flies at the target's middle.
  if (frameIndex == 0) {
    // The speed drops by 1 before each use and bottoms out at 3. The first update flies at 14 x
    // 0.8 = 11.2, and later updates slow down to 3 x 0.8 = 2.4.
    work[1] = std::max<int16_t>(static_cast<int16_t>(work[1] - 1), 3);
    SetVelocityFromAngle(work[0], static_cast<float>(work[1]) * 0.8f);
  }
  if (frameIndex == 1) {
    // The aim is renewed every update toward the point 100 above the target, at speed 20.
    work[0] = AimDegrees(target.y + 100.0f - y, target.x - x);
    SetVelocityFromAngle(work[0], 20.0f);
    const float offX = x - target.x;
    const float offY = y - target.y;
    // Arrival means being within 20 of that aim point on each axis. The function returns true
    // before moving, and the caller acts on it.
    if (offX > -20.0f && offX < 20.0f && offY > 80.0f && offY < 120.0f) return true;
  }
  x += speedX;
  y -= speedY;
  const int16_t step = AdvanceFrame();
  // The burst frame hands over to the homing frame when it ends. Wraps in frame 1 also land on
  // frame 1, so the homing continues.
  if (step == frameCount) SetFrame(1);
  return false;
}

void Projectile::UpdateSpark(bool large) {
  Fighter& target = *owner->opponent;
  // Nothing happens until HomeOnto reports arrival.
  if (!HomeOnto(target)) return;
  Kill();
  PlaySystemSound(46);
  if (large) {
    // A large spark gives the target one more stock up to 2; at 2 or more it gives 20000 score
    // instead.
    if (target.stock < 2) {
      target.stock = static_cast<int8_t>(target.stock + 1);
    } else {
      target.score += 20000;
    }
    return;
  }
  // Small sparks raise the owner's count that ReleaseLargeSpark reads.
  owner->sparkCount = static_cast<int16_t>(owner->sparkCount + 1);
  // A running spirit break is first shortened by 5. When 5 or fewer frames are left, the break
  // ends at once with spirit full at 1000. Otherwise spirit rises by 10 up to 1000: 985 becomes
  // 995, while 995 jumps to 1000 and starts adding to the skill gauge.
  if (target.spiritBreakTime > 5) {
    target.spiritBreakTime = static_cast<int16_t>(target.spiritBreakTime - 5);
  } else if (target.spiritBreakTime > 0) {
    target.spiritBreakTime = 0;
    target.spirit = 1000;
  } else if (target.spirit < 990) {
    target.spirit = static_cast<int16_t>(target.spirit + 10);
  } else {
    target.spirit = 1000;
    // Whether a class caps here or leaves it to the gauge step, the gauge
    // reads 900 at most by the end of the frame.
    if (target.cardEnded == 0) target.skillGauge = std::min(target.skillGauge + 0.5f, 900.0f);
  }
}

void Projectile::UpdateCardTimeRing(const CardTimeRing& ring) {
  x = owner->x;
  y = ring.y;
  // keepRunning lets the ring pass the freeze gate while its owner is frozen.
  keepRunning = 1;
  // On the first tick, the ring lies nearly flat (rotationX -80) under a fixed focal length. The
  // card timer at that moment is recorded as the full length.
  if (AtFrameStart(0)) {
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
    renderBlock.projectionFocal = 1250;
    renderBlock.rotationX = -80.0f;
    work[0] = owner->cardTimer;
  }
  if (owner->cardTimer < 1) {
    Kill();
    return;
  }
  // A full length of 0 would divide by zero below, so the ring is hidden instead.
  if (work[0] == 0) {
    renderBlock.scaleX = 0.0f;
    renderBlock.scaleY = 0.0f;
    return;
  }
  // In float: the fields are 16-bit, and an integer ratio would jump.
  const float scale = 2.0f * static_cast<float>(owner->cardTimer) / static_cast<float>(work[0]) + ring.scaleOffset;
  // The scale shrinks from 2 + offset down to the offset as the card runs out. For example,
  // starting at 600 with 300 left gives 1.0 + offset.
  renderBlock.scaleX = scale;
  renderBlock.scaleY = scale;
  renderBlock.rotationZ += ring.spin;
  const int16_t step = AdvanceFrame();
  // When the animation ends it loops back to the ring's own loop frame.
  if (step == frameCount) SetFrame(ring.loopFrame);
}

void Projectile::UpdateGuardFlash(float scale, bool setUpInFrame0Only) {
  facing = owner->facing;
  const int16_t guard = owner->action;
  // While on frame 0 the flash sits 57 in front of the owner, at the height set by the guard
  // action. Actions 150..153, 154..157 and 158 each map to a different height.
  if (frameIndex == 0) {
    x = owner->x + Forward() * 57.0f;
    if (guard >= 150 && guard <= 153) y = owner->y + 94.0f;
    if (guard >= 154 && guard <= 157) y = owner->y + 60.0f;
    if (guard == 158) y = owner->y + 100.0f;
    // When the owner leaves the guard actions, the flash moves on to frame 1 (where it fades) and
    // the owner's guard latch is cleared.
    if (guard < 150 || guard > 158) {
      SetFrame(1);
      owner->GuardLatch() = 0;
    }
  }
  // work[0] marks set-up as done, so set-up runs once. When setUpInFrame0Only is set, set-up also
  // waits for the first tick of frame 0.
  if (work[0] == 0 && (!setUpInFrame0Only || AtFrameStart(0))) {
    SetUpRender(scale);
    renderBlock.rotationY = 50.0f;
    work[0] = 1;
  }
  HoldThenFade(2.0f);
}

void Projectile::HoldThenFade(float spin) {
  renderBlock.rotationZ += spin;
  // Frames from 1 on lose 30 alpha per update, floored at 0.
  if (frameIndex >= 1) FadeDown(30);
  if (AdvanceOrEnd()) return;
  // A wrap into the start of frame 1 is sent back to frame 0. This keeps the hold frame repeating;
  // the fade frames are reached through the caller's SetFrame(1).
  if (AtFrameStart(1)) SetFrame(0);
}
