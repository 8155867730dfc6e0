// The objects of her cards and of the story computer's: bombs, front flashes
// and beams, the orbiting rings and their centres, the homing and striking
// card objects and the beam shooters with their beams and impacts.
#include <algorithm>
#include <cmath>

#include "battle/Saturate.h"
#include "battle/fighter/ActionRows.h"
#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "engine/Trig.h"
#include "fighters/voska/FighterVoska.h"
#include "fighters/voska/ProjectileVoska.h"

namespace {

constexpr int kSoundStrikerRing = 2;
constexpr int kSoundBeam = 15;
constexpr int kSoundImpact = 8;
constexpr int16_t kRing = 881;
constexpr int16_t kStrikingCard = 905;
constexpr int16_t kCardBeam = 908;
constexpr int16_t kImpact = 909;
constexpr int16_t kImpactBlast = 835;

// A bomb: thrown at the opponent (832, 833) or by a card of the story
// computer (900, on its record's speeds), falling on its gravity, and what it
// leaves where it lands.
struct Bomb {
  int16_t action;
  bool card;
  float gravity;
  int16_t blast;  // 900: by difficulty
  int16_t ring;   // 900: its debris, behind
  int sound;
};
constexpr Bomb kBombs[] = {
    {832, false, 2.0f, 824, 826, 8}, {833, false, 2.0f, 834, 836, 10}, {900, true, 0.6f, 901, 904, 8}};

// What a front flash or a beam stands in front of while its card lasts.
constexpr OwnerHold kFlashHolds[] = {
    {.actions = ActionSet::Of(702), .dx = 65.0f, .dy = 110.0f},
    {.actions = ActionSet::Of(705), .dx = 65.0f, .dy = 110.0f},
};
// A beam let go before `playOut` plays out from there.
struct Beam {
  OwnerHold hold;
  int16_t playOut;
};
constexpr Beam kBeams[] = {
    {{.actions = ActionSet::Of(702), .dx = 140.0f, .dy = 110.0f}, 7},
    {{.actions = ActionSet::Of(705), .dx = 180.0f, .dy = 110.0f}, 17},
};

// How far out a ring's objects spread and how fast; 840 turns the other way.
struct Orbit {
  int16_t action;
  int16_t step;
  int16_t limit;
  bool reversed;
};
constexpr Orbit kOrbits[] = {{837, 7, 140, false}, {839, 6, 120, false}, {840, 10, 200, true}};

}  // namespace

void ProjectileVoska::UpdateBomb() {
  const Bomb* bomb = FindActionRow(kBombs, action);
  if (!bomb || (bomb->card && KillWhenCardOver())) return;
  if (!bomb->card) RefundGraze();
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    if (bomb->card) {
      speedX = SpawnF(0) * 0.1f;
      speedY = SpawnF(1) * 0.1f;
    } else {
      ReArm();
      // Thrown to land about 90 beyond the opponent, never slower than 4.
      const Fighter& target = *owner->opponent;
      speedX = std::max(std::fabs(owner->facing * 90.0f + owner->x - target.x) * 0.04f, 4.0f);
      speedY = 20.0f;
    }
  }
  speedY -= bomb->gravity;
  MoveRising();
  if (frameIndex < 2) {
    renderBlock.rotationZ += 16.0f;
    if (y + speedY <= 0.0f) {
      if (bomb->card) {
        Spawn(bomb->ring, x, y, 0);
        owner->PlaySound(bomb->sound);
        LandAs(Difficulty() > DIFFICULTY_NORMAL ? 910 : bomb->blast);
      } else {
        Spawn(bomb->blast, x, y);
        Spawn(bomb->ring, x, y);
        owner->PlaySound(bomb->sound);
        LandAs(827);
      }
      return;
    }
  }
  if (AdvanceFrame() == frameCount) SetFrame(1);
}

// 828, 829: a flash before her hand while her beam card holds its pose;
// once she leaves it (or passes its frame 9) it waits an update, then
// shrinks away.
void ProjectileVoska::UpdateFrontFlash() {
  const OwnerHold& hold = kFlashHolds[action == 828 ? 0 : 1];
  FollowOwner(hold);
  if (!(OwnerHolds(hold) && owner->frameIndex <= 9) && work[0] == 0) {
    work[0] = 1;
    return;
  }
  if (AtFrameStart(0)) {
    work[0] = 0;
    SetUpRender(1.0f, 0);
    hitResult = HIT_NONE;
  }
  if (work[0] == 0) FadeIn(30);
  if (work[0] == 1 && ShrinkFade()) return;
  if (AdvanceFrame() == frameCount) SetFrame(1);
}

