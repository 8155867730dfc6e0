// What she throws, what bursts where it lands, and the divers; the card
// blasts and rings are made the same way and live here too.
#include "battle/Saturate.h"
#include "battle/fighter/ActionRows.h"
#include "battle/fighter/Fighter.h"
#include "fighters/voska/ProjectileVoska.h"

namespace {

constexpr int kSoundLanding = 4;
constexpr int kSoundDive = 16;
constexpr int16_t kDebris = 827;
constexpr int16_t kBurst = 811;
constexpr int16_t kGroundRing = 813;

constexpr OwnerHitBreak kThrownBreak{.count = 5};
// A diver breaks while it still has its hit, up to its dive.
bool StillArmed(const Projectile& diver) { return diver.hitsLeft >= 1; }
constexpr OwnerHitBreak kDiverBreak{
    .count = 8, .lastFrame = 10, .ownerActions = ActionSet::Range(70, 149), .also = StillArmed};

// The launches of 810 by the record's first word, 0 to 2.
constexpr float kLobs[3][2] = {{5.0f, 6.0f}, {3.0f, 8.0f}, {1.0f, 10.0f}};

// A blast: it hits once (a graze, with `grazeAdds`, costs nothing), grows,
// fades from `fadeFrom` by `fade` an update and ends below it; the larger
// ones shake the camera, lay a ring and set off a second blast as frame
// `nextFrame` begins.
struct Blast {
  int16_t action;
  float scaleX, scaleY;
  float shake;  // 0: none
  int16_t ring;  // 0: none
  bool grazeAdds;
  float growth;
  float tickGrowth;  // more while the frame is young: times (5 - tick), for 5 ticks
  int16_t fadeFrom;  // -1: no fading
  uint8_t fade;
  int16_t nextFrame;
  int16_t next;  // 0: none
  bool cardObject;  // lives only while the owner's card runs
};
constexpr Blast kBlasts[] = {
    {811, 1.0f, 1.0f, 5.0f, 0, false, 0.01f, 0.03f, 2, 10, 0, 0, false},
    {824, 1.0f, 1.0f, 10.0f, 826, true, 0.07f, 0.0f, 2, 20, 2, 825, false},
    {825, 1.3f, 1.3f, 0.0f, 0, false, 0.07f, 0.0f, 2, 40, 0, 0, false},
    {834, 1.0f, 1.0f, 10.0f, 0, true, 0.0f, 0.0f, -1, 0, 3, 835, false},
    {835, 1.7f, 1.7f, 0.0f, 0, false, 0.08f, 0.0f, 0, 20, 0, 0, false},
    {901, 0.75f, 0.75f, 5.0f, 903, true, 0.04f, 0.0f, 2, 40, 2, 902, true},
    {902, 0.75f, 0.75f, 0.0f, 0, false, 0.04f, 0.0f, 0, 20, 0, 0, true},
    {910, 0.75f, 1.0f, 5.0f, 903, true, 0.0f, 0.0f, -1, 0, 0, 0, true},
};

// A ring flat on the ground, spreading and fading from frame 2.
struct GroundRing {
  int16_t action;
  float scale;
  float growth;
  bool cardObject;
};
constexpr GroundRing kGroundRings[] = {
    {813, 0.4f, 0.15f, false}, {826, 1.0f, 0.3f, false}, {836, 1.0f, 0.3f, false}, {903, 0.75f, 0.15f, true}};

}  // namespace

// 810, 812, 845: a throw that spins while it flies and bursts where it
// lands, leaving a ring and its debris.
void ProjectileVoska::UpdateThrown() {
  if (BreakIfOwnerHit(kThrownBreak)) return;
  if (action != 812) RefundGraze();
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    ReArm();
    if (action == 810) {
      const int16_t index = SaturateInt16(SpawnF(0));
      if (index >= 0 && index <= 2) {
        speedX = kLobs[index][0];
        speedY = kLobs[index][1];
      }
    } else if (action == 812) {
      SetVelocityFromAngle(SpawnF(0), 15.0f);
    } else {
      speedX = SpawnF(0);
      speedY = SpawnF(1);
    }
  }
  if (action == 810) speedY -= 0.6f;
  if (action == 845) speedY -= 0.8f;
  MoveRising();
  if (frameIndex < 2) {
    renderBlock.rotationZ += 16.0f;
    if (y + speedY <= 0.0f) {
      Spawn(kBurst, x, y);
      Spawn(kGroundRing, x, y);
      owner->PlaySound(kSoundLanding);
      LandAs(kDebris);
      return;
    }
  }
  if (AdvanceFrame() == frameCount) SetFrame(1);
}

