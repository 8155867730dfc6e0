// The objects of gaddo's cards: hands, auras, the drain's sparks, overlays,
// familiars, ring shots, the debris whirl's point and hands, vortices, orbs,
// burst shots and rocks.
#include <cmath>

#include "battle/fighter/ActionRows.h"
#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "engine/Trig.h"
#include "fighters/gaddo/FighterGaddo.h"
#include "fighters/gaddo/ProjectileGaddo.h"

namespace {

// The hands of the whirl cards: their size, how near they must come to
// catch, the cards that carry them and the opponent's action that lets them
// go.
struct HandRow {
  int16_t action;
  int sizeFrom, sizeTo;  // hundredths
  float catchDistance;
  int16_t cards[2];
  int16_t release;
};
constexpr HandRow kHands[] = {{817, 75, 150, 60.0f, {700, 771}, 97}, {820, 100, 300, 80.0f, {720, 720}, 89}};

// Where a caught hand rides with the owner's whirl, by the owner's frame
// from the first of the ten.
struct RidePoint {
  float dx, dy;
};
constexpr RidePoint kRide[10] = {{60, 140}, {94, 178}, {150, 82}, {75, 17},   {-30, 10},
                                 {-110, 85}, {-95, 185}, {-10, 230}, {54, 160}, {80, 135}};

// The owner's action an aura belongs to.
struct AuraRow {
  int16_t action;
  int16_t card;
};
constexpr AuraRow kAuras[] = {{819, 703}, {821, 723}};

constexpr int16_t kPuff = 904;
constexpr int kSoundFamiliarShot = 28;
constexpr int kSoundOrbLaunch = 16;
constexpr int kSoundPointLands = 23;
constexpr int kSystemSoundCatch = 4;

float DegreesOf(float dy, float dx) { return RadiansToDegrees(Atan2Radians(dy, dx)); }

// The familiar's heading turned by `step` toward `target`, dithering about
// it once there; each turn wraps into -180..180.
int16_t TurnToward(int16_t heading, int16_t target, int16_t step) {
  const auto wrap = [](int v) { return static_cast<int16_t>(v > 180 ? v - 360 : v < -180 ? v + 360 : v); };
  if (target < heading) heading = wrap(heading - target > 180 ? heading + step : heading - step);
  if (target >= heading) heading = wrap(heading - target < -180 ? heading - step : heading + step);
  return heading;
}

}  // namespace

// The hands' shared steps. Flung from a drawn size and turn at (aimX, aimY),
// at 36 a frame.
void ProjectileGaddo::FlingHand(int sizeFrom, int sizeTo, float aimX, float aimY) {
  StartWith(static_cast<float>(owner->RandomSynced(sizeFrom, sizeTo)) * 0.01f);
  renderBlock.rotationZ = static_cast<float>(owner->RandomSynced(0, 359));
  work[2] = HeadingTo(aimX - x, aimY - y);
  SetVelocityFromAngle(work[2], 36.0f);
}

// In flight it turns, and holds on where it comes within `reach` of the
// point `lift` below (pointX, pointY), keeping its offset.
void ProjectileGaddo::CatchHold(float pointX, float pointY, float lift, float reach) {
  if (frameIndex >= 2) return;
  renderBlock.rotationZ += 5.0f;
  const float offX = x - pointX;
  const float offY = y - pointY + lift;
  if (std::fabs(offX) >= reach || std::fabs(offY) >= reach) return;
  speedX = speedY = 0.0f;
  owner->PlaySystemSound(kSystemSoundCatch);
  work[0] = static_cast<int16_t>(offX);
  work[1] = static_cast<int16_t>(offY);
  SetFrame(2);
}

// Let go into `frame`: off in a drawn direction, up.
void ProjectileGaddo::LetGoHand(int16_t frame) {
  SetFrame(frame);
  speedX = static_cast<float>(owner->RandomSynced(0, 20) - 10);
  speedY = static_cast<float>(-owner->RandomSynced(5, 20));
}

