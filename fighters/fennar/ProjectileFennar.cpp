/*
 * Each object looks up its behaviour by action number in kBehaviours, and Update hands that table,
 * bound to the owning fighter, to the shared dispatcher, which calls the matching member once per
 * update. The small helpers below (set-up, scaling, fading, stepping, dying, spawning children)
 * are what the behaviours are built from; most behaviours set up their render block on the first
 * tick and then advance frames until AdvanceOrEnd ends them. Die clears the owner's flags for
 * chasers, the bouncer and the down effect, so those flags stay 1 only while such an object lives.
 */
#include "fighters/fennar/ProjectileFennar.h"

#include <algorithm>

#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "fighters/fennar/FighterFennar.h"

// Each row gives a first and last action, both included (808 and 809 both reach UpdateBarrier),
// and the member that runs for them.
const ActionCase<ProjectileFennar> ProjectileFennar::kBehaviours[] = {
    // Shots, beams, barriers and the player cards' objects.
    {800, 800, &ProjectileFennar::UpdateBullet},
    {804, 804, &ProjectileFennar::UpdateCardEmblem},
    {805, 805, &ProjectileFennar::UpdateCardBody},
    {806, 806, &ProjectileFennar::UpdateBeam},
    {807, 807, &ProjectileFennar::UpdateSegment},
    {808, 809, &ProjectileFennar::UpdateBarrier},
    {810, 810, &ProjectileFennar::UpdateDropGap},
    {811, 811, &ProjectileFennar::UpdateFallingLoad},
    {813, 814, &ProjectileFennar::UpdateChaser},
    {815, 815, &ProjectileFennar::UpdateBouncer},
    {816, 817, &ProjectileFennar::UpdatePuller},
    {818, 818, &ProjectileFennar::UpdateTrail},
    {819, 819, &ProjectileFennar::UpdateCrawler},
    {822, 822, &ProjectileFennar::UpdateTrail},
    {823, 823, &ProjectileFennar::UpdateCrawler},
    {824, 826, &ProjectileFennar::UpdateMoveEffect},
    {827, 827, &ProjectileFennar::UpdateSpinGlow},
    {828, 828, &ProjectileFennar::UpdateExitGap},
    {829, 829, &ProjectileFennar::UpdateEntryGap},
    {830, 830, &ProjectileFennar::UpdateGuardFlash},
    {831, 832, &ProjectileFennar::UpdateStreak},
    {833, 833, &ProjectileFennar::UpdateBeamRelease},
    {834, 834, &ProjectileFennar::UpdateRain},
    {835, 835, &ProjectileFennar::UpdateBullet},
    {836, 836, &ProjectileFennar::UpdateRain},
    {837, 837, &ProjectileFennar::UpdateBeam},
    {838, 843, &ProjectileFennar::UpdateExpanding},
    {844, 844, &ProjectileFennar::UpdateMoveEffect},
    // The story computer's card objects.
    {900, 900, &ProjectileFennar::UpdateDashingAttacker},
    {902, 902, &ProjectileFennar::UpdateCardShot},
    {903, 903, &ProjectileFennar::UpdateAimLine},
    {904, 904, &ProjectileFennar::UpdateDashingAttacker},
    {905, 906, &ProjectileFennar::UpdateTurningPair},
    {907, 907, &ProjectileFennar::UpdateCardShot},
    {908, 908, &ProjectileFennar::UpdateCarrier},
    {909, 909, &ProjectileFennar::UpdateEcho},
    {910, 910, &ProjectileFennar::UpdateCardShot},
    {911, 911, &ProjectileFennar::UpdateHeldObject},
    {912, 912, &ProjectileFennar::UpdateSpinEffect},
    {913, 913, &ProjectileFennar::UpdateAimLine},
    {914, 914, &ProjectileFennar::UpdateEdgeWarning},
    {915, 916, &ProjectileFennar::UpdateEdgeBeam},
    {917, 917, &ProjectileFennar::UpdateRowController},
    {918, 918, &ProjectileFennar::UpdateOrbiter},
    {919, 919, &ProjectileFennar::UpdateAfterimage},
    {920, 920, &ProjectileFennar::UpdateOrbitCentre},
    {921, 921, &ProjectileFennar::UpdateCardShot},
    {922, 923, &ProjectileFennar::UpdateBurstShot},
    {924, 925, &ProjectileFennar::UpdateHeldObject},
    // The glows of getting up and the objects every character has.
    {988, 989, &ProjectileFennar::UpdateRiseGlow},
    {995, 996, &ProjectileFennar::UpdateOrb},
    {997, 997, &ProjectileFennar::UpdateTimeRing},
    {999, 999, &ProjectileFennar::UpdateDownEffect},
};

