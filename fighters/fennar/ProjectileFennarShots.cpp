#include <algorithm>
#include <cmath>

#include "battle/Saturate.h"
#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "fighters/fennar/FighterFennar.h"
#include "fighters/fennar/ProjectileFennar.h"

namespace {

constexpr int kOwnSoundGapShot = 3;
constexpr int kOwnSoundLoadFalls = 5;
constexpr int kOwnSoundLoadLands = 10;
constexpr int kOwnSoundBounce = 13;
constexpr int16_t kEffectDust = 129;

// Where a shot leaves the stage: the bullets' box, and the wider one of the
// beams.
constexpr KillBox kBoxA{.left = -100.0f, .right = 1380.0f, .bottom = -120.0f, .top = 640.0f};
constexpr KillBox kBoxB{.left = -520.0f, .right = 1800.0f, .bottom = -520.0f, .top = 1400.0f};

// A shot still starting up when its fighter is struck is lost, and pays the
// attacker in sparks.
constexpr OwnerHitBreak kOrbBurst{.count = 3, .order = SparkOrder::LargeFirst, .lastFrame = 1};
// A bullet bursts where it meets something that is not an even clash.
constexpr ContactBurst kBulletBurst{.results = HitResults({HIT_LANDED, HIT_GUARDED, HIT_CLASH_LOST, HIT_GRAZED}),
                                    .firstFrame = 1, .lastFrame = 1, .burstFrame = 2, .stops = true};

// How many opposing shots the barriers may hold.
constexpr int16_t kMostAbsorbed = 10;

}  // namespace

// 800 from the volleys, 835 from the rain: faster every update; 835 bursts
// once it reaches the ground line.
void ProjectileFennar::UpdateBullet() {
  if (KillOnEvenClash()) return;
  if (BreakIfOwnerHit(kOrbBurst)) return;
  if (FirstTick()) {
    SetUp(1.0f, 1.0f);
    ReArm();
    SetVelocityFromAngle(SpawnF(0), SpawnF(1));
    work[0] = 0;
    PointAlongFlight();
  }
  ++work[0];
  if (frameIndex < 2) {
    SetVelocityFromAngle(SpawnF(0), SpawnF(1) + 0.1f * static_cast<float>(work[0]));
    // Its ground test adds the fall its step takes away, so it bursts a
    // step's length below the line.
    if (action == 835 && y + speedY <= 0.0f) {
      speedX = speedY = 0.0f;
      SetFrame(2);
      return;
    }
  }
  if (BurstOnContact(kBulletBurst)) return;
  AngleStep();
  if (KillOutside(kBoxA)) return;
  if (frameIndex >= 2) {
    renderBlock.rotationZ += 15.0f;
    Scale(0.9f);
  }
  AdvanceOrEnd();
}

// 804: the emblem of card 700, swelling before its fighter while the card
// plays; it puts out the card's body at its first update.
void ProjectileFennar::UpdateCardEmblem() {
  const bool held = owner->action == 700 && owner->frameIndex < 7;
  if (held) {
    x = owner->x + 126.0f * Forward();
    y = owner->y + 139.0f;
  }
  if (FirstTick()) {
    SetUp(0.0f, 0.0f);
    renderBlock.rotationX = -30.0f;
    renderBlock.rotationY = 60.0f * Forward();
    work[0] = 0;
  }
  renderBlock.rotationZ += 5.0f;
  if (renderBlock.scaleX < 1.0f) Grow(0.1f);
  if (renderBlock.scaleX <= 1.0f && work[0] == 0) {
    owner->SpawnProjectile(805, owner->x, owner->y, facing, 0);
    ++work[0];
  }
  if (!held && Fade(20)) return;
  AdvanceOrEnd();
}

// 805: card 700's blow on its fighter, hitting again on each pass.
void ProjectileFennar::UpdateCardBody() {
  const bool held = owner->action == 700 && owner->frameIndex < 7;
  if (held) {
    x = owner->x;
    y = owner->y;
  }
  if (FirstTick()) {
    SetUp(1.0f, 1.0f);
    hitsLeft = 99;
  }
  if (!held) {
    Die();
    return;
  }
  if (AdvanceFrame() == frameCount) {
    SetFrame(1);
    hitResult = HIT_NONE;
  }
}

