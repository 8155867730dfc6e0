// The shots, rings and glows of caspen's normals, specials and player cards.
#include "battle/fighter/ActionRows.h"
#include "battle/fighter/Fighter.h"
#include "fighters/caspen/ProjectileCaspen.h"

namespace {

constexpr int kSoundFanBolt = 0;

// The glows held on her while the move that put them out lasts: whom they
// follow (x and y, or x alone), whether her hit-stop holds them, and the
// render of the aimed dive's rider.
struct HeldGlowRow {
  int16_t action;
  HeldObject held;
  bool tiltsWithDive;
};
constexpr ActionSet kNone{};
constexpr HeldGlowRow kHeldGlows[] = {
    // The card aura rides through the freeze and stays once let go.
    {820, {.hold = {.actions = ActionSet::Of(703, 708, 741)}, .letGo = LetGo::Stay}, false},
    {822, {.hold = {.actions = ActionSet::Of(502), .lastOwnerFrame = 15}}, false},
    {823, {.hold = {.actions = ActionSet::Of(503), .lastOwnerFrame = 15}}, false},
    {824, {.hold = {.actions = ActionSet::Of(504), .lastOwnerFrame = 15}}, true},
    {825, {.hold = {.actions = ActionSet::Of(304)}}, false},
    {830, {.hold = {.actions = ActionSet::Of(310), .xOnly = true}}, false},
    {831, {.hold = {.actions = ActionSet::Of(309), .xOnly = true}, .hitStopGate = kNone}, false},
    {833, {.hold = {.actions = ActionSet::Of(307), .xOnly = true}}, false},
    {834, {.hold = {.actions = ActionSet::Of(307), .xOnly = true}}, false},
};

// The pillars of the ground bursts: the card they rise under, their hits,
// size and how often frames 9 to 18 play again.
struct PillarRow {
  int16_t action;
  int16_t card;
  int16_t hits;
  float scaleX, scaleY;
  int16_t repeats;
};
constexpr PillarRow kPillars[] = {{806, 700, 12, 1.0f, 1.0f, 3}, {810, 705, 20, 1.5f, 1.25f, 6}};

// The spinning rings: their tilt toward the facing.
struct RingRow {
  int16_t action;
  float tilt;
};
constexpr RingRow kRings[] = {{809, -35.0f}, {814, -30.0f}, {819, 35.0f}};

// Where the guard flash stands before its owner: standing, crouching, in the
// air guard.
struct FlarePlace {
  int16_t first, last;
  float dx, dy;
};
constexpr FlarePlace kFlarePlaces[] = {{150, 153, 30.0f, 94.0f}, {154, 157, 70.0f, 60.0f}, {158, 158, 57.0f, 100.0f}};

constexpr ContactBurst kStopOnContact{.results = HitResults({HIT_LANDED, HIT_GUARDED, HIT_CLASH_LOST})};

}  // namespace

// 802: fired in fours by 236C; while she stays in the move to its frame 9
// and has spirit, each pass into frame 1 feeds it 15 spirit and fires a
// bolt, then it flies on in frame 2 and fades.
void ProjectileCaspen::UpdateFanShot() {
  if (BurstWhenOwnerHit(2)) return;
  if (SetUp()) {
    ReArm();
    SetVelocityFromAngle(Word0(), Word1());
  }
  if (AtFrameStart(1) && owner->spirit >= 1) {
    owner->SpendSpirit(15);
    owner->PlaySound(kSoundFanBolt);
    owner->SpawnProjectile(803, x, y, facing, 1);
  }
  Fly();
  if (KillOutside(kCaspenScreenBox)) return;
  const bool fanning = owner->action == 600 && owner->frameIndex <= 9;
  if (frameIndex < 2 && !fanning) {
    SetFrame(2);
    return;
  }
  if (frameIndex == 2 && FadeOrKill(15)) return;
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(2) && owner->action == 600 && owner->spirit >= 1) SetFrame(1);
}

// 803: the bolt of a fan shot, straight ahead; spent, it fades.
void ProjectileCaspen::UpdateFanBolt() {
  if (BreakIfOwnerHit(OwnerHitBreak{
          .count = 2, .order = SparkOrder::LargeFirst, .also = [](const Projectile& p) { return p.hitsLeft >= 1; }}))
    return;
  if (SetUp()) {
    ReArm();
    speedX = 15.0f;
  }
  x += Forward() * speedX;
  if (KillOutside(kCaspenScreenBox)) return;
  // A kill here may be undone by this update's step to another frame.
  if (hitsLeft == 0 && renderBlock.alpha <= 10) {
    Kill();
  } else if (hitsLeft == 0) {
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 10);
  }
  if (AdvanceFrame() == frameCount) SetFrame(1);
}

