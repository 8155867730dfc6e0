#include "battle/fighter/ActionRows.h"
#include "engine/GameState.h"
#include "fighters/gaddo/FighterGaddo.h"

namespace {

constexpr int16_t kHeldAloft = 101;
constexpr int16_t kHeldAtDistance = 102;
constexpr int16_t kWhirled = 109;
constexpr int16_t kLetGo = 111;
constexpr int16_t kKnockedDown = 97;
constexpr int16_t kEffectCharge = 64;
constexpr float kCardFlashDx = 52.0f;
constexpr float kCardFlashDy = 160.0f;

// The grab-and-whirl cards: 700 and 720 for the player, 771 for the story
// computer, which charges without a card opening.
struct WhirlCard {
  int16_t action;
  int16_t slamAction;  // the opponent's action that the slam waits for
  float slamShake;
  int slamSound;
  int16_t slamDamage, slamScale;
  int16_t missLanding;
  int16_t cardFlash;  // 0: no card opening
  bool chargeSparks;
  float leapSpeed;
  int16_t debris;
  int liftSound;
  int16_t whirls;
  int16_t throwAction;
  float throwX, throwY;
  int throwSound;
};
constexpr WhirlCard kWhirlCards[] = {
    {700, 97, 15.0f, 23, 2000, 100, 701, 115, false, 15.0f, 817, 19, 11, 73, 36.0f, -18.0f, 20},
    {720, 89, 25.0f, 24, 3000, 50, 721, 116, false, 15.0f, 820, 21, 33, 88, 18.0f, -36.0f, 22},
    {771, 97, 15.0f, 23, 1800, 100, 772, 0, true, 10.0f, 817, 19, 11, 73, 36.0f, -18.0f, 20},
};

// Where the whirled opponent is at frames 24 to 30: its turn and its place
// beside him.
struct SpinPoint {
  float angle, dx, dy;
};
constexpr SpinPoint kSpin[] = {{45.0f, 44.0f, 128.0f}, {5.0f, 50.0f, 85.0f},    {25.0f, 25.0f, 65.0f},
                               {85.0f, -20.0f, 50.0f}, {160.0f, -60.0f, 90.0f}, {-165.0f, -45.0f, 145.0f},
                               {-110.0f, 0.0f, 150.0f}};

// The giant forms: 704..713 for the first round, 724..733 stronger.
struct GiantForm {
  int16_t first;  // 704 or 724
  int16_t cardFlash;
  float fullScale;
  float walkSpeed;
  float jumpSpeed;
  float endScale;
};
constexpr GiantForm kGiantForms[] = {
    {704, 115, 2.0f, 3.25f, 7.0f, 0.5f},
    {724, 116, 3.0f, 2.0f, 5.0f, 0.333f},
};
const GiantForm& GiantOf(int16_t action) { return kGiantForms[action >= 724 ? 1 : 0]; }
// The action of the giant form's `step` (0 for 704 or 724, ... 9 for 713 or 733).
int16_t GiantAction(int16_t action, int step) { return static_cast<int16_t>(GiantOf(action).first + step); }

constexpr int kSoundLaunchWindUp = 6;
constexpr int kSoundLaunchGrab = 7;
constexpr int kSoundLaunchPull = 8;
constexpr int kSoundGrow = 11;
constexpr int kSoundGiantStep = 17;
constexpr int kSoundShrink = 16;

void PlaceOpponent(Fighter& self, float dx, float dy) {
  self.opponent->x = self.x + self.facing * dx;
  self.opponent->y = self.y + dy;
}

}  // namespace