// It falls, bouncing off the ground, and fades; true once gone.
bool ProjectileGaddo::FallOffFading() {
  speedY += 0.5f;
  if (y + speedY <= 0.0f && speedY > 0.0f) speedY = -speedY;
  return FadeBelow(5, 6);
}

// It rides the owner's whirl: at the owner's frame `f` of the ten from
// `first`, its offset beside the whirl's point of that frame.
void ProjectileGaddo::RideWhirl(int16_t f, int16_t first) {
  const RidePoint& ride = kRide[f - first];
  x = owner->x + Forward() * (work[0] + ride.dx);
  y = owner->y + work[1] + ride.dy;
}

// 817, 820: hands flung at the opponent from every side. One that comes near
// holds on and rides the whirl; once the opponent lands in its slam it lets
// go, bounces and fades.
void ProjectileGaddo::UpdateHand() {
  const HandRow* row = FindActionRow(kHands, action);
  const Fighter& target = *owner->opponent;
  if (AtFrameStart(0)) FlingHand(row->sizeFrom, row->sizeTo, target.x, target.y + 20.0f);
  Fly();
  CatchHold(target.x, target.y, 20.0f, row->catchDistance);
  if (frameIndex == 2 && (owner->action == row->cards[0] || owner->action == row->cards[1])) {
    const int16_t f = owner->frameIndex;
    if (f >= 23 && f <= 32) {
      RideWhirl(f, 23);
    } else if (f > 32) {
      x = target.x + Forward() * work[0];
      y = target.y + work[1] + 70.0f;
      if (target.action == row->release) {
        LetGoHand(3);
        return;
      }
    }
  }
  if (frameIndex == 3 && FallOffFading()) return;
  AdvanceOrEnd();
}

// 818: the glow that swells and fades as the giant grows.
void ProjectileGaddo::UpdateGiantAura() {
  if (AtFrameStart(0)) StartWith(1.0f);
  renderBlock.scaleX += 0.08f;
  renderBlock.scaleY += 0.08f;
  if (FadeBelow(10, 11)) return;
  AdvanceOrLoop(1);
}

// 819, 821: the aura on the owner through the launch cards' follow-ups:
// fading in, and out after 90 updates.
void ProjectileGaddo::UpdateAura() {
  const AuraRow* row = FindActionRow(kAuras, action);
  if (owner->action != row->card) {
    Kill();
  } else {
    x = owner->x;
    y = owner->y;
  }
  if (AtFrameStart(0)) {
    work[0] = work[1] = 0;
    StartWith(1.0f, 1);
    renderBlock.alpha = 0;
  }
  ++work[1];
  if (work[0] == 0) {
    if (renderBlock.alpha > 234) {
      renderBlock.alpha = 255;
      work[0] = 1;
    } else {
      renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha + 20);
    }
  }
  if (work[0] == 1 && work[1] > 90 && FadeBelow(20, 21)) return;
  AdvanceOrLoop(1);
}

// 831: the mark on the opponent through 723, on the frame's own render data.
void ProjectileGaddo::UpdateOpponentAura() {
  const Fighter& target = *owner->opponent;
  if (owner->action != 723) {
    Kill();
  } else {
    x = target.x;
    y = target.y + 100.0f;
  }
  if (AtFrameStart(0)) work[0] = work[1] = 0;
  ++work[1];
  if (work[1] > 90 && FadeBelow(20, 21)) return;
  AdvanceOrLoop(1);
}

// 822: a spark rising off the drained opponent.
void ProjectileGaddo::UpdateRisingSpark() {
  if (AtFrameStart(0)) {
    work[0] = work[1] = 0;
    StartWith(1.0f - static_cast<float>(owner->RandomSynced(0, 5)) * 0.1f, 1);
    speedY = 0.0f;
    speedX = static_cast<float>(owner->RandomSynced(0, 10) - 5);
  }
  if (frameIndex == 1) {
    if (renderBlock.alpha < 11) {
      renderBlock.alpha = 0;
      Kill();
    } else {
      renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 10);
    }
  }
  speedY -= 0.3f;
  Fly();
  AdvanceOrEnd();
}

