#include <algorithm>

#include "battle/Saturate.h"
#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "engine/Trig.h"
#include "fighters/fennar/FighterFennar.h"
#include "fighters/fennar/ProjectileFennar.h"

namespace {

constexpr int kOwnSoundAim = 15;
constexpr int kOwnSoundBurst = 16;
constexpr int kOwnSoundOrbitShot = 18;
constexpr int kOwnSoundBeam = 23;

// Where the story cards' shots leave: a box taller than the bullets'.
constexpr KillBox kTallBox{.left = -100.0f, .right = 1380.0f, .bottom = -100.0f, .top = 960.0f};
// Where a thrown held object is gone.
constexpr KillBox kThrownBox{.left = -400.0f, .right = 1680.0f, .bottom = -500.0f, .top = 1280.0f};

// The degrees toward the point 100 above the opponent's feet, forward by
// the object's facing.
float AimAt(const Projectile& p, const Fighter& target) {
  return RadiansToDegrees(Atan2Radians(target.y + 100.0f - p.y, (target.x - p.x) * static_cast<float>(p.facing)));
}

// The row controller's rows: the opponent's (by its height), and two drawn
// rows kept off it and off each other; a first draw of -1 stays.
int16_t OpponentRow(const Fighter& target) {
  return static_cast<int16_t>((target.y > 0.0f) + (target.y > 250.0f) + (target.y > 400.0f));
}
int16_t OtherRow(int16_t row, int16_t avoid) {
  if (row != avoid) return row;
  --row;
  return row < 0 ? int16_t{3} : row;
}

}  // namespace

// 900 and 904 (751): pop in, dash, stop, wait, aim at the opponent and dash
// again, until the card time is over; the waits shorten with the difficulty.
void ProjectileFennar::UpdateDashingAttacker() {
  if (CardTimeOver()) return;
  if (FirstTick()) {
    SetUp(0.0f, 2.0f);
    hitsLeft = 20;
    hitResult = HIT_NONE;
    speedX = speedY = 0.0f;
    work[0] = 0;
    work[1] = action == 900 ? 0 : 45;
    work[2] = 0;
  }
  if (AtFrameStart(2)) {
    SetVelocityFromAngle(work[1], 30.0f);
    ReArm();
  }
  PopIn();
  if (frameIndex == 3) {
    renderBlock.rotationZ -= 30.0f;
    SetVelocityFromAngle(work[1], 30.0f);
  }
  if (frameIndex == 4 || frameIndex == 5) {
    speedX = speedY = 0.0f;
    renderBlock.rotationZ -= 30.0f;
  }
  AngleStep();
  if (AdvanceFrame() == frameCount) {
    SetFrame(3);
    ReArm();
    return;
  }
  if (!EnteredFrame(5)) return;
  if (work[2] < 3 - Difficulty()) {
    SetFrame(4);
    ++work[2];
    return;
  }
  work[2] = 0;
  owner->PlaySound(kOwnSoundAim);
  const float aim = AimAt(*this, *owner->opponent);
  work[1] = action == 900 ? SaturateInt16(aim)
                          : SaturateInt16(static_cast<float>(Fighter::RandomSynced(0, 30)) + aim - 15.0f);
  owner->SetSpawnF(0, static_cast<float>(work[1]));
  owner->SpawnProjectile(action == 900 ? 903 : 913, x, y, facing, 1);
}

// 903 and 913: the aim line the attackers show before they dash.
void ProjectileFennar::UpdateAimLine() {
  if (CardTimeOver()) return;
  if (FirstTick()) {
    SetUp(7.0f, 1.0f);
    renderBlock.rotationZ = -SpawnF(0);
  }
  renderBlock.scaleY *= 0.95f;
  AdvanceOrEnd();
}

// 902 (734, 752), 907 and 910 (the carrier's rows) and 921 (the orbiters'
// outward shots): straight along their angle, bursting where they meet
// something.
void ProjectileFennar::UpdateCardShot() {
  if (CardTimeOver()) return;
  const bool ring = action == 902;
  if (FirstTick()) {
    SetUp(1.0f, 1.0f);
    ReArm();
    work[0] = 0;
    SetVelocityFromAngle(SpawnF(0), action == 907 || action == 910 ? 7.0f : SpawnF(1));
    PointAlongFlight();
  }
  if (frameIndex == 1 && hitResult != HIT_NONE) {
    SetFrame(2);
    return;
  }
  if (ring) {
    AngleStep();
    if (KillOutside({.left = -100.0f, .right = 1380.0f, .bottom = -120.0f, .top = 640.0f})) return;
    if (frameIndex >= 2 && Fade(20)) return;
    AdvanceOrEnd();
    return;
  }
  if (frameIndex == 2) Scale(action == 921 ? 0.8f : 0.85f);
  if (KillOutside(kTallBox)) return;
  AngleStep();
  AdvanceOrEnd();
}

