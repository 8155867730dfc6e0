// The cards only the story computer plays: the giant leap, the vanishing
// volley and its return, the single shot, the debris whirl, the pillars, and
// the last declaration with its barrage.
#include <span>

#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "fighters/gaddo/FighterGaddo.h"

namespace {

constexpr int16_t kPuff = 904;
constexpr int16_t kFamiliar = 905;
constexpr int16_t kRingShot = 907;
constexpr int16_t kEffectSpark = 62;
constexpr int16_t kEffectCharge = 64;
constexpr int16_t kEffectTakeOff = 127;

// A faded value, never below 0.
uint8_t FadedBy(uint8_t alpha, int step) { return alpha > step ? static_cast<uint8_t>(alpha - step) : uint8_t{0}; }

// The debris whirl's point at its frames 6 to 16: where it is held before
// him.
struct WhirlPoint {
  int8_t frame;
  float dx, dy;
};
constexpr WhirlPoint kWhirlPoints[] = {{6, 0.0f, 140.0f},  {7, 44.0f, 128.0f}, {8, 50.0f, 85.0f},
                                       {9, 25.0f, 65.0f},  {10, -20.0f, 50.0f}, {11, -60.0f, 90.0f},
                                       {12, -45.0f, 145.0f}, {13, 0.0f, 150.0f}, {15, 80.0f, 85.0f},
                                       {16, 80.0f, 85.0f}};

// The pillars' six rocks by difficulty, in the order they fall.
constexpr int16_t kPillarRocks[4][6] = {
    {927, 927, 927, 927, 925, 925},
    {925, 925, 925, 925, 927, 927},
    {923, 923, 925, 925, 925, 925},
    {923, 923, 923, 923, 925, 925},
};

}  // namespace

bool FighterGaddo::PullOpponentUp() {
  if (opponent == nullptr) return false;
  Fighter& other = *opponent;
  if (other.health > 0 && other.frameIndex == 2 && other.roundsLeft > 0 && other.action == 99) {
    other.SetAction(95);
    other.upright = 1;
    return true;
  }
  return false;
}

void FighterGaddo::Sparkle(int spread) {
  if (RandomSynced(0, 100) >= 50) return;
  const int dy = RandomSynced(0, 2 * spread);
  const int dx = RandomSynced(0, 2 * spread);
  SpawnProjectile(kPuff, x + static_cast<float>(spread - dx), y + static_cast<float>(spread - dy), facing, 1);
}