// 806: a first leg, a stop, then faster and faster along the second angle,
// a segment left at each update; 837 rises straight up at once.
void ProjectileFennar::UpdateBeam() {
  const bool pillar = action == 837;
  if (BreakIfOwnerHit(kOrbBurst)) return;
  if (FirstTick()) {
    SetUp(1.0f, 1.0f);
    if (!pillar) SetVelocityFromAngle(SpawnF(0), 10.0f);
  }
  if (frameIndex == 0 && (pillar || static_cast<float>(tick) >= SpawnF(1))) {
    SetFrame(1);
    speedX = speedY = 0.0f;
    ReArm();
  }
  Step();
  const float secondAngle = pillar ? -90.0f : SpawnF(2);
  if (frameIndex == 1) {
    SetVelocityFromAngle(secondAngle, 0.1f * static_cast<float>(work[0]));
    work[0] = static_cast<int16_t>(work[0] + 10);
    // A pillar's segments are invisible but armed.
    SpawnChild(807, secondAngle, pillar ? 0.0f : static_cast<float>(work[0]), x, y, facing);
    if (hitResult != HIT_NONE) {
      speedX = speedY = 0.0f;
      SetFrame(2);
      return;
    }
  }
  if (frameIndex == 2) {
    work[0] = static_cast<int16_t>(std::max(work[0] - 20, 0));
    SpawnChild(807, secondAngle, static_cast<float>(work[0]), x, y, facing);
    Scale(0.95f);
  }
  if (KillOutside(kBoxB)) return;
  AdvanceOrEnd();
}

// 807: a beam's segment, as long as the beam's speed and along its angle.
void ProjectileFennar::UpdateSegment() {
  if (FirstTick()) {
    SetUp(SpawnF(1) * 0.01f, 0.5f);
    renderBlock.rotationZ = SpawnF(0);
    ReArm();
  }
  AdvanceOrEnd();
}

// 808 and 809: widen, then from frame 6 on count each opposing shot they
// cancel; after one pass of the held frames (two for 809) they narrow away.
void ProjectileFennar::UpdateBarrier() {
  const int16_t passes = action == 808 ? 1 : 2;
  if (FirstTick()) {
    SetUp(0.0f, 1.0f);
    hitsLeft = 255;
    hitResult = HIT_NONE;
    work[0] = 0;
  }
  if (frameIndex <= 5) renderBlock.scaleX = std::min(renderBlock.scaleX + 0.2f, 1.5f);
  if (frameIndex >= 6 && hitResult == HIT_CLASH_EVEN) {
    hitResult = HIT_NONE;
    Fennar().absorbedCount = std::min<int16_t>(static_cast<int16_t>(Fennar().absorbedCount + 1), kMostAbsorbed);
  }
  if (hitsLeft == 0) {
    if (renderBlock.scaleX <= 0.15f) {
      Die();
      return;
    }
    renderBlock.scaleX -= 0.15f;
  }
  if (AdvanceFrame() == frameCount) {
    SetFrame(6);
    if (++work[0] > passes) hitsLeft = 0;
  }
}

// 810: the gap high over the ground; it lets its load go as frame 3 comes.
void ProjectileFennar::UpdateDropGap() {
  if (FirstTick()) SetUp(1.0f, 1.0f);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(3)) owner->SpawnProjectile(811, x, y - 220.0f, facing, 1);
}

