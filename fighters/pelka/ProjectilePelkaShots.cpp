// The beams, shots and flashes of pelka's normal attacks, special moves and
// first cards.
#include <cmath>

#include "battle/Saturate.h"
#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "fighters/pelka/FighterPelka.h"
#include "fighters/pelka/ProjectilePelka.h"

namespace {

// What a shot stops at: a hit (through armour too), a guard, a lost clash.
bool Stopped(int32_t result) {
  return HitLanded(result) || result == HIT_GUARDED || result == HIT_CLASH_LOST;
}

// The beams of her three ground normals: the attack each follows and where
// it sits on her.
struct BeamRow {
  int16_t action;
  int16_t follows;
  float dx;
  float dy;
};
constexpr BeamRow kBeams[] = {{800, 400, 100.0f, 100.0f}, {801, 402, 100.0f, 66.0f}, {802, 404, 70.0f, 116.0f}};

// The charge rings of her cards: the pose they hang on (the charge up to a
// frame, the hold), their size, their slow shrink, and whether they place
// the owner's ring overlay or push the opponent off.
struct ChargeRingRow {
  int16_t action;
  int16_t charge;
  int16_t chargeFrames;  // the charge holds the ring below this owner frame
  int16_t hold;          // 0: no hold action
  float scaleY;
  int16_t work3;
  float work2Weight;
  bool overlay;
  bool pushes;
};
constexpr ChargeRingRow kChargeRings[] = {
    {820, 700, 6, 701, 2.0f, 2000, 0.01f, false, false},
    {837, 712, 6, 713, 4.0f, 3500, 0.005f, true, false},
    {921, 751, 12, 0, 1.0f, 2000, 0.01f, false, true},
    {922, 752, 12, 0, 2.0f, 3500, 0.005f, true, true},
};

// The flash and ring of her air jab ride her hand while the jab lasts.
constexpr OwnerHold kJabHold{.actions = ActionSet::Of(305), .dx = 38.0f, .dy = 3.0f};

// Her hit breaks the shots at any frame; the bright one only from 70 on.
// Her bursts test for the large item first, then scatter the small ones.
constexpr OwnerHitBreak kShotBreak{.count = 4, .order = SparkOrder::LargeFirst};
constexpr OwnerHitBreak kBrightShotBreak{
    .count = 13, .order = SparkOrder::LargeFirst, .ownerActions = ActionSet::Range(70, ACTION_HIT_LAST)};
constexpr OwnerHitBreak kArcShotBreak{.count = 5, .order = SparkOrder::LargeFirst};

template <class Row, size_t N>
const Row& RowOf(const Row (&rows)[N], int16_t action) {
  for (const Row& row : rows)
    if (row.action == action) return row;
  return rows[0];
}

}  // namespace

void ProjectilePelka::KeepHits() {
  RefundGraze(GrazeRefund::OneMore);
  if (hitResult == HIT_CLASH_LOST) {
    hitResult = HIT_NONE;
    work[1] = static_cast<int16_t>(work[1] + 1);
    if (work[1] > 1) {
      hitsLeft = static_cast<int16_t>(hitsLeft + 1);
      work[1] = 0;
    }
  }
}

// An outcome stands for three updates, then the beam may hit again.
void ProjectilePelka::HoldOutcome() {
  if (hitResult == HIT_NONE) return;
  if (work[1] >= 2) {
    hitResult = HIT_NONE;
    work[1] = 0;
  } else {
    work[1] = static_cast<int16_t>(work[1] + 1);
  }
}

void ProjectilePelka::LineBurst() {
  ReleaseLargeSpark(*owner, x, y);
  for (int k = 0; k <= 22; ++k)
    owner->SpawnProjectile(994, x + Forward() * 40.0f * static_cast<float>(k), y, 1, 1);
}

// 800..802: a five-hit beam held at her hand while she holds the pose; once
// she leaves the attack it stays where it is and fades from frame 20.
void ProjectilePelka::UpdateBeam() {
  const BeamRow& row = RowOf(kBeams, action);
  const bool following = owner->action == row.follows;
  if (following && work[0] == 0) {
    x = owner->x + Forward() * row.dx;
    y = owner->y + row.dy;
  }
  if (owner->IsInHitState() && frameIndex <= 19) {
    SetFrame(20);
    LineBurst();
    return;
  }
  KeepHits();
  if (!following) work[0] = 1;
  if (AtFrameStart(0)) {
    work[0] = 0;
    work[1] = 0;
    SetUp(2.0f, 1.0f, -20.0f);
    hitsLeft = 5;
    hitResult = HIT_NONE;
  }
  HoldOutcome();
  if (frameIndex >= 20) {
    renderBlock.scaleY *= 0.85f;
    if (FadeOrKill(20)) return;
  }
  if (AdvanceFrame() == frameCount) SetFrame(20);
  if (frameIndex == 20 && following && owner->frameIndex >= 6 && owner->frameIndex <= 9) SetFrame(12);
}