// 830 hits once on each of eleven passes of frames 6 and 7, flickering;
// 831 hits once in every frame of three passes of frames 6 to 13. Let go,
// they play out from 7 (830) or 17 (831).
void ProjectileVoska::UpdateBeam() {
  const bool wide = action == 831;
  const Beam& beam = kBeams[wide ? 1 : 0];
  if (!FollowOwner(beam.hold) && frameIndex < beam.playOut) {
    SetFrame(beam.playOut);
    return;
  }
  if (!wide) {
    if (AtFrameStart(0)) {
      SetUpRender(1.5f);
      ReArm(10);
      work[0] = 0;
    }
    if (frameIndex == 6) {
      renderBlock.scaleY = 1.5f + static_cast<float>(Fighter::RandomSynced(0, 4) - 2) * 0.05f;
    }
    if (frameIndex == 7) renderBlock.scaleY *= 0.7f;
    if (AdvanceOrEnd()) return;
    if (AtFrameStart(7) && work[0] <= 9) {
      SetFrame(6);
      hitResult = HIT_NONE;
      work[0] = static_cast<int16_t>(work[0] + 1);
    }
    return;
  }
  if (AtFrameStart(0)) {
    hitResult = HIT_NONE;
    SetUpRender(1.0f);
    renderBlock.scaleX = 2.0f;
    renderBlock.scaleY = 1.5f;
    work[0] = 0;
    hitsLeft = 25;
  }
  if (AdvanceOrEnd()) return;
  if (tick == 0) hitResult = HIT_NONE;
  if (AtFrameStart(13) && work[0] < 2) {
    SetFrame(6);
    work[0] = static_cast<int16_t>(work[0] + 1);
  }
}

// 838, 841: the orbit's centre runs forward, slowing, while its objects
// gather; its frames 1 and 2 send them striking and flying out.
void ProjectileVoska::UpdateOrbitCentre() {
  FighterVoska& voska = Voska();
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    voska.cardObjectAngle = 0;
    speedX = 25.0f;
  }
  if (frameIndex < 2) {
    voska.cardObjectAngle = static_cast<int16_t>(voska.cardObjectAngle - 3);
    voska.cardObjectX = SaturateInt16(x);
    voska.cardObjectY = SaturateInt16(y);
    speedX -= 1.0f;
    if (speedX < 0.0f) speedX = 0.0f;
  }
  x += Forward() * speedX;
  if (AdvanceOrEnd()) {
    voska.cardObjectState = 0;
    return;
  }
  if (AtFrameStart(1)) voska.cardObjectState = 1;
  if (AtFrameStart(2)) voska.cardObjectState = 2;
}

// 837, 839, 840: spread out to their radius round the centre, then wait on
// frame 1 for the strike (frames 2 to 5 again and again, a hit a pass), and
// fly off along their angle from frame 6 on.
void ProjectileVoska::UpdateOrbiter() {
  const Orbit* orbit = FindActionRow(kOrbits, action);
  if (!orbit) return;
  FighterVoska& voska = Voska();
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    work[0] = 0;
    work[1] = 0;
  }
  if (frameIndex >= 6) {
    MoveRising();
    if (x > 1600.0f || x < -400.0f || y < -400.0f || y > 1280.0f) {
      Kill();
      return;
    }
    if (AdvanceFrame() == frameCount) SetFrame(6);
    return;
  }
  if (frameIndex == 1) {
    renderBlock.rotationZ += 15.0f;
    if (voska.cardObjectState == 1) {
      SetFrame(2);
      ReArm(99);
      renderBlock.rotationZ = 0.0f;
      return;
    }
  }
  if (voska.cardObjectState == 2) {
    // Only the index moves: the frame shown stays until the next step.
    frameIndex = static_cast<int16_t>(frameIndex + 4);
    work[1] = 25;
    SetVelocityFromAngle(orbit->reversed ? 180 - work[0] : work[0], 25.0f);
  } else {
    work[0] = WrapDegrees(SaturateInt16(static_cast<float>(voska.cardObjectAngle - 180) + SpawnF(0)));
    SetVelocityFromAngle(orbit->reversed ? -work[0] : work[0], static_cast<float>(work[1]));
    x = static_cast<float>(static_cast<int>(static_cast<float>(voska.cardObjectX) + Forward() * speedX));
    y = static_cast<float>(static_cast<int>(static_cast<float>(voska.cardObjectY) + speedY));
    work[1] = std::min<int16_t>(static_cast<int16_t>(work[1] + orbit->step), orbit->limit);
  }
  if (AdvanceFrame() == frameCount) {
    SetFrame(6);
    return;
  }
  if (AtFrameStart(2)) SetFrame(1);
  if (AtFrameStart(6) && voska.cardObjectState == 1) {
    SetFrame(2);
    hitResult = HIT_NONE;
  }
}

