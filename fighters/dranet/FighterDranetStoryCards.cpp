// The cards only the story computer plays, started by its card codes: 741
// and 742 (its first card), 763 with the 761 that follows (its second), 770
// and 771 (its third). They pay nothing and show no flash (796 declared the
// card); each ends by setting the wait before the computer's next card.
#include "engine/GameState.h"
#include "engine/Trig.h"
#include "fighters/dranet/FighterDranet.h"

namespace {

constexpr int kSoundShot = 0;
constexpr int kSoundRing = 5;
constexpr int kSoundHalt = 9;
constexpr int kSoundCard = SYSTEM_SOUND_CARD;
constexpr int16_t kHoverShot = 903;
constexpr int16_t kSweepShot = 904;
constexpr int16_t kRingShot = 905;
constexpr int16_t kDriftShot = 906;
constexpr int16_t kSlideShot = 907;
constexpr int16_t kHaltIndicator = 816;

struct RingSize {
  int count;
  int step;  // degrees; count * step is a full circle
};
// By difficulty.
constexpr RingSize kVanishRings[] = {{12, 30}, {20, 18}, {30, 12}, {40, 9}};
constexpr RingSize kRisingRings[] = {{10, 36}, {12, 30}, {15, 24}, {20, 18}};

// The usual wait before the next card: one to two seconds, shorter the
// harder the game.
int16_t NextCardWait(int d) { return static_cast<int16_t>(Fighter::RandomSynced(60, 120) - 20 * d); }

}  // namespace

void FighterDranet::ShotRing(int16_t projectile, int count, int step, float speed) {
  for (int i = 0; i < count; ++i) {
    SetSpawnF(0, static_cast<float>(i * step));
    if (speed >= 0.0f) SetSpawnF(1, speed);
    SpawnProjectileAt(projectile, -16.0f, 136.0f);
  }
}

void FighterDranet::TurnToOpponent() {
  if (opponent) facing = x <= opponent->x ? 1 : -1;
}