void FighterGaddo::WhirlDebris(int16_t projectile, int16_t limit) {
  if (actionCounter2 >= limit) return;
  const auto piece = [&](float atX, float atY) {
    SpawnProjectile(projectile, atX, atY, facing, 1);
    ++actionCounter2;
  };
  if (actionCounter1 <= 0) {
    piece(x - facing * 960.0f, y + 960.0f - static_cast<float>(RandomSynced(0, 1920)));
    actionCounter1 = 8;
  } else if (actionCounter1 == 2) {
    piece(x + facing * 960.0f, y + 960.0f - static_cast<float>(RandomSynced(0, 1920)));
  } else if (actionCounter1 == 4) {
    piece(x + facing * (960.0f - static_cast<float>(RandomSynced(0, 1920))), y + 960.0f);
  } else if (actionCounter1 == 6) {
    piece(x + facing * (960.0f - static_cast<float>(RandomSynced(0, 1920))), y - 960.0f);
  }
}

// 700, 720, 771: he leaps at the opponent; a grounded one caught is carried
// up, whirled round him while debris flies in from every side, and thrown
// down; the slam as it lands deals the card's damage.
void FighterGaddo::UpdateWhirlCard() {
  const WhirlCard* card = FindActionRow(kWhirlCards, action);
  if (!card || opponent == nullptr) return RunDefaultAction();
  Fighter& other = *opponent;
  if (AtFrameStart(0)) {
    actionCounter0 = actionCounter1 = actionCounter2 = actionCounter3 = actionCounter4 = 0;
    ArmHits(0);
    StopMotion();
  }
  if (actionCounter4 == 0 && other.action == card->slamAction && frameIndex > 32) {
    ShakeCamera(card->slamShake);
    ++actionCounter4;
    PlaySound(card->slamSound);
    DamageOpponent(card->slamDamage, card->slamScale, 1);
  }
  if (card->chargeSparks && frameIndex < 5 && tick < 20 && ++actionCounter4 > 4) {
    SpawnEffect(kEffectCharge, x - 3.0f * facing, y + 104.0f, 1, 1);
    actionCounter4 = 0;
  }
  if (frameIndex >= 9 && frameIndex <= 16) {
    // Only an opponent on the ground can be caught.
    hitsLeft = other.y == 0.0f ? 1 : 0;
    if (HitLanded(hitResult)) {
      StopMotion();
      SetFrame(17);
      other.SetAction(kHeldAloft);
      other.speedX = other.speedY = 0.0f;
      PlaceOpponent(*this, 45.0f, 120.0f + speedY);
      return;
    }
    if (GravityStep()) {
      StopMotion();
      y = 0.0f;
      SetAction(card->missLanding);
      return;
    }
  }
  if (frameIndex >= 17 && frameIndex <= 20) {
    SetCameraBias(false);
    speedY -= 0.5f;
    if (speedY < 0.0f) speedY = 0.0f;
    speedX = 0.0f;
    PlaceOpponent(*this, 45.0f, 120.0f + speedY);
  } else if (frameIndex >= 21 && frameIndex <= 30) {
    SetCameraBias(false);
    --actionCounter1;
    ShakeCamera(2.0f);
    WhirlDebris(card->debris, 60);
    if (frameIndex < 23) PlaceOpponent(*this, 45.0f, 120.0f + speedY);
  }
  if (frameIndex > 34) {
    speedY -= 0.6f;
    if (y + speedY <= 0.0f) {
      y = 0.0f;
      StopMotion();
      SetAction(10);
      if (card->action == 771) cpuCardDelay = static_cast<int16_t>(120 + RandomSynced(0, 120) - 20 * Difficulty());
      return;
    }
  }
  if (actionCounter3 == 0 && other.action == kKnockedDown) {
    ++actionCounter3;
    ShakeCamera(15.0f);
  }
  if (Step()) SetFrame(42);

  if (card->cardFlash != 0 && AtEvent(4)) OpenCard(card->cardFlash, kCardFlashDx, kCardFlashDy);
  if (AtEvent(8)) {
    speedX = card->leapSpeed;
    speedY = 10.0f;
    gravity = 0.6f;
    if (card->chargeSparks) actionCounter4 = 0;
  }
  if (AtEvent(17)) SetFrame(9);
  if (AtEvent(19)) speedY = 12.5f;
  if (AtEvent(21)) {
    // He rises three times before the whirl.
    if (actionCounter0 < 2) {
      ++actionCounter0;
      SetFrame(19);
      return;
    }
    actionCounter0 = 0;
  }
  if (AtEvent(23)) {
    PlaySound(card->liftSound);
    actionCounter0 = 0;
    other.SetAction(kWhirled);
    other.x = x;
    other.y = y + 140.0f;
    other.facing = facing;
  }
  for (int frame = 24; frame <= 30; ++frame) {
    if (!AtEvent(static_cast<int16_t>(frame))) continue;
    const SpinPoint& spin = kSpin[frame - 24];
    other.EnableRenderBlock(0.0f, 0.0f, 0.0f);
    other.renderBlock.rotationZ = spin.angle;
    PlaceOpponent(*this, spin.dx, spin.dy);
  }
  if (AtEvent(31)) {
    if (actionCounter0 < card->whirls) {
      ++actionCounter0;
      SetFrame(24);
      other.EnableRenderBlock(0.0f, 0.0f, 0.0f);
      other.renderBlock.rotationZ = -45.0f;
      PlaceOpponent(*this, 44.0f, 128.0f);
      return;
    }
    PlaceOpponent(*this, 44.0f, 110.0f);
  }
  if (AtEvent(32)) {
    other.EnableRenderBlock(0.0f, 0.0f, 0.0f);
    other.SetAction(kLetGo);
    other.facing = static_cast<int8_t>(-facing);
    PlaceOpponent(*this, 80.0f, 85.0f);
  }
  if (AtEvent(33)) {
    PlaceOpponent(*this, 80.0f, 85.0f);
    other.SetAction(card->throwAction);
    other.hitSpeedX = card->throwX;
    other.hitSpeedY = card->throwY;
    other.facing = static_cast<int8_t>(-facing);
    PlaySound(card->throwSound);
  }
}

