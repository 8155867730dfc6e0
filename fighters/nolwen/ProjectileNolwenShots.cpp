// The shots and objects of nolwen's normal attacks, special moves and guard,
// the sparks that trail them, and the orbs every class has.
#include <algorithm>

#include "battle/fighter/ActionRows.h"
#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "fighters/nolwen/FighterNolwen.h"
#include "fighters/nolwen/ProjectileNolwen.h"

namespace {

// The stage a bolt lives in; the child bolts of the ricochet shots climb
// higher before they are gone.
constexpr KillBox kBoltBox{.left = -100.0f, .right = 1380.0f, .bottom = -120.0f, .top = 640.0f};
constexpr KillBox kTallBoltBox{.left = -100.0f, .right = 1380.0f, .bottom = -120.0f, .top = 960.0f};

// The bolts: the orbs a broken one scatters, how fast it speeds up, and its
// box.
struct BoltRow {
  int16_t action;
  int orbs;
  float speedUp;
  const KillBox* box;
};
constexpr BoltRow kBolts[] = {
    {800, 3, 0.2f, &kBoltBox},     {801, 3, 0.2f, &kBoltBox},     {802, 3, 0.2f, &kBoltBox},
    {813, 2, 0.1f, &kTallBoltBox}, {818, 2, 0.1f, &kTallBoltBox}, {819, 2, 0.1f, &kTallBoltBox},
};

// The ricochet shots: the spark each trails and the bolt it turns into at
// the edge of the view.
struct RicochetRow {
  int16_t action;
  int16_t spark;
  int16_t child;
};
constexpr RicochetRow kRicochets[] = {{812, 827, 813}, {816, 828, 818}, {817, 829, 819}};

// The circling shots: the radius they grow to and how many more passes of
// frame 2 they make.
struct CirclingRow {
  int16_t action;
  int16_t radius;
  int16_t passes;
};
constexpr CirclingRow kCircling[] = {{831, 80, 15}, {838, 120, 40}};

// The charge orbs and their rays ride her hand while she holds one of the
// moves; the orb's hits, the frame it shrinks from, its ray and the frames
// that send out shock rings.
constexpr OwnerHold OrbHold(int16_t ground, int16_t air) {
  return {.actions = ActionSet::Of(ground, air), .dx = 105.0f, .dy = 145.0f};
}
struct ChargeOrbRow {
  int16_t action;
  OwnerHold hold;
  int16_t hits;
  int16_t shrinkFrame;
  int16_t ray;
  int16_t ringFrom;
  int16_t ringTo;
  bool rearmsOnRing;
};
constexpr ChargeOrbRow kChargeOrbs[] = {
    {822, OrbHold(607, 609), 1, 4, 823, 2, 2, false},
    {825, OrbHold(608, 610), 3, 6, 826, 2, 4, true},
};
struct RayRow {
  int16_t action;
  OwnerHold hold;
  int16_t longLast;   // it lengthens and thins in frames 2 to this one
  int16_t flashLast;  // it flashes thick entering frames 2 to this one
};
constexpr RayRow kRays[] = {{823, OrbHold(607, 609), 2, 2}, {826, OrbHold(608, 610), kAnyFrame, 4}};

// The glows held on her body while their move lasts: where they ride, their
// look, and whether her hit-stop holds them still.
struct HeldEffectRow {
  int16_t action;
  HeldObject held;
  float scale;
  bool perspective;
  float tilt;  // about the x axis, in perspective
};
constexpr ActionSet kGated = ActionSet::Any();
constexpr ActionSet kUngated{};
constexpr HeldObject Held(ActionSet actions, float dx, float dy, const ActionSet& gate) {
  return {.hold = {.actions = actions, .dx = dx, .dy = dy}, .letGo = LetGo::Kill, .hitStopGate = gate};
}
constexpr HeldEffectRow kHeldEffects[] = {
    {807, Held(ActionSet::Of(304), 3.0f, 110.0f, kGated), 1.5f, false, 0.0f},
    {814, Held(ActionSet::Of(307), 20.0f, 125.0f, kUngated), 2.0f, true, 110.0f},
    {815, Held(ActionSet::Of(301, 391), 0.0f, 100.0f, kUngated), 1.5f, true, 110.0f},
    {821, Held(ActionSet::Of(310, 392), 20.0f, 100.0f, kUngated), 2.0f, true, 140.0f},
    {841, Held(ActionSet::Of(309), 20.0f, 40.0f, kUngated), 2.0f, true, -70.0f},
    {844, Held(ActionSet::Of(300), 0.0f, 0.0f, kGated), 1.0f, false, 0.0f},
    {845, Held(ActionSet::Of(302), 0.0f, 0.0f, kGated), 1.0f, false, 0.0f},
    {846, Held(ActionSet::Of(305), 0.0f, 0.0f, kGated), 1.0f, false, 0.0f},
    {847, Held(ActionSet::Of(303, 393), 0.0f, 0.0f, kGated), 1.0f, false, 0.0f},
};
constexpr OwnerHold kDashGlowHold{.actions = ActionSet::Of(390), .dx = 146.0f, .dy = 80.0f};

// The trail sparks: how fast they rise at first and how fast that slows.
struct TrailSparkRow {
  int16_t action;
  float rise;
  float slowing;
};
constexpr TrailSparkRow kTrailSparks[] = {
    {805, 8.0f, 0.15f}, {809, 0.0f, 0.15f}, {827, 6.0f, 0.15f},
    {828, 6.0f, 0.15f}, {829, 6.0f, 0.15f}, {840, 4.0f, 0.1f},
};

constexpr float kPerspectiveFocal = 1250.0f;

}  // namespace