// 906: after the opponent's middle at 4, turning 2 degrees an update, a
// striking card left at the start of each pass; one pass on the easiest
// difficulty, five more on each harder one.
void ProjectileVoska::UpdateHomingStriker() {
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    SetUpRender(1.0f, 0);
    ReArm();
    work[0] = 10;
    work[1] = 0;
    work[2] = 0;
  }
  if (AtFrameStart(1)) Spawn(kStrikingCard, x, y);
  if (frameIndex >= 1) {
    const Fighter& target = *owner->opponent;
    work[1] = AimDegrees(target.y - y + 100.0f, (target.x - x) * Forward());
    if (work[2] > work[1]) work[2] = WrapDegrees(work[2] + (work[2] - work[1] > 180 ? 2 : -2));
    if (work[2] <= work[1]) work[2] = WrapDegrees(work[2] + (work[2] - work[1] < -180 ? -2 : 2));
  }
  SetVelocityFromAngle(work[2], 4.0f);
  MoveFalling();
  if (AdvanceFrame() != frameCount) return;
  if (work[0] < Difficulty() * 5 + 10) {
    work[0] = static_cast<int16_t>(work[0] + 1);
    SetFrame(1);
  } else {
    Kill();
  }
}

// 905: it fades in where it was left and strikes in frames 1 to 7, back from
// 8 to 4 five times, leaving a ring each pass.
void ProjectileVoska::UpdateStrikingCard() {
  if (KillWhenCardOver()) return;
  RefundGraze();
  if (AtFrameStart(0)) {
    work[2] = 0;
    SetUpRender(1.0f, 0);
    ReArm();
  }
  if (AtFrameStart(4)) {
    Spawn(kRing, x, y + 10.0f);
    owner->PlaySound(kSoundStrikerRing);
  }
  if (frameIndex == 0) FadeIn(30);
  Strike(7, 4, 5);
}

// 907: it rises, stops, fires one beam at a point on the ground up to 480
// to either side, and strikes it with six impacts.
void ProjectileVoska::UpdateBeamShooter() {
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    SetUpRender(1.0f, 0);
    hitResult = HIT_NONE;
    speedX = SpawnF(0) * 0.1f;
    speedY = SpawnF(1) * 0.1f;
    work[0] = static_cast<int16_t>(Fighter::RandomSynced(-480, 960));
  }
  MoveRising();
  if (frameIndex == 0) {
    FadeIn();
    renderBlock.rotationZ += 18.0f;
    speedY -= 0.6f;
  }
  if (frameIndex == 12 && ShrinkFade()) return;
  if (AdvanceOrEnd()) return;
  if (AtFrameStart(1)) {
    speedX = speedY = 0.0f;
    renderBlock.rotationZ = 0.0f;
  }
  if (AtFrameStart(8)) {
    // The beam reads how far the point lies and how high this one stands.
    owner->SetSpawnF(0, static_cast<float>(work[0]));
    owner->SetSpawnF(1, x);
    owner->SetSpawnF(2, y);
    Spawn(kCardBeam, x, y);
    owner->PlaySound(kSoundBeam);
  }
  if (AtFrameStart(10) && work[1] < 6) {
    work[1] = static_cast<int16_t>(work[1] + 1);
    SetFrame(9);
  }
  if (AtFrameStart(11)) {
    Spawn(kImpact, x + static_cast<float>(work[0]) * Forward(), 0.0f);
    owner->PlaySound(kSoundImpact);
  }
}

// 908: the picture stretched from its shooter to the point on the ground.
void ProjectileVoska::UpdateCardBeam() {
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    const float across = SpawnF(0);
    const float down = SpawnF(2);
    renderBlock.scaleX = std::sqrt(across * across + down * down) / 256.0f * 1.1f;
    renderBlock.rotationZ = RadiansToDegrees(Atan2Radians(down, across));
  }
  renderBlock.scaleY *= 0.85f;
  AdvanceOrEnd();
}

// 909: the impact widens, then frames 3 and 4 play six times, a blast each,
// while it thins and fades.
void ProjectileVoska::UpdateImpact() {
  RefundGraze(GrazeRefund::OneMore);
  if (AtFrameStart(0)) {
    work[0] = 0;
    SetUpRender(1.0f);
    renderBlock.scaleX = 0.25f;
    ReArm();
    speedX = speedY = 0.0f;
    owner->ShakeCamera(10.0f);
  }
  if (AtFrameStart(3)) Spawn(kImpactBlast, x, y);
  if (frameIndex < 3) Grow(0.07f);
  if (frameIndex == 4) {
    renderBlock.scaleX *= 0.8f;
    if (FadeOutOrEnd(20, 20)) return;
    renderBlock.red = static_cast<uint8_t>(renderBlock.red - 20);
    renderBlock.green = static_cast<uint8_t>(renderBlock.green - 20);
  }
  if (AdvanceOrEnd()) return;
  if (AtFrameStart(4) && work[0] < 5) {
    work[0] = static_cast<int16_t>(work[0] + 1);
    SetFrame(3);
  }
}
