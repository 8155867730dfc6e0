// The player's skill cards, 700 to 707: the circling shots, the shot storms,
// and the two cards that start her time effects (the halt and the
// slow-down). The declarations 795 and 796 are the base's, run by her style.
#include "battle/fighter/ActionRows.h"
#include "fighters/dranet/FighterDranet.h"

namespace {

constexpr int16_t kEffectFirstFlash = 115;   // the cards of the first round
constexpr int16_t kEffectSecondFlash = 116;  // and of the second
constexpr int kSoundCard = SYSTEM_SOUND_CARD;

// The circling shots: a pair a frame in opposite directions from her hand,
// turning 5 degrees a pair, while frames 5 to 10 play.
struct CirclingCard {
  int16_t action;
  int16_t effect;
  int8_t sound;
  int16_t projectile;
  int16_t pairs;
  bool paced;  // each pair sets a wait that the next update clears
};
constexpr CirclingCard kCirclingCards[] = {
    {700, kEffectFirstFlash, 5, 803, 36, true},
    {701, kEffectSecondFlash, 6, 811, 72, false},
};

// The storms: she hops and floats while volleys leave at frames 15 to 23,
// frames 15 to 23 playing again `repeats` times.
struct StormCard {
  int16_t action;
  int16_t effect;
  float floatSpeedY;
  int16_t invulnerable;
  int16_t shot;
  int16_t scatter;
  int16_t repeats;
  bool rain;  // a shot falls from behind her too
};
constexpr StormCard kStormCards[] = {
    {702, kEffectFirstFlash, 1.0f, 10, 801, 831, 6, false},
    {703, kEffectSecondFlash, 0.9f, 20, 802, 832, 10, true},
};

// The time cards: frames 3 and 4 play `loops` more times before the flash of
// frame 5 starts the effect; the gauge of the effect follows her once the
// card is over.
struct TimeCard {
  int16_t action;
  bool halt;
  int16_t effect;
  int16_t loops;
  int16_t freeze;
  int8_t sound;
  int16_t indicator;
  int16_t gauge;
  int16_t heldLevel;  // the slow-down's level while the card plays on
  int8_t heldFrom;    // from this frame on
};
constexpr TimeCard kTimeCards[] = {
    {704, true, kEffectFirstFlash, 1, 100, 9, 816, 818, 0, 0},
    {705, false, kEffectFirstFlash, 4, 40, 10, 814, 815, 180, 5},
    {706, true, kEffectSecondFlash, 1, 100, 9, 816, 818, 0, 0},
    {707, false, kEffectSecondFlash, 4, 40, 10, 814, 815, 300, 6},
};

}  // namespace

void FighterDranet::UpdateCirclingCard() {
  const CirclingCard* card = FindActionRow(kCirclingCards, action);
  if (!card) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartConnected();
    work2 = work3 = work4 = 0;
  }
  if (work3 > 0) --work3;
  if (frameIndex > 4 && frameIndex < 11 && work3 == 0 && work2 < card->pairs) {
    if (action == 701) cardObjectActive = 1;
    SpendSpirit(10);
    const float heading = static_cast<float>(work2 * 5);
    SetSpawnF(0, heading);
    SpawnProjectileAt(card->projectile, -16.0f, 136.0f);
    SetSpawnF(0, heading + 180.0f);
    SpawnProjectileAt(card->projectile, -16.0f, 136.0f);
    ++work2;
    if (card->paced) work3 = 1;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(3)) OpenCard(card->effect, -18.0f, 92.0f);
  if (AtEvent(5)) PlaySound(card->sound);
  if (AtEvent(11) && work4 < 5) {
    ++work4;
    SetFrame(9);
  }
}

void FighterDranet::UpdateStormCard() {
  const StormCard* card = FindActionRow(kStormCards, action);
  if (!card) return RunDefaultAction();
  if (AtFrameStart(0)) {
    work1 = 0;
    StopMotion();
    ArmHits(99);
  }
  if (y > 0.0f && frameIndex > 23) {
    speedY -= gravity;
    if (y + speedY <= 0.0f && frameIndex < 34) {
      SetFrame(34);
      StopMotion();
      y = 0.0f;
      return;
    }
  }
  // Her body may hit again on every frame.
  if (tick == 0) hitResult = HIT_NONE;
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(4)) OpenCard(card->effect, 30.0f, 80.0f);
  if (AtEvent(13)) {
    PlaySound(7);
    speedX = 0.5f;
    speedY = card->floatSpeedY;
    gravity = 0.5f;
    invulnerableTime = card->invulnerable;
  }
  if (AtEvent(15) || AtEvent(17) || AtEvent(19) || AtEvent(21) || AtEvent(23)) {
    if (!card->rain) SpendSpirit(12);
    // The draw would choose another kind of shot above 200, which it never
    // reaches; the replay keeps it all the same.
    RandomSynced(0, 100);
    SpawnProjectileAt(card->shot, 60.0f, 130.0f);
    SpawnProjectileAt(card->scatter, 60.0f, 130.0f);
    if (card->rain) {
      const float height = static_cast<float>(RandomSynced(0, 400));
      SpawnProjectile(833, x - facing * 640.0f, y + 300.0f - height, facing, 1);
      SpendSpirit(12);
    }
    PlaySound(7);
  }
  if (AtEvent(23) && work1 < card->repeats) {
    ++work1;
    SetFrame(15);
  }
  // Still in the air at the landing frame: her falling frames again.
  if (AtEvent(34) && y > 0.0f) SetFrame(32);
}

void FighterDranet::UpdateTimeCard() {
  const TimeCard* card = FindActionRow(kTimeCards, action);
  if (!card) return RunDefaultAction();
  if (AtFrameStart(0)) {
    work1 = work2 = 0;
    StopMotion();
    ArmHits(99);
  }
  // The card keeps the slow-down switched on while it plays; the after-move
  // hook sets the level from her spirit each frame.
  if (card->heldLevel != 0 && frameIndex >= card->heldFrom) slowDownLevel = card->heldLevel;
  if (Step()) {
    SetAction(ACTION_STAND);
    SpawnProjectileUnfrozen(card->gauge, x, y + 100.0f, 1, 1, false, true);
    return;
  }
  if (AtEvent(5)) {
    if (work2 < card->loops) {
      ++work2;
      SetFrame(3);
      return;
    }
    FreezeOpponent(card->freeze);
    // The halts sound the card first, the slow-downs their own sound first.
    if (card->halt) PlaySystemSound(kSoundCard);
    PlaySound(card->sound);
    if (!card->halt) PlaySystemSound(kSoundCard);
    skillGauge -= 100.0f;
    SpawnEffectAt(card->effect, -18.0f, 92.0f);
    SpawnProjectileUnfrozen(card->indicator, 640.0f, 320.0f, 1, 2, false, true);
    if (card->halt) {
      haltLevel = spirit;
      haltActive = 1;
    } else {
      slowDownLevel = spirit;
      slowDownPhase = 0;
    }
  }
  if (AtEvent(11) && work1 < 4) {
    ++work1;
    SetFrame(9);
  }
}