// 800..802 and 813, 818, 819: bolts that speed up as they fly; one that met
// something goes to frame 2 and fades there.
void ProjectileNolwen::UpdateBolt() {
  const BoltRow* row = FindActionRow(kBolts, action);
  if (!row || KillOnEvenClash()) return;
  if (OwnerHit() && frameIndex <= 1) return OrbBurst(row->orbs);
  if (SettingUp()) {
    SetUp();
    ReArm(1);
    SetVelocityFromAngle(Word(0), Word(1));
    work[0] = 0;
    PointAlongFlight();
  }
  work[0] = static_cast<int16_t>(work[0] + 1);
  SetVelocityFromAngle(Word(0), Word(1) + static_cast<float>(work[0]) * row->speedUp);
  if (hitResult != HIT_NONE && frameIndex == 1) {
    SetFrame(2);
    return;
  }
  Motion();
  if (KillOutside(*row->box)) return;
  if (frameIndex > 1) FadeDown(25);
  AdvanceOrEnd();
}

// 830: eight bolts along the facing that slow to a stop over 99 frames.
void ProjectileNolwen::UpdateBrakingBolt() {
  if (KillOnEvenClash()) return;
  if (OwnerHit() && frameIndex <= 1) return OrbBurst(3);
  if (SettingUp()) {
    SetUp();
    ReArm(1);
    work[0] = 100;
  }
  if (work[0] > 0) work[0] = static_cast<int16_t>(work[0] - 1);
  SetVelocityFromAngle(0.0f, static_cast<float>(work[0]) * Word(1) * 0.01f);
  if (hitResult != HIT_NONE && frameIndex == 1) {
    SetFrame(2);
    return;
  }
  Motion();
  if (KillOutside(kBoltBox)) return;
  if (frameIndex > 1) FadeDown(25);
  AdvanceOrEnd();
}

// 834: a bolt of two hits whose flight frames 21..37 loop; a contact sends
// it to its burst (38 on), which shrinks and fades.
void ProjectileNolwen::UpdateLongBolt() {
  constexpr int16_t kBurst = 38;
  if (KillOnEvenClash()) return;
  if (OwnerHit() && frameIndex < kBurst) return OrbBurst(3);
  if (SettingUp()) {
    SetUp();
    ReArm(2);
    SetVelocityFromAngle(Word(0), Word(1));
    work[0] = 0;
    PointAlongFlight();
  }
  work[0] = static_cast<int16_t>(work[0] + 1);
  if (frameIndex < kBurst) SetVelocityFromAngle(Word(0), Word(1) + static_cast<float>(work[0]) * 0.1f);
  // A lost clash with a hit left does not stop it.
  if (hitResult == HIT_CLASH_LOST && hitsLeft > 0) hitResult = HIT_NONE;
  if (hitResult != HIT_NONE && frameIndex < kBurst) {
    SetFrame(kBurst);
    speedX = speedY = 0.0f;
    return;
  }
  Motion();
  if (KillOutside(kBoltBox)) return;
  if (frameIndex >= kBurst) {
    if (FadeKillBelow(15)) return;
    renderBlock.scaleX *= 0.9f;
    renderBlock.scaleY = renderBlock.scaleX;
  }
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(kBurst)) SetFrame(21);
}

// 812, 816, 817: shots that trail sparks and, once they leave the view,
// turn into a bolt aimed at the opponent.
void ProjectileNolwen::UpdateRicochet() {
  const RicochetRow* row = FindActionRow(kRicochets, action);
  if (!row) return;
  if (SettingUp()) {
    SetUp(0.5f);
    work[0] = 0;
    ReArm(1);
  }
  SetVelocityFromAngle(Word(0), Word(1));
  Motion();
  Spark(row->spark);
  if (frameIndex == 1 && ViewEdgesCrossed() != 0) {
    owner->PlaySound(0);
    owner->SetSpawnF(1, 1.0f);
    owner->SetSpawnF(0, TowardOpponent(100.0f));
    owner->SpawnProjectile(row->child, x, y, facing, 1);
    Kill();
    return;
  }
  Flicker(0.5f);
  if (AdvanceOrEnd()) return;
  // Frames 1 and 2 alternate, so the edge test keeps running.
  if (EnteredFrame(2)) SetFrame(1);
}

