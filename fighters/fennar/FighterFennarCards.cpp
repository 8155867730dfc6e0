#include "battle/Saturate.h"
#include "battle/fighter/ActionRows.h"
#include "engine/GameState.h"
#include "fighters/fennar/FighterFennar.h"
#include "fighters/fennar/ProjectileFennar.h"

namespace {

constexpr int kOwnSoundSpin = 1;
constexpr int kOwnSoundGapShot = 7;
constexpr int kOwnSoundEdge = 15;
constexpr int kOwnSoundHover = 16;
constexpr int kOwnSoundThrow = 17;
constexpr int kOwnSoundRing = 18;

// How a player card puts its object out.
enum class CardFire : uint8_t {
  Plain,       // one object
  Unfrozen,    // one object that acts through the card's own freeze
  Pair,        // the object and the next number, a unit further out
  BackToBack,  // the object twice, facing both ways
};

// The player cards: the opening flash (as its frame holds, or as it is
// entered), then the object as `fireFrame` is entered, paid with 500
// spirit, its sound before the payment or after the object.
struct PlayerCardRow {
  int16_t action;
  bool flashOnHold;
  int8_t flashFrame;
  int16_t effect;
  float ex;
  float ey;
  int8_t fireFrame;
  CardFire fire;
  int16_t object;
  float dx;
  float dy;
  int8_t layer;
  int ownSound;
  bool soundFirst;
};
constexpr PlayerCardRow kPlayerCards[] = {
    {700, true, 0, 115, -18.0f, 92.0f, 5, CardFire::Plain, 804, 126.0f, 140.0f, 1, 6, true},
    {701, false, 3, 115, 32.0f, 140.0f, 5, CardFire::Unfrozen, 813, 100.0f, 120.0f, 0, 7, false},
    {702, false, 2, 115, 65.0f, 105.0f, 4, CardFire::Plain, 819, 100.0f, 0.0f, 0, 11, false},
    {703, true, 0, 116, -18.0f, 92.0f, 5, CardFire::Pair, 816, 126.0f, 140.0f, 1, 14, true},
    {704, false, 3, 116, 32.0f, 140.0f, 5, CardFire::Unfrozen, 814, 100.0f, 120.0f, 0, 7, false},
    {705, false, 3, 116, 32.0f, 140.0f, 5, CardFire::Unfrozen, 815, 100.0f, 120.0f, 0, 12, false},
    {706, false, 2, 116, 65.0f, 105.0f, 4, CardFire::BackToBack, 823, 100.0f, 0.0f, 0, 11, false},
};

// The objects the spin and leap holds over its head, by difficulty.
constexpr int16_t kHeldObjects[4] = {911, 911, 924, 925};
// How many orbiters the orbit card sends out, by difficulty.
constexpr int kOrbiters[4] = {4, 4, 6, 8};

// A story card move that falls on its gravity while airborne in its frames
// `first`..`last`: true when it landed this update.
bool FellToGround(Fighter& f, int16_t first, int16_t last) {
  return f.y > 0.0f && f.frameIndex >= first && f.frameIndex <= last && f.GravityStep();
}

// The same, and when it landed it stands still on the ground in its frame
// `landing`.
bool LandedOn(Fighter& f, int16_t first, int16_t last, int16_t landing) {
  if (!FellToGround(f, first, last)) return false;
  f.y = 0.0f;
  f.StopMotion();
  f.SetFrame(landing);
  return true;
}

}  // namespace

