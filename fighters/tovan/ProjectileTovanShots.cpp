// The shots and flashes of tovan's normal attacks and special moves.
#include <algorithm>

#include "battle/Saturate.h"
#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "engine/Trig.h"
#include "fighters/tovan/ProjectileTovan.h"

namespace {

// The streaks are gone only beyond the sides.
constexpr KillBox kStandardBox = kTovanStandardBox;
constexpr KillBox kLowBox = kTovanLowBox;
constexpr float kSideLeft = kTovanStandardBox.left;
constexpr float kSideRight = kTovanStandardBox.right;

// Its hits spent in its first frame, a ground ring bursts.
constexpr ContactBurst kSpentInFrame1{.whenSpent = true, .firstFrame = 1};

}  // namespace

// The homing shots differ in when the owner's hit breaks them, when they
// start to steer and how fast they turn, their speed, their burst frame and
// whether they spin or point along their flight.
struct ProjectileTovan::HomingStyle {
  int16_t breakLastFrame;
  int16_t steerFrom;
  int16_t turn;
  float baseSpeed;
  int16_t burstFrame;
  bool spins;
};

void ProjectileTovan::UpdateHomingShot() { UpdateHoming({3, 2, 2, 6.0f, 3, true}); }

void ProjectileTovan::UpdateFastHomingShot() { UpdateHoming({1, 1, 1, 10.0f, 2, false}); }

// 800 and 834: they turn toward the opponent's middle while it lies more than
// 10 degrees off, never beyond straight up or down, and speed up by 0.2 a
// frame. After a hit or guard they stay in their burst frame and fade.
void ProjectileTovan::UpdateHoming(const HomingStyle& style) {
  if (KillOutside(kStandardBox)) return;
  if (KillOnEvenClash() || BreakIfOwnerHit({.count = 4, .lastFrame = style.breakLastFrame})) return;
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    ReArm();
    work[0] = 10;
    work[1] = 0;
    work[2] = SaturateInt16(SpawnF(0));
  }
  if (frameIndex >= style.steerFrom) {
    work[1] = AimAtOpponent();
    if (work[1] > work[2] + 10) {
      work[2] = static_cast<int16_t>(work[2] + style.turn);
    } else if (work[1] < work[2] - 10) {
      work[2] = static_cast<int16_t>(work[2] - style.turn);
    }
    work[2] = std::clamp<int16_t>(work[2], -90, 90);
  }
  SetVelocityFromAngle(work[2], static_cast<float>(work[0]) * 0.1f + style.baseSpeed);
  work[0] = ClampInt16(work[0] + 2);
  x += Forward() * speedX;
  y -= speedY;
  if (style.spins) {
    renderBlock.rotationZ += 8.0f;
  } else {
    PointAlongFlight();
  }
  if (hitResult != HIT_NONE && hitResult != HIT_GRAZED) SetFrame(style.burstFrame);
  if (frameIndex >= style.burstFrame) FadeDown(25);
  AdvanceOrEnd();
}

// Their speeds by variant: two climbing, two falling.
void ProjectileTovan::SetUpStreak(const float (&speeds)[4][2]) {
  EnableRenderBlock(0.0f, 0.0f, 0.0f);
  const int variant = std::clamp<int>(SaturateInt16(SpawnF(0)), 0, 3);
  speedX = speeds[variant][0];
  speedY = speeds[variant][1];
  renderBlock.rotationZ = -RadiansToDegrees(Atan2Radians(speedY, speedX));
}

// 801 and 802, four at a time: they fan out, stop, and the first of them
// leaves the ring burst 30 behind where it stopped, at the caster's height.
void ProjectileTovan::UpdateStreak() {
  static constexpr float kSlow[4][2] = {{11.0f, 5.0f}, {8.0f, 6.0f}, {11.0f, -5.0f}, {8.0f, -6.0f}};
  static constexpr float kFast[4][2] = {{25.0f, 5.0f}, {22.0f, 6.0f}, {25.0f, -5.0f}, {22.0f, -6.0f}};
  if (x < kSideLeft || x > kSideRight || hitResult == HIT_CLASH_EVEN) {
    Kill();
    return;
  }
  if (AtFrameStart(0)) SetUpStreak(action == 801 ? kSlow : kFast);
  x += Forward() * speedX;
  y += speedY;
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(1)) {
    speedX = 0.0f;
    speedY = 0.0f;
    if (SpawnF(0) == 0.0f) owner->SpawnProjectile(805, x - Forward() * 30.0f, SpawnF(1), facing, 1);
  }
}

// 805: a burst that grows, then turns into a wide tilted ring as it leaves
// the ground ring that does the hitting.
void ProjectileTovan::UpdateRingBurst() {
  if (AtFrameStart(0)) SetUpRender(1.0f);
  renderBlock.scaleX += 0.2f;
  renderBlock.scaleY += 0.2f;
  if (frameIndex >= 1 && renderBlock.alpha > 20) renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 20);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(1)) {
    owner->SpawnProjectile(804, x, y, facing, 1);
    SetUpRender(8.0f);
    renderBlock.rotationY = 60.0f;
  }
}

