// Berrit's skill cards: the dash strike (and the flurry its second form
// opens into), the placed blast, and the double.
#include "battle/Saturate.h"
#include "fighters/berrit/FighterBerrit.h"

namespace {

constexpr int16_t kDoubleTime = 420;

// The flurry's pairs, a row an update: the ray's and the flash's direction
// (spawn word 0) and where each stands about the opponent, dx toward the
// fighter's facing, with its facing as a multiple of the fighter's.
struct FlurryPair {
  float angle;
  float rayDx, rayDy;
  int8_t rayFacing;
  float flashDx, flashDy;
  int8_t flashFacing;
};

constexpr FlurryPair kFlurryPairs[8] = {
    {0.0f, -100.0f, 200.0f, 1, 0.0f, 250.0f, -1},      {0.0f, 100.0f, 0.0f, -1, 0.0f, -50.0f, -1},
    {90.0f, 100.0f, 200.0f, 1, 150.0f, 100.0f, -1},    {-90.0f, -100.0f, 0.0f, 1, -150.0f, 100.0f, -1},
    {45.0f, 0.0f, 220.0f, 1, 125.0f, 225.0f, -1},      {-45.0f, 0.0f, -20.0f, -1, -125.0f, -25.0f, 1},
    {45.0f, 120.0f, 100.0f, -1, 125.0f, -25.0f, 1},    {-45.0f, -120.0f, 100.0f, 1, -125.0f, 225.0f, -1},
};

}  // namespace

void FighterBerrit::OpenBerritCard(float dx, float dy) {
  const bool second = action == 701 || action == 703 || action == 705;
  OpenCard(second ? 116 : 115, dx, dy);
}

void FighterBerrit::UpdateDashCard() {
  const bool second = action == 701;
  if (AtFrameStart(0)) {
    actionCounter = 0;
    StopMotion();
    ArmHits();
  }
  if (frameIndex >= 9) DecelerateForward(1.0f);
  SquashForDash();
  // Only the first contact counts; a guarded strike uses it up.
  if (hitResult != HIT_NONE && actionCounter == 0) {
    actionCounter = 1;
    if (HitLanded(hitResult)) {
      PlaySound(13);
      SpawnProjectileUnfrozen(838, x, y + 100.0f, facing, 1, false, true);
      if (second) {
        SetAction(706);
        StopMotion();
        if (opponent) x = opponent->x;
        return;
      }
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(5)) OpenBerritCard(-64.0f, 77.0f);
  if (AtEvent(7)) {
    PlaySound(second ? 11 : 10);
    WindUpDash();
  }
  if (AtEvent(8)) {
    LaunchDash(second ? 30.0f : 20.0f);
    SpendSpirit(500);
  }
  if (AtEvent(10)) renderBlock.scaleX = renderBlock.scaleY = 1.0f;
}

void FighterBerrit::WindUpDash() {
  EnableRenderBlock(-200.0f, 60.0f, 0.0f);
  renderBlock.scaleX = renderBlock.scaleY = 1.0f;
}

void FighterBerrit::LaunchDash(float speed) {
  EnableRenderBlock(100.0f, 60.0f, 0.0f);
  renderBlock.scaleX = 3.0f;
  renderBlock.scaleY = 0.05f;
  speedX = speed;
  SpawnEffectAt(128, 150.0f, 0.0f);
}

void FighterBerrit::UpdateBlastCard() {
  const bool second = action == 703;
  if (AtFrameStart(0)) {
    actionCounter = 0;
    hitResult = HIT_NONE;
    hitsLeft = second ? 1 : 6;
    StopMotion();
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  // Each frame may hit once more while hits are left.
  if (tick == 0) hitResult = HIT_NONE;
  if (AtEvent(2)) {
    OpenBerritCard(-64.0f, 77.0f);
    actionCounter = SaturateInt16(x);
    actionCounter2 = SaturateInt16(y);
    SpawnProjectileUnfrozen(second ? 829 : 828, x, y, facing, 1, false, true);
  }
  if (AtEvent(10)) {
    SpendSpirit(500);
    PlaySound(second ? 7 : 6);
  }
  if (AtEvent(11)) {
    ShakeCamera(second ? 10.0f : 5.0f);
    SpawnEffectAt(127, 0.0f, 0.0f);
  }
}

void FighterBerrit::UpdateDoubleCard() {
  const bool second = action == 705;
  if (AtFrameStart(0)) {
    actionCounter = 0;
    StopMotion();
    ArmHits();
  }
  if (AtFrameStart(1)) {
    OpenBerritCard(0.0f, 100.0f);
    PlaySound(second ? 9 : 8);
  }
  if (!second && frameIndex >= 11) doubleTimer = kDoubleTime;
  if (Step()) {
    if (second) doubleTimer = kDoubleTime;
    SetAction(ACTION_STAND);
    // The aura shrinks with the double's time from here.
    SpawnProjectileUnfrozen(837, x, y + 100.0f, 1, 1, false, true);
  }
}

void FighterBerrit::UpdateFlurry() {
  if (AtFrameStart(0)) {
    actionCounter = actionCounter2 = actionCounter3 = 0;
    StopMotion();
    ArmHits();
  }
  if (frameIndex >= 10) {
    speedY -= 1.5f;
    if (y + speedY <= 0.0f) {
      y = 0.0f;
      StopMotion();
      SetAction(707);
      return;
    }
  }
  if (frameIndex == 9 && actionCounter2 == 0 && opponent) {
    actionCounter2 = 1;
    SpawnProjectile(844, x, opponent->y + 100.0f, facing, 1);
    PlaySound(14);
  }
  if (Step()) {
    SetFrame(16);
    return;
  }
  if (!opponent) return;
  const auto spawnPair = [&](int row) {
    const FlurryPair& pair = kFlurryPairs[row];
    const float side = static_cast<float>(facing);
    SetSpawnF(0, pair.angle);
    SpawnProjectile(842, opponent->x + side * pair.rayDx, opponent->y + pair.rayDy,
                    static_cast<int8_t>(facing * pair.rayFacing), 1);
    SpawnProjectile(809, opponent->x + side * pair.flashDx, opponent->y + pair.flashDy,
                    static_cast<int8_t>(facing * pair.flashFacing), 1);
  };
  if (frameIndex < 9 && tick == 0) {
    SpawnProjectile(843, opponent->x, opponent->y + 100.0f, facing, 1);
    if (actionCounter >= 0 && actionCounter < 8) spawnPair(actionCounter);
    ++actionCounter;
  }
  // The sparks play a second pass, opened by the first row's pair again.
  if (AtEvent(8) && actionCounter3 == 0) {
    actionCounter3 = 1;
    actionCounter = 1;
    SetFrame(1);
    spawnPair(0);
  }
  if (AtEvent(9)) {
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
    x = opponent->x;
    y = 0.0f;
    speedX = 0.0f;
    speedY = 50.0f;
  }
}

void FighterBerrit::UpdateFlurryEnd() {
  StopMotion();
  if (Step()) SetAction(stickY != 0 ? ACTION_CROUCH_DOWN : ACTION_STAND);
}