// 823: a spark drawn out of the opponent to the owner.
void ProjectileGaddo::UpdateHomingSpark() {
  facing = 1;
  if (AtFrameStart(0)) {
    SetUpRender(1.0f - static_cast<float>(owner->RandomSynced(0, 5)) * 0.1f);
    speedX = 0.0f;
    speedY = -1.0f;
    work[0] = static_cast<int16_t>(owner->RandomSynced(0, 360) - 180);
    work[1] = 15;
  }
  if (HomeOnto(*owner, false)) Kill();
}

// 901, 902: the screen pictures of the barrage, played once.
void ProjectileGaddo::UpdateOverlay() { AdvanceOrEnd(); }

// 903: the cloud he vanishes into.
void ProjectileGaddo::UpdateVanishCloud() {
  x = owner->x;
  y = owner->y;
  AdvanceOrEnd();
}

// 904: a faint puff that swells and thins.
void ProjectileGaddo::UpdateCardPuff() {
  if (AtFrameStart(0)) {
    StartWith(static_cast<float>(owner->RandomSynced(0, 4)) * 0.1f + 0.4f);
    renderBlock.alpha = 64;
  }
  renderBlock.scaleX += 0.01f;
  renderBlock.scaleY += 0.01f;
  renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 1);
  AdvanceOrEnd();
}

// 905: a familiar that circles toward the opponent firing volleys while the
// card is held, then back toward the owner firing on.
void ProjectileGaddo::UpdateFamiliar() {
  if (KillWhenCardOver()) return;
  const Fighter& target = *owner->opponent;
  const int d = Difficulty();
  if (owner->RandomSynced(0, 100) < 20) {
    const int dy = owner->RandomSynced(0, 100);
    const int dx = owner->RandomSynced(0, 100);
    owner->SpawnProjectile(kPuff, x + 50.0f - static_cast<float>(dx), y + 50.0f - static_cast<float>(dy), facing, 1);
  }
  if (AtFrameStart(0)) {
    StartWith(1.0f, 1);
    renderBlock.alpha = 0;
    work[0] = 100;
    work[1] = 0;
    work[2] = static_cast<int16_t>(SpawnF(0));
    work[3] = 120;
    work[4] = static_cast<int16_t>(2 * d + 1);
  }
  const bool held = owner->frameIndex < 2;
  const float offX = target.x - x;
  const float offY = target.y - y;
  const float range = held ? static_cast<float>(256 - 48 * d) : 128.0f;
  --work[3];
  if (work[3] < 1 && (!held || target.health > 0) && offX * offX + offY * offY > range * range && y > 0.0f &&
      x > 0.0f && x < 1280.0f) {
    owner->SpawnProjectile(906, x, y, facing, 1);
    owner->PlaySound(kSoundFamiliarShot);
    if (work[4] < 1) {
      work[4] = static_cast<int16_t>(held ? 2 * d + 1 : 5);
      work[3] = static_cast<int16_t>(180 - 30 * d);
    } else {
      --work[4];
      work[3] = 8;
    }
  }
  if (held) {
    work[1] = HeadingTo(target.x - x, target.y - y + 100.0f);
    work[2] = TurnToward(work[2], work[1], 1);
  } else {
    work[1] = HeadingTo(owner->x - x, owner->y - y);
    work[2] = TurnToward(work[2], work[1], 3);
  }
  if (work[0] > 50) --work[0];
  SetVelocityFromAngle(work[2], static_cast<float>(work[0]) * 0.1f);
  Fly();
  if (AdvanceFrame() != frameCount) return;
  if (owner->frameIndex < 3) {
    ++work[0];
    SetFrame(1);
    return;
  }
  Kill();
}

// The card shots' flight: shrinking in frame 2, gone beyond the box, on up
// the screen by their speeds and animated; false once the shot has ended.
bool ProjectileGaddo::ShrinkingFlight() {
  if (frameIndex == 2) {
    renderBlock.scaleX *= 0.85f;
    renderBlock.scaleY *= 0.85f;
  }
  if (OutOfBox()) return false;
  Fly();
  return !AdvanceOrEnd();
}