// fennar_ is taken from the owner once here; Fennar() dereferences it with no check on each use.
ProjectileFennar::ProjectileFennar(Fighter* owner) : Projectile(owner), fennar_(OwnerAs<FighterFennar>()) {}

void ProjectileFennar::Update() {
  DispatchProjectile<ProjectileFennar>(*this, RowsWithOwner<ProjectileFennar>(fennar_, kBehaviours));
}

void ProjectileFennar::SetUp(float sx, float sy, float pivotX, float pivotY) {
  EnableRenderBlock(pivotX, pivotY, 0.0f);
  renderBlock.scaleX = sx;
  renderBlock.scaleY = sy;
}

void ProjectileFennar::Scale(float factor) {
  renderBlock.scaleX *= factor;
  renderBlock.scaleY *= factor;
}

void ProjectileFennar::Grow(float step) {
  renderBlock.scaleX += step;
  renderBlock.scaleY += step;
}

// Subtracting only while alpha is above n keeps the byte from wrapping: at alpha 25 and n 20 it
// drops to 5 and returns false, and on the next call 5 is not above 20, so the object dies and
// true is returned.
bool ProjectileFennar::Fade(int n) {
  if (renderBlock.alpha > n) {
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - n);
    return false;
  }
  return Die();
}

// Unlike Fade, this never kills: at alpha 10 and n 15 nothing changes, so the object lives on
// until its frames run out.
void ProjectileFennar::FadeFloor(int n) {
  if (renderBlock.alpha > n) renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - n);
}

void ProjectileFennar::Step() {
  x += Forward() * speedX;
  y += speedY;
}

void ProjectileFennar::AngleStep() {
  x += Forward() * speedX;
  y -= speedY;
}

// The object is killed first, then its flag on the owner is cleared. Returning true lets Fade and
// the behaviours end an update with a single return of this call.
bool ProjectileFennar::Die() {
  Kill();
  FighterFennar& f = Fennar();
  if (action == 813 || action == 814) f.chaserActive = 0;
  if (action == 815) f.bouncerActive = 0;
  if (action == kDownEffect) f.downEffectActive = 0;
  return true;
}

// Both spawn words must be written before the spawn, because the child reads them through SpawnF
// on its first tick.
void ProjectileFennar::SpawnChild(int16_t child, float word0, float word1, float atX, float atY,
                                  int8_t childFacing) {
  owner->SetSpawnF(0, word0);
  owner->SetSpawnF(1, word1);
  owner->SpawnProjectile(child, atX, atY, childFacing, 1);
}

bool ProjectileFennar::OwnerHit() const { return OwnerIn(ActionSet::Range(ACTION_HIT_FIRST, ACTION_HIT_LAST)); }

// From the 0 by 2 set-up of the dashing attackers, four updates in frame 1 bring both scales to
// exactly 1, since 0.25 steps are exact in float.
void ProjectileFennar::PopIn() {
  if (frameIndex != 1) return;
  if (renderBlock.scaleX < 1.0f) renderBlock.scaleX += 0.25f;
  if (renderBlock.scaleY > 1.0f) renderBlock.scaleY -= 0.25f;
}