// 701, 721, 772: a whirl that caught nothing lands and stands; the story
// computer then waits before its next card.
void FighterGaddo::UpdateMissLanding() {
  if (AtFrameStart(0)) {
    actionCounter0 = 0;
    hitResult = HIT_NONE;
    StopMotion();
  }
  if (!Step()) return;
  const bool storyCard = action == 772;
  SetAction(ACTION_STAND);
  if (storyCard) cpuCardDelay = static_cast<int16_t>(RandomSynced(60, 120) - 20 * Difficulty());
}

// 702, 722: a short grab that may hit five times; caught by frame 11 with
// the round still open, the opponent is set 510 in front and the follow-up
// pulls it back.
void FighterGaddo::UpdateLaunchCard() {
  const bool strong = action == 722;
  if (AtFrameStart(0)) {
    actionCounter0 = 0;
    StopMotion();
    ArmHits(5);
  }
  if (frameIndex == 11 && HitLanded(hitResult) && upright == 1 && opponent != nullptr) {
    SetAction(strong ? 723 : 703);
    Fighter& other = *opponent;
    other.SetAction(kHeldAtDistance);
    if (x > 750.0f && facing == 1) x = 750.0f;
    if (x < 550.0f && facing == -1) x = 550.0f;
    other.x = x + 510.0f * facing;
    other.speedX = 0.0f;
    other.y = 0.0f;
    other.StopMotion();
    return;
  }
  if (Step()) SetAction(ACTION_STAND);
  if (AtEvent(4)) OpenCard(strong ? 116 : 115, kCardFlashDx, kCardFlashDy);
  if (AtEvent(5)) PlaySound(kSoundLaunchWindUp);
  if (AtEvent(7) && actionCounter0 < 5) {
    ++actionCounter0;
    SetFrame(5);
    return;
  }
  if (AtEvent(10)) PlaySound(kSoundLaunchGrab);
  if (AtEvent(11)) SpendSpirit(500);
}

