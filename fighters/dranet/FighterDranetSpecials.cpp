// Her special moves, 500 to 610: the rising spinner attacks, the vanishing
// dashes, the rebounding volleys and the shot spreads. The stock move is the
// base's.
#include <array>

#include "battle/fighter/ActionRows.h"
#include "fighters/dranet/FighterDranet.h"

namespace {

constexpr int kSoundShot = 0;
constexpr int kSoundVanish = 2;
constexpr int kSoundSpin = 3;
constexpr int16_t kEffectTakeOff = 127;
constexpr int16_t kSpinnerRing = 809;
constexpr int16_t kSpinnerCore = 810;
constexpr int16_t kReboundShot = 805;
constexpr int16_t kDust = 830;
constexpr int16_t kFirstDebris = 824;  // 824..829, one piece each
constexpr int16_t kLastDebris = 829;

// The spinner attacks: 500 and 501 leap from the ground, 502 and 503 spin
// where they are in the air. The hold loop sends the animation back to the
// spinner frame `holds` times; the fall loop repeats the frames before the
// landing frame until she lands.
struct SpinnerRow {
  int16_t action;
  float airFactor;  // 0: stopped on the ground
  int8_t flightFirst, flightLast;  // frames of the fall; -1: whenever in the air
  int8_t landFrame;
  int8_t launchFrame;  // -1: no launch
  float launchX, launchY, launchGravity;
  int8_t spinnerFrame;
  int8_t holdFrame;
  int16_t holds;
};

constexpr SpinnerRow kSpinners[] = {
    {500, 0.0f, -1, -1, 12, 7, 2.0f, 6.5f, 0.4f, 8, 10, 1},
    {501, 0.0f, -1, -1, 12, 7, 8.0f, 13.5f, 0.5f, 8, 10, 3},
    {502, 0.25f, 4, 5, 6, -1, 0, 0, 0, 2, 4, 2},
    {503, 0.1f, 4, 5, 6, -1, 0, 0, 0, 2, 4, 4},
};

// The vanishing dashes differ only in their speed (421A backwards).
struct VanishRow {
  int16_t action;
  float speed;
};
constexpr VanishRow kVanishes[] = {{504, 60.0f}, {505, -60.0f}, {506, 120.0f}};

// The rebounding volleys: three volleys of five shots, 100 spirit each.
struct ReboundRow {
  int16_t action;
  float dx, dy;
  float heading;  // of the first shot; each next one 5 lower
};
constexpr ReboundRow kRebounds[] = {{600, 97.0f, 153.0f, 100.0f}, {601, -100.0f, 153.0f, 145.0f}};

// The spreads: at the event, sound, spirit, then the shots. The air ones hop
// backwards as they throw and fall from frame 5.
struct SpreadRow {
  int16_t action;
  bool air;
  int8_t frame;
  int16_t projectile;
  int8_t count;
  float firstHeading, headingStep;
  float speed;
  int16_t spirit;
  bool once;  // thrown once only, drifting back afterwards
  int16_t exit;
};
constexpr SpreadRow kSpreads[] = {
    {604, false, 6, 834, 9, -28.0f, 7.0f, 10.0f, 250, false, 0},
    {606, true, 4, 834, 9, -28.0f, 7.0f, 10.0f, 250, false, 9},
    {607, false, 6, 838, 10, 30.0f, -6.0f, 15.0f, 150, true, 0},
    {608, false, 6, 839, 10, 30.0f, -6.0f, 15.0f, 150, true, 0},
    {609, true, 4, 838, 10, 30.0f, -6.0f, 15.0f, 150, false, 9},
    {610, true, 4, 839, 10, 30.0f, -6.0f, 15.0f, 150, false, 9},
};

}  // namespace

void FighterDranet::StartVanish() {
  StopMotion();
  hitResult = HIT_NONE;
  dashMomentum = 0;
  work1 = work2 = 0;
}

bool FighterDranet::FadedOut() {
  if (frameIndex != 6 && frameIndex != 7) return false;
  if (Alpha() > 30) {
    Alpha() = static_cast<uint8_t>(Alpha() - 30);
    return false;
  }
  Alpha() = 0;
  SetFrame(8);
  return true;
}

void FighterDranet::Reappear() {
  PlaySound(kSoundVanish);
  for (int16_t piece = kFirstDebris; piece <= kLastDebris; ++piece)
    SpawnProjectileUnfrozen(piece, x - facing * 7.0f, y + 131.0f, 1, 1, false, true);
  EnableRenderBlock(0.0f, 0.0f, 0.0f);
  Alpha() = 255;
}

void FighterDranet::RaiseDust() {
  const float up = static_cast<float>(RandomSynced(0, 90));
  const float across = static_cast<float>(RandomSynced(0, 120));
  SpawnProjectileUnfrozen(kDust, x - 60.0f + across, y - 15.0f + up, 1, 1, false, true);
}

