// The skill cards, 700 to 762: the player's cards of each round (the beams,
// the rushes, the options and their orders) and the cards the story computer
// starts with its card codes. The declarations 795 and 796 are the base's,
// run by the class's style.
#include "battle/fighter/ActionRows.h"
#include "engine/GameState.h"
#include "fighters/pelka/FighterPelka.h"

namespace {

constexpr int16_t kEffectFirstFlash = 115;   // the cards of the first round
constexpr int16_t kEffectSecondFlash = 116;  // and of the second
constexpr int16_t kEffectRise = 127;
constexpr int16_t kEffectDust = 128;
constexpr int16_t kEffectMuzzle = 62;

constexpr int16_t kBeamGlow = 809;
constexpr int16_t kBeamSpray = 810;
constexpr int16_t kChargeRing = 820;
constexpr int16_t kShadowRunner = 824;
constexpr int16_t kFallMarker = 825;
constexpr int16_t kFallShadow = 826;
constexpr int16_t kRushBody = 827;
constexpr int16_t kGreatRing = 837;
constexpr int16_t kGreatGlow = 838;
constexpr int16_t kGreatSpray = 839;
constexpr int16_t kRushTrail = 844;
constexpr int16_t kRushWake = 846;
constexpr int16_t kBackBlast = 847;
constexpr int16_t kCannonBlast = 851;
constexpr int16_t kStorySpark = 901;
constexpr int16_t kBullet = 910;  // 910..913, by work2
constexpr int16_t kPillar = 927;  // 927..930, by difficulty

// At a movement limit and running toward the near end of the stage.
bool AtLimitFacingNearEdge(const Fighter& f) {
  if (f.IsAtMovementLimit() == 0) return false;
  return (f.facing == 1 && f.x > 640.0f) || (f.facing == -1 && f.x < 640.0f);
}

// The beams: the card flash, the charge ring and the glow in front, then the
// held beam that the action hands over to.
struct BeamCard {
  int16_t action;
  int16_t flash;
  bool flashAtTick10;  // on frame 2 at tick 10 before the step, paying 100; else entering frame 2, free
  int16_t ring;
  int16_t glow;
  int16_t held;
  int8_t sound;
};

constexpr BeamCard kBeamCards[] = {
    {700, kEffectFirstFlash, true, kChargeRing, kBeamGlow, 701, 0},
    {712, kEffectSecondFlash, false, kGreatRing, kGreatGlow, 713, 17},
};

// The option cards put the options out; the orders, given while they orbit,
// change what they do (the options watch for frame 5 of these actions).
struct OptionCard {
  int16_t action;
  int16_t flash;
  float flashX, flashY;
  bool pays;
  int16_t eventFrame;
  int16_t options;   // the object that brings them, 0 for an order
  int16_t count;     // how many it brings
  int16_t shots;     // optionShots, 0 leaves them
  int8_t sound;
};

constexpr OptionCard kOptionCards[] = {
    {705, kEffectFirstFlash, 0.0f, 70.0f, true, 6, 834, 4, 420, 13},
    {706, kEffectSecondFlash, 0.0f, 70.0f, true, 6, 835, 6, 420, 13},
    {707, kEffectFirstFlash, 0.0f, 90.0f, false, 5, 0, 0, 0, 14},
    {708, kEffectFirstFlash, -20.0f, 85.0f, false, 5, 0, 0, 300, 15},
    {714, kEffectSecondFlash, 0.0f, 90.0f, false, 5, 0, 0, 0, 14},
    {715, kEffectSecondFlash, -20.0f, 85.0f, false, 5, 0, 0, 300, 6},
};

// The story computer's bullet rings and its jump: bursts of difficulty + 1
// bullets on the burst frames, repeated 3 * difficulty + 10 times.
struct StoryBursts {
  int16_t action;
  int8_t firstBurst, lastBurst;  // -1: no bullets
  float dx, dy;
  int16_t spread;  // spawnRecord[1] step per bullet
  int8_t loopFrame, loopTo;
  bool jumps;
  int8_t landFrame;  // and the frame that, entered in the air, goes back to airTo
  int8_t airTo;
  int16_t exit;
  int16_t delayFrom, delayTo;  // the pause before the next card; delayTo 0 leaves it
};

constexpr StoryBursts kStoryBursts[] = {
    {741, 6, 7, -25.0f, 165.0f, 7, 8, 6, false, -1, -1, ACTION_STAND, 60, 120},
    {742, 18, 21, 65.0f, 85.0f, 5, 22, 21, true, 28, 26, ACTION_STAND, 60, 180},
    {743, -1, -1, 0.0f, 0.0f, 0, -1, -1, true, 14, 12, ACTION_STAND_UP, 0, 0},
};

}  // namespace

