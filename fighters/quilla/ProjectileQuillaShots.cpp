// The objects of quilla's normal attacks: the overlays of her blows, the
// drifters that grow before they strike, the homing shots and their trails,
// the diving shots of the streams, the spinners, the weaver, the emitter and
// the turning missiles.
#include <algorithm>

#include "battle/fighter/ActionRows.h"
#include "battle/fighter/Fighter.h"
#include "fighters/quilla/FighterQuilla.h"
#include "fighters/quilla/ProjectileQuilla.h"

namespace {

constexpr int16_t kVanishFrame = 23;
constexpr int16_t kGroundFlash = 805;
constexpr int16_t kEmittedHit = 857;
constexpr int16_t kExplosion = 863;
constexpr int kSoundGroundFlash = 23;
constexpr int kSoundEmit = 2;
constexpr int kSoundExplosion = 1;

// The straight shots: 804 of the streams, which also becomes the ground
// flash where it reaches the ground, 803 of card 701 and 912 of its story
// form, which last only as long as the card. Each speeds up from its base
// speed and bursts at 4 where it meets anything in its flight frame 1.
struct StraightShotRow {
  int16_t action;
  bool breaks;       // the owner hit breaks it into 3 sparks early on
  bool cardOver;     // it goes with the card (else with a clash of equals)
  float firstSpeed;  // on the first tick, for its heading
  float baseSpeed;
  bool grazeRefund;
  int16_t landsAs;  // 0: it flies on below the ground
};
constexpr StraightShotRow kStraightShots[] = {
    {804, true, false, 15.0f, 30.0f, false, kGroundFlash},
    {803, false, false, 40.0f, 25.0f, true, 0},
    {912, false, true, 25.0f, 25.0f, false, 0},
};

}  // namespace

// 812 and 814 last only while she plays 305; 813 follows her through 301
// and 815 through 307, and out of any other move stays where it was put.
// None of them waits for her hit-stop.
void ProjectileQuilla::UpdateHeldOverlay() {
  static constexpr HeldObject kKickOverlay{.hold = {.actions = ActionSet::Of(305)}, .hitStopGate = {}};
  facing = owner->facing;
  if (!HoldOnOwner(kKickOverlay)) return;
  if (AtFrameStart(0)) SetUpRender(1.0f);
  AdvanceHeld(kKickOverlay);
}

void ProjectileQuilla::UpdateOverlay() {
  static constexpr HeldObject kWideOverlay{
      .hold = {.actions = ActionSet::Of(301)}, .letGo = LetGo::Stay, .hitStopGate = {}};
  static constexpr HeldObject kCastOverlay{
      .hold = {.actions = ActionSet::Of(307)}, .letGo = LetGo::Stay, .hitStopGate = {}};
  const HeldObject& held = action == 813 ? kWideOverlay : kCastOverlay;
  HoldOnOwner(held);
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    if (action == 813) renderBlock.scaleX = 1.5f;
  }
  AdvanceHeld(held);
}

// 819 rises at 30 degrees, 820 flies level, 822 sinks at 30; each slows from
// 17 to 2 a frame and can hit ten times once it has grown.
void ProjectileQuilla::UpdateDrifter() {
  if (BreakIfOwnerHit(QuillaBreak(70, 22, 8))) return;
  if (KillOnEvenClash()) return;
  if (AtFrameStart(0)) {
    SetUpRender(0.1f, 0);
    work[0] = work[1] = 0;
    work[2] = 170;
    ReArm(0);
  }
  const float angle = action == 819 ? 30.0f : action == 822 ? -30.0f : 0.0f;
  SetVelocityFromAngle(angle, static_cast<float>(work[2]) * 0.1f);
  work[2] = static_cast<int16_t>(std::max(work[2] - 6, 20));
  FadeInArming(10);
  // A graze or a lost clash costs one of its hits and nothing more.
  if ((hitResult == HIT_GRAZED || hitResult == HIT_CLASH_LOST) && hitsLeft > 0) hitResult = HIT_NONE;
  if (hitResult != HIT_NONE) work[0] = static_cast<int16_t>(work[0] + 1);
  MoveForward();
  if (hitsLeft == 0 && frameIndex < kVanishFrame && work[0] > 0) {
    SetFrame(kVanishFrame);
    return;
  }
  AdvanceOrEnd();
}

