#include "battle/fighter/ActionRows.h"
#include "fighters/pelka/FighterPelka.h"

namespace {

constexpr int kSoundRise = 2;
constexpr int kSoundLob = 5;
constexpr int kSoundRush = 10;
constexpr int16_t kSpark = 816;
constexpr int16_t kLobbedShot = 818;
constexpr int16_t kEffectTakeOff = 127;
constexpr int16_t kEffectDust = 128;

// 500 (623A) and 501 (623B): a rising attack that holds frames 10 and 11
// until it lands into frame 12.
struct RiseRow {
  int16_t action;
  float brakeBefore;  // braked before the spark draw
  float brakeAfter;   // and after it
  float takeOffX;
  float takeOffY;
};
constexpr RiseRow kRises[] = {{500, 0.0f, 0.3f, 8.0f, 14.0f}, {501, 0.6f, 0.0f, 18.0f, 16.0f}};

// The forward rushes: A passes once, B twice, before the finisher 526.
struct RushRow {
  int16_t action;
  float speed;
  float reboundY;
  int16_t passes;
  bool dust;  // on the ground: a dust cloud ahead at each pass
};
constexpr RushRow kRushes[] = {
    {522, 14.5f, 14.0f, 1, false},
    {523, 18.5f, 15.0f, 2, false},
    {524, 14.5f, 14.0f, 1, true},
    {525, 18.5f, 15.0f, 2, true},
};
constexpr int16_t kRushFinisher = 526;

}  // namespace

void FighterPelka::SpillRisingSparks() {
  // Drawn every update, so a replay takes the same numbers whatever the frame.
  if (RandomSynced(0, 100) >= 40 || frameIndex < 4 || frameIndex > 7) return;
  const int32_t up = RandomSynced(0, 140);
  const int32_t back = RandomSynced(0, 60);
  // The offset does not turn with the fighter.
  SpawnProjectile(kSpark, x + 30.0f - static_cast<float>(back), y + 40.0f + static_cast<float>(up), facing, 1);
}

void FighterPelka::UpdateRisingAttack() {
  const RiseRow* row = FindActionRow(kRises, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartFromStandstill();
  }
  if (row->brakeBefore > 0.0f) DecelerateForward(row->brakeBefore);
  SpillRisingSparks();
  if (row->brakeAfter > 0.0f) DecelerateForward(row->brakeAfter);
  if (y > 0.0f && GravityStep()) {
    LandOnFrame(12);
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(3)) PlaySound(kSoundRise);
  if (AtEvent(4)) {
    speedX = row->takeOffX;
    speedY = row->takeOffY;
    gravity = 0.8f;
    SpawnEffect(kEffectTakeOff, x, y, facing, 1);
  }
  if (AtEvent(12)) SetFrame(10);
}

void FighterPelka::UpdateForwardRush() {
  const RushRow* row = FindActionRow(kRushes, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StopMotion();
    ArmHits();
    work1 = 0;
  }
  // Any touch of the opponent, or running into the stage edge ahead,
  // throws the fighter back up.
  const bool facingNearEdge = (x > 640.0f && facing == 1) || (x < 640.0f && facing == -1);
  if (frameIndex >= 9 && frameIndex <= 14 &&
      (hitResult != HIT_NONE || (IsAtMovementLimit() != 0 && facingNearEdge))) {
    SetFrame(15);
    speedX = -3.0f;
    speedY = row->reboundY;
    gravity = 0.9f;
    return;
  }
  if (frameIndex >= 15 && frameIndex <= 26 && GravityStep()) {
    LandOnFrame(27);
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(9)) {
    speedX = row->speed;
    PlaySound(kSoundRush);
    if (row->dust) SpawnEffect(kEffectDust, x + 150.0f * static_cast<float>(facing), y, facing, 1);
  }
  if (AtEvent(15)) {
    // The pass went through without a touch: again, or the finisher.
    SetFrame(9);
    ++work1;
    if (work1 >= row->passes) {
      SetAction(kRushFinisher);
      return;
    }
  }
  if (AtEvent(27)) SetFrame(25);
}

void FighterPelka::UpdateRushFinisher() {
  if (AtFrameStart(0)) {
    // On the ground the finisher counts as connected at once.
    if (y == 0.0f) hitResult = HIT_LANDED;
    StopMotion();
    speedX = 10.0f;
    speedY = 7.0f;
    gravity = 0.5f;
  }
  if (frameIndex < 10 && GravityStep()) {
    LandOnFrame(10);
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(10)) SetFrame(8);
}

void FighterPelka::UpdateLobbedShot() {
  if (AtFrameStart(0)) StartConnected();
  if (AtFrameStart(5)) {
    SpendSpirit(250);
    // Forward and upward launch speeds, tenfold.
    SetSpawnF(0, action == 625 ? 60.0f : 20.0f);
    SetSpawnF(1, 150.0f);
    SpawnProjectileAt(kLobbedShot, 70.0f, 159.0f);
    PlaySound(kSoundLob);
  }
  if (Step()) SetAction(ACTION_STAND);
}