// 740: he leaps out of the top of the screen; three seconds later he comes
// down on the opponent as 741.
void FighterGaddo::UpdateGiantLeap() {
  if (AtFrameStart(0)) {
    actionCounter0 = 0;
    hitResult = HIT_NONE;
    StopMotion();
  }
  if (frameIndex > 4) {
    SetCameraBias(true);
    ++actionCounter0;
    if (actionCounter0 == 60) PlaySound(25);
    if (actionCounter0 > 180) {
      SetAction(741);
      x = opponent != nullptr ? opponent->x : x;
      y = 640.0f;
      return;
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
  }
  if (AtEvent(4)) speedY = 24.0f;
}

// 741: the stomp falls from 640 at 24 (30 at the top difficulty), shakes
// the ground, and he shrinks back to a third of his size.
void FighterGaddo::UpdateStomp() {
  if (AtFrameStart(0)) {
    actionCounter0 = 0;
    ArmHits();
    speedY = static_cast<float>(-24 - 2 * Difficulty());
  }
  if (frameIndex == 0 && y + speedY <= 0.0f) {
    StopMotion();
    y = 0.0f;
    SetFrame(1);
    ShakeCamera(10.0f);
    PlaySound(26);
    return;
  }
  if (AtFrameStart(6)) {
    actionCounter0 = 0;
    ArmHits();
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
    PlaySound(16);
  }
  if (frameIndex == 6) {
    if (renderBlock.scaleX <= 0.333f) {
      renderBlock.scaleX = renderBlock.scaleY = 0.333f;
      SetFrame(7);
      return;
    }
    renderBlock.scaleX -= 0.025f;
    renderBlock.scaleY -= 0.025f;
  }
  if (Step()) {
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
    SetAction(ACTION_STAND);
  }
}

// 751: he fades out in a cloud, then sends his familiars and a ring of shots
// (two rings more at the higher difficulties) and vanishes into 752.
void FighterGaddo::UpdateVanishVolley() {
  if (AtFrameStart(0)) {
    actionCounter0 = 0;
    hitResult = HIT_NONE;
    StopMotion();
  }
  if (frameIndex == 4 && tick > 9) {
    renderBlock.alpha = FadedBy(renderBlock.alpha, 10);
    Sparkle(100);
  }
  if (Step()) {
    SetAction(752);
    PlaySound(29);
    const int d = Difficulty();
    const float easy[] = {60.0f, 120.0f};
    const float harder[] = {30.0f, 90.0f, 150.0f};
    for (float angle : d == 0 ? std::span<const float>(easy) : std::span<const float>(harder)) {
      SetSpawnF(0, angle);
      SpawnProjectile(kFamiliar, x, y, facing, 1);
    }
    for (int k = 0; k < 18; ++k) {
      SetSpawnF(0, static_cast<float>(20 * k));
      for (float speed : {3.0f, 15.0f, 27.0f}) {
        if ((speed == 15.0f && d <= 1) || (speed == 27.0f && d <= 2)) continue;
        SetSpawnF(1, speed);
        SpawnProjectile(kRingShot, x, y, facing, 1);
      }
    }
  }
  if (AtEvent(4)) {
    SpawnProjectile(903, x, y, facing, 1);
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
    PlaySound(27);
  }
}

// 752: unseen, he dashes about in straight strokes (two more at each
// difficulty), faces the opponent, fades in and drops to the ground.
void FighterGaddo::UpdateZigZag() {
  if (PullOpponentUp()) return;
  if (AtFrameStart(0)) {
    actionCounter0 = 0;
    hitResult = HIT_NONE;
    StopMotion();
    actionCounter2 = static_cast<int16_t>(5 + RandomSynced(0, 5));
  }
  if (AtFrameStart(1)) {
    actionCounter1 = static_cast<int16_t>(100 + RandomSynced(0, 60));
    // Low he rises shallowly toward 480, high he sinks toward 800, from the
    // ground he climbs steeply.
    const bool right = facing == 1;
    if (y < 180.0f) actionCounter2 = (x < 480.0f) == right ? int16_t{-15} : int16_t{-165};
    if (y > 250.0f) actionCounter2 = (x <= 800.0f) == right ? int16_t{15} : int16_t{165};
    if (y == 0.0f) actionCounter2 = static_cast<int16_t>(-65 - RandomSynced(0, 50));
  }
  if (frameIndex == 1) {
    if (actionCounter1 > 0) actionCounter1 = static_cast<int16_t>(actionCounter1 - 2);
    SetVelocityFromAngle(actionCounter2, static_cast<float>(actionCounter1) * 0.1f);
  }
  if (frameIndex == 3 || frameIndex == 4) {
    if (renderBlock.alpha > 244) {
      renderBlock.alpha = 255;
      SetFrame(static_cast<int16_t>(frameIndex + 2));
      return;
    }
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha + 10);
  }
  if (frameIndex == 5 || frameIndex == 6) {
    speedY -= 0.15f;
    if (y + speedY <= 0.0f) {
      SetFrame(7);
      StopMotion();
      y = 0.0f;
      return;
    }
  }
  if (frameIndex < 5) Sparkle(50);
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(180 - 30 * Difficulty());
  }
  if (AtEvent(2)) {
    if (actionCounter0 < Difficulty() + 1) {
      ++actionCounter0;
      SetFrame(1);
      return;
    }
    facing = opponent == nullptr || x <= opponent->x ? int8_t{1} : int8_t{-1};
    speedX = speedY = 0.0f;
  }
  if (AtEvent(5)) SetFrame(3);
  if (AtEvent(7)) SetFrame(5);
}

// 761: one runner along the ground that opens a vortex.
void FighterGaddo::UpdateSingleShot() {
  if (AtFrameStart(0)) StopMotion();
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(RandomSynced(0, 60) + 300 - 40 * Difficulty());
  }
  if (AtEvent(6)) {
    PlaySound(5);
    SpawnProjectileAt(915, 107.0f, 94.0f);
  }
}