// 821 from the air kick: ten forward and five down a frame.
void ProjectileQuilla::UpdateDiagonalShot() {
  if (KillOutside(kQuillaBoxB)) return;
  if (BreakIfOwnerHit(QuillaBreak(ACTION_HIT_FIRST, 6, 4))) return;
  if (KillOnEvenClash()) return;
  if (AtFrameStart(0)) {
    ReArm(1);
    SetUpRender(1.0f);
    speedX = 10.0f;
    speedY = 5.0f;
  }
  MoveForward();
  AdvanceOrEnd();
}

// 855 hangs before her at a fixed height while she plays 393, and pauses
// with her hit-stop. Hit early, it vanishes without sparks.
void ProjectileQuilla::UpdateHangingObject() {
  static constexpr HeldObject kHanging{.hold = {.actions = ActionSet::Of(393), .dx = 120.0f, .xOnly = true},
                                       .letGo = LetGo::Stay};
  if (owner->IsInHitState() && frameIndex < kVanishFrame) {
    SetFrame(kVanishFrame);
    return;
  }
  if (frameIndex < kVanishFrame && FollowOwner(kHanging.hold)) y = 120.0f;
  if (AtFrameStart(0)) {
    SetUpRender(0.1f, 0);
    work[0] = work[1] = 0;
  }
  FadeInArming(1);
  AdvanceHeld(kHanging);
}

void ProjectileQuilla::UpdateStraightShot() {
  const StraightShotRow* row = FindActionRow(kStraightShots, action);
  if (!row) return;
  if (row->cardOver ? KillWhenCardOver() : KillOnEvenClash()) return;
  if (row->breaks && BreakIfOwnerHit(QuillaBreak(ACTION_HIT_FIRST, 1, 3))) return;
  const float angle = SpawnF(0);
  if (AtFrameStart(0)) {
    ReArm(1);
    work[0] = 0;
    SetVelocityFromAngle(angle, row->firstSpeed);
    SetUpRender(0.1f);
    PointAlongFlight();
  }
  work[0] = static_cast<int16_t>(work[0] + 1);
  if (frameIndex < 2) {
    SetVelocityFromAngle(angle, row->baseSpeed + static_cast<float>(work[0]) * 0.1f);
    if (renderBlock.scaleX < 1.0f) GrowBy(0.1f);
  }
  if (row->grazeRefund) RefundGraze(GrazeRefund::OneMore);
  // Only a contact in flight, in frame 1, bursts it; frame 0 is its launch.
  if (BurstOnContact({.results = kAnyHitResult, .firstFrame = 1, .stops = true})) {
    renderBlock.scaleX = renderBlock.scaleY = 4.0f;
    return;
  }
  if (row->landsAs != 0 && y - speedY <= 0.0f) {
    SetAction(row->landsAs);
    y = 0.0f;
    speedX = speedY = 0.0f;
    return;
  }
  MoveForward();
  if (KillOutside(kQuillaBoxA)) return;
  if (frameIndex >= 2 && ColourFade()) return;
  AdvanceOrEnd();
}

void ProjectileQuilla::UpdateGroundFlash() {
  if (BreakIfOwnerHit(QuillaBreak(ACTION_HIT_FIRST, 1, 3))) return;
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    ReArm(1);
    owner->PlaySound(kSoundGroundFlash);
  }
  AdvanceOrEnd();
}