// 906: a familiar's shot grows in, aims once at the opponent and flies.
void ProjectileGaddo::UpdateFamiliarShot() {
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    StartWith(6.0f, 1);
    renderBlock.alpha = 0;
    work[0] = 0;
    speedX = speedY = 0.0f;
  }
  if (frameIndex == 0) {
    if (renderBlock.scaleX > 1.0f) {
      renderBlock.scaleX -= 0.2f;
      renderBlock.scaleY -= 0.2f;
    } else {
      renderBlock.scaleX = renderBlock.scaleY = 1.0f;
    }
    renderBlock.alpha = renderBlock.alpha > 234 ? uint8_t{255} : static_cast<uint8_t>(renderBlock.alpha + 20);
  }
  if (frameIndex == 1 && hitResult != HIT_NONE) {
    SetFrame(2);
    return;
  }
  if (!ShrinkingFlight()) return;
  if (AtFrameStart(1)) {
    const Fighter& target = *owner->opponent;
    SetVelocityFromAngle(DegreesOf(target.y + 100.0f - y, (target.x - x) * Forward()), 6.0f);
    PointAlongFlight();
    ReArm();
  }
}

// 907: a shot of a ring, speeding up along its angle.
void ProjectileGaddo::UpdateRingShot() {
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) StartWith(1.0f, 1);
  SetSpawnF(1, SpawnF(1) + 1.0f);
  SetVelocityFromAngle(SpawnF(0), SpawnF(1) * 0.1f);
  ShrinkingFlight();
}

// 911: a hand flung at the whirl's point; caught there it rides the owner's
// spin, then the thrown point, and drops off once the point has come down.
void ProjectileGaddo::UpdatePointHand() {
  if (KillWhenCardOver()) return;
  const auto pointX = static_cast<float>(Gaddo().targetX);
  const auto pointY = static_cast<float>(Gaddo().targetY);
  if (AtFrameStart(0)) FlingHand(75, 150, pointX, pointY);
  Fly();
  CatchHold(pointX, pointY, 0.0f, 60.0f);
  if (frameIndex == 2 && owner->action == 774) {
    const int16_t f = owner->frameIndex;
    if (f >= 6 && f <= 15) RideWhirl(f, 6);
    else if (f == 16) SetFrame(3);
  }
  if (frameIndex == 3) {
    if (x > 1400.0f || x < -200.0f || y > 960.0f || (owner->action == 774 && owner->frameIndex == 5)) {
      Kill();
      return;
    }
    x = pointX + work[0] * Forward();
    y = pointY + work[1];
    if (Gaddo().targetY < 1) {
      LetGoHand(4);
      return;
    }
  }
  if (frameIndex == 4 && FallOffFading()) return;
  AdvanceOrEnd();
}

// 912: the whirl's point, which the owner throws at the opponent; the hands
// ride it until it comes down.
void ProjectileGaddo::UpdateThrownPoint() {
  if (KillWhenCardOver()) return;
  Gaddo().targetX = static_cast<int16_t>(x);
  Gaddo().targetY = static_cast<int16_t>(y);
  if (AtFrameStart(0)) {
    StartWith(1.0f, 1);
    renderBlock.alpha = 0;
  }
  if (owner->action == 774 && owner->frameIndex > 15 && frameIndex == 0) {
    const Fighter& target = *owner->opponent;
    x = owner->x + Forward() * 140.0f;
    y = owner->y + 35.0f;
    SetFrame(1);
    work[2] = HeadingTo(target.x - x, target.y + 100.0f - y);
    SetVelocityFromAngle(work[2], static_cast<float>(3 * Difficulty() + 15));
  }
  if (frameIndex == 1 && y < 0.0f) {
    owner->PlaySound(kSoundPointLands);
    Kill();
    return;
  }
  if (x > 1700.0f || x < -500.0f || y > 1280.0f) {
    Kill();
    return;
  }
  Fly();
  AdvanceOrLoop(1);
}