void FighterFennar::UpdatePlayerCard() {
  const PlayerCardRow* row = FindActionRow(kPlayerCards, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    moveCounter = 0;
    StartConnected();
  }
  if (row->flashOnHold && AtFrameStart(row->flashFrame)) OpenCard(row->effect, row->ex, row->ey);
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (!row->flashOnHold && AtEvent(row->flashFrame)) OpenCard(row->effect, row->ex, row->ey);
  if (!AtEvent(row->fireFrame)) return;
  if (row->soundFirst) PlaySound(row->ownSound);
  SpendSpirit(500);
  switch (row->fire) {
    case CardFire::Plain:
      SpawnProjectileAt(row->object, row->dx, row->dy, row->layer);
      break;
    case CardFire::Unfrozen:
      SpawnProjectileUnfrozen(row->object, x + row->dx * facing, y + row->dy, facing, row->layer, false, true);
      break;
    case CardFire::Pair:
      SpawnProjectileAt(row->object, row->dx, row->dy, row->layer);
      SpawnProjectileAt(static_cast<int16_t>(row->object + 1), row->dx + 1.0f, row->dy, row->layer);
      break;
    case CardFire::BackToBack:
      SpawnProjectileAt(row->object, row->dx, row->dy, row->layer);
      SpawnProjectileAt(row->object, row->dx, row->dy, row->layer, static_cast<int8_t>(-facing));
      break;
  }
  if (!row->soundFirst) PlaySound(row->ownSound);
}

// 734: spinning in place, a ring of four shots every fifth update, turned 8
// further each time, twenty rings at most; frame 8 plays sixteen times.
void FighterFennar::UpdateSpinningRing() {
  if (AtFrameStart(0)) {
    StartFromStandstill(3);
    moveCounter = moveCounter2 = moveCounter3 = 0;
  }
  if (frameIndex == 8) {
    renderBlock.rotationZ += 45.0f;
    if (moveCounter3 > 4 && moveCounter2 < 20) {
      PlaySound(kOwnSoundRing);
      FireRing(static_cast<float>(8 * moveCounter2));
      moveCounter3 = 0;
      ++moveCounter2;
    }
    speedX = speedY = 0.0f;
  }
  ++moveCounter3;
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(8)) {
    EnableRenderBlock(8.0f, 135.0f, 0.0f);
    SpawnProjectile(912, x + 8.0f * facing, y + 135.0f, 1, 1);
  }
  if (AtEvent(9)) {
    if (moveCounter > 14) {
      EnableRenderBlock(0.0f, 0.0f, 0.0f);
    } else {
      ++moveCounter;
      hitResult = HIT_NONE;
      SetFrame(8);
    }
  }
}

// 731: spins holding its objects overhead, lunges on the seventh pass, then
// leaps and spins on in the air; above the easiest difficulty it hands over
// to 732, which throws them.
void FighterFennar::UpdateSpinAndLeap() {
  if (AtFrameStart(0)) {
    StartFromStandstill();
    moveCounter = moveCounter2 = 0;
  }
  if (frameIndex == 8 || frameIndex == 9) renderBlock.rotationZ += 45.0f;
  if (frameIndex == 8) DecelerateForward(0.35f);
  if (LandedOn(*this, 9, 15, 16)) return;
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(8)) {
    EnableRenderBlock(8.0f, 135.0f, 0.0f);
    SpawnProjectile(kHeldObjects[Difficulty()], x + 8.0f * facing, y + 135.0f, 1, 1);
  }
  if (AtEvent(9)) {
    if (moveCounter == 6) {
      PlaySound(kOwnSoundSpin);
      speedX = 25.0f;
      ArmHits();
    }
    if (moveCounter < 10) {
      ++moveCounter;
      SetFrame(8);
      return;
    }
    speedX = static_cast<float>(10 + RandomSynced(0, 5));
    // Half the leaps take the speed the fall had before it: none, on the
    // ground, so they go straight up. Both draws are made either way.
    if (RandomSynced(0, 100) < 50) speedX = -speedY;
    speedY = 11.0f;
    gravity = 0.15f;
    moveCounter = 0;
    if (opponent != nullptr) facing = x > opponent->x ? -1 : 1;
  }
  if (AtEvent(10)) {
    if (moveCounter > 3) {
      EnableRenderBlock(0.0f, 0.0f, 0.0f);
      if (Difficulty() > 0) {
        SetAction(732);
        return;
      }
    } else {
      ++moveCounter;
      hitResult = HIT_NONE;
      ++hitsLeft;
      SetFrame(9);
    }
  }
  if (AtEvent(14)) SetFrame(12);
}