// The homing shots of the fans: a degree a frame toward the opponent, never
// more than 90 from straight ahead, not within 10 of the aim; each leaves
// its own trail (the next action number).
void ProjectileQuilla::UpdateHomingShot() {
  if (KillOutside(kQuillaBoxB)) return;
  if (BreakIfOwnerHit(QuillaBreak(ACTION_HIT_FIRST, 1, 3))) return;
  if (KillOnEvenClash()) return;
  if (AtFrameStart(0)) {
    ReArm(3);
    SetUpRender(1.0f);
    work[0] = 10;
    work[1] = 0;
    work[3] = 0;
    work[2] = static_cast<int16_t>(SpawnF(0));
  }
  if (frameIndex < 2) {
    work[1] = AimAt(100.0f);
    if (work[1] > work[2] + 10) work[2] = static_cast<int16_t>(work[2] + 1);
    if (work[1] < work[2] - 10) work[2] = static_cast<int16_t>(work[2] - 1);
    work[2] = std::clamp<int16_t>(work[2], -90, 90);
    SetVelocityFromAngle(work[2], 15.0f + static_cast<float>(work[0]) * 0.1f);
    LeaveTrail(static_cast<int16_t>(action + 1));
  }
  work[0] = static_cast<int16_t>(work[0] + 2);
  MoveForward();
  if (BurstInFlight()) return;
  EndHomingUpdate();
}

void ProjectileQuilla::UpdateTrail() {
  if (AtFrameStart(0)) SetUpRender(1.0f);
  TrailFade();
  AdvanceOrEnd();
}

// 838: thrown at its angle, it spins to a stop, aims once at a point 128
// above the opponent's feet and darts there, fading out when guarded.
void ProjectileQuilla::UpdateSpinner() {
  if (KillOnEvenClash()) return;
  if (BreakIfOwnerHit(QuillaBreak(ACTION_HIT_FIRST, 4, 3))) return;
  SpinOutAndSlow(SpawnF(0), 1, 45.0f);
  if (frameIndex == 2 || frameIndex == 3) {
    work[0] = static_cast<int16_t>(work[0] + 1);
    renderBlock.scaleX += 0.1f;
    renderBlock.scaleY *= 0.98f;
    SetVelocityFromAngle(work[2], work[0]);
    PointAlongFlight();
  }
  if (frameIndex == 3) {
    if (renderBlock.alpha < 11) {
      Kill();
      return;
    }
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 10);
  }
  if ((hitResult == HIT_GUARDED || hitResult == HIT_CLASH_LOST) && frameIndex == 2) {
    SetFrame(3);
    return;
  }
  if (KillOutside(kQuillaBoxC)) return;
  if (AdvanceOrEnd()) return;
  if (AtFrameStart(2)) work[2] = AimAt(128.0f);
  if (AtFrameStart(3)) Kill();
}

// 852 slows forward and climbs ever faster; five hits once grown.
void ProjectileQuilla::UpdateSlowingObject() {
  if (BreakIfOwnerHit(QuillaBreak(ACTION_HIT_FIRST, 22, 8))) return;
  if (AtFrameStart(0)) {
    SetUpRender(0.1f, 0);
    speedX = 18.0f;
    speedY = 0.0f;
    work[0] = work[1] = 0;
    ReArm(0);
  }
  speedX = std::max(speedX - 0.4f, 2.0f);
  speedY += 0.15f;
  FadeInArming(5);
  RefundGraze(GrazeRefund::OneMore);
  if (hitResult == HIT_CLASH_LOST && hitsLeft > 0) hitResult = HIT_NONE;
  if (hitResult != HIT_NONE) {
    work[0] = static_cast<int16_t>(work[0] + 1);
    hitsLeft = 0;
  }
  MoveForward(true);
  if (hitsLeft == 0 && frameIndex < kVanishFrame && work[0] > 0) {
    SetFrame(kVanishFrame);
    return;
  }
  AdvanceOrEnd();
}