// Growth goes in 0.1 steps and is then snapped to exactly 1, since ten float additions of 0.1 need
// not reach 1.0 exactly. Once at full size it jumps to frame 2 only if it is still before it, so
// true comes back on a single update.
bool ProjectileFennar::SwellIn(float spin) {
  if (FirstTick()) {
    SetUp(0.0f, 0.0f);
    renderBlock.rotationX = 20.0f;
    renderBlock.rotationY = -50.0f * Forward();
    work[0] = work[1] = 0;
    hitsLeft = 99;
    hitResult = HIT_NONE;
  }
  renderBlock.rotationZ += spin;
  if (renderBlock.scaleX < 1.0f) {
    Grow(0.1f);
    return false;
  }
  renderBlock.scaleX = renderBlock.scaleY = 1.0f;
  if (frameIndex >= 2) return false;
  SetFrame(2);
  return true;
}

namespace {

// The effects of the normal attacks: each rides its fighter while its move
// lasts, then plays out where it is.
struct MoveEffectRow {
  int16_t action;
  ActionSet ownerActions;
};
constexpr MoveEffectRow kMoveEffects[] = {
    {824, ActionSet::Of(301, 391)},
    {825, ActionSet::Of(321)},
    {826, ActionSet::Of(305)},
    {844, ActionSet::Of(303)},
};

}  // namespace

void ProjectileFennar::UpdateMoveEffect() {
  // Only rows whose action matches apply; each action from 824 to 826 and 844 has exactly one row.
  for (const MoveEffectRow& row : kMoveEffects)
    if (row.action == action) FollowOwner({.actions = row.ownerActions});
  if (FirstTick()) SetUp(1.0f, 1.0f);
  AdvanceOrEnd();
}

// 827: the glow of the spins, over its fighter's head.
void ProjectileFennar::UpdateSpinGlow() {
  // The glow is pinned 8 ahead and 135 above the fighter, where the spins spawn it, only while the
  // owner is in 500 or 501.
  const bool spinning = OwnerIn(ActionSet::Of(500, 501));
  if (spinning) {
    x = owner->x + 8.0f * static_cast<float>(owner->facing);
    y = owner->y + 135.0f;
  }
  if (FirstTick()) SetUp(1.5f, 1.5f);
  renderBlock.rotationZ += 15.0f;
  // It leaves frame 0 once the spin stops or the owner is past frame 8, then fades by 20 per
  // update in frame 1 until Fade kills it.
  if (frameIndex == 0 && (!spinning || owner->frameIndex > 8)) {
    SetFrame(1);
    return;
  }
  if (frameIndex == 1 && Fade(20)) return;
  AdvanceOrEnd();
}

// 828: the gap it steps out of, where it stands until the move is nearly
// over; drawn as its frames give it.
void ProjectileFennar::UpdateExitGap() {
  FollowOwner({.actions = ActionSet::Range(503, 505), .lastOwnerFrame = 19});
  AdvanceOrEnd();
}

// 829: the gap it sinks into: a thin line that widens and narrows again.
void ProjectileFennar::UpdateEntryGap() {
  // A hit on the owner removes the gap at once instead of letting it play out.
  if (OwnerHit()) {
    Die();
    return;
  }
  FollowOwner({.actions = ActionSet::Range(503, 505), .xOnly = true, .lastOwnerFrame = 6});
  if (FirstTick()) {
    SetUp(1.0f, 0.0f);
    renderBlock.rotationY = 60.0f;
    hitsLeft = 255;
    hitResult = HIT_NONE;
  }
  // Frame 1 opens the height from 0 to 1 in four updates, frame 2 widens it, and frame 3 narrows
  // the width, never below 0.
  if (frameIndex == 1) renderBlock.scaleY = std::min(renderBlock.scaleY + 0.25f, 1.0f);
  if (frameIndex == 2) renderBlock.scaleX += 0.25f;
  if (frameIndex == 3) renderBlock.scaleX = std::max(renderBlock.scaleX - 0.25f, 0.0f);
  if (AdvanceOrEnd()) return;
  // This runs after the frame change, so the width is reset to a thin line before frame 1's growth
  // begins on the next update.
  if (EnteredFrame(1)) renderBlock.scaleX = 0.05f;
}

