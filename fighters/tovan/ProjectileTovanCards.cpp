// The objects of tovan's player cards: seeking orbs with their spark
// trails, the rising streak, the burst screens and their multi-hit bodies,
// the forward beam and the large orb that lives on its owner's spirit.
#include <algorithm>

#include "battle/Saturate.h"
#include "battle/fighter/ActionRows.h"
#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "fighters/tovan/FighterTovan.h"
#include "fighters/tovan/ProjectileTovan.h"

namespace {

constexpr int16_t kBeamFlash = 815;
constexpr KillBox kWideBox{-200.0f, 1480.0f, -320.0f, 1280.0f};

// The orbs of the rain cards. 807 and its kin take one hit and turn on the
// opponent once; 828 and its kin slow harder, grow larger and take three,
// re-armed at the end of each pass through their flight frame.
struct SeekingOrb {
  int16_t action;
  int16_t trail;       // the spark left every update of the flight frame
  int16_t startSpeed;  // hundredths
  int16_t slowing;     // per update of frame 0
  float growth;        // scale per update of frame 0, from 0.1
  float fullScale;
  bool threeHits;
  float shake;  // of the camera at the burst
  float burstScale;
  float burstShrink;
};

constexpr SeekingOrb kSeekingOrbs[] = {
    {807, 821, 1500, 60, 0.1f, 1.0f, false, 2.0f, 4.0f, 0.2f},
    {809, 822, 1500, 60, 0.1f, 1.0f, false, 2.0f, 4.0f, 0.2f},
    {810, 823, 1500, 60, 0.1f, 1.0f, false, 2.0f, 4.0f, 0.2f},
    {828, 821, 2000, 80, 0.2f, 1.5f, true, 5.0f, 3.5f, 0.3f},
    {829, 822, 2000, 80, 0.2f, 1.5f, true, 5.0f, 3.5f, 0.3f},
    {830, 823, 2000, 80, 0.2f, 1.5f, true, 5.0f, 3.5f, 0.3f},
};

// The heading of start direction d is d × 45 degrees; a value that is not
// one of the eight leaves it at 0.
int16_t StartHeading(float direction) {
  for (int d = 0; d < 8; ++d)
    if (direction == static_cast<float>(d)) return static_cast<int16_t>(45 * d);
  return 0;
}

// The burst cards' screen and body; the body loops its first `loop` frames
// while the card holds and fades in the same number of frames after them.
struct BurstPair {
  int16_t screen;
  int16_t body;
  int16_t card;
  float scale;
  int16_t loop;
};

constexpr BurstPair kBursts[] = {{816, 817, 702, 4.0f, 10}, {819, 820, 703, 6.0f, 22}};

const BurstPair* BurstOf(int16_t action) {
  for (const BurstPair& pair : kBursts)
    if (pair.screen == action || pair.body == action) return &pair;
  return nullptr;
}

void Scale(RenderBlock& look, float scale) {
  look.scaleX = scale;
  look.scaleY = scale;
}

// Up or down by `step`, never below 0.
void GrowScale(RenderBlock& look, float step) { Scale(look, std::max(look.scaleX + step, 0.0f)); }

// A hit clears after `updates` more updates, which arms the next one.
void ClearHitAfter(Projectile& p, int16_t updates) {
  if (p.hitResult == HIT_NONE) return;
  p.work[0] = static_cast<int16_t>(p.work[0] + 1);
  if (p.work[0] > updates) {
    p.work[0] = 0;
    p.hitResult = HIT_NONE;
  }
}

}  // namespace