// 905 and 906 (741): a pair that swells and turns opposite ways over the
// hovering fighter, leaving an echo at the end of each pass.
void ProjectileFennar::UpdateTurningPair() {
  const bool hovering = owner->action == 741 && owner->frameIndex < 12;
  if (hovering) {
    x = owner->x;
    y = owner->y + 100.0f;
  }
  if (CardTimeOver()) return;
  if (FirstTick()) SetUp(0.0f, 0.0f);
  if (!hovering && Fade(10)) return;
  renderBlock.rotationZ += action == 905 ? 2.0f : -2.0f;
  if (renderBlock.scaleX < 1.0f) {
    Grow(0.1f);
    if (renderBlock.scaleX > 1.0f) renderBlock.scaleX = renderBlock.scaleY = 1.0f;
  }
  if (AdvanceFrame() != frameCount) return;
  SetFrame(1);
  owner->SetSpawnF(0, renderBlock.rotationZ);
  owner->SpawnProjectile(909, x, y, facing, 1);
}

// 909: an echo of the pair, widening and fading at its angle.
void ProjectileFennar::UpdateEcho() {
  const bool hovering = owner->action == 741 && owner->frameIndex < 12;
  if (hovering) {
    x = owner->x;
    y = owner->y + 100.0f;
  }
  if (CardTimeOver()) return;
  if (FirstTick()) {
    SetUp(1.0f, 1.0f);
    renderBlock.rotationZ = SpawnF(0);
  }
  if (!hovering && Fade(10)) return;
  Grow(0.05f);
  if (renderBlock.alpha <= 10) {
    Die();
    return;
  }
  renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 10);
  if (AdvanceFrame() == frameCount) SetFrame(1);
}

// 908 (741): an unseen carrier that flies off, turns a right angle and lays
// a row of shots aimed at the opponent, longer with the difficulty.
void ProjectileFennar::UpdateCarrier() {
  if (CardTimeOver()) return;
  if (FirstTick()) {
    SetUp(1.0f, 1.0f);
    renderBlock.alpha = 0;
    ReArm();
    work[1] = static_cast<int16_t>(Fighter::RandomSynced(0, 359));
    SetVelocityFromAngle(work[1], 20.0f);
    work[0] = work[2] = 0;
  }
  if (AtFrameStart(1)) {
    const int turn = Fighter::RandomSynced(0, 100) < 50 ? 90 : -90;
    SetVelocityFromAngle(static_cast<float>(work[1] + turn), 40.0f);
    owner->PlaySound(kOwnSoundBurst);
    owner->SetSpawnF(0, AimAt(*this, *owner->opponent));
    const int shots = 2 * Difficulty() + 2;
    for (int i = 0; i <= shots; ++i) {
      const float along = static_cast<float>(i);
      owner->SpawnProjectile(i % 2 == 0 ? 907 : 910, x + along * speedX, y + along * speedY, facing, 1);
    }
  }
  if (KillOutside(kTallBox)) return;
  Step();
  AdvanceOrEnd();
}

// 911, 924 and 925 (731): held over the spinning fighter, thrown down and
// forward as 732 reaches frame 7, then sliding on the ground and striking
// on each pass.
void ProjectileFennar::UpdateHeldObject() {
  if (CardTimeOver()) return;
  if (FirstTick()) {
    SetUp(1.0f, 1.0f);
    speedX = speedY = 0.0f;
  }
  renderBlock.rotationZ += 15.0f;
  const int16_t a = owner->action;
  if (frameIndex == 0) {
    if (a == 732 && owner->frameIndex > 6) {
      SetFrame(1);
      speedX = (action == 925 ? 10.0f : 8.0f) * static_cast<float>(owner->facing);
      speedY = -20.0f;
      hitsLeft = 15;
      return;
    }
    if (a == 731 || (a == 732 && owner->frameIndex < 7)) {
      x = owner->x + 8.0f * static_cast<float>(owner->facing);
      y = owner->y + 135.0f;
    }
    if ((a != 731 && a != 732) || (action == 911 && a == 731 && owner->frameIndex > 9)) {
      SetFrame(2);
      return;
    }
  }
  if (frameIndex == 1) {
    if (y + speedY <= 0.0f) y = speedY = 0.0f;
    if (KillOutside(kThrownBox)) return;
  }
  if (frameIndex == 2 && Fade(20)) return;
  Step();
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(2)) {
    SetFrame(1);
    hitResult = HIT_NONE;
  }
}