// 830: the guard flash swells in front of its fighter and fades.
void ProjectileFennar::UpdateGuardFlash() {
  if (SwellIn(-5.0f)) return;
  if (frameIndex == 3 && Fade(30)) return;
  AdvanceOrEnd();
}

// 838..843: rings and flashes of the two close specials; 841..843 ride the
// fighter while 309 lasts. 841 lies flat and swells from its first frame.
void ProjectileFennar::UpdateExpanding() {
  // Only x follows the fighter, 155 ahead by its facing, and only while the owner is in 309.
  if (action >= 841 && owner->action == 309) x = owner->x + 155.0f * static_cast<float>(owner->facing);
  if (FirstTick()) {
    SetUp(1.0f, 1.0f);
    if (action != 841) renderBlock.rotationX = 80.0f;
  }
  // 841 grows in frame 0 and the others in frame 1, at 0.2 per update for 838 to 840 and 0.1 for
  // 841 to 843. The frame after that grows slowly and fades down to a floor of 15, so the object
  // ends through its frames, not through fading.
  const int16_t swell = action == 841 ? 0 : 1;
  const float rate = action <= 840 ? 0.2f : 0.1f;
  if (frameIndex == swell) Grow(rate);
  if (frameIndex == swell + 1) {
    Grow(0.01f);
    FadeFloor(15);
  }
  AdvanceOrEnd();
}

// 988 and 989: the glows of getting up and of the spirit charge; 988 comes
// to its fighter late in the rise, 989 early.
void ProjectileFennar::UpdateRiseGlow() {
  // 988 tracks x while the owner is past frame 10, 989 while the owner is before frame 9; at owner
  // frame 9 or 10 neither moves.
  if (action == kRiseClose ? owner->frameIndex > 10 : owner->frameIndex < 9) x = owner->x;
  AdvanceOrEnd();
}

void ProjectileFennar::UpdateOrb() { UpdateSpark(action == ACTION_LARGE_SPARK); }

void ProjectileFennar::UpdateTimeRing() { UpdateCardTimeRing({.loopFrame = 9, .y = 2.0f}); }

// 999: follows its fighter through a knock-down, spinning while it flies,
// and ends with the next reaction or once the fighter is up.
void ProjectileFennar::UpdateDownEffect() {
  FighterFennar& f = Fennar();
  if (frameIndex == 0) y = f.y;
  x = f.x;
  // The flag is set again on every update, and Die clears it.
  f.downEffectActive = 1;
  const int16_t a = f.action;
  // The check comes before the set-up, so a reaction starting on the owner's frame 0 can kill the
  // effect even on its first tick.
  const bool newReaction = (a >= 70 && a <= 88 && a != 76) || a == 145 || a == 180 || a == 181;
  if (f.frameIndex == 0 && newReaction) {
    Die();
    return;
  }
  if (FirstTick()) SetUp(1.0f, 1.0f, 60.0f, 130.0f);
  // On 96 or 97 reaching owner frame 5, the spin stops and the rotation is reset to 0; on 93 to 95
  // or 796 reaching owner frame 3, frame 1 moves on to frame 2.
  if (frameIndex == 0 && (a == 96 || a == 97) && f.frameIndex == 5) {
    SetFrame(1);
    renderBlock.rotationZ = 0.0f;
    return;
  }
  if (frameIndex == 1 && (a == 93 || a == 94 || a == 95 || a == 796) && f.frameIndex == 3) {
    SetFrame(2);
    return;
  }
  if (frameIndex == 0) renderBlock.rotationZ -= 35.0f;
  // Ending through Die rather than AdvanceOrEnd makes sure downEffectActive is cleared.
  if (AdvanceFrame() == frameCount) Die();
}
