// The player's card attacks, 700 to 707: each opens with the card flash,
// freezes the opponent and pays 100 of the skill gauge, then puts its card
// object on the stage.
#include <array>

#include "battle/fighter/ActionRows.h"
#include "fighters/tovan/FighterTovan.h"

namespace {

constexpr int16_t kRisingStreak = 950;

// The orb rains: eight orbs in turn from the raised hand, one per pass of
// frames 10 and 11 while the first eight of fourteen passes last. The air
// forms hang until frame 12, then fall and land on 15.
struct OrbRain {
  int16_t action;
  int16_t flash;
  std::array<int16_t, 3> orbs;
  int8_t shotSound;
  bool air;
};

constexpr OrbRain kOrbRains[] = {
    {700, 115, {807, 809, 810}, 6, false},
    {701, 116, {828, 829, 830}, 10, false},
    {706, 115, {807, 809, 810}, 6, true},
    {707, 116, {828, 829, 830}, 6, true},
};
constexpr int16_t kRainShots = 8;
constexpr int16_t kRainRepeats = 13;

// The burst cards: the screen leaves the body that hits while frames 10 and
// 11 repeat, and those frames drain the spirit by 5 an update.
struct BurstCard {
  int16_t action;
  int16_t flash;
  int16_t screen;
  int8_t sound;
};

constexpr BurstCard kBurstCards[] = {{702, 115, 816, 7}, {703, 116, 819, 11}};

// The beam and the large orb, formed in front of the fighter; the orb costs
// no spirit to open (it lives on the spirit instead).
struct BeamCard {
  int16_t action;
  int16_t flash;
  int16_t spirit;
  int16_t object;
  int8_t sound;
  int16_t repeats;  // of frames 10 and 11
};

constexpr BeamCard kBeamCards[] = {{704, 115, 500, 814, 8, 9}, {705, 116, 0, 818, 9, 6}};

}  // namespace

void FighterTovan::StartCard() {
  actionCounter = 0;
  actionCounter2 = 0;
  StartConnected();
}

void FighterTovan::UpdateOrbRainCard() {
  const OrbRain* row = FindActionRow(kOrbRains, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) StartCard();
  if (row->air && frameIndex >= 12 && y > 0.0f) {
    speedY -= 0.5f;
    if (y + speedY <= 0.0f) {
      SetFrame(15);
      y = 0.0f;
      StopMotion();
      return;
    }
  }
  if (AtFrameStart(10) && actionCounter < kRainShots) {
    PlaySound(row->shotSound);
    SetSpawnF(0, static_cast<float>(actionCounter));
    SpawnProjectileAt(row->orbs[static_cast<size_t>(actionCounter2)], 18.0f, 120.0f);
    actionCounter2 = static_cast<int16_t>(actionCounter2 >= 2 ? 0 : actionCounter2 + 1);
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(2)) {
    OpenCard(row->flash, -2.0f, 120.0f);
    SpendSpirit(500);
  }
  // The streak runs through the opponent's freeze that the opening began.
  if (AtEvent(4)) SpawnProjectileUnfrozen(kRisingStreak, x, y + 200.0f, facing, 1, false, true);
  if (AtEvent(12) && actionCounter < kRainRepeats) {
    ++actionCounter;
    SetFrame(10);
  }
  if (row->air && AtEvent(15)) SetFrame(13);
}

void FighterTovan::UpdateBurstCard() {
  const BurstCard* row = FindActionRow(kBurstCards, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) StartCard();
  if (AtFrameStart(6)) OpenCard(row->flash, 7.0f, 226.0f);
  if (frameIndex == 10 || frameIndex == 11) SpendSpirit(5);
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(8)) {
    SpawnProjectileAt(row->screen, 0.0f, 0.0f);
    PlaySound(row->sound);
  }
  if (AtEvent(12) && actionCounter < 10) {
    ++actionCounter;
    SetFrame(10);
  }
  if (AtEvent(14) && actionCounter2 < 5) {
    ++actionCounter2;
    SetFrame(12);
  }
}

void FighterTovan::UpdateBeamCard() {
  const BeamCard* row = FindActionRow(kBeamCards, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartCard();
    OpenCard(row->flash, 24.0f, 144.0f);
    // Spending nothing is not the same as not spending: it would still
    // break an empty gauge.
    if (row->spirit > 0) SpendSpirit(row->spirit);
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(7)) {
    SpawnProjectileAt(row->object, 228.0f, 93.0f);
    PlaySound(row->sound);
  }
  if (AtEvent(12) && actionCounter < row->repeats) {
    ++actionCounter;
    SetFrame(10);
  }
}