// 811: hangs, then falls as frame 6 comes, and lands a step early (before
// frame 7) exactly on the ground, shaking it and throwing up dust.
void ProjectileFennar::UpdateFallingLoad() {
  if (FirstTick()) {
    SetUp(1.0f, 1.0f);
    ReArm();
    speedX = speedY = 0.0f;
  }
  Step();
  if (y + speedY <= 0.0f && frameIndex < 7) {
    speedY = 0.0f;
    y = 0.0f;
    owner->ShakeCamera(5.0f);
    SetFrame(7);
    owner->PlaySound(kOwnSoundLoadLands);
    owner->SpawnEffect(kEffectDust, x - 50.0f, 0.0f, 1, 1);
    owner->SpawnEffect(kEffectDust, x + 50.0f, 0.0f, -1, 1);
    return;
  }
  if (frameIndex == 8 && Fade(15)) return;
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(6)) {
    speedY = -18.0f;
    owner->PlaySound(kOwnSoundLoadFalls);
  }
}

// 813 (card 701) and 814 (card 704): pop in, dash at the opponent, strike
// again and again while hits are left, and are knocked away or fade.
void ProjectileFennar::UpdateChaser() {
  const bool second = action == 814;
  const int16_t strikes = second ? 30 : 20;
  const float knockedBack = second ? -2.0f : -3.0f;
  Fennar().chaserActive = 1;
  if (FirstTick()) {
    SetUp(0.0f, 2.0f);
    hitsLeft = strikes;
    hitResult = HIT_NONE;
    speedX = speedY = 0.0f;
    work[0] = 0;
  }
  // Once the card's freeze is over it stops with its owner's freezes.
  if (second && keepRunning > 0 && owner->freezeTime == 0) keepRunning = 0;
  PopIn();
  if (frameIndex == 2 && std::fabs(x - owner->opponent->x) < 100.0f) {
    SetFrame(3);
    speedX = 10.0f;
    return;
  }
  if (frameIndex == 3) {
    renderBlock.rotationZ -= 30.0f;
    if (speedX > 1.0f) speedX -= 1.0f;
  }
  if (frameIndex == 4) {
    speedY -= 0.4f;
    renderBlock.rotationZ -= 30.0f;
  }
  if (frameIndex == 5) {
    renderBlock.rotationZ -= 30.0f;
    if (Fade(10)) return;
  }
  Step();
  if (x > 1480.0f || x < -200.0f || AdvanceFrame() == frameCount) {
    Die();
    return;
  }
  if (EnteredFrame(2)) speedX = 30.0f;
  if (EnteredFrame(4)) {
    if (work[0] < strikes && hitsLeft > 0) {
      SetFrame(3);
      hitResult = HIT_NONE;
      ++work[0];
    } else if (hitResult != HIT_NONE) {
      SetFrame(4);
      speedX = knockedBack;
      speedY = 15.0f;
    } else {
      SetFrame(5);
    }
  }
}

// 815 (card 705): thrown up and forward, it bounces off the edges of the view
// and five times off the ground.
void ProjectileFennar::UpdateBouncer() {
  Fennar().bouncerActive = 1;
  if (FirstTick()) {
    SetUp(0.0f, 2.0f);
    hitsLeft = 20;
    hitResult = HIT_NONE;
    speedX = speedY = 0.0f;
    work[0] = 0;
  }
  if (keepRunning > 0 && owner->freezeTime == 0) keepRunning = 0;
  PopIn();
  if (frameIndex >= 2) {
    const float towardRight = Forward() * speedX;
    if ((towardRight > 0.0f && x > owner->viewRight) || (towardRight < 0.0f && x < owner->viewLeft)) speedX = -speedX;
    renderBlock.rotationZ -= 30.0f;
    speedY -= 0.8f;
    if (y + speedY < 0.0f && speedY < 0.0f) {
      ++work[0];
      ReArm();
      speedY = -speedY;
      owner->PlaySound(kOwnSoundBounce);
    }
  }
  if (frameIndex == 5) {
    renderBlock.rotationZ -= 30.0f;
    if (Fade(10)) return;
  }
  Step();
  if (AdvanceFrame() == frameCount) {
    Die();
    return;
  }
  if (EnteredFrame(2)) {
    speedX = 6.0f;
    speedY = 16.0f;
  }
  if (EnteredFrame(4) && work[0] < 5) SetFrame(3);
}