void FighterDranet::UpdateSpinner() {
  const SpinnerRow* row = FindActionRow(kSpinners, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    // It keeps hitting as long as it touches.
    if (row->airFactor == 0.0f) {
      StartFromStandstill(99);
    } else {
      speedX *= row->airFactor;
      speedY *= row->airFactor;
      ArmHits(99);
      dashMomentum = 0;
    }
    work1 = 0;
    work2 = 0;
  }
  const bool falling =
      row->flightFirst < 0 ? y > 0.0f : frameIndex >= row->flightFirst && frameIndex <= row->flightLast;
  if (falling && LandOnFrame(row->landFrame)) return;
  // A contact holds for six updates, then the spin may connect again.
  if (hitResult != HIT_NONE && ++work2 > 6) {
    work2 = 0;
    hitResult = HIT_NONE;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (row->launchFrame >= 0 && AtEvent(row->launchFrame)) {
    speedX = row->launchX;
    speedY = row->launchY;
    gravity = row->launchGravity;
    SpawnEffect(kEffectTakeOff, x, y, facing, 1);
    PlaySound(kSoundSpin);
  }
  if (AtEvent(row->spinnerFrame)) {
    // Two pairs: the size, then the turns about the vertical and the
    // horizontal axis.
    const auto spinnerPair = [&](float size, float turnY, float turnX) {
      SetSpawnF(0, size);
      SetSpawnF(1, turnY);
      SetSpawnF(2, turnX);
      SpawnProjectileUnfrozen(kSpinnerCore, x, y + 132.0f, facing, 1, false, true);
      SpawnProjectileUnfrozen(kSpinnerRing, x, y + 132.0f, facing, 1, false, true);
    };
    spinnerPair(15.0f, -20.0f, -60.0f);
    spinnerPair(10.0f, -135.0f, -30.0f);
    if (row->launchFrame < 0) PlaySound(kSoundSpin);
  }
  if (AtEvent(row->holdFrame) && work1 < row->holds) {
    SetFrame(row->spinnerFrame);
    ++work1;
  }
  if (AtEvent(row->landFrame)) SetFrame(static_cast<int16_t>(row->landFrame - 1));
}

void FighterDranet::UpdateVanishingDash() {
  const VanishRow* row = FindActionRow(kVanishes, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) StartVanish();
  if (FadedOut()) {
    // Gone: she dashes unseen.
    speedX = row->speed;
    speedY = 10.0f;
    gravity = 0.4f;
    return;
  }
  if (frameIndex == 9 || frameIndex == 10) {
    Alpha() = Alpha() < 235 ? static_cast<uint8_t>(Alpha() + 20) : uint8_t{255};
    if (LandOnFrame(11)) {
      Alpha() = 255;
      return;
    }
  }
  if (frameIndex >= 2 && frameIndex <= 7) RaiseDust();
  // She stops once at the top of the dash.
  if (AtFrameStart(9) && work1 == 0) {
    speedX = speedY = 0.0f;
    ++work1;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(6)) Reappear();
  // Not faded out yet: the fade starts again from frame 6, four times at
  // most.
  if (AtEvent(8) && work2 < 4) {
    SetFrame(6);
    ++work2;
    return;
  }
  if (AtEvent(11)) SetFrame(9);
}

void FighterDranet::UpdateReboundVolley() {
  const ReboundRow* row = FindActionRow(kRebounds, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartConnected();
    work1 = 0;
    work2 = 0;
  }
  if (frameIndex > 4) {
    if (work2 < 3 && work1 <= 0) {
      PlaySound(kSoundShot);
      const float heading = 3.0f * static_cast<float>(work2) + row->heading;
      for (int i = 0; i < 5; ++i) Shot(kReboundShot, row->dx, row->dy, heading - 5.0f * static_cast<float>(i), 10.0f);
      SpendSpirit(100);
      ++work2;
      work1 = 3;
    }
    --work1;
  }
  if (Step()) SetAction(ACTION_STAND);
}

void FighterDranet::UpdateSpread() {
  const SpreadRow* row = FindActionRow(kSpreads, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartConnected(row->air ? 0.25f : 0.0f);
    work1 = 0;
    work2 = 0;
  }
  if (row->air && frameIndex > 4) speedY -= gravity;
  if (row->once) --work1;
  if (Step()) {
    SetAction(row->exit);
    return;
  }
  if (!AtEvent(row->frame) || (row->once && work2 >= 1)) return;
  if (row->air) {
    speedX = -3.0f;
    speedY = 9.0f;
    gravity = 0.7f;
  }
  PlaySound(kSoundShot);
  SpendSpirit(row->spirit);
  const float dx = row->air ? 0.0f : 49.0f;
  const float dy = row->air ? 110.0f : 116.0f;
  for (int i = 0; i < row->count; ++i)
    Shot(row->projectile, dx, dy, row->firstHeading + row->headingStep * static_cast<float>(i), row->speed);
  if (row->once) {
    // She drifts back as slowly as the updates she waited.
    speedX = static_cast<float>(work1) * 0.01f;
    speedY = static_cast<float>(work2) * 0.01f;
    work1 = 2;
    ++work2;
  }
}