// 807, 809, 810 and 828, 829, 830: out from the hand in their start
// direction, slowing and growing, then on the opponent, faster each update.
void ProjectileTovan::UpdateSeekingOrb() {
  const SeekingOrb* row = FindActionRow(kSeekingOrbs, action);
  if (!row) {
    AdvanceFrame();
    return;
  }
  if (KillOnEvenClash()) return;
  RefundGraze();
  RenderBlock& look = renderBlock;
  if (AtFrameStart(0)) {
    work[0] = 1;
    work[1] = row->startSpeed;
    work[2] = StartHeading(SpawnF(0));
    SetUpRender(0.1f);
    ReArm();
  }
  if (!row->threeHits && AtFrameStart(1)) {
    ReArm();
    work[2] = AimAtOpponent();
  }
  if (frameIndex == 1) {
    const int32_t r1 = Fighter::RandomSynced(0, 30);
    const int32_t r2 = Fighter::RandomSynced(0, 30);
    owner->SpawnProjectile(row->trail, x + 15.0f - static_cast<float>(r2), y + 15.0f - static_cast<float>(r1),
                           facing, 1);
  }
  if (frameIndex == 1 && hitResult != HIT_NONE && (!row->threeHits || hitsLeft == 0)) {
    owner->ShakeCamera(row->shake);
    SetFrame(2);
    look.rotationX = look.rotationY = look.rotationZ = 0.0f;
    Scale(look, row->burstScale);
    if (row->threeHits) speedX = speedY = 0.0f;
    return;
  }
  if (frameIndex == 0) {
    work[1] = static_cast<int16_t>(std::max(work[1] - row->slowing, 0));
    Scale(look, std::min(look.scaleX + row->growth, row->fullScale));
  } else if (frameIndex == 1) {
    work[1] = ClampInt16(work[1] + 100);
  } else if (frameIndex == 2) {
    work[1] = static_cast<int16_t>(std::max(work[1] - 80, 0));
    GrowScale(look, -row->burstShrink);
    FadeDown(10);
  }
  // The three-hit orbs' burst stands where it struck.
  if (!row->threeHits || frameIndex <= 1) SetVelocityFromAngle(work[2], static_cast<float>(work[1]) * 0.01f);
  x += Forward() * speedX;
  y -= speedY;
  look.rotationZ += 10.0f;
  if (KillOutside(kWideBox) || AdvanceOrEnd() || !row->threeHits) return;
  if (EnteredFrame(1)) {
    ReArm(3);
    work[2] = AimAtOpponent();
  } else if (EnteredFrame(2)) {
    SetFrame(1);
    hitResult = HIT_NONE;
  }
}

// 821, 822 and 823: a spark of an orb's trail, shrinking, then fading.
void ProjectileTovan::UpdateTrailSpark() {
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    ReArm();
  }
  if (frameIndex <= 1) GrowScale(renderBlock, -0.1f);
  if (frameIndex == 1) FadeDown(50);
  AdvanceOrEnd();
}

// 950: a streak shooting up from the caster while its orb rain lasts; any
// other move (the story computer's card makes one too) ends it at once.
void ProjectileTovan::UpdateRisingStreak() {
  const int16_t card = owner->action;
  if (!((card >= 700 && card <= 701) || (card >= 706 && card <= 707))) {
    Kill();
    return;
  }
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    ReArm();
    speedY = 15.0f;
  }
  renderBlock.rotationZ -= 35.0f;
  y += speedY;
  if (y > 1000.0f) {
    Kill();
    return;
  }
  AdvanceOrEnd();
}

// 816 and 819: the screen of the burst cards, on the caster; it leaves the
// body as it fades, unless the card was cut short before that.
void ProjectileTovan::UpdateBurstScreen() {
  const BurstPair* pair = BurstOf(action);
  if (!pair) {
    AdvanceFrame();
    return;
  }
  const bool cardHolds = owner->action == pair->card;
  if (cardHolds) {
    x = owner->x;
    y = owner->y;
  }
  if (!cardHolds && frameIndex <= 5) {
    Kill();
    return;
  }
  if (AtFrameStart(0)) {
    SetUpRender(pair->scale);
    std::fill(work, work + 4, int16_t{0});
  }
  if (frameIndex == 6) FadeDown(7);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(6)) owner->SpawnProjectile(pair->body, x, y, facing, 1);
}

// 817 and 820: the burst about the caster, a hit every third update while
// the card holds its repeated frames; then it carries on in the matching
// frame of its fading copy and fades out.
void ProjectileTovan::UpdateBurstBody() {
  const BurstPair* pair = BurstOf(action);
  if (!pair) {
    AdvanceFrame();
    return;
  }
  if (work[2] == 0) {
    SetUpRender(pair->scale);
    ReArm(99);
    work[0] = 0;
    work[1] = 0;
    work[2] = 1;
  }
  const bool cardHolds = owner->action == pair->card;
  if (cardHolds) {
    x = owner->x;
    y = owner->y;
  }
  const int16_t loop = pair->loop;
  if (!(cardHolds && owner->frameIndex < 12) && frameIndex < loop) {
    SetFrame(static_cast<int16_t>(frameIndex + loop));
    return;
  }
  ClearHitAfter(*this, 2);
  if (frameIndex >= loop && FadeOutOrEnd(5, 5)) return;
  if (AdvanceFrame() == frameCount) {
    SetFrame(loop);
  } else if (EnteredFrame(loop)) {
    SetFrame(0);
  }
}

