#include "battle/fighter/ActionRows.h"
#include "engine/Trig.h"
#include "fighters/caspen/FighterCaspen.h"

namespace {

constexpr int kSoundLeap = 5;
constexpr int kSoundDive = 6;
constexpr int kSoundRise = 4;
constexpr int kSoundDashStrike = 7;
constexpr int16_t kEffectTakeOff = 60;
constexpr int16_t kEffectDashBurst = 125;
constexpr int16_t kEffectDashDust = 126;
constexpr int16_t kFanShot = 802;
constexpr int16_t kRisingAura = 826;

// The dives: where the flight back runs, hangs and looks for the edge; the
// dive's speeds and the object that rides it.
struct DiveRow {
  int16_t action;
  float diveX, diveY;
  int16_t rider;
};
constexpr DiveRow kDives[] = {{502, 40.0f, -20.0f, 822}, {503, 30.0f, -30.0f, 823}, {504, 30.0f, -30.0f, 824}};
// The aimed dive points at least this far below the level, at this speed.
constexpr int16_t kSteepestLevel = -15;
constexpr float kAimedDiveSpeed = 28.0f;

// The rising strikes: their air frames, the frame the landing sets, the
// frame that sends the fall back, and the launch.
struct RiseRow {
  int16_t action;
  int16_t airFirst, airLast;
  int16_t landFrame;
  int16_t loopTo;
  float launchX, launchY, gravity;
};
constexpr RiseRow kRises[] = {{510, 8, 17, 18, 16, 4.5f, 6.0f, 0.65f}, {511, 13, 21, 22, 20, 12.0f, 8.0f, 0.5f}};

// The fan's four shots: direction and speed, from where.
struct FanShot {
  float direction, speed, dx, dy;
};
constexpr FanShot kFan[] = {
    {-110.0f, 5.0f, 40.0f, 140.0f}, {110.0f, 5.0f, 40.0f, 90.0f}, {-70.0f, 4.0f, 75.0f, 130.0f},
    {70.0f, 4.0f, 75.0f, 100.0f}};

}  // namespace

bool FighterCaspen::BackFlight(const FlightFrames& frames, bool landsOnFrame, int16_t landing) {
  const auto in = [&](int16_t first, int16_t last) { return frameIndex >= first && frameIndex <= last; };
  if (in(frames.flightFirst, frames.flightLast) && y > 0.0f) {
    speedX = -30.0f;
    speedY -= 0.6f;
    if (y + speedY <= 0.0f) {
      StopMotion();
      if (landsOnFrame) SetFrame(landing);
      else SetAction(landing);
      y = 0.0f;
      return true;
    }
  }
  // She hangs at the screen's edge behind her as the camera moves.
  if (in(frames.hangFirst, frames.hangLast) && IsAtMovementLimit() == 0)
    x = facing == 1 ? viewLeft + 5.0f : viewRight - 5.0f;
  if (in(frames.arriveFirst, frames.arriveLast) && y > 0.0f) {
    // The stage's limit stops her too, on the half of the stage she flies
    // away from.
    const bool atLimit =
        IsAtMovementLimit() != 0 && ((x < 640.0f && facing == 1) || (x > 640.0f && facing == -1));
    const bool atEdge = (x <= viewLeft + 5.0f && facing == 1) || (x >= viewRight - 5.0f && facing == -1);
    if (atLimit || atEdge) {
      SetFrame(frames.arrivedFrame);
      StopMotion();
      return true;
    }
  }
  return false;
}

void FighterCaspen::LeapBack(float upward, int8_t puffFacing) {
  PlaySound(kSoundLeap);
  SpawnEffectAt(kEffectDashBurst, 80.0f, 100.0f, 1, puffFacing);
  SpawnEffectAt(kEffectDashDust, 0.0f, 100.0f, 1, puffFacing);
  speedX = -20.0f;
  speedY = upward;
  gravity = 0.8f;
}

float FighterCaspen::AngleToOpponent() const {
  return RadiansToDegrees(Atan2Radians(opponent->y - y, (opponent->x - x) * static_cast<float>(facing)));
}