// 774: he rises slowly and spins a point before him through the whirl's
// figure while hands fly in from every side to gather on it, then throws it.
void FighterGaddo::UpdateDebrisWhirl() {
  if (AtFrameStart(0)) {
    actionCounter0 = actionCounter1 = actionCounter2 = actionCounter3 = actionCounter4 = 0;
    ArmHits(0);
    StopMotion();
  }
  const bool spinning = frameIndex >= 7 && frameIndex <= 13;
  if (spinning && actionCounter3 < 15 && ++actionCounter4 > 4) {
    SpawnEffect(kEffectCharge, x - 12.0f * facing, y + 109.0f, 1, 1);
    actionCounter4 = 0;
    ++actionCounter3;
  }
  if (frameIndex >= 4 && frameIndex <= 13) {
    speedY -= 0.7f;
    if (speedY < 1.0f) speedY = 1.0f;
    speedX = 0.0f;
    if (spinning) {
      --actionCounter1;
      ShakeCamera(2.0f);
      WhirlDebris(911, 45);
    }
  }
  if (frameIndex > 17) {
    speedY -= 0.7f;
    if (y + speedY <= 0.0f) {
      y = 0.0f;
      StopMotion();
      SetAction(10);
      cpuCardDelay = static_cast<int16_t>(100 + RandomSynced(0, 60) - 20 * Difficulty());
      return;
    }
  }
  if (Step()) SetFrame(25);
  const auto setPoint = [this](float dx, float dy) {
    targetX = static_cast<int16_t>(x + dx * facing);
    targetY = static_cast<int16_t>(y + dy);
  };
  if (AtEvent(4)) speedY = 12.5f;
  if (AtEvent(6)) actionCounter0 = 0;
  if (AtEvent(14)) {
    if (actionCounter0 < 11) {
      ++actionCounter0;
      SetFrame(7);
      setPoint(44.0f, 128.0f);
      return;
    }
    setPoint(44.0f, 110.0f);
  }
  for (const WhirlPoint& point : kWhirlPoints)
    if (AtEvent(point.frame)) setPoint(point.dx, point.dy);
  if (AtEvent(6)) PlaySound(19);
  if (AtEvent(16)) {
    PlaySound(20);
    SpawnProjectileAt(912, 80.0f, 85.0f);
  }
}

// 780: shock waves at his feet and under the opponent, and six rocks
// dropped about the opponent, heavier at the higher difficulties.
void FighterGaddo::UpdatePillars() {
  if (AtFrameStart(0)) {
    StopMotion();
    ArmHits();
    actionCounter1 = 0;
  }
  if (frameIndex == 2 && tick < 30 && ++actionCounter1 > 4) {
    SpawnEffect(kEffectSpark, x + 14.0f * facing, y + 145.0f, 1, 1);
    actionCounter1 = 0;
  }
  if (Step()) {
    SetAction(9);
    cpuCardDelay = static_cast<int16_t>(RandomSynced(0, 60) + 300 - 40 * Difficulty());
  }
  if (!AtEvent(6) || opponent == nullptr) return;
  SpawnProjectile(832, x + facing * 100.0f, 0.0f, facing, 0);
  SpawnProjectile(832, opponent->x, 0.0f, facing, 0);
  SpawnEffect(kEffectTakeOff, x, 0.0f, facing, 0);
  PlaySound(5);
  ShakeCamera(15.0f);
  for (int16_t rock : kPillarRocks[Difficulty()])
    SpawnProjectile(rock, opponent->x + 150.0f - static_cast<float>(RandomSynced(0, 300)), y, facing, 1);
}

// 797: the last card is declared as he fades out and drifts to the middle
// of the stage; it runs into the barrage 790.
void FighterGaddo::UpdateLastDeclaration() {
  if (AtFrameStart(0)) {
    actionCounter0 = 0;
    hitResult = HIT_LANDED;
    StopMotion();
  }
  if (frameIndex == 1) renderBlock.alpha = FadedBy(renderBlock.alpha, 5);
  if (frameIndex > 0) Sparkle(100);
  if (Step()) {
    SetAction(790);
    upright = 1;
    facing = 1;
    return;
  }
  if (AtEvent(1)) {
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
    StartCutIn(0);
    StartCardTimer();
    PlaySystemSound(SYSTEM_SOUND_CARD);
  }
  if (AtEvent(3)) {
    facing = 1;
    speedX = (640.0f - x) / 60.0f;
    speedY = 3.0f;
  }
}

void FighterGaddo::BarrageRing() {
  if (actionCounter2 <= 240 - 30 * Difficulty()) return;
  PlaySound(29);
  for (int k = 0; k < 18; ++k) {
    SetSpawnF(0, static_cast<float>(20 * k));
    SetSpawnF(1, 12.0f);
    SpawnProjectile(kRingShot, x, y + 100.0f, facing, 1);
  }
  actionCounter2 = 0;
}

void FighterGaddo::BarrageHeavyShot() {
  if (actionCounter4 <= 360 - 40 * Difficulty()) return;
  const int d = Difficulty();
  SpawnProjectile(d <= 1 ? 929 : d == 2 ? 928 : 918, x, y + 250.0f, facing, 1);
  actionCounter4 = 0;
}