// 803: the flash of her air jab, shrinking at her hand.
void ProjectilePelka::UpdateJabFlash() {
  FollowOwner(kJabHold);
  if (AtFrameStart(0)) SetUp(3.0f, 3.0f);
  Shrink(0.8f);
  if (frameIndex >= 2) Dim(10);
  AdvanceOrEnd();
}

// 804: the tilted ring of the same jab, widening.
void ProjectilePelka::UpdateJabRing() {
  FollowOwner(kJabHold);
  if (AtFrameStart(0)) {
    SetUp(2.0f, 2.0f);
    renderBlock.rotationX = 60.0f;
    renderBlock.rotationY = 60.0f * Forward();
  }
  Grow(0.2f);
  Dim(20);
  AdvanceOrEnd();
}

// 805: a ring lying on the floor, widening.
void ProjectilePelka::UpdateFloorRing() {
  if (AtFrameStart(0)) {
    SetUp(4.0f, 4.0f);
    renderBlock.rotationX = 75.0f;
  }
  Grow(0.3f);
  Dim(20);
  AdvanceOrEnd();
}

// 809 and 838: the glow at her hand while a card charges; frame 0 repeats
// while she holds the pose, then it shrinks away where it is.
void ProjectilePelka::UpdateHandGlow() {
  const Fighter& o = *owner;
  const bool card = action == 838;
  const int16_t hold = card ? 713 : 701;
  const int16_t charge = card ? 712 : 700;
  const bool extra = !card && (o.action == 751 || o.action == 752);
  const bool attached = o.action == hold || (o.action == charge && frameIndex < 6) || (extra && o.frameIndex < 12);
  if (attached) {
    x = o.x + 64.0f * Forward();
    y = o.y + 90.0f;
  }
  if (AtFrameStart(0)) SetUp(2.0f, 2.0f);
  const bool posing = o.action == hold || (o.action == charge && o.frameIndex <= 5) || (extra && o.frameIndex <= 11);
  if (!posing && frameIndex == 0) SetFrame(1);
  Shrink(0.8f);
  if (frameIndex >= 1) Dim(10);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(1)) SetFrame(0);
}

// 810 and 839: the ring a card's release throws off, widening.
void ProjectilePelka::UpdateReleaseRing() {
  if (AtFrameStart(0)) {
    SetUp(1.0f, 1.0f);
    renderBlock.rotationY = 70.0f * Forward();
  }
  Grow(0.75f);
  Dim(20);
  AdvanceOrEnd();
}

// 811 and 812: shots that speed up along their heading until they hit, are
// guarded, lose a clash or reach the floor; then they burst where they are.
void ProjectilePelka::UpdateShot() {
  const bool bright = action == 812;
  if (KillOnEvenClash() || BreakIfOwnerHit(bright ? kBrightShotBreak : kShotBreak)) return;
  const int16_t gain = bright ? 10 : 50;
  if (AtFrameStart(0) && work[0] != 1) {
    work[0] = 1;
    work[1] = bright ? 100 : 200;
    work[2] = SaturateInt16(SpawnF(0));
    ReArm();
    SetVelocityFromAngle(work[2], static_cast<float>(work[1]) * 0.01f);
    SetUp(2.0f, 2.0f);
    if (!bright) PointAlongFlight();
  }
  if (bright) renderBlock.rotationZ += 2.0f;
  // Drawn for nothing, but replays count it.
  (void)Fighter::RandomSynced(0, 100);
  if (!Stopped(hitResult) && y + speedY > 0.0f) {
    work[1] = ClampInt16(work[1] + gain);
    SetVelocityFromAngle(work[2], static_cast<float>(work[1]) * 0.01f);
    x += Forward() * speedX;
    y -= speedY;
    // Gone beside or high above the stage; the floor ends it as a burst.
    if (x > 1380.0f || x < -100.0f || y > 1000.0f) {
      Kill();
      return;
    }
    if (AdvanceFrame() == frameCount) SetFrame(bright ? 1 : 20);
    return;
  }
  SetAction(bright ? 814 : 813);
  for (int i = 0, n = bright ? 3 : 1; i < n; ++i) owner->SpawnProjectile(bright ? 845 : 815, x, y, facing, 1);
  renderBlock.rotationX = 0.0f;
  renderBlock.rotationY = 0.0f;
  renderBlock.rotationZ = 0.0f;
  renderBlock.scaleX = 0.5f;
  renderBlock.scaleY = 0.5f;
}