// 816 and 817 (card 703): swell before the fighter while the card plays,
// hitting on each pass; 816 draws the opponent toward it, harder each frame.
void ProjectileFennar::UpdatePuller() {
  const bool pulls = action == 816;
  if (owner->action == 703 && owner->frameIndex < 7) {
    x = owner->x + (pulls ? 126.0f : 127.0f) * Forward();
    y = owner->y + 140.0f;
  }
  if (pulls && AtFrameStart(3)) owner->pushOpponent = 0.0f;
  if (SwellIn(pulls ? 5.0f : -5.0f)) return;
  if (frameIndex == 2 && (owner->action != 703 || owner->frameIndex > 6)) {
    SetFrame(3);
    return;
  }
  if (pulls && frameIndex == 2) {
    work[1] = std::min<int16_t>(static_cast<int16_t>(work[1] + 1), 80);
    const Fighter& target = *owner->opponent;
    const float toward = (target.x - x) * Forward() > 0.0f ? 1.0f : -1.0f;
    owner->pushOpponent = -0.1f * static_cast<float>(work[1]) * (Forward() * static_cast<float>(target.facing)) *
                          toward;
  }
  if (frameIndex == 3 && Fade(20)) return;
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(3)) {
    SetFrame(2);
    hitResult = HIT_NONE;
  }
}

// 818 and 822: a crawler's trail, running along its edge.
void ProjectileFennar::UpdateTrail() {
  const float edgeAngle = SpawnF(0);
  if (FirstTick()) {
    SetUp(1.5f, 1.5f);
    SetVelocityFromAngle(edgeAngle, action == 818 ? 12.0f : 16.0f);
    renderBlock.rotationZ = edgeAngle;
  }
  const bool right = facing == 1;
  if (edgeAngle == 0.0f) y = 0.0f;
  if (edgeAngle == -90.0f) x = right ? owner->viewRight : owner->viewLeft;
  if (edgeAngle == -180.0f) y = owner->viewTop;
  if (edgeAngle == 90.0f) x = right ? owner->viewLeft : owner->viewRight;
  Step();
  AdvanceOrEnd();
}

// 819 (card 702) and 823 (card 706): along the floor to the far edge of the
// view, up it, back along the top, down the near edge and along the floor
// again, a trail at every repeat; the sixth change of side ends it.
void ProjectileFennar::UpdateCrawler() {
  const bool fast = action == 823;
  const float speed = fast ? 16.0f : 12.0f;
  const int16_t trail = fast ? 822 : 818;
  const int16_t card = fast ? 706 : 702;
  const bool right = facing == 1;
  const float farEdge = right ? owner->viewRight : owner->viewLeft;
  const float nearEdge = right ? owner->viewLeft : owner->viewRight;
  if (FirstTick()) {
    SetUp(1.0f, 1.0f);
    ReArm();
    speedX = speedY = 0.0f;
    work[0] = 0;
  }
  if (work[0] > 5 || (owner->action == card && owner->frameIndex == 3)) {
    Die();
    return;
  }
  const auto trailAt = [&](float angle) {
    owner->SetSpawnF(0, angle);
    owner->SpawnProjectile(trail, x, y, facing, 1);
  };
  const auto nextSide = [&](int16_t frame) {
    SetFrame(frame);
    ++work[0];
    ReArm();
  };
  if (frameIndex == 1) {
    if (AtFrameStart(1)) trailAt(0.0f);
    speedX = speed;
    y = 0.0f;
    if (right ? x > owner->viewRight : x < owner->viewLeft) nextSide(2);
  }
  if (frameIndex == 2) {
    if (AtFrameStart(2)) trailAt(-90.0f);
    speedX = 0.0f;
    speedY = speed;
    x = farEdge;
    if (y > owner->viewTop) nextSide(3);
  }
  if (frameIndex == 3) {
    if (AtFrameStart(3)) trailAt(-180.0f);
    speedX = -speed;
    speedY = 0.0f;
    y = owner->viewTop;
    if (right ? x < owner->viewLeft : x > owner->viewRight) nextSide(4);
  }
  if (frameIndex == 4) {
    if (AtFrameStart(4)) trailAt(90.0f);
    speedX = 0.0f;
    speedY = -speed;
    x = nearEdge;
    if (y < 0.0f) {
      nextSide(1);
      speedX = 8.0f;
      speedY = 0.0f;
      y = 0.0f;
      trailAt(0.0f);
    }
  }
  Step();
  // Each of frames 1 to 4 repeats itself until its edge test moves it on.
  const int16_t stepped = AdvanceFrame();
  if (stepped == frameCount) SetFrame(4);
  else if (stepped >= 2 && stepped <= 4) SetFrame(static_cast<int16_t>(stepped - 1));
}