bool FighterPelka::EnteredFrames(int16_t first, int16_t last) const {
  return first > 0 && lastAdvance >= first && lastAdvance <= last;
}

// 700 and 712.
void FighterPelka::UpdateBeamCard() {
  const BeamCard* row = FindActionRow(kBeamCards, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    work1 = 0;
    StartConnected();
  }
  if (row->flashAtTick10 && frameIndex == 2 && tick == 10) OpenCard(row->flash, -18.0f, 92.0f);
  if (AtFrameStart(5)) {
    SpawnProjectileAt(row->ring, 32.0f, 90.0f);
    SpawnProjectileAt(row->glow, 64.0f, 90.0f);
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (!row->flashAtTick10 && AtEvent(2)) OpenCard(row->flash, -18.0f, 92.0f, false);
  if (AtEvent(6)) {
    SetAction(row->held);
    SpawnProjectileAt(kBackBlast, -80.0f, 130.0f, 0);
    PlaySound(row->sound);
  }
}

// 701 and 713: the beam is held while the gauges last, then the card plays
// out from frame 6 of 700. The spray comes again with every loop.
void FighterPelka::UpdateHeldBeam() {
  const bool great = action == 713;
  if (AtFrameStart(0)) SpawnProjectileAt(great ? kGreatSpray : kBeamSpray, 64.0f, 90.0f);
  if (great) {
    ShakeCamera(5.0f);
    if (skillGauge >= 3.0f || spirit >= 20) {
      skillGauge -= 3.0f;
      SpendSpirit(20);
    } else {
      skillGauge = 0.0f;
      ++work1;
    }
  } else {
    SpendSpirit(10);
    if (spirit < 1) ++work1;
  }
  if (work1 <= (great ? 50 : 20)) {
    if (Step()) SetFrame(0);
    return;
  }
  work1 = 0;
  SetAction(700);
  SetFrame(6);
  // A survivor ends the great beam's card at the next timer step.
  if (great && opponent && opponent->health > 0) cardTimer = 1;
}

// 703: runs through the opponent again and again until it is turned back at
// the stage's end or its last hit is guarded, then falls back and lands.
void FighterPelka::UpdateRushCard() {
  if (AtFrameStart(0)) {
    work1 = 0;
    StopMotion();
    ArmHits(6);
    work2 = 0;
    work3 = 0;
  }
  if (HitLanded(hitResult) && work2 == 0) {
    ++work2;
    PlaySound(11);
  }
  const bool turnedAtEdge = AtLimitFacingNearEdge(*this) && !HitLanded(hitResult);
  const bool guardedOut = hitsLeft == 0 && hitResult == HIT_GUARDED;
  if ((turnedAtEdge || guardedOut) && frameIndex < 23) {
    SetFrame(23);
    speedX = -2.5f;
    speedY = 15.0f;
    gravity = 0.5f;
  }
  if (frameIndex >= 15 && frameIndex <= 22) SpawnProjectileAt(kRushTrail, -90.0f, 95.0f, 1, static_cast<int8_t>(-facing));
  if (y > 0.0f && frameIndex >= 23 && frameIndex <= 34 && GravityStep()) {
    LandOnFrame(35);
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(2)) OpenCard(kEffectFirstFlash, 0.0f, 70.0f);
  if (AtEvent(15)) {
    hitsLeft = 20;
    speedX = 25.0f;
    PlaySound(10);
    SpendSpirit(500);
    SpawnProjectileAt(kRushBody, 0.0f, 0.0f);
    SpawnProjectileAt(kRushWake, -110.0f, 95.0f);
    if (y == 0.0f) SpawnEffect(kEffectRise, x, 0.0f, facing, 1);
  }
  if (EnteredFrames(15, 22)) {
    if (y == 0.0f) SpawnEffectAt(kEffectDust, -200.0f, 0.0f);
    // Each contact slows the next pass through the opponent.
    if (hitResult != HIT_NONE) {
      hitResult = HIT_NONE;
      speedX = 10.0f;
    } else {
      speedX = 25.0f;
    }
  }
  if (AtEvent(23)) SetFrame(15);
  if (AtEvent(35) && y > 0.0f) SetFrame(33);
}

// 704: she runs off backwards while frame 3 holds for 61 updates, then waits
// in frame 4 until the marker 825 reports (work2) and drops from high above.
void FighterPelka::UpdateChargeFromBehind() {
  if (AtFrameStart(0)) {
    work1 = 0;
    StopMotion();
    ArmHits(6);
    work2 = 0;
  }
  if (y > 0.0f && GravityStep()) {
    LandOnFrame(7);
    return;
  }
  if (frameIndex == 3 && ++work1 > 60) {
    work1 = 0;
    SetFrame(4);
    PlaySound(12);
    SpendSpirit(500);
    const float behind = x - 200.0f * static_cast<float>(facing);
    SpawnProjectile(kFallMarker, behind, 0.0f, facing, 1);
    SpawnProjectile(kFallShadow, behind, 0.0f, facing, 1);
    return;
  }
  if (frameIndex == 4 && work2 == 1) {
    SetFrame(5);
    StopMotion();
    gravity = 0.5f;
    y = 1600.0f;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(2)) OpenCard(kEffectSecondFlash, 0.0f, 70.0f);
  if (AtEvent(3)) {
    // The runner keeps going through the freeze the flash began.
    SpawnProjectileUnfrozen(kShadowRunner, x, y, facing, 1, false, true);
    speedX = -30.0f;
  }
  if (AtEvent(4)) SetFrame(3);
  if (AtEvent(5)) SetFrame(4);
  if (AtEvent(7)) SetFrame(5);
}

// 705 to 708, 714, 715.
void FighterPelka::UpdateOptionCard() {
  const OptionCard* row = FindActionRow(kOptionCards, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    work1 = 0;
    // A card that brings options hits with its body; an order only counts as
    // connected.
    if (row->options != 0) {
      StopMotion();
      ArmHits(6);
    } else {
      StartConnected();
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(3)) OpenCard(row->flash, row->flashX, row->flashY, row->pays);
  if (!AtEvent(row->eventFrame)) return;
  if (row->options != 0) {
    SpawnProjectileAt(row->options, 0.0f, 0.0f);
    optionsAlive = row->count;
    optionLaunchIndex = row->count;
  }
  SpendSpirit(500);
  if (row->shots != 0) optionShots = row->shots;
  PlaySound(row->sound);
}

// 731 (code 200): the rush of sparks, up to four passes, turned back at the
// stage's end into a fall.
void FighterPelka::UpdateStoryRush() {
  if (AtFrameStart(0)) {
    work1 = 0;
    StopMotion();
    ArmHits();
    work2 = 0;
    work3 = 0;
  }
  if (AtLimitFacingNearEdge(*this) && frameIndex < 17) {
    SetFrame(17);
    speedX = -4.0f;
    speedY = 17.0f;
    gravity = 0.4f;
  }
  if (frameIndex >= 9 && frameIndex <= 16 && --work2 < 1) {
    SpawnProjectileAt(kStorySpark, -140.0f, 110.0f);
    work2 = static_cast<int16_t>(3 - Difficulty());
  }
  if (y > 0.0f && frameIndex >= 17) {
    speedY -= gravity;
    speedX += 0.5f;
    if (speedX > -5.0f) speedX = -5.0f;
    if (y + speedY <= 0.0f) {
      StopMotion();
      y = 0.0f;
      SetFrame(26);
      return;
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(RandomSynced(0, 60) - 30 * Difficulty() + 180);
    return;
  }
  if (AtEvent(9)) {
    speedX = 25.0f;
    PlaySound(10);
    SpawnProjectileAt(kRushBody, 0.0f, 0.0f);
    if (y == 0.0f) SpawnEffect(kEffectRise, x, 0.0f, facing, 1);
  }
  if (AtEvent(17) && work1 < 3) {
    ++work1;
    SetFrame(9);
  }
  // In the air the fall's last frames repeat until the landing sets 26; a
  // rush that never turned back plays them out on the ground and stands.
  if (AtEvent(26) && y > 0.0f) SetFrame(24);
}

// One ring of difficulty + 1 bullets from a random one of the four colours,
// turned as a whole by a random angle. Both draws come before the spawns.
void FighterPelka::FireBulletRing(float dx, float dy, int16_t spread) {
  work2 = static_cast<int16_t>(RandomSynced(0, 4));
  SetSpawnF(0, static_cast<float>(RandomSynced(0, 359)));
  for (int i = 0; i <= Difficulty(); ++i) {
    PlaySound(20);
    SetSpawnF(2, 3.0f);
    SetSpawnF(1, static_cast<float>(spread * i));
    SpawnProjectileAt(static_cast<int16_t>(kBullet + work2), dx, dy);
  }
}

// 741 to 743 (codes 210 and 211).
void FighterPelka::UpdateStoryBursts() {
  const StoryBursts* row = FindActionRow(kStoryBursts, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    work1 = 0;
    StartConnected();
    work2 = 0;
  }
  if (row->firstBurst >= 0 && frameIndex >= row->firstBurst && frameIndex <= row->lastBurst && tick == 0)
    FireBulletRing(row->dx, row->dy, row->spread);
  if (row->jumps && y > 0.0f && GravityStep()) {
    LandOnFrame(row->landFrame);
    return;
  }
  if (Step()) {
    SetAction(row->exit);
    if (row->delayTo != 0)
      cpuCardDelay = static_cast<int16_t>(RandomSynced(row->delayFrom, row->delayTo) - 20 * Difficulty());
    return;
  }
  if (row->jumps && AtEvent(4)) {
    speedX = static_cast<float>(RandomSynced(0, 8) + 4);
    speedY = static_cast<float>(RandomSynced(0, 5) + 8);
    gravity = 0.2f;
  }
  if (row->loopFrame >= 0 && AtEvent(row->loopFrame) && work1 < 3 * Difficulty() + 10) {
    ++work1;
    SetFrame(row->loopTo);
  }
  if (row->jumps && AtEvent(row->landFrame) && y > 0.0f) SetFrame(row->airTo);
}

// 751 and 752 (codes 220 and 221): the cannon charges with muzzle flashes,
// then fires 2 * difficulty + 5 times, shaking the screen.
void FighterPelka::UpdateStoryCannon() {
  const bool heavy = action == 752;
  if (AtFrameStart(0)) {
    work1 = 0;
    StartConnected();
    work2 = 0;
  }
  if (frameIndex == 2 && tick < 45 && ++work2 > 4) {
    SpawnEffectAt(kEffectMuzzle, -23.0f, 90.0f, 1, 1);
    work2 = 0;
  }
  if (frameIndex >= 6 && frameIndex <= 11) ShakeCamera(heavy ? 10.0f : 5.0f);
  if (AtFrameStart(5)) SpawnProjectileAt(kBeamGlow, 64.0f, 90.0f);
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(RandomSynced(120, 180) - 20 * Difficulty());
    return;
  }
  if (AtEvent(6)) {
    SpawnProjectileAt(heavy ? 922 : 921, -80.0f, 130.0f, 0);
    SpawnProjectileAt(kBeamGlow, -80.0f, 130.0f, 0);
    SpawnProjectileAt(kBeamSpray, 64.0f, 90.0f);
    SpawnProjectileAt(kCannonBlast, -82.0f, 132.0f);
    PlaySound(0);
  }
  if (AtEvent(12) && work1 < 2 * Difficulty() + 4) {
    ++work1;
    SetFrame(6);
    SpawnProjectileAt(kBeamSpray, 64.0f, 90.0f);
  }
}

// 754 (code 225): a random leap forward; the animation holds its end until
// the landing.
void FighterPelka::UpdateStoryLeap() {
  if (AtFrameStart(0)) {
    work1 = 0;
    StartConnected();
    work2 = 0;
  }
  if (y > 0.0f && GravityStep()) {
    LandTo10();
    return;
  }
  if (Step()) {
    SetFrame(12);
    cpuCardDelay = 0;
  }
  if (AtEvent(4)) {
    speedX = static_cast<float>(RandomSynced(0, 8) + 8);
    speedY = static_cast<float>(RandomSynced(0, 5) + 10);
    gravity = 0.5f;
  }
}

// 760 (code 230): up to the top of the stage, where the rain begins.
void FighterPelka::UpdateStoryAscent() {
  if (AtFrameStart(0)) {
    StartFromStandstill();
  }
  SpillRisingSparks();
  if (frameIndex == 7 && y > 920.0f) {
    y = 920.0f;
    SetAction(761);
    StopMotion();
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(3)) PlaySound(2);
  if (AtEvent(4)) {
    speedX = 0.0f;
    speedY = 15.0f;
    SpawnEffectAt(kEffectRise, 0.0f, 0.0f);
  }
}

// 761: she hangs over the opponent while the pillars rise from the ground;
// once enough of them have ended (they count in work2), she comes down.
void FighterPelka::UpdateStoryRain() {
  const int d = Difficulty();
  const int16_t pillar = static_cast<int16_t>(kPillar + d);
  if (AtFrameStart(0)) {
    facing = 1;
    work1 = work2 = work3 = 0;
  }
  if (AtFrameStart(1)) {
    if (work3 == 0 && d < 2) SpawnProjectile(pillar, x, 0.0f, 1, 1);
    if (work3 == 4 && d > 1 && opponent) SpawnProjectile(pillar, opponent->x, 0.0f, 1, 1);
  }
  speedX = 0.0f;
  if (opponent) {
    const float drift = 1.0f + 0.5f * static_cast<float>(d);
    if (opponent->x - 50.0f > x) speedX = drift;
    if (opponent->x + 50.0f < x) speedX = -drift;
  }
  if (frameIndex == 1 && y > 920.0f) {
    y = 920.0f;
    SetAction(761);
    return;
  }
  if (Step()) {
    if (work2 > (d < 2 ? 0 : 1)) {
      SetAction(762);
    } else {
      SetFrame(1);
      ++work3;
    }
    return;
  }
  if (AtEvent(1)) SpawnProjectile(pillar, x, 0.0f, 1, 1);
}

// 762: the fall back to the ground.
void FighterPelka::UpdateStoryDescent() {
  if (AtFrameStart(0)) {
    facing = 1;
    work1 = 0;
    work2 = 0;
    speedX = 0.0f;
  }
  if (frameIndex < 2) {
    speedY -= 0.55f;
    if (y + speedY <= 0.0f) {
      y = 0.0f;
      StopMotion();
      SetFrame(2);
      return;
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(2) && y > 0.0f) SetFrame(0);
}
