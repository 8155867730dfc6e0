// Its cards, 700 to 799: the rising holds, the charged shots fired through
// the opponent's freeze, the grab and its follow-up, and the story
// computer's declaration. The player's declaration 795 is the base's.
#include "engine/GameState.h"
#include "fighters/lotrin/FighterLotrin.h"

namespace {

enum : int16_t {
  kGrabRings = 837,  // 837 to 839 together
  kGrabFlash = 848,
  kFollowUpFlash = 849,
  kStorySatellite = 919,
  kStoryOrbit = 931,
};
constexpr int16_t kCardSpirit = 500;

// A card's table: what the two versions of one card differ by.
struct CardRow {
  int16_t action;
  int16_t flash;           // effect 115 or 116
  int16_t objects[3];      // spawned in turn
  int8_t sounds[2];        // of the own bank
  float rise;              // 700, 701: the speed of the hold
  int16_t repeats;         // 700, 701: passes of frames 7..10 after the first
  int16_t endFrame;        // 702, 703: where the shot has gone
};
constexpr CardRow kCards[] = {
    {700, 115, {806}, {10}, 3.0f, 5, 0},
    {701, 116, {840}, {11}, 2.5f, 14, 0},
    {702, 115, {807, 808, 809}, {12, 13}, 0.0f, 0, 15},
    {703, 116, {841, 842, 843}, {14, 15}, 0.0f, 0, 29},
};

const CardRow& CardOf(int16_t action) {
  for (const CardRow& row : kCards)
    if (row.action == action) return row;
  return kCards[0];
}

// The blast of the grab: the stage shakes, its two sounds, the rings.
void GrabBlast(FighterLotrin& f, int8_t firstSound) {
  f.ShakeCamera(10.0f);
  f.PlaySound(firstSound);
  f.PlaySound(firstSound + 1);
  for (int16_t ring = kGrabRings; ring < kGrabRings + 3; ++ring) f.SpawnProjectileAt(ring, 76.0f, 168.0f);
}

}  // namespace

// 700 and 701: at the flash of frame 2 it pays; from frame 6 it rises with
// the held object behind it, frames 7 to 10 playing 6 (700) or 15 (701)
// times and hitting in every new frame, then falls at a fixed pace and lands
// on frame 18.
void FighterLotrin::UpdateRisingCard() {
  const CardRow& card = CardOf(action);
  if (AtFrameStart(0)) {
    actionCounter0 = actionCounter1 = 0;
    hitResult = HIT_NONE;
    hitsLeft = 99;
    StopMotion();
  }
  if (AtFrameStart(5) || AtFrameStart(7)) SpawnProjectileAt(card.objects[0], 0.0f, 100.0f, 1, static_cast<int8_t>(-facing));
  if (action == 701 && frameIndex >= 7 && frameIndex <= 10 && RandomSynced(0, 100) < 75) {
    const int32_t height = RandomSynced(0, 200);
    const int32_t across = RandomSynced(0, 401);
    TrailPuff(x + 200.0f - static_cast<float>(across), y + 100.0f - static_cast<float>(height));
  }
  if (frameIndex >= 11 && frameIndex <= 17) {
    speedY -= 0.5f;
    if (y + speedY <= 0.0f) {
      SetFrame(18);
      StopMotion();
      y = 0.0f;
      return;
    }
  }
  if (Step()) SetAction(ACTION_STAND);
  if (tick == 0) hitResult = HIT_NONE;
  if (AtEvent(2)) {
    OpenCard(card.flash, -18.0f, 50.0f);
    SpendSpirit(kCardSpirit);
  }
  if (AtEvent(6)) {
    speedY = card.rise;
    PlaySound(card.sounds[0]);
  }
  if (AtEvent(11) && actionCounter0 < card.repeats) {
    ++actionCounter0;
    SetFrame(7);
  }
  if (AtEvent(18)) SetFrame(16);
}