// 804: one hit; a graze gives it back, and so do up to six lost clashes.
void ProjectileTovan::UpdateGroundRing() {
  if (KillOnEvenClash()) return;
  RefundGraze();
  if (AtFrameStart(0)) {
    work[0] = 0;
    SetUpRender(1.5f);
    ReArm();
  }
  if (hitResult == HIT_CLASH_LOST && work[0] < 6) {
    ReArm();
    ++work[0];
  }
  if (BurstOnContact(kSpentInFrame1)) return;
  if (frameIndex >= 2 && renderBlock.alpha > 10) renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 10);
  AdvanceOrEnd();
}

// 808: a flash held at the hand while the air jab is in its first four
// frames, then fading where it was.
void ProjectileTovan::UpdateHandFlash() {
  facing = owner->facing;
  if (owner->action == 305 && owner->frameIndex <= 3 && frameIndex == 0) {
    x = owner->x + Forward() * 145.0f;
    y = owner->y + 66.0f;
  } else if (frameIndex != 1) {
    SetFrame(1);
  }
  if (work[0] == 0) {
    SetUpRender(1.0f);
    renderBlock.rotationY = Forward() * 70.0f;
    renderBlock.rotationX = 15.0f;
    work[0] = 1;
  }
  HoldThenFade(5.0f);
}

// The needles start at the spawner's heading and speed, pointing along it.
void ProjectileTovan::SetUpNeedle() {
  SetUpRender(1.0f);
  ReArm();
  work[0] = 0;
  SetVelocityFromAngle(SpawnF(0), SpawnF(1));
  PointAlongFlight();
}

// 811, five at a time: a needle that gains 0.1 of speed a frame.
void ProjectileTovan::UpdateNeedleFan() {
  if (KillOnEvenClash() || BreakIfOwnerHit({.count = 2, .lastFrame = 3})) return;
  if (AtFrameStart(0)) SetUpNeedle();
  work[0] = ClampInt16(work[0] + 1);
  SetVelocityFromAngle(SpawnF(0), static_cast<float>(work[0]) * 0.1f + SpawnF(1));
  if (BurstOnContact({.results = kAnyHitResult, .firstFrame = 1})) return;
  x += Forward() * speedX;
  y -= speedY;
  if (KillOutside(kLowBox)) return;
  if (frameIndex >= 2) FadeDown(25);
  AdvanceOrEnd();
}

// 827: a needle that fades where it hits and bounces back off a guard,
// spinning up and falling.
void ProjectileTovan::UpdateBouncingNeedle() {
  if (KillOnEvenClash() || BreakIfOwnerHit({.count = 2, .order = SparkOrder::LargeFirst, .lastFrame = 3})) return;
  if (AtFrameStart(0)) SetUpNeedle();
  if (frameIndex <= 2) SetVelocityFromAngle(SpawnF(0), SpawnF(1));
  if (BurstOnContact({.results = HitResults({HIT_LANDED}), .firstFrame = 1})) return;
  if (frameIndex == 1 && (hitResult == HIT_GUARDED || hitResult == HIT_CLASH_LOST)) {
    SetFrame(3);
    speedX = -8.0f;
    speedY = -10.0f;
    return;
  }
  x += Forward() * speedX;
  y -= speedY;
  if (KillOutside(kLowBox)) return;
  if (frameIndex == 2 && FadeOutOrEnd(25, 25)) return;
  if (frameIndex == 3) {
    renderBlock.rotationZ += 30.0f;
    speedY += 0.5f;
  }
  AdvanceOrEnd();
}

// 812: four hits; its heading bends a degree a frame toward the opponent's
// middle height, and frame 2 repeats, armed again, while hits remain.
void ProjectileTovan::UpdateSeeker() {
  if (KillOnEvenClash() || BreakIfOwnerHit({.count = 8, .lastFrame = 3})) return;
  if (KillOutside(kStandardBox)) return;
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    ReArm(4);
    work[0] = 0;
    work[1] = 0;
    work[3] = 0;
    work[2] = SaturateInt16(SpawnF(0));
  }
  SetVelocityFromAngle(SpawnF(0), static_cast<float>(work[1]) * 0.1f + 10.0f);
  work[1] = ClampInt16(work[1] + 1);
  if (frameIndex >= 1 && work[2] < 90) {
    const float middle = owner->opponent->y + 100.0f;
    if (middle < y) SetSpawnF(0, SpawnF(0) + 1.0f);
    if (middle > y) SetSpawnF(0, SpawnF(0) - 1.0f);
    ++work[2];
  }
  x += Forward() * speedX;
  y += speedY;
  renderBlock.rotationZ += 12.0f;
  const bool touched = HitLanded(hitResult) || hitResult == HIT_GUARDED || hitResult == HIT_CLASH_LOST;
  if (touched && hitsLeft == 0) SetFrame(3);
  if (frameIndex >= 3) FadeDown(25);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(3) && work[0] <= 11 && hitsLeft >= 1) {
    SetFrame(2);
    ++work[0];
    hitResult = HIT_NONE;
  }
}

