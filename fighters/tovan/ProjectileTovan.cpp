/*
 * Routes updates of a tovan object to its behaviour by action number, and holds the common
 * objects: the hit-reaction star, the glow while apart, the card-time rings, the sparks and the
 * guard flash. Update passes the table and the owner, already taken as a FighterTovan, to the
 * shared dispatcher. Several behaviours read or clear fields on that owner, such as the star's
 * latch and the time apart.
 */
#include "fighters/tovan/ProjectileTovan.h"

#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "fighters/tovan/FighterTovan.h"

// Each row gives a first and a last action, both included, and the handler for them, so 801 to 802
// means both streaks and 900 to 905 six timed orbs.
const ActionCase<ProjectileTovan> ProjectileTovan::kBehaviours[] = {
    {800, 800, &ProjectileTovan::UpdateHomingShot},
    {801, 802, &ProjectileTovan::UpdateStreak},
    {804, 804, &ProjectileTovan::UpdateGroundRing},
    {805, 805, &ProjectileTovan::UpdateRingBurst},
    {808, 808, &ProjectileTovan::UpdateHandFlash},
    {811, 811, &ProjectileTovan::UpdateNeedleFan},
    {812, 812, &ProjectileTovan::UpdateSeeker},
    {813, 813, &ProjectileTovan::UpdateAura},
    {824, 826, &ProjectileTovan::UpdateDisc},
    {827, 827, &ProjectileTovan::UpdateBouncingNeedle},
    {831, 831, &ProjectileTovan::UpdateDriftingStreak},
    {832, 832, &ProjectileTovan::UpdateTrailingOrb},
    {833, 833, &ProjectileTovan::UpdateTrail},
    {834, 834, &ProjectileTovan::UpdateFastHomingShot},
    // The player's cards.
    {807, 807, &ProjectileTovan::UpdateSeekingOrb},
    {809, 810, &ProjectileTovan::UpdateSeekingOrb},
    {814, 814, &ProjectileTovan::UpdateBeam},
    {815, 815, &ProjectileTovan::UpdateBeamFlash},
    {816, 816, &ProjectileTovan::UpdateBurstScreen},
    {817, 817, &ProjectileTovan::UpdateBurstBody},
    {818, 818, &ProjectileTovan::UpdateLargeOrb},
    {819, 819, &ProjectileTovan::UpdateBurstScreen},
    {820, 820, &ProjectileTovan::UpdateBurstBody},
    {821, 823, &ProjectileTovan::UpdateTrailSpark},
    {828, 830, &ProjectileTovan::UpdateSeekingOrb},
    // The story computer's cards.
    {900, 905, &ProjectileTovan::UpdateTimedOrb},
    {910, 910, &ProjectileTovan::UpdateWaveBurst},
    {911, 911, &ProjectileTovan::UpdateWaveSplitter},
    {912, 912, &ProjectileTovan::UpdateWave},
    {913, 913, &ProjectileTovan::UpdateVolleyShot},
    {916, 916, &ProjectileTovan::UpdateBouncingBall},
    {917, 918, &ProjectileTovan::UpdateHeavyOrb},
    {919, 919, &ProjectileTovan::UpdateSatellite},
    {927, 930, &ProjectileTovan::UpdateVolleyShot},
    {931, 932, &ProjectileTovan::UpdateOrbit},
    {933, 933, &ProjectileTovan::UpdateDriftingOrb},
    {934, 934, &ProjectileTovan::UpdateSwellingFlash},
    {940, 940, &ProjectileTovan::UpdateVolleyShot},
    {950, 950, &ProjectileTovan::UpdateRisingStreak},
    {951, 951, &ProjectileTovan::UpdateHitEffect},
    {990, 991, &ProjectileTovan::UpdateApartGlow},
    {994, 994, &ProjectileTovan::UpdateWideCardRing},
    {995, 995, &ProjectileTovan::UpdateLargeSpark},
    {996, 996, &ProjectileTovan::UpdateSmallSpark},
    {997, 997, &ProjectileTovan::UpdateCardRing},
    {998, 998, &ProjectileTovan::UpdateGuardEffect},
};

// The owner is taken as a FighterTovan once here, and Tovan() dereferences that pointer without a
// check.
ProjectileTovan::ProjectileTovan(Fighter* owner) : Projectile(owner), tovan_(OwnerAs<FighterTovan>()) {}

void ProjectileTovan::Update() {
  DispatchProjectile<ProjectileTovan>(*this, RowsWithOwner<ProjectileTovan>(tovan_, kBehaviours));
}