// 804 (the C spreads) and 816 (the far A volleys): bullets that scatter
// about their direction and burst on what they meet.
void ProjectileCaspen::UpdateBullet() {
  const bool spread = action == 804;
  if (KillOnEvenClash() || BurstWhenOwnerHit(spread ? 2 : 3)) return;
  if (SetUp()) {
    ReArm();
    if (spread) {
      work[1] = static_cast<int16_t>(Word0());
      const float speed = static_cast<float>(owner->RandomSynced(1600, 2400)) * 0.01f;
      const auto angle = static_cast<float>(work[1] + 15 - owner->RandomSynced(0, 30));
      SetVelocityFromAngle(angle, speed);
    } else {
      SetVelocityFromAngle(Word0() + 15.0f - static_cast<float>(owner->RandomSynced(0, 30)), 25.0f);
    }
    PointAlongFlight();
  }
  if (BurstOnContact(kStopOnContact)) return;
  Fly();
  if (KillOutside(kCaspenScreenBox)) return;
  if (renderBlock.alpha > 20 && frameIndex == 2) renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 20);
  AdvanceOrEnd();
}

// 808 (five hits) and 811 (one): the card shots, straight across the stage,
// a new contact each time the animation comes round.
void ProjectileCaspen::UpdateStraightShot() {
  if (SetUp()) {
    ReArm(action == 808 ? 5 : 1);
    speedX = 45.0f;
    speedY = 0.0f;
  }
  x += Forward() * speedX;
  if (KillOutside(kCaspenLongReach)) return;
  if (AdvanceFrame() == frameCount) {
    SetFrame(1);
    hitResult = HIT_NONE;
  }
}

// 828, 829: the shots' companions, which never hit.
void ProjectileCaspen::UpdateShotCompanion() {
  if (SetUp()) {
    Scale(action == 828 ? 1.0f : 2.0f);
    speedX = 45.0f;
  }
  x += Forward() * speedX;
  if (KillOutside(KillBox{-360.0f, 1640.0f, -kCaspenNoLimit, kCaspenNoLimit})) return;
  if (AdvanceFrame() == frameCount) SetFrame(0);
}

// 821: the aimed shot of the far B attacks, puffing a trail behind it; a
// lost clash with hits left does not stop it, anything else spends it.
void ProjectileCaspen::UpdateAimedShot() {
  if (KillOnEvenClash() || BurstWhenOwnerHit(10)) return;
  if (SetUp()) {
    work[1] = static_cast<int16_t>(Word0());
    work[0] = work[2] = 0;
    ReArm(6);
  }
  SetVelocityFromAngle(work[1], 25.0f);
  PointAlongFlight();
  if (hitResult == HIT_CLASH_LOST && hitsLeft > 0) hitResult = HIT_NONE;
  if (hitResult != HIT_NONE) hitsLeft = 0;
  Fly();
  if (KillOutside(kCaspenScreenBox)) return;
  if (hitResult != HIT_NONE && FadeOrKill(20)) return;
  if (AdvanceFrame() == frameCount) SetFrame(4);
  if (EnteredFrame(4) || EnteredFrame(9)) Shed(837, work[1]);
}

// 837: the aimed shot's trail puff, swelling, turning and fading to red.
void ProjectileCaspen::UpdateTrailPuff() {
  if (SetUp()) {
    hitResult = HIT_NONE;
    Scale(0.5f);
    renderBlock.rotationY = 60.0f;
    renderBlock.rotationX = -Forward() * Word0();
    speedX = speedY = 0.0f;
    work[0] = 10;
  }
  renderBlock.rotationZ += 1.0f;
  const float swell = static_cast<float>(work[0]) * 0.05f + 0.05f;
  renderBlock.scaleX += swell;
  renderBlock.scaleY += swell;
  if (work[0] > 0) --work[0];
  if (frameIndex == 2) {
    if (FadeOrKill(20)) return;
    renderBlock.blue = static_cast<uint8_t>(renderBlock.blue - 20);
    renderBlock.green = static_cast<uint8_t>(renderBlock.green - 20);
  }
  AdvanceOrEnd();
}

// 839: the invisible returning shot of 2A from afar: it slows, turns and
// comes back, leaving a spark at every pass of frame 1, eight at most.
void ProjectileCaspen::UpdateReturningShot() {
  if (KillOnEvenClash() || BurstWhenOwnerHit(10)) return;
  if (SetUp()) {
    work[0] = 0;
    ReArm(3);
    renderBlock.alpha = 0;
    speedX = 18.0f;
    speedY = 0.0f;
  }
  if (AtFrameStart(1)) owner->SpawnProjectile(835, x, y, facing, 1);
  speedX -= 0.45f;
  if (speedX < -18.0f) speedX = -18.0f;
  if (hitResult == HIT_CLASH_LOST) hitResult = HIT_NONE;
  if (hitsLeft == 0) {
    Kill();
    return;
  }
  Fly();
  if (KillOutside(kCaspenScreenBox)) return;
  if (AdvanceFrame() != frameCount) return;
  if (work[0] < 7) {
    SetFrame(1);
    hitResult = HIT_NONE;
    ++work[0];
  } else {
    Kill();
  }
}