// 702 and 703: the flash as frame 2 begins; the two rings and the charged
// shot come out in frames 2 to 4 and act through the freeze. 703 holds its
// charge while D is held from frame 12 and fires on letting go; the spirit
// is paid as the shot has gone.
void FighterLotrin::UpdateChargeCard() {
  const CardRow& card = CardOf(action);
  if (AtFrameStart(0)) {
    actionCounter0 = actionCounter1 = 0;
    StartConnected();
  }
  if (AtFrameStart(2)) OpenCard(card.flash, 100.0f, 110.0f);
  if (action == 703 && frameIndex >= 12 && frameIndex <= 26 && buttonD == 0) {
    SetFrame(27);
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  for (int i = 0; i < 3; ++i) {
    if (!AtEvent(static_cast<int16_t>(2 + i))) continue;
    SpawnProjectileUnfrozen(card.objects[i], x + 100.0f * facing, y + 110.0f, facing, 1, false, true);
    if (i == 0) PlaySound(card.sounds[0]);
  }
  if (AtEvent(card.endFrame)) {
    PlaySound(card.sounds[1]);
    SpendSpirit(kCardSpirit);
    SpawnEffectAt(kEffectBurst, 0.0f, 0.0f);
  }
}

// 704 and 706 pay and flash at once. 704's grab blasts at frame 15 when it
// took hold; 706's turns into 707 at frame 14.
void FighterLotrin::UpdateGrabCard() {
  if (AtFrameStart(0)) {
    actionCounter0 = actionCounter1 = 0;
    StopMotion();
    OpenCard(action == 704 ? 115 : 116, 20.0f, 120.0f);
    hitsLeft = 1;
    SpendSpirit(kCardSpirit);
    hitResult = HIT_NONE;
  }
  if (action == 704 && AtFrameStart(15)) {
    BurstBothWays();
    if (HitLanded(hitResult)) GrabBlast(*this, 16);
  }
  if (action == 706 && frameIndex == 14 && HitLanded(hitResult)) {
    PlaySound(18);
    SetAction(707);
    SpawnProjectileAt(kGrabFlash, 94.0f, 100.0f);
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (action == 706 && AtEvent(13)) KickUpAhead(kEffectDust);
}

// 707: two hits, a slide in at 12 from frame 2 that brakes by 0.75, a flash
// each update of frame 7 while the first hit holds, and the blast at frame
// 16.
void FighterLotrin::UpdateGrabFollowUp() {
  if (AtFrameStart(0)) {
    actionCounter0 = actionCounter1 = 0;
    ArmHits(2);
    StopMotion();
  }
  if (frameIndex == 7 && HitLanded(hitResult)) {
    PlaySound(19);
    SpawnProjectileAt(kFollowUpFlash, 45.0f, 120.0f);
  }
  // It may end a little below 0, then stops.
  if (speedX > 0.0f) speedX -= 0.75f;
  else speedX = 0.0f;
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(2)) speedX = 12.0f;
  if (AtEvent(7)) SpawnEffectAt(kEffectBurst, 0.0f, 0.0f);
  if (AtEvent(16)) {
    hitResult = HIT_NONE;
    GrabBlast(*this, 20);
    BurstBothWays();
  }
}

// 796: the base's declaration; as it ends, the story computer's card of
// behaviour 4 puts out its orbit and a ring of satellites, six or, from the
// third difficulty on, eight.
void FighterLotrin::UpdateStoryDeclaration() {
  UpdateCardDeclaration();
  if (action == ACTION_STAND) ReleaseStoryCardObjects();
}

void FighterLotrin::ReleaseStoryCardObjects() {
  if (roundsLeft < 0 || roundsLeft >= kStoryCardEntries || cardBehaviour[roundsLeft] != 4) return;
  cpuCardDelay = 0;
  SetSpawnI(1, 0);
  SpawnProjectile(kStoryOrbit, x, y + 100.0f, 1, 1);
  SpawnRing(kStorySatellite, Difficulty() < DIFFICULTY_HARD ? 6 : 8, x, y + 100.0f);
}