// 831, 838: shots that circle the ring's centre at twice her orbit angle,
// the circle widening to its radius; a new ring move (or, for 838 without a
// hit, her leaving the ring) lets them go.
void ProjectileNolwen::UpdateCircling() {
  const CirclingRow* row = FindActionRow(kCircling, action);
  if (!row) return;
  if (OwnerHit() && frameIndex < 4) return LateOrbBurst(3);
  const int16_t ownerAction = owner->action;
  if (SettingUp()) {
    hitResult = HIT_NONE;
    hitsLeft = action == 838 && ownerAction == 613 ? 1 : 0;
    SetUp(0.5f);
    work[0] = work[2] = 0;
  }
  if (frameIndex < 3) {
    SetVelocityFromAngle(static_cast<float>(2 * Nolwen().orbitAngle) + Word(0), static_cast<float>(work[0]));
    work[0] = static_cast<int16_t>(std::min<int>(work[0] + 10, row->radius));
    x = Word(1) + speedX;
    y = Word(2) + speedY;
    const bool ringAgain = ownerAction >= 611 && ownerAction <= 613 && owner->frameIndex == 0;
    const bool ownerLeft = action == 838 && hitsLeft == 0 && ownerAction != 611 && ownerAction != 612;
    if (ringAgain || ownerLeft) {
      SetFrame(3);
      speedX = speedY = 0.0f;
      return;
    }
  }
  Spark(827);
  Flicker(0.5f);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(2)) {
    if (work[2] < 5) {
      SetFrame(1);
      ++work[2];
    } else {
      work[2] = 0;
    }
  }
  if (EnteredFrame(3)) {
    if (work[2] < row->passes) {
      ++work[2];
      SetFrame(2);
    } else {
      Kill();
    }
  }
}

// 839: a shot that sways toward the height 100 above the opponent while it
// speeds up along the facing; any contact ends it, else 61 passes of its
// animation.
void ProjectileNolwen::UpdateWavyShot() {
  if (KillOnEvenClash()) return;
  if (OwnerHit() && frameIndex < 4) return LateOrbBurst(4);
  if (SettingUp()) {
    SetUp();
    work[0] = work[1] = work[2] = 0;
    SetVelocityFromAngle(static_cast<float>(R(60) - 30), 4.0f);
    ReArm(1);
  }
  if (hitResult != HIT_NONE) {
    Kill();
    return;
  }
  speedY += y > owner->opponent->y + 100.0f ? -0.02f : 0.02f;
  speedX += 0.05f;
  if (work[0] <= 0) {
    hitResult = HIT_NONE;
    work[0] = 10;
  }
  work[0] = static_cast<int16_t>(work[0] - 1);
  Drift();
  if (tick == 0) Spark(840);
  Flicker(0.9f);
  if (AdvanceFrame() != frameCount) return;
  if (work[2] < 60 && hitsLeft > 0) {
    SetFrame(1);
    ++work[2];
  } else {
    Kill();
  }
}

// 822, 825: the charge orb grows before her hand, fires its five rays and
// sends out shock rings; 825 may hit again with each ring.
void ProjectileNolwen::UpdateChargeOrb() {
  const ChargeOrbRow* row = FindActionRow(kChargeOrbs, action);
  if (!row) return;
  if (!FollowOwner(row->hold)) {
    Kill();
    return;
  }
  if (SettingUp()) {
    SetUp(0.2f);
    ReArm(row->hits);
    work[0] = 0;
  }
  if (hitResult == HIT_GRAZED) hitResult = HIT_NONE;
  if (frameIndex == 1 && work[0] == 0) {
    if (renderBlock.scaleX < 1.0f) {
      Grow(0.1f, 0.1f);
    } else {
      renderBlock.scaleX = renderBlock.scaleY = 1.0f;
      work[0] = 1;
    }
  }
  if (frameIndex < row->shrinkFrame && work[0] > 0) {
    renderBlock.scaleX = 1.0f + static_cast<float>(R(8)) * 0.25f;
    renderBlock.scaleY = renderBlock.scaleX;
  }
  if (frameIndex == row->shrinkFrame) {
    renderBlock.scaleX *= 0.85f;
    renderBlock.scaleY = renderBlock.scaleX;
  }
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(1)) {
    for (int i = 0; i < 5; ++i) {
      owner->PlaySound(2);
      owner->SetSpawnF(0, static_cast<float>(8 - 4 * i));
      owner->SpawnProjectile(row->ray, x, y, facing, 1);
    }
  }
  for (int16_t ring = row->ringFrom; ring <= row->ringTo; ++ring) {
    if (!EnteredFrame(ring)) continue;
    owner->SpawnProjectile(824, x, y, facing, 1);
    owner->ShakeCamera(4.0f);
    if (row->rearmsOnRing) hitResult = HIT_NONE;
  }
}