// 912 (733, 734): the glow of the spin rush over its fighter.
void ProjectileFennar::UpdateSpinEffect() {
  const bool rushing = owner->action == 733;
  if (rushing) {
    x = owner->x + 8.0f * static_cast<float>(owner->facing);
    y = owner->y + 135.0f;
  }
  if (FirstTick()) SetUp(1.5f, 1.5f);
  renderBlock.rotationZ += 15.0f;
  if (frameIndex == 0 && (!rushing || owner->frameIndex > 8)) {
    SetFrame(1);
    return;
  }
  if (frameIndex == 1 && Fade(20)) return;
  AdvanceOrEnd();
}

// 914 (760, 917): the warning line from the stage edge; when it has run its
// course the beam takes its place, harder above the easiest difficulty.
void ProjectileFennar::UpdateEdgeWarning() {
  if (CardTimeOver()) return;
  if (FirstTick()) SetUp(7.0f, 2.0f);
  renderBlock.scaleX += 0.05f;
  renderBlock.scaleY *= 0.95f;
  if (!AdvanceOrEnd()) return;
  owner->PlaySound(kOwnSoundBeam);
  owner->SpawnProjectile(Difficulty() == 0 ? 915 : 916, x, y, facing, 1);
}

// 915 and 916: the beam across the stage, shaking it as it opens.
void ProjectileFennar::UpdateEdgeBeam() {
  if (CardTimeOver()) return;
  if (FirstTick()) {
    owner->ShakeCamera(5.0f);
    SetUp(4.0f, 2.0f);
    ReArm();
  }
  renderBlock.scaleX += 0.5f;
  renderBlock.scaleY *= 0.95f;
  AdvanceOrEnd();
}

// 917 (796, pattern 3): while its fighter's life is below 3500 it sends
// warning lines across the stage from alternate sides, at the opponent's row
// and one or two drawn rows; its period shortens with the difficulty.
void ProjectileFennar::UpdateRowController() {
  const Fighter& target = *owner->opponent;
  const auto drawRows = [&] {
    work[2] = OpponentRow(target);
    work[3] = OtherRow(static_cast<int16_t>(Fighter::RandomSynced(0, 5) - 1), work[2]);
    const int16_t q = OtherRow(static_cast<int16_t>(Fighter::RandomSynced(0, 5) - 1), work[2]);
    work[4] = OtherRow(q, work[3]);
  };
  if (FirstTick()) {
    work[0] = 0;
    work[1] = 1;
    drawRows();
  }
  if (CardTimeOver()) return;
  if (owner->health < 3500) {
    ++work[0];
    const auto beamsAt = [&](std::initializer_list<int16_t> rows) {
      owner->PlaySound(kOwnSoundAim);
      for (int16_t row : rows)
        owner->SpawnProjectile(914, work[1] > 0 ? 0.0f : 1280.0f, static_cast<float>(150 * row + 50),
                               static_cast<int8_t>(work[1]), 1);
    };
    const int d = Difficulty();
    if (d <= 1 && work[0] > 140) {
      beamsAt({work[2], work[3]});
      work[0] = 0;
      work[1] = static_cast<int16_t>(-work[1]);
    }
    if ((d == 2 && work[0] > 120) || (d == 3 && work[0] > 90)) {
      work[1] = static_cast<int16_t>(-work[1]);
      beamsAt({work[2], work[3], work[4]});
      work[0] = 0;
    }
    drawRows();
  }
  if (AdvanceFrame() == frameCount) SetFrame(1);
}

