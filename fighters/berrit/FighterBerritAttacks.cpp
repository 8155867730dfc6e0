// Berrit's normal attacks: body blows on the ground and in the air, the dash
// attacks, the fans and waves it throws, and the far B normals that send its
// companion's volleys.
#include "battle/fighter/ActionRows.h"
#include "fighters/berrit/FighterBerrit.h"

namespace {

// What a frame's event puts out: a system sound (-1 none) and a projectile
// at (dx, dy) (0 none).
struct AttackEvent {
  int16_t frame = -1;
  int16_t sound = -1;
  int16_t projectile = 0;
  float dx = 0.0f;
  float dy = 0.0f;
};

// A blow on the ground: the dash's slide carries into it, or a dash attack
// sets its own speed and brakes from frame 1; 310 also brakes from frame 3,
// 307 steps forward at frame 8.
struct GroundAttackRow {
  int16_t action = 0;
  int16_t exit = ACTION_STAND;
  bool clearsCounter = false;
  float dashSpeed = 0.0f;  // 390..392: set on entry, braked by dashBrake from frame 1
  float dashBrake = 0.0f;
  int16_t brakeFrom = -1;  // 310: a forward speed falls by 1 from this frame
  int16_t stepFrame = -1;  // 307: 70 forward at this frame
  AttackEvent events[2] = {};
};

constexpr GroundAttackRow kGroundAttacks[] = {
    {.action = 300, .events = {{.frame = 1, .sound = 27}}},
    {.action = 301, .clearsCounter = true, .events = {{.frame = 3, .sound = 28}}},
    {.action = 302, .exit = ACTION_CROUCH, .events = {{.frame = 2, .sound = 28}}},
    {.action = 303, .exit = ACTION_CROUCH, .events = {{.frame = 1, .sound = 27}}},
    {.action = 307, .clearsCounter = true, .stepFrame = 8, .events = {{.frame = 5, .sound = 29}}},
    {.action = 308, .clearsCounter = true, .events = {{.frame = 4, .projectile = 820}, {.frame = 5, .sound = 29}}},
    {.action = 309, .clearsCounter = true, .events = {{.frame = 7, .sound = 29, .projectile = 825}}},
    {.action = 310, .brakeFrom = 3, .events = {{.frame = 5, .sound = 29, .projectile = 826}}},
    {.action = 390, .dashSpeed = 12.5f, .dashBrake = 0.6f, .events = {{.frame = 3, .sound = 29, .projectile = 833}}},
    {.action = 391, .dashSpeed = 12.5f, .dashBrake = 0.8f, .events = {{.frame = 3, .sound = 28}}},
    {.action = 392, .exit = ACTION_CROUCH, .dashSpeed = 12.5f, .dashBrake = 0.8f,
     .events = {{.frame = 2, .sound = 29}}},
};

// A throw: the fans (800, its kind in spawn word 0), the waves and the far B
// normals, on the ground or in the air. Each opens a hit but for the wave
// thrown in the air, and most count as connected a frame after the throw,
// so that they can be cancelled although their own frames hit nothing.
struct ShotRow {
  int16_t action = 0;
  int16_t exit = ACTION_STAND;
  bool air = false;
  bool opensHit = true;
  int16_t throwFrame = -1;
  float kind = 0.0f;  // spawn word 0 for the fan; 0 writes nothing
  int16_t projectile = 0;
  float dx = 0.0f;
  float dy = 0.0f;
  int16_t spirit = 0;
  int16_t sound = -1;  // of its own bank
  bool hopsBack = false;
  int16_t connectedFrame = -1;
};

constexpr ShotRow kShots[] = {
    {.action = 400, .throwFrame = 3, .kind = 1.0f, .projectile = 800, .spirit = 250, .sound = 0,
     .connectedFrame = 4},
    {.action = 402, .exit = ACTION_CROUCH, .throwFrame = 4, .kind = 3.0f, .projectile = 800, .spirit = 250,
     .sound = 0, .connectedFrame = 5},
    {.action = 404, .exit = 9, .air = true, .throwFrame = 5, .kind = 2.0f, .projectile = 800, .spirit = 250,
     .sound = 0, .connectedFrame = 6},
    {.action = 406, .throwFrame = 3, .projectile = 851, .dx = 100.0f, .dy = 90.0f, .spirit = 200, .sound = 3},
    {.action = 408, .exit = ACTION_CROUCH, .throwFrame = 4, .projectile = 849, .dx = 90.0f, .dy = 125.0f,
     .spirit = 200, .sound = 3},
    {.action = 410, .exit = 9, .air = true, .opensHit = false, .throwFrame = 5, .projectile = 850, .dx = 60.0f,
     .dy = 80.0f, .spirit = 200, .sound = 3, .hopsBack = true, .connectedFrame = 6},
    {.action = 412, .connectedFrame = 4},
    {.action = 414, .connectedFrame = 4},
};

void Put(FighterBerrit& f, const AttackEvent& event) {
  if (event.projectile != 0) f.SpawnProjectileAt(event.projectile, event.dx, event.dy);
  if (event.sound >= 0) f.PlaySystemSound(event.sound);
}

// The air rule: a landing ends in 10 keeping the sideways speed; true then.
bool LandsFromAirAttack(FighterBerrit& f) {
  if (!f.GravityStep()) return false;
  f.SetAction(10);
  f.y = 0.0f;
  f.gravity = 0.0f;
  f.speedY = 0.0f;
  return true;
}

}  // namespace