// 703, 723: the opponent is pulled back in steps under an aura, put into a
// stagger, and its spirit drained for 450 frames.
void FighterGaddo::UpdateLaunchFollowUp() {
  const bool strong = action == 723;
  if (!strong && frameIndex == 2) ShakeCamera(2.0f);
  if (Step()) SetAction(ACTION_STAND);
  if (opponent == nullptr) return;
  Fighter& other = *opponent;
  if (AtEvent(2)) {
    if (!strong) ShakeCamera(5.0f);
    other.x = x + 470.0f * facing;
    SpawnProjectile(strong ? 821 : 819, x, y, facing, 1);
    if (strong) SpawnProjectile(831, other.x, other.y + 100.0f, facing, 1);
    PlaySound(kSoundLaunchPull);
  }
  constexpr float kPull[3] = {450.0f, 400.0f, 330.0f};
  for (int16_t frame = 3; frame <= 5; ++frame)
    if (AtEvent(frame)) other.x = x + kPull[frame - 3] * facing;
  if (AtEvent(6)) {
    other.SetAction(53);
    other.facing = facing;
    drainTimer = 450;
  }
}

// 704, 724: he grows into the giant (scale 2 or 3) in frames 7 to 15, and
// takes the giant frames at scale 1.
void FighterGaddo::UpdateGiantRise() {
  const GiantForm& giant = GiantOf(action);
  if (AtFrameStart(0)) {
    actionCounter0 = 0;
    StopMotion();
    ArmHits();
  }
  if (frameIndex >= 7 && frameIndex <= 15) {
    if (renderBlock.scaleX < giant.fullScale) {
      renderBlock.scaleX += 0.2f;
      renderBlock.scaleY += 0.2f;
    } else {
      renderBlock.scaleX = renderBlock.scaleY = giant.fullScale;
    }
  }
  if (Step()) {
    SetAction(GiantAction(action, 1));
    spiritBurn = 900;
    return;
  }
  if (AtEvent(4)) OpenCard(giant.cardFlash, kCardFlashDx, kCardFlashDy);
  if (AtEvent(6)) {
    PlaySound(kSoundGrow);
    SpawnProjectile(818, x, y, facing, 0);
  }
  if (AtEvent(7) || AtEvent(16)) EnableRenderBlock(0.0f, 0.0f, 0.0f);
}

void FighterGaddo::GiantBackToStand() {
  SetAction(GiantAction(action, 1));
  if (spiritBurn < 1) SetAction(GiantAction(action, 9));
  hitResult = HIT_NONE;
}

bool FighterGaddo::GiantButtonsOrJump() {
  const int16_t stand = GiantAction(action, 1);
  if (buttonA == 1 || buttonB == 1 || buttonC == 1) {
    SetAction(static_cast<int16_t>(stand + (buttonA == 1 ? 3 : buttonB == 1 ? 4 : 5)));
    return true;
  }
  if (stickY < 0) {
    const int16_t forward = facing * stickX > 0 ? 1 : 0;
    SetAction(static_cast<int16_t>(stand + 2));
    actionCounter0 = forward;
    return true;
  }
  return false;
}

// 705, 725: the giant stands, steered by the stick and the buttons until the
// burn ends it; a side must be held two frames to walk.
void FighterGaddo::UpdateGiantStand() {
  if (AtFrameStart(0)) ArmHits();
  StopMotion();
  if (spiritBurn < 1) {
    SetAction(GiantAction(action, 9));
    return;
  }
  if (GiantButtonsOrJump()) return;
  const int16_t walk = GiantAction(action, 2);
  if (stickX > 1 || stickX < -1) {
    facing = stickX > 1 ? int8_t{1} : int8_t{-1};
    SetAction(walk);
    return;
  }
  if (Step()) SetFrame(0);
}