// 813: the burst of 811, one more hit as it swells and fades.
void ProjectilePelka::UpdateShotBurst() {
  if (AtFrameStart(0)) {
    ReArm();
    work[0] = 0;
    SetUp(0.25f, 0.25f);
  }
  Swell(5, 0.3f, 0.07f);
  if (FadeOrKill(10)) return;
  AdvanceOrEnd();
}

// 814: the burst of 812, one more hit as it grows.
void ProjectilePelka::UpdateStarBurst() {
  if (AtFrameStart(0) && work[0] == 1) {
    work[0] = 0;
    ReArm();
    SetUp(0.5f, 0.5f);
  }
  Grow(0.2f);
  if (frameIndex >= 2) Drop(16);
  AdvanceOrEnd();
}

// 815 and 845: blooms left by a shot's end, turning as they swell; 845 comes
// three at a time, each at its own angle.
void ProjectilePelka::UpdateBloom() {
  const bool shard = action == 845;
  if (AtFrameStart(0)) {
    work[0] = 0;
    SetUp(0.5f, 0.5f);
    if (shard) renderBlock.rotationZ = static_cast<float>(Fighter::RandomSynced(0, 360));
  }
  renderBlock.rotationZ += 1.0f;
  if (shard) {
    Swell(13, 0.4f, 0.03f);
  } else {
    Swell(5, 0.3f, 0.07f);
  }
  if (frameIndex >= 1 && FadeOrKill(10)) return;
  AdvanceOrEnd();
}

// 816: a glitter of random size and colour drifting back.
void ProjectilePelka::UpdateGlitter() {
  x -= 0.1f;
  if (AtFrameStart(0)) {
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
    const float scale = static_cast<float>(Fighter::RandomSynced(25, 75)) * 0.01f;
    renderBlock.scaleX = scale;
    renderBlock.scaleY = scale;
    renderBlock.red = static_cast<uint8_t>(Fighter::RandomSynced(0, 255));
    renderBlock.green = static_cast<uint8_t>(Fighter::RandomSynced(0, 255));
    renderBlock.blue = static_cast<uint8_t>(Fighter::RandomSynced(0, 255));
  }
  renderBlock.rotationZ += 5.0f;
  Drop(7);
  Grow(-0.01f);
  AdvanceOrEnd();
}

// 817: the guard effect in front of her, held while the guard lasts.
void ProjectilePelka::UpdateGuardEffect() { UpdateGuardFlash(1.0f); }

// 818: a lobbed shot that sheds glitter; where it lands, or when it loses a
// clash, it becomes the blast 854.
void ProjectilePelka::UpdateArcShot() {
  if (KillOnEvenClash() || BreakIfOwnerHit(kArcShotBreak)) return;
  // Once: its animation loops back to frame 0 in flight, and a second
  // throw from there would keep it climbing.
  if (AtFrameStart(0) && work[0] == 0) {
    work[0] = 1;
    ReArm();
    speedX = SpawnF(0) * 0.1f;
    speedY = SpawnF(1) * 0.1f;
    SetUp(1.0f, 1.0f);
  }
  speedY -= 0.6f;
  x += Forward() * speedX;
  y += speedY;
  renderBlock.rotationZ += 5.0f;
  if (Fighter::RandomSynced(0, 100) < 30) {
    const int32_t dy = Fighter::RandomSynced(-20, 20);
    const int32_t dx = Fighter::RandomSynced(-20, 20);
    owner->SpawnProjectile(816, x + static_cast<float>(dx), y + static_cast<float>(dy), facing, 1);
  }
  if (y < 0.0f || hitResult == HIT_CLASH_LOST) {
    SetAction(854);
    owner->SpawnProjectile(815, x, y, facing, 1);
    owner->SpawnProjectile(821, x, y, facing, 1);
    renderBlock.rotationX = 0.0f;
    renderBlock.rotationY = 0.0f;
    renderBlock.rotationZ = 0.0f;
    renderBlock.scaleX = 0.5f;
    renderBlock.scaleY = 0.5f;
    return;
  }
  if (AdvanceFrame() == frameCount) SetFrame(0);
}