// 823, 826: a ray of the charge orb that lengthens and flashes thick as its
// frames begin.
void ProjectileNolwen::UpdateRay() {
  const RayRow* row = FindActionRow(kRays, action);
  if (!row) return;
  if (!FollowOwner(row->hold)) {
    Kill();
    return;
  }
  if (SettingUp()) {
    SetUp();
    renderBlock.scaleX = 0.0f;
    renderBlock.scaleY = 0.1f;
    renderBlock.rotationZ = Word(0);
    work[0] = 0;
  }
  if (frameIndex == 1) Grow(0.2f, 0.0025f);
  if (frameIndex >= 2 && frameIndex <= row->longLast) {
    renderBlock.scaleX += 0.1f;
    renderBlock.scaleY *= 0.85f;
  }
  if (AdvanceOrEnd()) return;
  for (int16_t frame = 2; frame <= row->flashLast; ++frame)
    if (EnteredFrame(frame)) renderBlock.scaleY += 3.0f;
}

// 824: a ring on the ground, in perspective, widening as it fades.
void ProjectileNolwen::UpdateShockRing() {
  if (SettingUp()) {
    SetUp();
    renderBlock.rotationY = 70.0f;
    renderBlock.projectionFocal = static_cast<int16_t>(kPerspectiveFocal);
    renderBlock.rotationZ = static_cast<float>(R(359));
  }
  Grow(0.2f, 0.2f);
  if (FadeKill(20)) return;
  AdvanceOrEnd();
}

// 807, 814, 815, 821, 841, 844..847: glows that ride her while the move
// that put them out lasts; they never hit.
void ProjectileNolwen::UpdateHeldEffect() {
  const HeldEffectRow* row = FindActionRow(kHeldEffects, action);
  if (!row || !HoldOnOwner(row->held)) return;
  // The crouching jab begun again ends the glow of the last one.
  if (action == 845 && owner->action == 302 && owner->frameIndex == 0) {
    Kill();
    return;
  }
  if (SettingUp()) {
    SetUp(row->scale);
    if (row->perspective) {
      renderBlock.projectionFocal = static_cast<int16_t>(kPerspectiveFocal);
      renderBlock.rotationX = row->tilt;
    }
  }
  AdvanceHeld(row->held);
}

// 820: the glow at the end of her dash attack, trailing sparks; frames 1 and
// 2 alternate until she leaves the attack.
void ProjectileNolwen::UpdateHeldGlow() {
  if (!FollowOwner(kDashGlowHold)) {
    Kill();
    return;
  }
  Spark(805, 40);
  if (SettingUp()) SetUp(1.5f);
  Flicker(1.5f);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(2)) SetFrame(1);
}

// 835: the flash of a rush's blow, turned at random, swelling; it stands
// where it was put.
void ProjectileNolwen::UpdateImpactFlash() {
  if (SettingUp()) {
    SetUp(1.5f);
    renderBlock.rotationX = 40.0f;
    renderBlock.rotationY = -40.0f * Forward();
    renderBlock.rotationZ = static_cast<float>(R(359));
  }
  Grow(0.05f, 0.05f);
  AdvanceOrEnd();
}

// 805, 809, 827..829, 840: sparks that rise, slow, shrink and fade.
void ProjectileNolwen::UpdateTrailSpark() {
  const TrailSparkRow* row = FindActionRow(kTrailSparks, action);
  if (!row) return;
  if (action == 840) facing = owner->facing;
  if (SettingUp() && work[0] == 0) {
    work[0] = 1;
    SetUp(0.8f);
    speedY = row->rise;
    speedX = 0.0f;
  }
  speedY -= row->slowing;
  Drift();
  FadeDown(13);
  renderBlock.scaleX *= 0.94f;
  renderBlock.scaleY *= 0.94f;
  AdvanceOrEnd();
}

// 899: the shared guard flash, white at full size; a guard already over at
// its first update sends it on before its set-up, which then never runs.
void ProjectileNolwen::UpdateGuardEffect() { UpdateGuardFlash(1.0f, true); }

// 995, 996: the stock orb and the spirit orbs, flying to the opponent.
void ProjectileNolwen::UpdateOrb() { UpdateSpark(action == ACTION_LARGE_SPARK); }