// 913, 920: a vortex that grows, draws the opponent in harder and harder
// and (913) pulls debris in from afar; 913 lasts a few passes, 920 until the
// card ends.
void ProjectileGaddo::UpdateVortex() {
  if (KillWhenCardOver()) return;
  const bool lasting = action == 920;
  const int d = Difficulty();
  if (AtFrameStart(0)) {
    work[0] = work[1] = work[2] = 0;
    StartWith(0.0f);
    owner->SpawnProjectile(lasting ? 921 : 914, x, y, facing, 0);
  }
  const int limit = lasting ? 8 * d + 10 : 60;
  if (work[0] < limit) ++work[0];
  --work[2];
  renderBlock.rotationZ -= 5.0f;
  if (frameIndex == 1) {
    renderBlock.scaleX += 0.15f;
    renderBlock.scaleY += 0.15f;
  }
  if (frameIndex == 2 && owner->opponent != nullptr) {
    const Fighter& target = *owner->opponent;
    const float side = (target.x - x) * Forward() > 0.0f ? 1.0f : -1.0f;
    owner->pushOpponent = -(static_cast<float>(work[0]) * 0.1f) * Forward() * static_cast<float>(target.facing) * side;
    owner->ShakeCamera(2.0f);
    if (!lasting && work[2] < 1) {
      for (int i = 0; i < 2; ++i) {
        const auto angle = static_cast<float>(owner->RandomSynced(0, 359));
        owner->SetSpawnF(2, angle);
        SetVelocityFromAngle(angle, 960.0f);
        owner->SpawnProjectile(916, x + Forward() * speedX, y + speedY, facing, 1);
      }
      work[2] = static_cast<int16_t>(6 - d);
    }
  }
  if (frameIndex == 4) {
    renderBlock.scaleX *= 0.85f;
    renderBlock.scaleY *= 0.85f;
  }
  AdvanceOrEnd();
  if (AtFrameStart(1)) speedX = speedY = 0.0f;
  if (AtFrameStart(3) && (lasting || work[1] < d + 2)) {
    if (!lasting) ++work[1];
    SetFrame(2);
  }
}

// 914, 921: the vortex's ring, turning with it.
void ProjectileGaddo::UpdateVortexRing() {
  if (KillWhenCardOver()) return;
  const bool lasting = action == 921;
  if (AtFrameStart(0)) {
    work[0] = work[1] = 0;
    StartWith(1.0f);
  }
  ++work[0];
  renderBlock.rotationZ -= 6.0f;
  if (frameIndex == 4) {
    renderBlock.scaleX *= 0.85f;
    renderBlock.scaleY *= 0.85f;
  }
  AdvanceOrEnd();
  if (AtFrameStart(3) && (lasting || work[1] < Difficulty() + 2)) {
    if (!lasting) ++work[1];
    SetFrame(2);
  }
}

// 915: a runner along the ground that opens a vortex where it stops.
void ProjectileGaddo::UpdateRunner() {
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    StartWith(1.0f, 1);
    work[0] = 0;
    speedX = static_cast<float>(owner->RandomSynced(0, 8) + 6);
  }
  if (x >= 100.0f && x <= 1180.0f) {
    if (frameIndex == 1) {
      renderBlock.scaleX = renderBlock.scaleY = static_cast<float>(owner->RandomSynced(0, 5)) * 0.1f + 0.8f;
    }
    x += Forward() * speedX;
    if (AdvanceFrame() != frameCount) return;
  }
  Kill();
  owner->SpawnProjectile(913, x, y, facing, 0);
}

// 916: debris drawn back into the vortex from where it was thrown out.
void ProjectileGaddo::UpdateInwardDebris() {
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    StartWith(1.0f, 1);
    work[0] = 0;
    SetVelocityFromAngle(180.0f - SpawnF(2), 30.0f);
    PointAlongFlight();
  }
  Fly();
  if (frameIndex == 1 && (hitResult != HIT_NONE || SpawnF(2) <= 0.0f)) {
    SetFrame(2);
    speedX = speedY = 0.0f;
    return;
  }
  if (frameIndex >= 2 && FadeBelow(20, 21)) return;
  AdvanceOrEnd();
  if (AtFrameStart(2)) speedX = speedY = 0.0f;
}