// 951: a dizzy star over a knocked-down owner. It rides the owner while it
// flies (frame 0), waits while it lies (frame 5), and flies off once it is up
// (frame 7). It clears the owner's latch whenever it ends, so the next
// knock-down may show one again.
void ProjectileTovan::UpdateHitEffect() {
  const int16_t ownerAction = owner->action;
  const int16_t ownerFrame = owner->frameIndex;
  x = owner->x;
  if (frameIndex == 0) y = owner->y;
  // The latch stays set on every update the star lives, and is cleared on each path that ends it:
  // the relaunch, the stand-up at frame 11 and the end of its frames.
  Tovan().hitEffectShown = 1;

  // Actions 70 to 88 except 76, and 145, 180 and 181, count as being sent flying again. At the
  // owner's frame 0 of one of them the old star goes, so the new knock-down can show its own.
  const bool launchedAgain = (ownerAction >= 70 && ownerAction <= 88 && ownerAction != 76) || ownerAction == 145 ||
                             ownerAction == 180 || ownerAction == 181;
  if (ownerFrame == 0 && launchedAgain) {
    Kill();
    Tovan().hitEffectShown = 0;
    return;
  }
  if (AtFrameStart(0)) EnableRenderBlock(-45.0f, 45.0f, 0.0f);
  // Riding ends when the owner in 96 or 97 reaches frame 5. The star drops to frame 1 with its
  // spin reset and stops spinning.
  if (frameIndex == 0 && OwnerIn(ActionSet::Of(96, 97)) && ownerFrame == 5) {
    SetFrame(1);
    renderBlock.rotationZ = 0.0f;
    return;
  }
  if (frameIndex == 5 && OwnerIn(ActionSet::Of(93, 94, 95, 771, 796)) && ownerFrame == 3) {
    SetFrame(6);
    return;
  }
  if (frameIndex == 7) {
    // The final card actions 771 and 772 are left out here, so during them the star stays on, held
    // 120 ahead of and 100 above the owner.
    if (OwnerIn(ActionSet::Of(93, 94, 95, 796)) && ownerFrame == 11) {
      Kill();
      Tovan().hitEffectShown = 0;
      return;
    }
    if (OwnerIn(ActionSet::Of(771, 772))) {
      x = owner->x + Forward() * 120.0f;
      y = owner->y + 100.0f;
    } else {
      // Starting at 15 with a gravity of -1, speedY runs 14, 13 and so on, so the star rises,
      // stalls after fifteen updates and falls.
      if (AtFrameStart(7)) {
        speedY = 15.0f;
        gravity = -1.0f;
      }
      speedY += gravity;
      y += speedY;
    }
  }
  if (frameIndex == 0 || frameIndex == 7) renderBlock.rotationZ -= 35.0f;
  if (AdvanceOrEnd()) Tovan().hitEffectShown = 0;
}

// 990 and 991: a glow about the owner while the fighters stand apart; no
// move of this character makes them.
void ProjectileTovan::UpdateApartGlow() {
  const bool wide = action == 991;
  const int16_t apart = Tovan().apartTime;
  if (apart == 0 && frameIndex < 2) {
    SetFrame(2);
    return;
  }
  x = owner->x;
  y = owner->y + 100.0f;
  keepRunning = 1;
  if (AtFrameStart(0)) SetUpRender(2.0f, 0);
  if (wide) {
    // The wide glow grows with the time apart: at 45 it is full size, and at 90 it is twice that.
    const float scale = static_cast<float>(apart) / 45.0f;
    renderBlock.scaleX = scale;
    renderBlock.scaleY = scale;
  }
  renderBlock.rotationZ += 1.0f;
  if (frameIndex == 0) {
    const uint8_t peak = wide ? 230 : 180;
    // The alpha rises by 25 while below its peak, then settles at 180 for the narrow glow or 255
    // for the wide one. The step can overshoot, so a narrow glow at 175 shows 200 for one update
    // first.
    renderBlock.alpha = renderBlock.alpha < peak ? static_cast<uint8_t>(renderBlock.alpha + 25) : (wide ? 255 : 180);
    // Once the time apart reaches 120 the glow holds in frame 1 at alpha 180.
    if (apart >= 120) {
      SetFrame(1);
      renderBlock.alpha = 180;
    }
  }
  if (frameIndex == 2) {
    // The fading frame takes 30 an update from the narrow glow and 10 from the wide one, and the
    // glow ends once its alpha reaches 0.
    FadeDown(wide ? 10 : 30);
    if (renderBlock.alpha == 0) {
      Kill();
      return;
    }
  }
  AdvanceOrEnd();
}

void ProjectileTovan::UpdateWideCardRing() {
  UpdateCardTimeRing(CardTimeRing{.loopFrame = 1, .y = 1.0f, .scaleOffset = 1.0f, .spin = -1.0f});
}

void ProjectileTovan::UpdateLargeSpark() { UpdateSpark(true); }

void ProjectileTovan::UpdateSmallSpark() { UpdateSpark(false); }

// 997: flat on the ground under the owner, shrinking as the card time runs out.
void ProjectileTovan::UpdateCardRing() { UpdateCardTimeRing(CardTimeRing{.loopFrame = 10, .y = 0.0f}); }

// 998: a shield in front of a guarding owner, held while the guard lasts,
// then fading.
void ProjectileTovan::UpdateGuardEffect() { UpdateGuardFlash(0.75f); }