// 853 grows to 1.3 before it arms with ten hits, weaves through its flight
// frames seven times at most and bursts at the first touch.
void ProjectileQuilla::UpdateWeaver() {
  constexpr int16_t kBurst = 31;
  if (BreakIfOwnerHit(QuillaBreak(70, kAnyFrame, 10))) return;
  if (AtFrameStart(0)) {
    SetUpRender(0.0f);
    speedX = 10.0f;
    speedY = 6.0f;
    work[0] = work[1] = work[2] = 0;
    ReArm(0);
  }
  if (renderBlock.scaleX >= 1.3f) {
    if (work[0] == 0) {
      hitsLeft = 10;
      work[0] = 1;
    }
  } else {
    GrowBy(0.1f);
  }
  if (speedX > 0.5f) {
    speedX -= 0.5f;
    if (speedX < 0.5f) speedX = 0.5f;
  }
  Weave();
  if (hitResult == HIT_CLASH_LOST && hitsLeft > 0) hitResult = HIT_NONE;
  if (hitResult != HIT_NONE && frameIndex < kBurst) {
    SetFrame(kBurst);
    speedX = speedY = 0.0f;
    work[2] = 2;
  }
  if (frameIndex == kBurst) {
    GrowBy(0.2f);
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 25);
  }
  y += speedY;
  x += static_cast<float>(facing) * speedX;
  if (AdvanceOrEnd()) return;
  if (AtFrameStart(kBurst)) {
    if (work[1] < 6) {
      work[1] = static_cast<int16_t>(work[1] + 1);
      SetFrame(1);
    } else {
      speedX = speedY = 0.0f;
      work[2] = 2;
    }
  }
}

// 856 travels at 8, putting out one hit each time round its frame 1.
void ProjectileQuilla::UpdateEmitter() {
  if (BreakIfOwnerHit(QuillaBreak(ACTION_HIT_FIRST, 22, 10))) return;
  if (AtFrameStart(0)) {
    work[0] = 0;
    speedX = 8.0f;
  }
  if (AtFrameStart(1)) {
    owner->PlaySound(kSoundEmit);
    owner->SpawnProjectile(kEmittedHit, x, y, facing, 1);
  }
  if (KillOutside(kQuillaBoxD)) return;
  x += static_cast<float>(facing) * speedX;
  if (AdvanceFrame() != frameCount) return;
  if (work[0] < 5) {
    work[0] = static_cast<int16_t>(work[0] + 1);
    SetFrame(1);
  } else {
    Kill();
  }
}

// 862 from the rings: it starts slow along its angle, then turns two degrees
// a frame the short way toward the opponent; once its hit is used it
// explodes where it is.
void ProjectileQuilla::UpdateTurningMissile() {
  if (KillOutside(kQuillaBoxB)) return;
  if (BreakIfOwnerHit(QuillaBreak(ACTION_HIT_FIRST, kAnyFrame, 2))) return;
  if (KillOnEvenClash()) return;
  if (AtFrameStart(0)) {
    ReArm(1);
    SetUpRender(1.0f);
    work[0] = 60;
    work[1] = work[3] = 0;
    work[2] = static_cast<int16_t>(SpawnF(0));
    // Still, it points nowhere yet: the speeds come after.
    renderBlock.rotationZ = 0.0f;
    SetVelocityFromAngle(work[2], static_cast<float>(work[0]) * 0.1f);
  }
  if (frameIndex >= 1) {
    if (hitsLeft == 0) {
      Kill();
      owner->PlaySound(kSoundExplosion);
      owner->SpawnProjectile(kExplosion, x, y, facing, 1);
      return;
    }
    work[0] = static_cast<int16_t>(work[0] + 2);
    PointAlongFlight();
    work[1] = AimAt(100.0f);
    work[2] = SteerShortWay(work[2], work[1]);
  }
  SetVelocityFromAngle(work[2], static_cast<float>(work[0]) * 0.1f);
  MoveForward();
  if (AdvanceFrame() == frameCount) SetFrame(1);
}