// 918, 928, 929: orbs that grow in, are launched once at the opponent and
// keep their course, hitting again and again.
void ProjectileGaddo::UpdateOrb() {
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    StartWith(0.0f);
    hitsLeft = 99;
    speedX = speedY = 0.0f;
  }
  if (frameIndex == 1) {
    renderBlock.scaleX += 0.033f;
    renderBlock.scaleY += 0.033f;
    if (renderBlock.scaleX > 1.0f) renderBlock.scaleX = renderBlock.scaleY = 1.0f;
  }
  if (frameIndex == 3) {
    renderBlock.scaleX = renderBlock.scaleY = static_cast<float>(owner->RandomSynced(0, 5)) * 0.025f + 0.95f;
  }
  Fly();
  renderBlock.rotationZ += 1.0f;
  if (KillOutside(KillBox{-680.0f, 1800.0f, -380.0f, 1280.0f})) return;
  if (AdvanceFrame() == frameCount) {
    SetFrame(3);
    hitResult = HIT_NONE;
    return;
  }
  if (AtFrameStart(3)) {
    const Fighter& target = *owner->opponent;
    owner->PlaySound(kSoundOrbLaunch);
    SetVelocityFromAngle(DegreesOf(target.y + 100.0f - y, (target.x - x) * Forward()), 5.0f);
  }
}

// 919: a shot of the spiral that fades in large, shrinks, and flies out on
// its angle, slowing.
void ProjectileGaddo::UpdateBurstShot() {
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    StartWith(3.0f, 1);
    renderBlock.alpha = 0;
    work[0] = 0;
    speedX = speedY = 0.0f;
  }
  if (frameIndex == 0) {
    renderBlock.alpha = renderBlock.alpha > 219 ? uint8_t{255} : static_cast<uint8_t>(renderBlock.alpha + 35);
    renderBlock.scaleX -= 0.1f;
    renderBlock.scaleY -= 0.1f;
  }
  if (frameIndex == 1) {
    if (work[0] < 15) ++work[0];
    SetVelocityFromAngle(SpawnF(0), static_cast<float>(20 - work[0]));
    if (hitResult != HIT_NONE) {
      SetFrame(2);
      speedX = speedY = 0.0f;
      return;
    }
  }
  if (!ShrinkingFlight()) return;
  if (AtFrameStart(1)) {
    SetVelocityFromAngle(SpawnF(0), 20.0f);
    PointAlongFlight();
  }
}

// 922, 924, 926: the trails of the falling rocks.
void ProjectileGaddo::UpdateRockTrail() {
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    StartWith(1.0f, 1);
    renderBlock.rotationZ = static_cast<float>(owner->RandomSynced(0, 359));
  }
  AdvanceOrEnd();
}

// 923 splits into two 925 as it lands, 925 into two 927, and 927 bounces
// once before it breaks.
void ProjectileGaddo::UpdateRock() {
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    StartWith(1.0f, 1);
    work[0] = 0;
    speedX = static_cast<float>(owner->RandomSynced(0, 8) - 4);
    speedY = static_cast<float>(-owner->RandomSynced(0, 3) - 13);
  }
  if (tick == 0) {
    if (action == 927) {
      owner->SpawnProjectile(926, x, y, facing, 1);
    } else {
      const int spread = action == 923 ? 10 : 5;
      const int dy = owner->RandomSynced(0, 2 * spread);
      const int dx = owner->RandomSynced(0, 2 * spread);
      owner->SpawnProjectile(action == 923 ? 922 : 924, x + static_cast<float>(spread - dx),
                             y + static_cast<float>(spread - dy), facing, 1);
    }
  }
  if (KillOutside(KillBox{-100.0f, 1380.0f, -1.0e9f, 1.0e9f})) return;
  speedY += 0.2f;
  Fly();
  if (y - speedY <= 0.0f) {
    if (action == 927 && work[0] == 0) {
      speedY *= -0.75f;
      ReArm();
      ++work[0];
      return;
    }
    Kill();
    if (action != 927) {
      const int16_t split = action == 923 ? 925 : 927;
      owner->SpawnProjectile(split, x, y, facing, 1);
      owner->SpawnProjectile(split, x, y, facing, 1);
    }
  }
  AdvanceOrLoop(1);
}