// 918 (796, pattern 4): circles the centre on the owner's orbit, leaving
// afterimages, firing outward every fourth update, and a burst or an inward
// shot when the centre calls for it.
void ProjectileFennar::UpdateOrbiter() {
  if (CardTimeOver()) return;
  facing = 1;
  FighterFennar& f = Fennar();
  if (FirstTick()) {
    SetUp(1.0f, 1.0f);
    for (int i = 0; i < 5; ++i) work[i] = 0;
  }
  --work[4];
  const float theta = static_cast<float>(f.orbitAngle) + SpawnF(0);
  SetVelocityFromAngle(theta, static_cast<float>(f.orbitRadius));
  x = static_cast<float>(f.orbitCentreX) + speedX;
  y = static_cast<float>(f.orbitCentreY) + speedY;
  f.SpawnProjectile(919, x, y, 1, 1);
  if (work[4] < 1) {
    f.PlaySound(kOwnSoundOrbitShot);
    SpawnChild(921, -theta, 5.0f, x, y, 1);
    work[4] = 4;
  }
  if (f.orbitPhase == 2) {
    f.PlaySound(kOwnSoundBurst);
    for (int i = 0; i < 2 * Difficulty() + 4; ++i) SpawnChild(922, -theta, 4.0f, x, y, 1);
  }
  if (f.orbitPhase == 3) {
    f.PlaySound(kOwnSoundOrbitShot);
    SpawnChild(923, 180.0f - theta, 5.0f, x, y, 1);
  }
  if (AdvanceFrame() == frameCount) SetFrame(1);
}

// 919: an orbiter's afterimage, fading and shrinking.
void ProjectileFennar::UpdateAfterimage() {
  facing = 1;
  if (FirstTick()) SetUp(1.0f, 1.0f);
  renderBlock.alpha = renderBlock.alpha < 14 ? 0 : static_cast<uint8_t>(renderBlock.alpha - 13);
  Scale(0.85f);
  AdvanceOrEnd();
}

// 920 (796, pattern 4): the orbit's centre drifts to the point 100 above the
// opponent's feet, draws the orbit in from 440 to 340 and keeps the clock of
// its phases: the burst (2) at update 59 and every 260 after, the inward
// shot (3) at update 300 and every 361 - 20 * difficulty after.
void ProjectileFennar::UpdateOrbitCentre() {
  if (CardTimeOver()) return;
  facing = 1;
  FighterFennar& f = Fennar();
  if (f.freezeTime == 0) {
    f.orbitCentreX = SaturateInt16(x);
    f.orbitCentreY = SaturateInt16(y);
  }
  if (f.orbitRadius > 340) --f.orbitRadius;
  if (FirstTick()) {
    SetUp(1.0f, 1.0f);
    speedX = speedY = 0.0f;
    work[1] = 0;
    work[2] = 60;
  }
  const int16_t before = work[2];
  --work[2];
  ++work[1];
  if (before == 2) f.orbitPhase = 2;
  if (work[2] == 0) {
    work[2] = 260;
    f.orbitPhase = 0;
  }
  if (work[1] == 300) f.orbitPhase = 3;
  if (work[1] == 301) {
    work[1] = static_cast<int16_t>(20 * Difficulty() - 60);
    f.orbitPhase = 0;
  }
  const Fighter& target = *owner->opponent;
  const auto drift = [](float gap) {
    const float speed = gap * 0.02f;
    return speed > -0.25f && speed < 0.25f ? 0.0f : speed;
  };
  speedX = drift(target.x - x);
  speedY = drift(target.y + 100.0f - y);
  Step();
  if (AdvanceFrame() == frameCount) SetFrame(1);
}

// 922 (the burst) flares in and speeds up along a random angle; 923 (the
// inward shot) fades in and flies at the centre.
void ProjectileFennar::UpdateBurstShot() {
  if (CardTimeOver()) return;
  const bool burst = action == 922;
  if (FirstTick()) {
    SetUp(3.0f, 3.0f);
    ReArm();
    work[0] = 0;
    if (burst) {
      work[1] = static_cast<int16_t>(Fighter::RandomSynced(0, 359));
      SetVelocityFromAngle(work[1], 0.0f);
      PointAlongFlight();
    } else {
      renderBlock.alpha = 0;
    }
  }
  if (frameIndex == 1) {
    if (burst) {
      Grow(-0.1f);
      if (renderBlock.scaleX < 1.0f) renderBlock.scaleX = renderBlock.scaleY = 1.0f;
    } else {
      renderBlock.alpha = renderBlock.alpha > 244 ? 255 : static_cast<uint8_t>(renderBlock.alpha + 10);
    }
  }
  if (frameIndex == 2 && hitResult != HIT_NONE) {
    SetFrame(3);
    speedX = speedY = 0.0f;
    return;
  }
  if (frameIndex == 3) Scale(0.8f);
  if (KillOutside(kTallBox)) return;
  if (frameIndex == 2) {
    ++work[0];
    if (burst) {
      AngleStep();
      SetVelocityFromAngle(work[1], 0.05f * static_cast<float>(work[0]));
    } else {
      SetVelocityFromAngle(SpawnF(0), SpawnF(1));
      AngleStep();
    }
  }
  AdvanceOrEnd();
}