void FighterBerrit::UpdateGroundAttack() {
  const GroundAttackRow* row = FindActionRow(kGroundAttacks, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartBodyAttack();
    if (row->dashSpeed != 0.0f) speedX = row->dashSpeed;
  }
  if (row->dashSpeed != 0.0f) {
    if (frameIndex >= 1) BrakeMomentum(row->dashBrake);
  } else {
    BrakeDashSlide();
  }
  if (row->brakeFrom >= 0 && frameIndex >= row->brakeFrom) DecelerateForward(1.0f);
  if (Step()) {
    SetAction(row->exit);
    if (row->clearsCounter) actionCounter = 0;
    return;
  }
  for (const AttackEvent& event : row->events)
    if (AtEvent(event.frame)) Put(*this, event);
  if (AtEvent(row->stepFrame)) x += static_cast<float>(facing) * 70.0f;
}

void FighterBerrit::UpdateAirAttack() {
  if (LandsFromAirAttack(*this)) return;
  if (AtFrameStart(0)) ArmHits();
  if (Step()) {
    SetAction(9);
    return;
  }
  if (AtEvent(3)) PlaySystemSound(action == 304 ? SYSTEM_SOUND_HEAVY_HIT : SYSTEM_SOUND_RUSH);
}

void FighterBerrit::UpdateLeapingAttack() {
  if (AtFrameStart(0)) {
    StartBodyAttack();
    speedX = 12.5f;
    gravity = 0.0f;
  }
  if (y == 0.0f) BrakeMomentum(1.0f);
  if (y > 0.0f && frameIndex < 7) {
    speedY -= gravity;
    if (y + speedY < 0.0f) {
      y = 0.0f;
      speedX *= 0.5f;
      SetFrame(7);
      return;
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(3)) {
    speedX = 15.0f;
    speedY = 8.5f;
    gravity = 0.85f;
    PlaySystemSound(SYSTEM_SOUND_RUSH);
  }
}

void FighterBerrit::UpdateDashSweep() {
  const bool sweep = action == 395;
  if (AtFrameStart(0)) {
    ArmHits();
    speedX = sweep ? 10.0f : 15.0f;
    actionCounter = 0;
  }
  if (!sweep || frameIndex >= 7) BrakeMomentum(0.6f);
  if (Step()) {
    SetAction(sweep ? ACTION_CROUCH : ACTION_STAND);
    return;
  }
  if (!sweep) {
    if (AtEvent(5)) SpawnProjectileAt(807, 151.0f, 104.0f);
    return;
  }
  // The sweep strikes again from frame 6 twice, each pass with its throw.
  if (AtEvent(7) && actionCounter < 2) {
    ++actionCounter;
    SetFrame(6);
    ArmHits();
  }
  if (AtEvent(6)) SpawnProjectileAt(808, 128.0f, 70.0f);
}

void FighterBerrit::UpdateShotAttack() {
  const ShotRow* row = FindActionRow(kShots, action);
  if (!row) return RunDefaultAction();
  if (row->air && LandsFromAirAttack(*this)) return;
  if (AtFrameStart(0)) {
    if (!row->air) StopMotion();
    if (row->opensHit) ArmHits();
  }
  if (Step()) {
    SetAction(row->exit);
    return;
  }
  if (AtEvent(row->throwFrame)) {
    if (row->kind != 0.0f) SetSpawnF(0, row->kind);
    SpawnProjectileAt(row->projectile, row->dx, row->dy);
    SpendSpirit(row->spirit);
    if (row->sound >= 0) PlaySound(row->sound);
    if (row->hopsBack) {
      speedX = -5.0f;
      speedY = 12.0f;
      gravity = 0.65f;
    }
  }
  if (AtEvent(row->connectedFrame)) hitResult = HIT_LANDED;
}

void FighterBerrit::UpdateThrust() {
  if (AtFrameStart(0)) hitResult = HIT_LANDED;
  if (AtFrameStart(5)) {
    SpawnProjectileAt(801, 100.0f, 124.0f);
    PlaySound(0);
  }
  if (Step()) SetAction(ACTION_STAND);
}

void FighterBerrit::UpdateStallingAttack() {
  if (AtFrameStart(0)) {
    ArmHits();
    speedX *= 0.2f;
    speedY *= 0.2f;
  }
  // It may come down before its animation ends and finishes standing still.
  if (y + speedY <= 0.0f) speedX = speedY = y = 0.0f;
  if (frameIndex >= 4) speedY -= gravity;
  if (Step()) {
    SetAction(9);
    return;
  }
  if (AtEvent(4)) hitResult = HIT_LANDED;
}