// 824, 825 and 826: a disc sliding along the ground, braking to a crawl;
// three hits, frame 2 repeating while they last.
void ProjectileTovan::UpdateDisc() {
  struct Launch {
    float speed;
    float braking;
  };
  static constexpr Launch kLaunches[] = {{20.0f, 1.0f}, {40.0f, 2.0f}, {60.0f, 3.0f}};
  const Launch& launch = kLaunches[action - 824];
  if (KillOnEvenClash() || BreakIfOwnerHit({.count = 8, .order = SparkOrder::LargeFirst, .lastFrame = 3})) return;
  if (AtFrameStart(0)) {
    SetUpRender(2.0f);
    ReArm(3);
    renderBlock.rotationX = 75.0f;
    speedX = launch.speed;
    work[0] = 0;
  }
  // A lost clash only costs the hit.
  if (hitResult == HIT_CLASH_LOST) hitResult = HIT_NONE;
  if (BurstOnContact({.whenSpent = true, .firstFrame = 2, .lastFrame = 2, .burstFrame = 3})) return;
  renderBlock.rotationZ += 10.0f;
  if (frameIndex <= 2) speedX = std::max(speedX - launch.braking, 0.5f);
  if (frameIndex == 3) {
    FadeDown(10);
    if (renderBlock.alpha == 0) {
      Kill();
      return;
    }
  }
  x += Forward() * speedX;
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(3) && work[0] <= 5) {
    ++work[0];
    SetFrame(2);
    hitResult = HIT_NONE;
  }
}

// 813: the glow about the rising attacks; the first of them holds it still
// through the owner's hit-stop.
void ProjectileTovan::UpdateAura() {
  static constexpr HeldObject kAura{
      .hold = {.actions = ActionSet::Of(506, 507)}, .letGo = LetGo::Stay, .hitStopGate = ActionSet::Of(506)};
  UpdateHeld(kAura);
}

// 831: a streak that never stops, leaving a trailing orb at its end; no move
// of this character makes it.
void ProjectileTovan::UpdateDriftingStreak() {
  static constexpr float kSpeeds[4][2] = {{11.0f, 3.0f}, {8.0f, 6.0f}, {11.0f, -3.0f}, {8.0f, -6.0f}};
  if (KillOnEvenClash() || BreakIfOwnerHit({.count = 6, .lastFrame = 3})) return;
  if (x < kSideLeft || x > kSideRight) {
    Kill();
    return;
  }
  if (AtFrameStart(0)) SetUpStreak(kSpeeds);
  x += Forward() * speedX;
  y += speedY;
  if (AdvanceFrame() == frameCount) {
    owner->SpawnProjectile(832, x, y, facing, 1);
    Kill();
  }
}

// 832: a slow orb drifting toward the opponent's middle height, shedding
// trail pieces, armed again every ten frames.
void ProjectileTovan::UpdateTrailingOrb() {
  if (KillOnEvenClash() || BreakIfOwnerHit({.count = 6, .lastFrame = 3})) return;
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    speedX = 1.0f;
    speedY = 0.0f;
    hitsLeft = 2;
    work[0] = 0;  // loops of the animation
    work[1] = 0;  // frames since the last re-arming
    work[2] = 0;
  }
  speedY += owner->opponent->y + 100.0f < y ? -0.02f : 0.02f;
  speedY = std::clamp(speedY, -2.0f, 2.0f);
  speedX += 0.05f;
  work[1] = ClampInt16(work[1] + 1);
  if (work[1] >= 10) {
    work[1] = 0;
    hitResult = HIT_NONE;
  }
  x += Forward() * speedX;
  y += speedY;
  if (tick == 0) {
    const int32_t dy = Fighter::RandomSynced(0, 20);
    const int32_t dx = Fighter::RandomSynced(0, 20);
    owner->SpawnProjectile(833, x - 10.0f + static_cast<float>(dx), y - 10.0f + static_cast<float>(dy), facing, 1);
    const float scale = 0.9f + static_cast<float>(Fighter::RandomSynced(0, 20)) * 0.01f;
    renderBlock.scaleX = scale;
    renderBlock.scaleY = scale;
  }
  if (AdvanceFrame() != frameCount) return;
  work[0] = ClampInt16(work[0] + 1);
  if (work[0] >= 60 || hitsLeft <= 0) {
    Kill();
  } else {
    SetFrame(1);
  }
}

// 833: a piece of 832's trail, rising, shrinking and fading.
void ProjectileTovan::UpdateTrail() {
  facing = owner->facing;
  if (work[0] == 0) {
    SetUpRender(0.8f);
    speedY = 4.0f;
    speedX = 0.0f;
    work[0] = 1;
  }
  speedY -= 0.1f;
  x += Forward() * speedX;
  y += speedY;
  FadeDown(13);
  renderBlock.scaleX *= 0.94f;
  renderBlock.scaleY *= 0.94f;
  AdvanceOrEnd();
}