// 732: the leap goes on, and the held objects are thrown as frame 7 comes.
void FighterFennar::UpdateLeapFollowUp() {
  if (LandedOn(*this, 0, 13, 14)) return;
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(7)) PlaySound(kOwnSoundThrow);
  if (AtEvent(14)) SetFrame(12);
}

// 741: a jump, then hovering in frames 10 and 11 with the turning pair, a
// carrier of aimed shots sent out now and then, sinking at last.
void FighterFennar::UpdateHoverBarrage() {
  if (AtFrameStart(0)) {
    StopMotion();
    dashMomentum = 0;
    moveCounter = moveCounter2 = moveCounter3 = 0;
  }
  // It hangs in frames 10 and 11.
  const bool hovering = frameIndex == 10 || frameIndex == 11;
  if (!hovering && LandedOn(*this, 4, kAnyFrame, 14)) return;
  if (hovering) {
    ++moveCounter2;
    if (moveCounter2 > 60 && moveCounter3 < 30) {
      SpawnProjectile(908, x, y + 100.0f, facing, 1);
      moveCounter2 = 15;
      ++moveCounter3;
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(120 - 20 * Difficulty());
    return;
  }
  if (AtEvent(4)) {
    speedY = 11.0f;
    gravity = 0.5f;
  }
  if (AtEvent(10)) {
    speedX = speedY = 0.0f;
    PlaySound(kOwnSoundHover);
    SpawnProjectile(905, x, y + 100.0f, facing, 1);
    SpawnProjectile(906, x, y + 100.0f, facing, 1);
    SetSpawnF(0, 0.0f);
    SpawnProjectile(909, x, y + 100.0f, facing, 1);
    SetSpawnF(0, 45.0f);
    SpawnProjectile(909, x, y + 100.0f, facing, 1);
  }
  if (AtEvent(12)) {
    if (moveCounter < 60) {
      ++moveCounter;
      hitResult = HIT_NONE;
      SetFrame(10);
      return;
    }
    gravity = 0.15f;
  }
  if (AtEvent(14)) SetFrame(12);
}

// 751: straight out of the story declaration, the dashing attackers through
// a gap (the second one above the two easier difficulties).
void FighterFennar::UpdateGapShot() {
  if (AtFrameStart(0)) {
    moveCounter = 0;
    StartConnected();
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(5)) {
    SpawnProjectileAt(900, 100.0f, 120.0f, 0);
    if (Difficulty() > 1) SpawnProjectileAt(904, 100.0f, 120.0f, 0);
    PlaySound(kOwnSoundGapShot);
  }
}

// 752: a drifting leap spinning in frame 8 for 26 passes; from the tenth
// each pass starts stopped, from the twelfth each throws a ring of four.
void FighterFennar::UpdateRingBarrage() {
  if (AtFrameStart(0)) {
    StartFromStandstill(3);
    moveCounter = moveCounter2 = moveCounter3 = 0;
  }
  SpinOnFrame8();
  if (LandedOn(*this, 8, kAnyFrame, 16)) {
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
    return;
  }
  if (AtFrameStart(8)) {
    EnableRenderBlock(8.0f, 135.0f, 0.0f);
    PlaySound(kOwnSoundRing);
    if (moveCounter3 > 8) speedX = speedY = 0.0f;
    moveCounter = SaturateInt16(speedX * 100.0f);
    moveCounter2 = SaturateInt16(speedY * 100.0f);
    if (moveCounter3 > 10) FireRing(static_cast<float>(5 * moveCounter3));
    speedX = static_cast<float>(moveCounter) * 0.01f;
    speedY = static_cast<float>(moveCounter2) * 0.01f;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(7)) {
    speedY = 10.5f;
    gravity = 0.25f;
    speedX = static_cast<float>(RandomSynced(0, 16) - 8);
    PlaySound(kOwnSoundSpin);
  }
  if (AtEvent(9)) {
    if (moveCounter3 < 25) {
      ++moveCounter3;
      hitResult = HIT_NONE;
      SetFrame(8);
      return;
    }
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
  }
  if (AtEvent(16)) SetFrame(14);
}

// 753: a hop with a drawn drift; its last frames repeat until it lands.
void FighterFennar::UpdateHop() {
  if (AtFrameStart(0)) {
    StopMotion();
    hitResult = HIT_LANDED;
    dashMomentum = 0;
    moveCounter = moveCounter2 = moveCounter3 = 0;
  }
  if (FellToGround(*this, 4, kAnyFrame)) {
    y = 0.0f;
    StopMotion();
    SetAction(10);
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
    return;
  }
  if (Step()) {
    SetFrame(10);
    return;
  }
  if (AtEvent(4)) {
    speedY = 8.5f;
    gravity = 0.2f;
    speedX = static_cast<float>(RandomSynced(0, 20) - 10);
  }
}

// 760: beams across the stage from the edge behind it, at drawn rows: one
// on the easier difficulties, up to two others above them.
void FighterFennar::UpdateEdgeShots() {
  if (AtFrameStart(0)) {
    moveCounter = 0;
    StartConnected();
    moveCounter3 = static_cast<int16_t>(RandomSynced(0, 5));
    moveCounter4 = static_cast<int16_t>(RandomSynced(0, 4));
    if (moveCounter4 >= moveCounter3) ++moveCounter3;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(180 - 30 * Difficulty());
    return;
  }
  if (!AtEvent(4)) return;
  PlaySound(kOwnSoundEdge);
  const float edge = facing == -1 ? 1280.0f : 0.0f;
  if (Difficulty() < 2) {
    SpawnProjectile(914, edge, static_cast<float>(50 + 100 * RandomSynced(0, 5)), facing, 1);
    return;
  }
  const auto either = [&](int row) { return moveCounter3 == row || moveCounter4 == row; };
  if (either(0)) SpawnProjectile(914, edge, 50.0f, facing, 1);
  if (either(1)) SpawnProjectile(914, edge, 200.0f, facing, 1);
  if (either(2)) SpawnProjectile(914, edge, 350.0f, facing, 1);
}

// 796: the story computer declares its next card rising from the knock-out,
// and its wrap starts what the card's pattern opens with.
void FighterFennar::UpdateStoryDeclaration() {
  if (AtFrameStart(0)) {
    moveCounter = 0;
    StartConnected();
    SpawnProjectile(ProjectileFennar::kRiseGlow, x, y, facing, 0);
  }
  if (AtFrameStart(9)) SpawnProjectile(ProjectileFennar::kRiseClose, x, y, facing, 0);
  if (Step()) {
    const int pattern =
        roundsLeft >= 0 && roundsLeft < kStoryCardEntries ? cardBehaviour[static_cast<size_t>(roundsLeft)] : -1;
    const float opponentX = opponent != nullptr ? opponent->x : x;
    const float opponentY = opponent != nullptr ? opponent->y : y;
    switch (pattern) {
      case 2:
        SetAction(751);
        return;
      case 3:
        SpawnProjectile(917, x, y, 1, 0);
        break;
      case 4:
        orbitRadius = 440;
        // The angle turns through the story scenes before the fight, which a
        // playback skips through faster: the orbit starts afresh with its
        // card, so that the playback meets the same orbit.
        orbitAngle = 0;
        SpawnProjectile(920, opponentX, opponentY + 100.0f, 1, 1);
        SpawnRing(918, kOrbiters[Difficulty()], opponentX, opponentY + 100.0f);
        break;
      default:
        break;
    }
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(24)) {
    StartCutIn(0);
    StartCardTimer();
    PlaySystemSound(SYSTEM_SOUND_CARD);
  }
  if (AtEvent(28) && moveCounter <= 7) {
    ++moveCounter;
    SetFrame(26);
    upright = 1;
  }
}