void ProjectileVoska::UpdateBlast() {
  const Blast* blast = FindActionRow(kBlasts, action);
  if (!blast || (blast->cardObject && KillWhenCardOver())) return;
  if (blast->grazeAdds) RefundGraze(GrazeRefund::OneMore);
  if (AtFrameStart(0)) {
    work[0] = 0;
    SetUpRender(1.0f);
    renderBlock.scaleX = blast->scaleX;
    renderBlock.scaleY = blast->scaleY;
    ReArm();
    speedX = speedY = 0.0f;
    renderBlock.rotationX = renderBlock.rotationY = renderBlock.rotationZ = 0.0f;
    if (blast->shake != 0.0f) owner->ShakeCamera(blast->shake);
    if (blast->ring != 0) Spawn(blast->ring, x, y);
  }
  Grow(blast->growth + (tick < 5 ? blast->tickGrowth * static_cast<float>(5 - tick) : 0.0f));
  if (blast->fadeFrom >= 0 && frameIndex >= blast->fadeFrom && FadeOutOrEnd(blast->fade, blast->fade)) return;
  if (AdvanceOrEnd()) return;
  if (blast->next != 0 && AtFrameStart(blast->nextFrame)) Spawn(blast->next, x, y);
}

void ProjectileVoska::UpdateGroundRing() {
  const GroundRing* ring = FindActionRow(kGroundRings, action);
  if (!ring || (ring->cardObject && KillWhenCardOver())) return;
  if (AtFrameStart(0)) {
    SetUpRender(ring->scale);
    renderBlock.projectionFocal = 1250;
    renderBlock.rotationX = -75.0f;
  }
  Grow(ring->growth);
  if (frameIndex >= 2 && FadeOutOrEnd(20, 21)) return;
  AdvanceOrEnd();
}

// 827 and the card's 904: thrown up steeply at 18, leaning up to 22.5
// degrees either way, and falling away. It keeps the hit state of what it
// was.
void ProjectileVoska::UpdateDebris() {
  if (action == 904 && KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    SetVelocityFromAngle(-(static_cast<float>(Fighter::RandomSynced(0, 45)) - 22.5f + 90.0f), 18.0f);
  }
  MoveRising();
  speedY -= 0.85f;
  renderBlock.rotationZ += 15.0f;
  if (y < -480.0f) {
    Kill();
    return;
  }
  AdvanceOrEnd();
}

// 821: it rises, hovers (frames 2 to 6 again as often as the record's second
// word asks), dives at 18 forward and down until it is about to pass below
// 100, replays its landing frames three times and fades.
void ProjectileVoska::UpdateDiver() {
  RefundGraze(GrazeRefund::Set, 99);
  if (BreakIfOwnerHit(kDiverBreak)) return;
  if (AtFrameStart(0)) {
    work[0] = work[1] = work[2] = 0;
    ReArm(99);
    SetUpRender(1.0f);
    SetVelocityFromAngle(SpawnF(0), 14.0f);
  }
  if (frameIndex == 0) {
    renderBlock.rotationZ += 15.0f;
    speedY += 0.5f;
  }
  MoveFalling();
  if (frameIndex == 10 && y - speedY <= 100.0f) {
    speedX = speedY = 2.0f;
    SetFrame(11);
  }
  if (frameIndex > 10 && work[0] > 2) {
    speedX = speedY = 0.0f;
    if (ShrinkFade()) return;
  }
  if (AdvanceFrame() == frameCount) {
    SetFrame(10);
    work[0] = static_cast<int16_t>(work[0] + 1);
    return;
  }
  if (AtFrameStart(1)) {
    speedX = speedY = 0.0f;
    renderBlock.rotationZ = 0.0f;
  }
  if (AtFrameStart(6) && SpawnF(1) > static_cast<float>(work[2])) {
    SetFrame(2);
    work[2] = static_cast<int16_t>(work[2] + 1);
  }
  if (AtFrameStart(10)) {
    owner->PlaySound(kSoundDive);
    speedX = speedY = 18.0f;
  }
}