// 835: a spark left by the returning shot, turned at random.
void ProjectileCaspen::UpdateSparkle() {
  if (SetUp()) {
    ReArm(0);
    renderBlock.rotationZ = static_cast<float>(owner->RandomSynced(0, 359));
  }
  if (KillOutside(kCaspenScreenBox)) return;
  AdvanceOrEnd();
}

// 809, 814, 819: rings spun off the rushes and dives, widening and fading.
void ProjectileCaspen::UpdateSpinningRing() {
  const RingRow* row = FindActionRow(kRings, action);
  if (!row) return;
  if (SetUp()) {
    renderBlock.rotationX = Forward() * row->tilt;
    renderBlock.rotationY = 70.0f;
    renderBlock.rotationZ = static_cast<float>(owner->RandomSynced(0, 359));
  }
  renderBlock.scaleX *= 1.05f;
  renderBlock.scaleY *= 1.05f;
  renderBlock.rotationZ += 6.0f;
  if (FadeOrKill(10)) return;
  AdvanceOrEnd();
}

// 806, 810: the pillars of the ground bursts slide with her while her card
// lasts and close when she leaves it; a new contact comes at most every six
// updates.
void ProjectileCaspen::UpdatePillar() {
  const PillarRow* row = FindActionRow(kPillars, action);
  if (!row) return;
  const bool under = owner->action == row->card;
  if (under && frameIndex < 19) x = owner->x;
  if (!under && frameIndex < 19) {
    SetFrame(19);
    return;
  }
  if (SetUp()) {
    ReArm(row->hits);
    renderBlock.scaleX = row->scaleX;
    renderBlock.scaleY = row->scaleY;
    work[0] = work[1] = 0;
  }
  if (hitResult != HIT_NONE && ++work[1] > 5) {
    work[1] = 0;
    hitResult = HIT_NONE;
  }
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(19) && work[0] < row->repeats) {
    ++work[0];
    hitResult = HIT_NONE;
    SetFrame(9);
  }
}

// 827, 832: the pillars' ground glows, fading once her rise is past.
void ProjectileCaspen::UpdatePillarGlow() {
  const bool small = action == 827;
  const int16_t card = small ? 700 : 705;
  const int16_t o = owner->action;
  if ((o == 700 || o == 705) && frameIndex < 19) x = owner->x;
  if ((o != 700 && o != 705) || (o == card && owner->frameIndex > 7)) {
    if (FadeOrKill(20)) return;
  }
  if (SetUp()) Scale(small ? 1.0f : 2.0f);
  if (AdvanceFrame() == frameCount) SetFrame(0);
}

void ProjectileCaspen::UpdateHeldGlow() {
  const HeldGlowRow* row = FindActionRow(kHeldGlows, action);
  if (!row) return;
  if (!HoldOnOwner(row->held)) return;
  // The aimed dive's rider tilts with it.
  if (SetUp() && row->tiltsWithDive) {
    EnableRenderBlock(0.0f, 80.0f, 0.0f);
    renderBlock.rotationZ = -(Word0() + 15.0f);
  }
  AdvanceHeld(row->held);
}

// 836: the glow before her as the second ring rush flies, looping while it
// lasts.
void ProjectileCaspen::UpdateRushGlow() {
  const bool riding = owner->action == 709 && frameIndex < 16;
  if (!riding) {
    Kill();
    return;
  }
  x = owner->x + Forward() * 55.0f;
  y = owner->y + 86.0f;
  if (SetUp()) {
    renderBlock.scaleX = 1.5f;
    renderBlock.scaleY = 3.0f;
    renderBlock.rotationZ = -120.0f;
  }
  if (AdvanceFrame() == frameCount) SetFrame(0);
}

// 826: the aura of the rising strikes, fading once the climb is past.
void ProjectileCaspen::UpdateRisingAura() {
  const int16_t o = owner->action;
  const bool rising = o == 510 || o == 511;
  if (rising) {
    x = owner->x;
    y = owner->y;
  }
  if (!rising || (o == 510 && owner->frameIndex > 7) || (o == 511 && owner->frameIndex > 11)) {
    if (FadeOrKill(30)) return;
  }
  if (SetUp() && o == 511) {
    Scale(1.5f);
    renderBlock.rotationZ = 20.0f;
  }
  if (OwnerHitStop()) return;
  if (AdvanceFrame() == frameCount) SetFrame(0);
}

// 850: the guard flash, placed before her by the guard; once she leaves
// the guard it plays out from frame 1.
void ProjectileCaspen::UpdateGuardFlare() {
  facing = owner->facing;
  for (const FlarePlace& place : kFlarePlaces) {
    if (owner->action < place.first || owner->action > place.last) continue;
    x = owner->x + Forward() * place.dx;
    y = owner->y + place.dy;
  }
  if ((owner->action < 150 || owner->action > 158) && frameIndex == 0) SetFrame(1);
  // The set-up replaces the render the flash was spawned with.
  SetUp();
  AdvanceOrEnd();
}