// 820, 837, 921 and 922: the ring a card charges at her hand. Frames 0..9
// repeat while she holds the pose, hitting twice a cycle; when she lets go
// it jumps 25 frames on and spreads out, fading.
void ProjectilePelka::UpdateChargeRing() {
  const ChargeRingRow& row = RowOf(kChargeRings, action);
  Fighter& o = *owner;
  const bool posing = (o.action == row.charge && o.frameIndex < row.chargeFrames) || (row.hold != 0 && o.action == row.hold);
  if (posing) {
    x = o.x + 32.0f * Forward();
    y = o.y + 90.0f;
    if (row.pushes) {
      const bool inFront = (o.opponent->x - o.x) * Forward() > 0.0f;
      const float push = 6.0f * Forward() * static_cast<float>(o.opponent->facing);
      o.pushOpponent = inFront ? push : -push;
      o.ShakeCamera(3.0f);
    }
  }
  if (!posing && frameIndex <= 24) {
    SetFrame(static_cast<int16_t>(frameIndex + 25));
    ReArm();
    return;
  }
  if (AtFrameStart(0)) {
    ReArm();
    if (work[0] != 1) {
      SetUp(4.0f, row.scaleY);
      work[0] = 1;
      work[1] = 100;
      work[2] = row.work3;
    }
    if (row.overlay) {
      Pelka().ringOn = 1;
      Pelka().ringX = x;
      Pelka().ringY = y;
      Pelka().ringFacing = facing;
    }
  }
  if (AtFrameStart(5)) ReArm();
  if (frameIndex < 25) {
    renderBlock.scaleX += 0.005f;
    work[1] = static_cast<int16_t>(static_cast<float>(work[1]) * 0.98f);
    work[2] = static_cast<int16_t>(work[2] - 1);
    renderBlock.scaleY = static_cast<float>(work[2]) * 0.001f + static_cast<float>(work[1]) * row.work2Weight;
    if (row.overlay) Pelka().ringScale = renderBlock.scaleY;
  }
  if (frameIndex > 9) {
    renderBlock.scaleX += 0.15f;
    renderBlock.scaleY *= 0.85f;
    if (row.overlay) Pelka().ringScale = renderBlock.scaleY;
    Drop(5);
    if (renderBlock.alpha < 10) {
      Kill();
      return;
    }
  }
  if (AdvanceFrame() == frameCount) {
    if (row.overlay) Pelka().ringOn = 0;
    SetFrame(25);
  }
  if (AtFrameStart(10)) SetFrame(0);
}

// 821: a flash where 818 landed.
void ProjectilePelka::UpdateLandingFlash() { AdvanceOrEnd(); }

// 824: a slash that flies back and up, slowly falling, off the stage.
void ProjectilePelka::UpdateDiveSlash() {
  if (AtFrameStart(0)) {
    work[0] = 0;
    ReArm();
    SetUp(1.0f, 1.0f, -20.0f);
    speedX = -30.0f;
    speedY = 10.0f;
    gravity = 0.01f;
  }
  x += Forward() * speedX;
  y += speedY;
  speedY -= gravity;
  if (x > 1400.0f || x < -200.0f) {
    Kill();
    return;
  }
  if (AdvanceFrame() == frameCount) SetFrame(12);
}

// 825: the rush of card 704, dragging her along while she is behind it in
// the rush's frame 4; it hands the end of the rush back to her.
void ProjectilePelka::UpdateRush() {
  if (AtFrameStart(0) && work[0] == 0) {
    work[0] = 1;
    SetUp(1.0f, 1.0f, -20.0f);
    ReArm();
    speedX = 80.0f;
    speedY = 0.0f;
  }
  for (int i = 0; i < 2; ++i) owner->SpawnProjectile(844, x - 75.0f * Forward(), y + 220.0f, static_cast<int8_t>(-facing), 1);
  owner->SpawnEffect(130, x, 0.0f, facing, 1);
  const bool behind = facing > 0 ? owner->x < x : owner->x > x;
  if (owner->action == 704 && owner->frameIndex == 4 && behind) owner->speedX = 80.0f;
  x += Forward() * speedX;
  y += speedY;
  if (x > 2000.0f || x < -720.0f || owner->frameIndex > 4) {
    Kill();
    Pelka().work2 = 1;
    return;
  }
  if (AdvanceFrame() == frameCount) {
    SetFrame(0);
    hitResult = HIT_NONE;
  }
}

// 826: the far wake of the rush, leaving puffs along the top of the stage.
void ProjectilePelka::UpdateRushWake() {
  if (AtFrameStart(0)) {
    work[0] = 0;
    SetUp(1.0f, 1.0f, -20.0f);
    ReArm();
    speedX = 80.0f;
    speedY = 0.0f;
  }
  owner->SpawnProjectile(840, x - 481.0f * Forward(), 250.0f, 1, 1);
  x += Forward() * speedX;
  y += speedY;
  if (x > 6000.0f || x < -3720.0f) {
    Kill();
    return;
  }
  if (AdvanceFrame() == frameCount) SetFrame(0);
}

// 827: a glow on her body through card 703, up to its frame 22.
void ProjectilePelka::UpdateBodyGlow() {
  static constexpr HeldObject kBodyGlow{
      .hold = {.actions = ActionSet::Of(703), .lastOwnerFrame = 22}, .hitStopGate = {}, .loopFrame = 0};
  UpdateHeld(kBodyGlow);
}