// 831 (411, 415) and 832 (413): streaks through a gap, stretching along
// their way.
void ProjectileFennar::UpdateStreak() {
  const bool across = action == 831;
  if (FirstTick()) {
    SetUp(1.0f, 1.0f);
    ReArm();
    if (across) {
      speedX = 30.0f;
    } else {
      speedY = 30.0f;
    }
  }
  if (across) {
    x += Forward() * speedX;
    renderBlock.scaleX += 0.2f;
    renderBlock.scaleY *= 0.95f;
  } else {
    y += speedY;
    renderBlock.scaleY += 0.2f;
    renderBlock.scaleX *= 0.95f;
  }
  AdvanceOrEnd();
}

// 833 (609): a barrier that fires the shots the barriers soaked up, plus
// three, as beams in random directions; its fighter struck, the rest is
// lost.
void ProjectileFennar::UpdateBeamRelease() {
  if (OwnerHit()) work[0] = 0;
  FighterFennar& f = Fennar();
  if (FirstTick()) {
    SetUp(0.0f, 1.0f);
    hitsLeft = 255;
    hitResult = HIT_NONE;
    work[0] = static_cast<int16_t>(f.absorbedCount + 3);
    f.absorbedCount = 0;
  }
  if (frameIndex <= 5) renderBlock.scaleX = std::min(renderBlock.scaleX + 0.2f, 1.5f);
  if (work[0] == 0) {
    if (renderBlock.scaleX <= 0.15f) {
      Die();
      return;
    }
    renderBlock.scaleX -= 0.15f;
  }
  if (AdvanceFrame() == frameCount) SetFrame(6);
  if (frameIndex > 6 && tick == 0 && work[0] >= 1) {
    --work[0];
    owner->PlaySound(kOwnSoundGapShot);
    owner->SetSpawnF(0, static_cast<float>(Fighter::RandomSynced(0, 359)));
    owner->SetSpawnF(1, 10.0f);
    owner->SetSpawnF(2, static_cast<float>(Fighter::RandomSynced(0, 30) - 15));
    owner->SpawnProjectile(806, x, y + 30.0f - static_cast<float>(Fighter::RandomSynced(0, 60)), facing, 1);
    SetFrame(3);
  }
}

// 834 (610) rains twice the soaked-up shots plus six as bullets from over
// the opponent; 836 (611) the soaked-up shots plus three as pillars from
// under it.
void ProjectileFennar::UpdateRain() {
  const bool bullets = action == 834;
  if (OwnerHit()) work[0] = 0;
  FighterFennar& f = Fennar();
  if (FirstTick()) {
    SetUp(1.0f, 1.0f);
    work[0] = static_cast<int16_t>(bullets ? 2 * f.absorbedCount + 6 : f.absorbedCount + 3);
    f.absorbedCount = 0;
  }
  if (AdvanceOrEnd()) return;
  // Frames 10 to 20 repeat while shots remain, one shot as each begins.
  if (EnteredFrame(21) && work[0] > 0) SetFrame(10);
  if (frameIndex < 10 || tick != 0 || work[0] < 1) return;
  --work[0];
  owner->PlaySound(kOwnSoundGapShot);
  owner->SetSpawnF(1, 10.0f);
  owner->SetSpawnF(0, static_cast<float>(-75 - Fighter::RandomSynced(0, 30)));
  owner->SpawnProjectile(bullets ? 835 : 837, x + 60.0f - static_cast<float>(Fighter::RandomSynced(0, 120)), y, facing,
                         1);
}