// 814: the beam held in front of the caster, a hit every sixth update; its
// middle frames loop while the card holds, and when the card lets go it
// flashes, shrinks and fades.
void ProjectileTovan::UpdateBeam() {
  constexpr int16_t kEnd = 57;
  const bool cardHolds = owner->action == 704;
  if (cardHolds) {
    x = owner->x + Forward() * 228.0f;
    y = owner->y + 93.0f;
  }
  RenderBlock& look = renderBlock;
  if (frameIndex < kEnd && (!cardHolds || owner->frameIndex > 12)) {
    Scale(look, 3.0f);
    owner->SpawnProjectile(kBeamFlash, x, y, facing, 1);
    SetFrame(kEnd);
    return;
  }
  if (AtFrameStart(0)) {
    SetUpRender(2.0f);
    ReArm(99);
    std::fill(work, work + 4, int16_t{0});
  }
  look.rotationZ -= 2.0f;
  ClearHitAfter(*this, 5);
  if (frameIndex >= kEnd) Scale(look, look.scaleX * 0.8f);
  if (frameIndex == kEnd + 1) FadeDown(15);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(kEnd) && cardHolds && owner->frameIndex < 13) SetFrame(27);
}

// 815: the flash where the beam let go, swelling and fading.
void ProjectileTovan::UpdateBeamFlash() {
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    hitResult = HIT_NONE;
  }
  GrowScale(renderBlock, 0.3f);
  if (frameIndex >= 1) FadeDown(15);
  AdvanceOrEnd();
}

// 818: formed in front of the caster, it sets off slowly and gathers speed,
// eating 4 of the owner's spirit an update. When the spirit is nearly gone
// it takes the rest but 1, stops hitting and fades out. After each contact
// it slows to 2.0 for ten updates and is armed again three updates on.
void ProjectileTovan::UpdateLargeOrb() {
  Tovan().largeOrbActive = 1;
  RenderBlock& look = renderBlock;
  if (owner->action == 705 && frameIndex <= 18) {
    x = owner->x + Forward() * 228.0f;
    y = owner->y + 93.0f;
  }
  if (AtFrameStart(0)) {
    SetUpRender(6.0f);
    ReArm(999);
    std::fill(work, work + 5, int16_t{0});
    speedX = speedY = 0.0f;
  }
  if (frameIndex >= 20) {
    look.rotationZ -= 4.0f;
    speedX += 0.2f;
    if (owner->spirit > 5) {
      owner->SpendSpirit(4);
    } else {
      work[4] = 1;
      owner->SpendSpirit(static_cast<int16_t>(owner->spirit - 1));
    }
    if (work[4] == 1) {
      hitsLeft = 0;
      if (look.alpha <= 10) {
        Kill();
        Tovan().largeOrbActive = 0;
        return;
      }
      look.alpha = static_cast<uint8_t>(look.alpha - 10);
    }
  }
  if (hitResult != HIT_NONE) {
    work[1] = 10;
    work[0] = static_cast<int16_t>(work[0] + 1);
    if (hitResult == HIT_GRAZED || hitResult == HIT_CLASH_LOST) work[0] = std::max<int16_t>(work[0], 2);
    if (work[0] >= 3) {
      work[0] = 0;
      hitResult = HIT_NONE;
    }
  }
  if (work[1] > 0) {
    --work[1];
    speedX = 2.0f;
  }
  x += Forward() * speedX;
  y += speedY;
  if (x < -320.0f || x > 1600.0f) {
    Kill();
    Tovan().largeOrbActive = 0;
    return;
  }
  if (AdvanceFrame() == frameCount) {
    SetFrame(40);
  } else if (EnteredFrame(19)) {
    speedX = 2.0f;
    speedY = 0.0f;
  }
}