// 502..504 (214A..C): a leap back, a fast flight to the screen's edge behind
// her, a hang there, then a dive at the opponent (504 aims it) that recoils
// when guarded and skids along the ground when it lands.
void FighterCaspen::UpdateDive() {
  const DiveRow* row = FindActionRow(kDives, action);
  if (!row) return RunDefaultAction();
  constexpr FlightFrames kFrames{3, 10, 11, 13, 9, 10, 11};
  const bool aimed = action == 504;
  if (AtFrameStart(0)) StartFromStandstill();
  if (BackFlight(kFrames, true, 15)) return;
  if (frameIndex == 14 || frameIndex == 15) {
    if (hitResult != HIT_NONE && !HitLanded(hitResult) && hitResult != HIT_CLASH) {
      if (aimed) EnableRenderBlock(0.0f, 0.0f, 0.0f);
      SetAction(506);
      return;
    }
    if (y + speedY <= 0.0f) {
      speedY = 0.0f;
      speedX *= 0.3f;
      SetFrame(16);
      if (aimed) EnableRenderBlock(0.0f, 0.0f, 0.0f);
      y = 0.0f;
      return;
    }
  }
  if (frameIndex >= 16) DecelerateForward(1.5f);
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(3)) LeapBack(y > 0.0f ? 8.0f : 20.0f, static_cast<int8_t>(-facing));
  if (AtEvent(14)) {
    PlaySound(kSoundDive);
    speedX = row->diveX;
    speedY = row->diveY;
    if (aimed) {
      const auto a = static_cast<int16_t>(AngleToOpponent());
      moveCounter3 = a > kSteepestLevel ? kSteepestLevel : a;
      SetVelocityFromAngle(static_cast<float>(-moveCounter3), kAimedDiveSpeed);
      EnableRenderBlock(0.0f, 80.0f, 0.0f);
      renderBlock.rotationZ = -(RadiansToDegrees(Atan2Radians(speedY, speedX)) + 15.0f);
    }
  }
  if (AtEvent(15)) {
    if (aimed) SetSpawnF(0, static_cast<float>(moveCounter3));
    SpawnProjectile(row->rider, x, y, facing, 1);
  }
  if (AtEvent(18) && moveCounter == 0) SetFrame(19);
  // Frames 9 and 10 repeat while she flies back; the arrival breaks the loop.
  if (AtEvent(11)) SetFrame(9);
}

// 506: a guarded dive springs back up and falls, frames 6 and 7 repeating
// until it lands on 8.
void FighterCaspen::UpdateDiveRecoil() {
  if (AtFrameStart(0)) {
    speedX = -5.0f;
    speedY = 15.0f;
    gravity = -0.8f;  // added, not taken: the gravity word is negative here
    hitResult = HIT_NONE;
    dashMomentum = 0;
  }
  if (frameIndex <= 7 && y > 0.0f) {
    speedY += gravity;
    if (y + speedY <= 0.0f) {
      StopMotion();
      SetFrame(8);
      y = 0.0f;
      return;
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(8)) SetFrame(6);
}

// 510, 511 (623A, B): a rising strike with its aura, slowing in the air
// (never below 3 forward) and landing on its landing frame.
void FighterCaspen::UpdateRisingStrike() {
  const RiseRow* row = FindActionRow(kRises, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartFromStandstill();
    moveCounter = 0;
  }
  if (frameIndex >= row->airFirst && frameIndex <= row->airLast && y > 0.0f) {
    speedX -= 0.35f;
    speedY -= gravity;
    if (speedX < 3.0f) speedX = 3.0f;
    if (y + speedY <= 0.0f) {
      SetFrame(row->landFrame);
      y = 0.0f;
      StopMotion();
      return;
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(3)) {
    SpawnEffect(kEffectTakeOff, x, y, facing, 1);
    PlaySound(kSoundRise);
    speedY = row->launchY;
    speedX = row->launchX;
    gravity = row->gravity;
    SpawnProjectile(kRisingAura, x, y, facing, 1);
  }
  if (AtEvent(row->landFrame)) SetFrame(row->loopTo);
}

// 512, 513 (236A, B): a rush at 50 that slows to 10; guarded, it stops
// short; 513 rushes a second time.
void FighterCaspen::UpdateDashStrike() {
  if (AtFrameStart(0)) {
    StartFromStandstill();
    moveCounter = 0;
  }
  if (frameIndex >= 8) DecelerateForward(0.9f);
  if (frameIndex == 7 && hitResult == HIT_GUARDED) {
    SetFrame(8);
    speedX = 10.0f;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(5)) {
    PlaySound(kSoundDashStrike);
    SpawnEffect(kEffectTakeOff, x, y, facing, 1);
  }
  if (AtEvent(7)) speedX = 50.0f;
  if (AtEvent(8)) speedX = 10.0f;
  if (action == 513 && AtEvent(11) && moveCounter == 0) {
    moveCounter = 1;
    SetFrame(2);
    ArmHits();
  }
}

// 600 (236C): four shots for one payment of spirit, each fed further by her
// spirit while she stays in the move.
void FighterCaspen::UpdateFan() {
  if (AtFrameStart(0)) StartConnected();
  if (AtFrameStart(4)) {
    SpendSpirit(100);
    for (const FanShot& shot : kFan) {
      SetSpawnF(0, shot.direction);
      SetSpawnF(1, shot.speed);
      SpawnProjectileAt(kFanShot, shot.dx, shot.dy);
    }
  }
  if (Step()) SetAction(ACTION_STAND);
}