// Shots from points 200 away along the turning aim, one more direction at
// each difficulty; his speeds only serve to find the points.
void FighterGaddo::BarrageSpiral() {
  PlaySound(28);
  const auto a = static_cast<float>(actionCounter3);
  SetSpawnF(1, 15.0f);
  const auto shot = [this](float angle) {
    SetSpawnF(0, angle);
    SetVelocityFromAngle(angle, 200.0f);
    SpawnProjectile(919, x + (speedX + 5.0f) * facing, y + 114.0f - speedY, facing, 1);
  };
  shot(a);
  switch (Difficulty()) {
    case 1: shot(a + 180.0f); break;
    case 2: shot(a + 120.0f); shot(a - 120.0f); break;
    case 3: shot(a + 180.0f); shot(a + 90.0f); shot(a - 90.0f); break;
    default: break;
  }
  speedX = speedY = 0.0f;
  actionCounter3 = static_cast<int16_t>(actionCounter3 + 5);
  if (actionCounter3 > 180) actionCounter3 = static_cast<int16_t>(actionCounter3 - 360);
}

// 790..793: fixed at the middle of the stage he fires; each stage hands over
// to the next as his health falls below 7500, 5000 and 2500, and the HUD
// goes from 791 on.
void FighterGaddo::UpdateBarrage() {
  const int stage = action - 790;
  x = 640.0f;
  if (opponent != nullptr) opponent->pushOpponent = 0.0f;
  if (stage == 0) facing = -1;
  if (stage == 1 || stage == 2) ++actionCounter1;
  if (stage == 3) {
    ++actionCounter1;
    ++actionCounter2;
    ++actionCounter4;
  }
  if (PullOpponentUp()) return;
  const int16_t sparks = stage == 1 ? kEffectCharge : kEffectSpark;
  const auto sparksCheck = [&] {
    if (actionCounter1 <= 4) return;
    SpawnEffect(sparks, x, y + 90.0f, 1, 1);
    actionCounter1 = 0;
  };

  if (stage == 0) {
    if (AtFrameStart(0)) {
      StopMotion();
      actionCounter0 = actionCounter1 = actionCounter2 = actionCounter3 = actionCounter4 = 0;
    }
    // Frames 0 and 1 repeat while he fades in.
    if (frameIndex < 2) {
      Sparkle(100);
      if (renderBlock.alpha > 254) {
        renderBlock.alpha = 255;
        SetFrame(static_cast<int16_t>(frameIndex + 2));
        actionCounter0 = 0;
        return;
      }
      renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha + 5);
    }
    if (frameIndex > 1) {
      ++actionCounter1;
      ++actionCounter2;
      sparksCheck();
      if (health < 7500) {
        SetAction(791);
        actionCounter0 = 0;
        return;
      }
      BarrageRing();
    }
    if (Step()) {
      SetFrame(2);
      return;
    }
    if (AtEvent(2)) SetFrame(0);
    return;
  }

  if (stage == 3) {
    sparksCheck();
    BarrageRing();
    BarrageHeavyShot();
    if (tick == 0) BarrageSpiral();
    g_lowerHudAlpha = 0;
    g_upperHudAlpha = 0;
    if (AtFrameStart(0)) StopMotion();
    if (Step()) SetFrame(0);
    return;
  }

  // 791 and 792: frames 0 to 2 play 21 times before the screen overlay.
  sparksCheck();
  if (stage == 2) g_lowerHudAlpha = 0;
  if (AtFrameStart(0)) StopMotion();
  if (frameIndex > 1) {
    ++actionCounter2;
    if (stage == 1) {
      g_lowerHudAlpha = 0;
      if (health < 5000) {
        SetAction(792);
        actionCounter0 = 0;
        return;
      }
    } else {
      ++actionCounter4;
      g_upperHudAlpha = 0;
      if (health < 2500) {
        SetAction(793);
        SpawnProjectile(920, x, y + 100.0f, 1, 0);
        actionCounter0 = 0;
        return;
      }
    }
    BarrageRing();
    if (stage == 2) BarrageHeavyShot();
    if (tick == 0) BarrageSpiral();
  }
  if (Step()) {
    SetFrame(2);
    return;
  }
  if (AtEvent(2)) {
    if (actionCounter0 > 19) {
      PlaySound(33);
      if (stage == 1) SpawnProjectileEx(902, 0.0f, 480.0f, 1, 3, 1, 0, false);
      else SpawnProjectileEx(901, 0.0f, 0.0f, 1, 3, 1, 0, false);
      return;
    }
    SetFrame(0);
    ++actionCounter0;
  }
}
