// The story computer's cards, 720 to 770: played on the card codes its
// generator writes, free of gauge and spirit, growing with the difficulty;
// most end into a wait before the next card.
#include <cmath>

#include "battle/fighter/ActionRows.h"
#include "battle/fighter/Dashes.h"
#include "engine/GameState.h"
#include "fighters/caspen/FighterCaspen.h"

namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;

constexpr int kSoundDive = 11;
constexpr int kSoundLance = 9;
constexpr int kSoundLanceShot = 10;
constexpr int kSoundStar = 16;
constexpr int kSoundBurst = 19;
constexpr int kSoundPillars = 20;
constexpr int kSoundHover = 21;
constexpr int kSoundFan = 18;
constexpr int16_t kEffectGlint = 64;

constexpr int16_t kDiveRing = 819;
constexpr int16_t kDiveSpark = 903;
constexpr int16_t kCardAura = 910;
constexpr int16_t kLanceFlash = 902;
constexpr int16_t kLevelLance = 900;
constexpr int16_t kRisingLance = 904;
constexpr int16_t kStar = 905;
constexpr int16_t kStarBurst = 906;
constexpr int16_t kOrb = 907;
constexpr int16_t kDisc = 908;
constexpr int16_t kPillar = 909;
constexpr int16_t kDiscBurst = 911;
constexpr int16_t kStake = 912;
constexpr int16_t kBouncer = 915;

// The hops: which frames the fall runs in and where it lands, the frame
// of the kick, forward or back, and the trail.
struct HopRow {
  int16_t action;
  int16_t airLast;
  int16_t landFrame;
  int16_t kickFrame;
  float direction;
  uint32_t trail;
};
constexpr HopRow kHops[] = {{720, 6, 7, 4, 1.0f, kRed}, {721, 5, 6, 3, -1.0f, kBlue}};

// The hovers rise as they enter 4 and slow to a standstill by frame 10,
// then fall; the orb (751, 753) or the disc (752) comes out entering 5.
struct HoverRow {
  int16_t action;
  float rise;
  int32_t delayTo;
  int16_t firstLoops, secondLoops;
};
constexpr HoverRow kHovers[] = {{751, 16.5f, 100, 25, 25}, {752, 13.5f, 100, 6, 5}, {753, 16.5f, 120, 10, 5}};

// 752's pillars at heights from the ground: the first six always, the
// others only from the third difficulty on.
struct PillarSpot {
  float dx, height;
  int8_t layer;
};
constexpr PillarSpot kPillars[] = {
    {100, 30, 0},  {-100, 30, 0},  {180, 0, 1},  {-180, 0, 1},  {70, -30, 1},  {-70, -30, 1},
    {220, 50, 0},  {-220, 50, 0},  {280, 0, 1},  {-280, 0, 1},  {120, -50, 1}, {-120, -50, 1},
};

}  // namespace

void FighterCaspen::EndWithDelay(int32_t a, int32_t b, int32_t k) {
  SetAction(ACTION_STAND);
  cpuCardDelay = static_cast<int16_t>(RandomSynced(a, b) - k * Difficulty());
}

void FighterCaspen::FireFan(float angle, int extra, float dx913, float dy913, float dx914, float dy914) {
  SetSpawnF(0, angle);
  SpawnProjectileAt(913, dx913, dy913);
  for (int i = 0; i < extra; ++i) SpawnProjectileAt(914, dx914, dy914);
}