// 706, 726: the giant walks, the ground shaking under each step.
void FighterGaddo::UpdateGiantWalk() {
  if (spiritBurn < 1) {
    SetAction(GiantAction(action, 9));
    return;
  }
  speedX = GiantOf(action).walkSpeed;
  if (GiantButtonsOrJump()) return;
  if (facing * stickX < 1) {
    SetAction(GiantAction(action, 1));
    return;
  }
  if (Step()) SetFrame(0);
  if (AtEvent(3) || AtEvent(7)) {
    ShakeCamera(3.0f);
    PlaySound(kSoundGiantStep);
  }
}

// 707, 727: the giant jumps (forward when up was pushed toward its front);
// A and B in the air start the air blow and the dive, and its landing
// shakes the ground.
void FighterGaddo::UpdateGiantJump() {
  if (AtFrameStart(0)) {
    ArmHits();
    StopMotion();
  }
  if (y > 0.0f) {
    if (buttonA == 1 || buttonB == 1) {
      SetAction(GiantAction(action, buttonA == 1 ? 7 : 8));
      return;
    }
    if (GravityStep()) {
      SetFrame(15);
      y = 0.0f;
      StopMotion();
      PlaySound(kSoundGiantStep);
      ShakeCamera(20.0f);
    }
  }
  if (Step()) {
    GiantBackToStand();
    return;
  }
  if (AtEvent(5)) {
    speedY = 10.0f;
    gravity = 0.3f;
    speedX = actionCounter0 == 1 ? GiantOf(action).jumpSpeed : 0.0f;
  }
  if (AtEvent(15)) SetFrame(13);
}

// 708..710, 728..730: the giant's blows on A, B and C.
void FighterGaddo::UpdateGiantAttack() {
  struct Impact {
    int8_t frame;
    int sound;
  };
  constexpr Impact kImpacts[3] = {{11, 12}, {6, 13}, {7, 14}};
  const Impact& impact = kImpacts[action - GiantAction(action, 4)];
  StopMotion();
  if (AtFrameStart(0)) ArmHits();
  if (Step()) {
    GiantBackToStand();
    return;
  }
  if (AtEvent(impact.frame)) {
    ShakeCamera(10.0f);
    PlaySound(impact.sound);
  }
}

// 711, 731: the giant's blow in the air; it falls until it lands into frame 6.
void FighterGaddo::UpdateGiantAirAttack() {
  if (AtFrameStart(0)) ArmHits();
  if (frameIndex < 6 && GravityStep()) {
    SetFrame(6);
    y = 0.0f;
    StopMotion();
    PlaySound(kSoundGiantStep);
    ShakeCamera(10.0f);
  }
  if (Step()) {
    GiantBackToStand();
    return;
  }
  if (AtEvent(4)) PlaySound(12);
}

// 712, 732: the giant dives from the air and lands into frame 3.
void FighterGaddo::UpdateGiantDive() {
  if (AtFrameStart(0)) {
    ArmHits();
    speedY = 5.0f;
    gravity = 0.45f;
  }
  if (frameIndex < 3 && GravityStep()) {
    SetFrame(3);
    y = 0.0f;
    StopMotion();
    PlaySound(15);
    ShakeCamera(20.0f);
  }
  if (Step()) GiantBackToStand();
}

// 713, 733: the giant form ends: from scale 1 he shrinks to half (a third)
// and the normal sprite returns at scale 1.
void FighterGaddo::UpdateGiantEnd() {
  const float endScale = GiantOf(action).endScale;
  StopMotion();
  if (AtFrameStart(0)) {
    actionCounter0 = 0;
    ArmHits();
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
    PlaySound(kSoundShrink);
    spiritBurn = 0;
  }
  if (frameIndex == 0) {
    if (renderBlock.scaleX <= endScale) {
      renderBlock.scaleX = renderBlock.scaleY = endScale;
      SetFrame(1);
      return;
    }
    renderBlock.scaleX -= 0.025f;
    renderBlock.scaleY -= 0.025f;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
  }
}