// 741: d + 2 spiral volleys of 6 + d pairs, 41 updates apart.
void FighterDranet::UpdateStorySpiral() {
  const int d = Difficulty();
  if (AtFrameStart(0)) {
    StopMotion();
    work2 = work3 = work4 = 0;
    work5 = static_cast<int16_t>(d + 2);
  }
  if (frameIndex > 4 && frameIndex < 11 && work5 > 0) {
    --work4;
    if (work4 > 3 - d) {
      const float heading = static_cast<float>(work2 * 5);
      SetSpawnF(0, heading);
      SpawnProjectileAt(kHoverShot, -16.0f, 136.0f);
      SetSpawnF(0, heading + 180.0f);
      SpawnProjectileAt(kHoverShot, -16.0f, 136.0f);
      ++work2;
    }
    if (work4 < -30) {
      work4 = 10;
      --work5;
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = NextCardWait(d);
    return;
  }
  if (AtEvent(4)) work4 = 10;
  if (AtEvent(5)) PlaySound(kSoundRing);
  if (AtEvent(11) && work5 > 0) SetFrame(9);
  if (AtEvent(13)) {
    ++work3;
    if (work3 < 13) SetFrame(11);
  }
}

// 742: she fades out, jumps somewhere at random, fades in and throws one
// full ring.
void FighterDranet::UpdateStoryVanish() {
  const int d = Difficulty();
  if (AtFrameStart(0)) {
    StartVanish();
    gravity = 0.15f;
  }
  if (FadedOut()) return;
  if (AtFrameStart(8)) {
    speedX = static_cast<float>(RandomSynced(0, 100) - 50);
    speedY = static_cast<float>(RandomSynced(0, 5) + 20);
    TurnToOpponent();
  }
  if (frameIndex == 9) Alpha() = Alpha() < 225 ? static_cast<uint8_t>(Alpha() + 30) : uint8_t{255};
  if (frameIndex > 13 && frameIndex < 19 && y > 0.0f && LandOnFrame(19)) {
    Alpha() = 255;
    return;
  }
  if (frameIndex > 1 && frameIndex < 8) RaiseDust();
  if (frameIndex > 10 && frameIndex < 17 && work2 == 0) {
    work2 = 1;
    const RingSize& ring = kVanishRings[d];
    ShotRing(kHoverShot, ring.count, ring.step);
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = NextCardWait(d);
    return;
  }
  if (AtEvent(6)) Reappear();
  if (AtEvent(8) && work1 < 4) {
    ++work1;
    SetFrame(6);
    return;
  }
  // She hangs in the air until frame 14.
  if (AtEvent(9)) speedX = speedY = 0.0f;
  if (AtEvent(11)) PlaySound(kSoundRing);
  if (AtEvent(17) && work1 < 10) {
    ++work1;
    SetFrame(15);
  }
  if (AtEvent(19) && y > 0.0f) SetFrame(17);
}

// 763: she fades out, dashes across the stage unseen and falls back in;
// then the halt of 761.
void FighterDranet::UpdateStoryDash() {
  if (AtFrameStart(0)) {
    StartConnected();
    dashMomentum = 0;
    work1 = work2 = 0;
  }
  if (frameIndex == 6 || frameIndex == 7) Alpha() = Alpha() > 20 ? static_cast<uint8_t>(Alpha() - 20) : uint8_t{0};
  if (frameIndex > 8 && frameIndex < 13) {
    Alpha() = Alpha() < 235 ? static_cast<uint8_t>(Alpha() + 20) : uint8_t{255};
    if (LandOnFrame(13)) {
      Alpha() = 255;
      return;
    }
  }
  if (frameIndex > 1 && frameIndex < 8) RaiseDust();
  if (AtFrameStart(9) && work1 == 0) {
    work1 = 1;
    speedX = speedY = 0.0f;
  }
  if (Step()) {
    SetAction(761);
    return;
  }
  if (AtEvent(6)) {
    Reappear();
    SpendSpirit(200);
  }
  if (AtEvent(8)) {
    if (work2 < 4) {
      ++work2;
      SetFrame(6);
      return;
    }
    // Anywhere across the stage, but away from a near edge; the motion turns
    // the speed by her facing.
    speedX = static_cast<float>(RandomSynced(0, 480) - 240);
    if (x < 320.0f) speedX = static_cast<float>((RandomSynced(0, 180) + 90) * facing);
    if (x > 960.0f) speedX = static_cast<float>(-(RandomSynced(0, 180) + 90) * facing);
    speedY = 3.0f;
    gravity = 0.5f;
  }
  if (AtEvent(9)) TurnToOpponent();
  if (AtEvent(13) && y > 0.0f) SetFrame(11);
}

// 761: the opponent stands frozen in grey while shots fall from above. Its
// halt spends no spirit: the time effect of her own cards stays off.
void FighterDranet::UpdateStoryHalt() {
  const int d = Difficulty();
  if (AtFrameStart(0)) {
    work1 = work2 = 0;
    // The first draw is made and never used.
    work3 = static_cast<int16_t>(RandomSynced(0, 3));
    work4 = static_cast<int16_t>(RandomSynced(0, 100));
    StopMotion();
    ArmHits(99);
  }
  // The shots' heights are heights on the stage, in one of two bands.
  const float band = work4 > 50 ? 1.0f : 0.0f;
  if ((frameIndex == 9 || frameIndex == 10) && tick == 0) {
    const auto place = [&](float spread, int32_t range, float bandHeight, float& atX, float& atY) {
      atY = static_cast<float>(RandomSynced(0, range)) + bandHeight * band;
      atX = x + spread - static_cast<float>(RandomSynced(0, static_cast<int32_t>(2 * spread)));
    };
    float atX = 0.0f;
    float atY = 0.0f;
    place(240.0f, 200, 200.0f, atX, atY);
    SpawnProjectile(kSlideShot, atX, atY, facing, 1);
    if (d > 0) {
      place(280.0f, 250, 250.0f, atX, atY);
      SpawnProjectile(kSlideShot, atX, atY, facing, 1);
    }
    if (frameIndex == 9 && d > 1) {
      place(240.0f, 200, 200.0f, atX, atY);
      SpawnProjectileUnfrozen(kDriftShot, atX, atY, facing, 1, false, true);
    }
    if (frameIndex == 10 && d > 2) {
      place(280.0f, 250, 250.0f, atX, atY);
      SpawnProjectileUnfrozen(kDriftShot, atX, atY, facing, 1, false, true);
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(180 - 20 * d);
    return;
  }
  if (AtEvent(5)) {
    if (work2 < 3) {
      ++work2;
      SetFrame(3);
      return;
    }
    PlaySound(kSoundHalt);
    FreezeOpponent(75);
    PlaySystemSound(kSoundCard);
    SpawnProjectileUnfrozen(kHaltIndicator, 640.0f, 320.0f, 1, 2, false, true);
    haltLevel = 1;
    GreyOutOpponent();
  }
  if (AtEvent(11)) {
    if (work1 < 10) {
      ++work1;
      SetFrame(9);
    } else {
      haltLevel = 0;
      ColourOpponent();
      work1 = 0;
    }
  }
  if (AtEvent(13) && work1 < 10) {
    ++work1;
    SetFrame(11);
  }
}

// 770: a rising jump and one ring.
void FighterDranet::UpdateStoryRing() {
  const int d = Difficulty();
  if (AtFrameStart(0)) StopMotion();
  if (frameIndex < 13 && y > 0.0f) {
    // She keeps rising at 1 at least.
    speedY -= gravity;
    if (speedY < 1.0f) speedY = 1.0f;
  }
  // Landed, the update goes on.
  if (frameIndex > 12 && y > 0.0f) LandOnFrame(15);
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(RandomSynced(0, 60) + 180 - 20 * d);
    return;
  }
  if (AtEvent(2)) {
    speedY = 13.5f;
    gravity = 0.5f;
  }
  if (AtEvent(5)) {
    PlaySound(kSoundRing);
    const RingSize& ring = kRisingRings[d];
    ShotRing(kRingShot, ring.count, ring.step, 4.0f);
  }
}

// 771: a hop and a sweep of 5 d + 9 shots, starting at the aim and turning
// 5 degrees a shot one way or the other.
void FighterDranet::UpdateStorySweep() {
  const int d = Difficulty();
  if (AtFrameStart(0)) {
    StopMotion();
    work1 = work3 = 0;
    work4 = RandomSynced(0, 100) > 50 ? 5 : -5;
  }
  if (frameIndex < 9 && y > 0.0f) {
    speedY -= gravity;
    if (speedY < 1.0f) speedY = 1.0f;
  }
  if (frameIndex > 8 && y > 0.0f) LandOnFrame(11);
  if ((frameIndex == 7 || frameIndex == 8) && tick == 0) {
    ++work1;
    if (work1 < 5 * d + 10) {
      PlaySound(kSoundShot);
      // Her own speeds lend the shot its start point 100 along its heading,
      // and come back as whole hundredths.
      const auto keptX = static_cast<int32_t>(speedX * 100.0f);
      const auto keptY = static_cast<int32_t>(speedY * 100.0f);
      SetSpawnF(0, static_cast<float>(work3));
      SetSpawnF(1, 10.0f);
      SetVelocityFromAngle(static_cast<float>(work3), 100.0f);
      SpawnProjectile(kSweepShot, x + facing * speedX, y + 140.0f - speedY, facing, 1);
      speedX = static_cast<float>(keptX) * 0.01f;
      speedY = static_cast<float>(keptY) * 0.01f;
      work3 = static_cast<int16_t>(work3 + work4);
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = NextCardWait(d);
    return;
  }
  if (AtEvent(6)) {
    speedX = 0.0f;
    speedY = 6.5f;
    gravity = 0.25f;
  }
  if (AtEvent(7) && opponent) {
    const float height = (opponent->y + 100.0f) - y + 140.0f;
    work3 = static_cast<int16_t>(RadiansToDegrees(Atan2Radians(-height, (opponent->x - x) * facing)));
  }
  if (AtEvent(9) && work1 < 25) SetFrame(7);
}