// 720 (code 205) forward, 721 (206) back: a hop far along the ground.
void FighterCaspen::UpdateStoryHop() {
  const HopRow* row = FindActionRow(kHops, action);
  if (!row) return RunDefaultAction();
  StoryTrail(row->trail);
  if (AtFrameStart(0)) {
    speedX = 0.0f;
    moveCounter = 0;
  }
  if (frameIndex <= row->airLast && y > 0.0f) {
    speedY -= 6.0f;
    if (y + speedY <= 0.0f) {
      y = 0.0f;
      StopMotion();
      SetFrame(row->landFrame);
      return;
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(row->kickFrame)) {
    speedX = row->direction * static_cast<float>(25 + RandomSynced(0, 15));
    speedY = 40.0f;
    gravity = 6.0f;
    movement::SpawnDashPuffs(*this, {}, false);
  }
}

// 731 (code 200) and 762 (232): the back flight of her dive, which near the
// opponent may go either way; after its hangs 731 dives (735 at the top
// difficulty) and 762 fires fans in flight.
void FighterCaspen::UpdateStoryFlight() {
  constexpr FlightFrames kFrames{3, 9, 10, 12, 8, 9, 10};
  const bool fans = action == 762;
  if (AtFrameStart(0)) {
    StartFromStandstill();
    moveCounter = 0;
  }
  if (BackFlight(kFrames, false, 10)) return;
  if (Step()) {
    if (moveCounter < 3 - Difficulty()) {
      ++moveCounter;
      SetFrame(12);
    } else if (fans) {
      SetAction(763);
    } else {
      moveCounter = 0;
      SetAction(Difficulty() == 3 ? 735 : 732);
    }
    return;
  }
  if (AtEvent(3)) {
    if (std::fabs(x - opponent->x) < 320.0f) facing = RandomSynced(0, 100) < 50 ? 1 : -1;
    float upward = 20.0f;
    if (fans) upward = RandomSynced(0, 100) < 50 ? 15.0f : 17.5f;
    LeapBack(upward, facing);
  }
  if (AtEvent(10)) SetFrame(8);
}

// 732, 735: the straight dive out of the flight, ringed, sparking from the
// third difficulty on, until it lands.
void FighterCaspen::UpdateStoryDive() {
  StoryTrail(kRed);
  if (AtFrameStart(0) && moveCounter == 0) {
    ArmHits();
    moveCounter = 1;
    PlaySound(kSoundDive);
    speedY = -10.0f;
    speedX = 30.0f;
    gravity = 0.8f;
  }
  if (frameIndex <= 3) {
    if (y > 0.0f && y + speedY <= 0.0f) {
      SetFrame(4);
      y = speedY = gravity = 0.0f;
      return;
    }
    SpawnProjectileAt(kDiveRing, 62.0f, 83.0f);
    if (Difficulty() > 1) SpawnProjectileAt(kDiveSpark, 62.0f, 83.0f);
  } else {
    DecelerateForward(1.0f);
  }
  if (Step()) {
    EndWithDelay(100, 180, 30);
    return;
  }
  if (tick == 0) hitResult = HIT_NONE;
  // The dive frames repeat until the landing.
  if (AtEvent(4)) SetFrame(0);
}

// 741 (code 210): a lance flash, then a lance level or rising at a jumping
// opponent, the flash's frames repeating the more the easier the game.
void FighterCaspen::UpdateAimedShot() {
  StoryTrail(kRed);
  if (AtFrameStart(0)) {
    moveCounter = moveCounter2 = 0;
    StartConnected();
    SpawnProjectileUnfrozen(kCardAura, x, y, facing, 1, false, true);
  }
  if (Step()) {
    EndWithDelay(60, 80, 20);
    return;
  }
  if (AtEvent(3)) PlaySound(kSoundLance);
  if (AtEvent(7)) {
    moveCounter = opponent->y != 0.0f ? 20 : 0;
    if (RandomSynced(0, 100) < 20) moveCounter = RandomSynced(0, 100) < 50 ? 0 : 20;
    SetSpawnF(0, static_cast<float>(moveCounter));
    SpawnProjectileAt(kLanceFlash, 65.0f, 140.0f);
  }
  if (AtEvent(10) && moveCounter2 < (3 - Difficulty()) * 2) {
    ++moveCounter2;
    SetFrame(9);
  }
  if (AtEvent(12)) {
    SetSpawnF(0, static_cast<float>(moveCounter));
    if (moveCounter == 0) SpawnProjectileAt(kLevelLance, 65.0f, 140.0f);
    if (moveCounter == 20) SpawnProjectileAt(kRisingLance, 65.0f, 140.0f);
    PlaySound(kSoundLanceShot);
  }
}

// 751 (220), 752 (221), 753 (222): a slow rise, a barrage from above her
// head, a fall: homing stars (751), a ground disc and a burst of pillars
// (752), falling stakes (753).
void FighterCaspen::UpdateHover() {
  const HoverRow* row = FindActionRow(kHovers, action);
  if (!row) return RunDefaultAction();
  const int d = Difficulty();
  if (AtFrameStart(0)) {
    moveCounter = moveCounter2 = moveCounter3 = 0;
    StartConnected();
  }
  if (frameIndex >= 4 && frameIndex <= 10) {
    speedY -= 0.95f;
    if (speedY < 0.0f) speedY = 0.0f;
  }
  if (frameIndex >= 5 && frameIndex <= 7) {
    if (action == 751) {
      ++moveCounter2;
      if (moveCounter2 > 100 - 20 * d) {
        moveCounter2 = 0;
        PlaySound(kSoundStar);
        SpawnProjectileAt(kStar, 0.0f, 250.0f);
        SpawnProjectileAt(kStarBurst, 0.0f, 250.0f);
      }
    } else if (action == 753) {
      // A glint now and then while the orb charges, then the stakes.
      if (moveCounter < 3) {
        ++moveCounter2;
        if (moveCounter2 > 4) {
          SpawnEffect(kEffectGlint, x, y + 250.0f, 1, 1);
          moveCounter2 = 0;
        }
      }
      if (moveCounter > 3) {
        ++moveCounter2;
        if (moveCounter2 > 2 && moveCounter3 < 5 * d + 15) {
          moveCounter2 = 0;
          ++moveCounter3;
          const int8_t side = RandomSynced(0, 100) < 51 ? -1 : 1;
          SpawnProjectile(kStake, x, y + 250.0f, side, 1);
        }
      }
    }
  }
  if (frameIndex >= 11 && frameIndex <= 13 && GravityStep()) {
    SetFrame(14);
    return;
  }
  if (Step()) {
    EndWithDelay(60, row->delayTo, 20);
    return;
  }
  if (AtEvent(4)) {
    speedY = row->rise;
    gravity = 0.15f;
    if (action == 751) PlaySound(kSoundHover);
  }
  if (AtEvent(5)) {
    if (action == 752) {
      SpawnProjectile(kDisc, x, 0.0f, facing, 1);
      SpawnProjectile(kDiscBurst, x, 0.0f, facing, 1);
      PlaySound(kSoundStar);
    } else {
      SpawnProjectileAt(kOrb, 0.0f, 250.0f);
      if (action == 753) PlaySound(kSoundHover);
    }
  }
  if (AtEvent(8) && moveCounter < row->firstLoops) {
    SetFrame(5);
    ++moveCounter;
    if (action == 752 && moveCounter == 6 - d) {
      // The pillars burst on their loop: twice as many from the third
      // difficulty on.
      const int count = d > 1 ? 12 : 6;
      for (int i = 0; i < count; ++i) SpawnProjectile(kPillar, x + kPillars[i].dx, kPillars[i].height, facing,
                                                      kPillars[i].layer);
      ShakeCamera(20.0f);
      PlaySound(kSoundPillars);
    }
    if (action == 753 && moveCounter == 4) PlaySound(kSoundBurst);
  }
  if (AtEvent(11) && moveCounter < row->secondLoops) {
    SetFrame(8);
    ++moveCounter;
  }
}

// 760 (code 231): fans fired standing, their count and spread by the
// difficulty.
void FighterCaspen::UpdateStandingFan() {
  const int d = Difficulty();
  if (AtFrameStart(0)) {
    moveCounter = moveCounter2 = moveCounter3 = 0;
    StartConnected();
  }
  if (frameIndex == 2) {
    ++moveCounter2;
    if (moveCounter2 > 4) {
      SpawnEffect(kEffectGlint, x - 3.0f * facing, y + 104.0f, 1, 1);
      moveCounter2 = 0;
    }
  }
  if (AtFrameStart(6)) {
    PlaySound(kSoundFan);
    const auto angle = static_cast<float>(RandomSynced(0, 40) - 20);
    FireFan(angle, 2 * d + 2, 36.0f, 101.0f, 36.0f, 101.0f);
  }
  if (Step()) {
    EndWithDelay(60, 100, 20);
    return;
  }
  if (AtEvent(2)) PlaySound(kSoundHover);
  // The charge frames 2 and 3 each play again 3 - d times.
  for (const int16_t frame : {3, 4}) {
    if (!AtEvent(frame)) continue;
    if (moveCounter < 3 - d) {
      ++moveCounter;
      SetFrame(static_cast<int16_t>(frame - 1));
      return;
    }
    moveCounter = 0;
  }
  if (AtEvent(8) && moveCounter < d + 6) {
    SetFrame(6);
    ++moveCounter;
  }
  if (AtEvent(10) && moveCounter < 10 - d) {
    SetFrame(8);
    ++moveCounter;
  }
}

// 761 (code 230): a leap back, a hover over the top in which fans are fired
// at the opponent, spread wider with each repeat, and a fall, trailing red.
void FighterCaspen::UpdateRisingFans() {
  StoryTrail(kRed);
  const int d = Difficulty();
  if (AtFrameStart(0)) {
    moveCounter = moveCounter2 = moveCounter3 = 0;
    StartConnected();
  }
  if (frameIndex >= 2 && frameIndex <= 19) {
    // Frames 10 to 15 hover.
    if (frameIndex > 15 || frameIndex < 10) speedY -= gravity;
    if (y + speedY <= 0.0f) {
      SetFrame(20);
      y = 0.0f;
      StopMotion();
      return;
    }
  }
  if (AtFrameStart(11) || AtFrameStart(14)) {
    PlaySound(kSoundFan);
    const int spread = 10 * moveCounter;
    const int angle = frameIndex == 11 ? moveCounter2 + spread : moveCounter2 - spread;
    FireFan(static_cast<float>(angle), 2 * d + 4, 30.0f, 87.0f, 30.0f, 87.0f);
  }
  if (Step()) {
    EndWithDelay(60, 100, 20);
    return;
  }
  if (AtEvent(2)) {
    speedY = 12.5f;
    speedX = -8.0f;
    gravity = 0.4f;
  }
  if (AtEvent(10)) {
    speedX *= 0.2f;
    speedY *= 0.2f;
  }
  if (AtEvent(11) || AtEvent(14)) moveCounter2 = static_cast<int16_t>(AngleToOpponent());
  if (AtEvent(13)) {
    if (moveCounter < 2 * d + 1) {
      SetFrame(11);
      ++moveCounter;
    } else {
      moveCounter = 0;
    }
  }
  if (AtEvent(16) && moveCounter < 2 * d + 1) {
    SetFrame(14);
    ++moveCounter;
  }
  if (AtEvent(20)) SetFrame(18);
}

// 763, after 762's flight: a glide forward firing fans at the opponent,
// without a wait at its end.
void FighterCaspen::UpdateFlightFans() {
  StoryTrail(kRed);
  const int d = Difficulty();
  if (AtFrameStart(0)) {
    moveCounter = moveCounter2 = moveCounter3 = 0;
    speedX = 15.0f;
    speedY = 10.0f;
    gravity = 0.3f;
  }
  if (frameIndex <= 17 && GravityStep()) {
    SetFrame(18);
    y = 0.0f;
    StopMotion();
    return;
  }
  if (AtFrameStart(11)) {
    PlaySound(kSoundFan);
    FireFan(AngleToOpponent(), 2 * d + 2, 30.0f, 87.0f, 36.0f, 101.0f);
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(13) && moveCounter < d + 3) {
    SetFrame(11);
    ++moveCounter;
  }
  if (AtEvent(18)) SetFrame(16);
}

// 770 (code 240): a slow jump and one ring of bouncing shots from a random
// start; it sets the next card's wait as it fires.
void FighterCaspen::UpdateRingBurst() {
  StoryTrail(kRed);
  const int d = Difficulty();
  if (AtFrameStart(0)) {
    moveCounter = moveCounter2 = moveCounter3 = 0;
    StartConnected();
  }
  if (y > 0.0f && GravityStep()) {
    SetFrame(11);
    y = 0.0f;
    StopMotion();
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(2)) {
    speedY = 13.5f;
    speedX = static_cast<float>(RandomSynced(0, 8) - 4);
    gravity = 0.25f;
  }
  if (AtEvent(9)) {
    PlaySound(kSoundFan);
    cpuCardDelay = 120;
    moveCounter3 = static_cast<int16_t>(RandomSynced(0, 359));
    const int count = d < 2 ? 6 : 8;
    const int step = d < 2 ? 60 : 45;
    for (int i = 0; i < count; ++i) {
      SetSpawnF(0, static_cast<float>(i * step + moveCounter3));
      SpawnProjectile(kBouncer, x, y + 80.0f, facing, 1);
    }
  }
  // Frames 9 and 10 repeat until the landing; the ring fired only once.
  if (AtEvent(11)) SetFrame(9);
}
