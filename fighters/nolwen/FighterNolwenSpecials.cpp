// Nolwen's special moves: two rushes, three fans of ricochet shots, a charge
// orb on the ground and in the air, and three rings of circling shots. The
// stock move is the shared one.
#include "battle/fighter/ActionRows.h"
#include "fighters/nolwen/FighterNolwen.h"

namespace {

constexpr int16_t kImpactFlash = 835;

// 500 and 501: the leap's speed and how fast it bleeds off after frame 5.
struct RushRow {
  int16_t action;
  float speed;
  float brake;
};
constexpr RushRow kRushes[] = {{500, 8.0f, 0.55f}, {501, 12.0f, 0.45f}};

// 600..602: the first of five angles 20 apart and the shot; 601 pays before
// its sound.
struct FanRow {
  int16_t action;
  int16_t firstAngle;
  int16_t shot;
  bool paysFirst;
};
constexpr FanRow kFans[] = {{600, 0, 812, false}, {601, 50, 816, true}, {602, 110, 817, false}};

// 607..610: the spirit, the orb and where it grows; the air forms keep a
// fifth of the jump and fall from frame 16.
struct ChargeShotRow {
  int16_t action;
  int16_t spirit;
  int16_t orb;
  float dx;
  float dy;
  bool air;
};
constexpr ChargeShotRow kChargeShots[] = {
    {607, 200, 822, 105.0f, 145.0f, false},
    {608, 250, 825, 105.0f, 145.0f, false},
    {609, 200, 822, 85.0f, 125.0f, true},
    {610, 250, 825, 85.0f, 125.0f, true},
};

// 611..613: the body's hits (0: the move counts as connected from its
// start), the ring's shots and their spacing, how often frames 7 and 8 play
// again, and whether frames 9 and 10 are held (613).
struct RingRow {
  int16_t action;
  int16_t hits;
  int shots;
  int step;
  int16_t shot;
  int16_t replays;
  bool holds;
};
constexpr RingRow kRings[] = {
    {611, 8, 6, 60, 831, 3, false},
    {612, 10, 8, 45, 838, 5, false},
    {613, 0, 8, 45, 838, 1, true},
};

}  // namespace

// 500 and 501: a leap forward that strikes with a stream of impact flashes
// while frames 6 to 9 play; 501 plays frames 2 and 3 three times and 6 to 9
// twice.
void FighterNolwen::UpdateRush() {
  const RushRow* row = FindActionRow(kRushes, action);
  if (!row) return RunDefaultAction();
  const bool longer = action == 501;
  if (AtFrameStart(0)) {
    StartFromStandstill(1);
    moveCounter = moveCounter3 = 0;
    if (longer) moveCounter2 = 0;
  }
  if (speedX > 0.0f && frameIndex > 5) DecelerateForward(row->brake);
  if (frameIndex >= 6 && frameIndex <= 9) {
    moveCounter3 = static_cast<int16_t>(moveCounter3 - 1);
    if (moveCounter3 <= 0) {
      moveCounter3 = 3;
      SpawnProjectileAt(kImpactFlash, 50.0f, 124.0f);
    }
  }
  if (Step()) SetAction(ACTION_STAND);
  if (AtEvent(1)) {
    SpawnEffect(127, x, y, facing, 1);
    speedX = row->speed;
    PlaySound(11);
  }
  if (longer && AtEvent(4) && moveCounter2 < 2) {
    ++moveCounter2;
    SetFrame(2);
  }
  if (AtEvent(6)) PlaySound(0);
  if (longer && AtEvent(10) && moveCounter < 1) {
    SetFrame(6);
    ++moveCounter;
  }
}

// 600..602: five ricochet shots as frame 4 begins, 250 spirit.
void FighterNolwen::UpdateFan() {
  const FanRow* row = FindActionRow(kFans, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) StartConnected();
  if (AtFrameStart(4)) {
    if (row->paysFirst) SpendSpirit(250);
    PlaySound(1);
    if (!row->paysFirst) SpendSpirit(250);
    for (int i = 0; i < 5; ++i) {
      SetSpawnF(0, static_cast<float>(row->firstAngle + 20 * i));
      SetSpawnF(1, 5.0f);
      SpawnProjectileAt(row->shot, 43.0f, 170.0f);
    }
  }
  if (Step()) SetAction(ACTION_STAND);
}

// 607..610: the charge orb as frame 6 begins.
void FighterNolwen::UpdateChargeShot() {
  const ChargeShotRow* row = FindActionRow(kChargeShots, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) StartConnected(row->air ? 0.2f : 0.0f);
  // No landing ends the air forms: the motion step keeps her on the ground.
  if (row->air && frameIndex >= 16) speedY -= gravity;
  if (AtFrameStart(6)) {
    SpendSpirit(row->spirit);
    SpawnProjectileAt(row->orb, row->dx, row->dy);
    PlaySound(2);
  }
  if (Step()) SetAction(row->air ? 9 : ACTION_STAND);
}

// 611..613: a ring of shots round a point before her, thrown once entering
// frame 7; frames 7 and 8 play again while the ring holds, and 613 holds
// frames 9 and 10 besides.
void FighterNolwen::UpdateRing() {
  const RingRow* row = FindActionRow(kRings, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StopMotion();
    moveCounter = 0;
    hitsLeft = row->hits;
    hitResult = row->hits == 0 ? HIT_LANDED : HIT_NONE;
  }
  if (Step()) SetAction(ACTION_STAND);
  if (AtEvent(7)) {
    SpendSpirit(200);
    const float centreX = x + facing * 67.0f;
    const float centreY = y + 165.0f;
    for (int i = 0; i < row->shots; ++i) {
      SetSpawnF(0, static_cast<float>(row->step * i));
      SetSpawnF(1, centreX);
      SetSpawnF(2, centreY);
      SpawnProjectile(row->shot, centreX, centreY, facing, 1);
    }
    PlaySound(3);
  }
  if (AtEvent(9)) {
    if (moveCounter < row->replays) {
      ++moveCounter;
      SetFrame(7);
      return;
    }
    // Held long enough, it may be cancelled on its cancellable frames.
    hitResult = HIT_LANDED;
  }
  if (row->holds && AtEvent(11) && moveCounter < 7) {
    ++moveCounter;
    SetFrame(9);
  }
  if (!row->holds) RefreshHit(9);
}
