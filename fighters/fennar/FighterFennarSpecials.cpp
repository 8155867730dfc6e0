#include <algorithm>

#include "battle/fighter/ActionRows.h"
#include "fighters/fennar/FighterFennar.h"
#include "fighters/fennar/ProjectileFennar.h"

namespace {

constexpr int kOwnSoundSpin = 1;
constexpr int kOwnSoundGapObject = 2;
constexpr int kOwnSoundGapDrop = 4;
constexpr int kOwnSoundSink = 19;
constexpr int kOwnSoundVanish = 20;

// The spins on the ground: a run at `speed` entering 7, the object that
// turns with it entering 8, and frame 8 played `passes` times.
struct SpinRow {
  int16_t action;
  int16_t hits;
  float speed;
  int16_t object;
  int16_t repeats;  // frame 8 comes round again while the counter is at most this
};
constexpr SpinRow kSpins[] = {
    {500, 3, 10.0f, 827, 3},
    {733, 5, 8.0f, 912, 5},
};

// The gap teleports: the run out of the gap as frame `moveFrame` is
// entered, speeds by move (772 draws its own), stopped as frame 8 holds.
struct TeleportRow {
  int16_t action;
  int8_t moveFrame;
  float speedX;
  float speedY;
  float gravity;
  int16_t exit;
};
constexpr TeleportRow kTeleports[] = {
    {503, 7, 36.0f, 0.0f, 0.0f, ACTION_STAND},
    {504, 7, -36.0f, 0.0f, 0.0f, ACTION_STAND},
    {505, 7, 36.0f, 20.0f, 0.6f, 9},
    {772, 8, 0.0f, 0.0f, 0.0f, ACTION_STAND},
};

// The gap objects: where the object comes out, at the hold of `frame`.
enum class GapPlace : uint8_t { InFront, AboveOpponent, UnderOpponent };
struct GapObjectRow {
  int16_t action;
  int8_t frame;
  int16_t object;
  GapPlace place;
  int16_t exit;
};
constexpr GapObjectRow kGapObjects[] = {
    {605, 7, 808, GapPlace::InFront, ACTION_STAND},
    {606, 7, 809, GapPlace::InFront, ACTION_STAND},
    {607, 7, 808, GapPlace::InFront, 9},
    {608, 7, 809, GapPlace::InFront, 9},
    {609, 7, 833, GapPlace::InFront, ACTION_STAND},
    {610, 5, 834, GapPlace::AboveOpponent, ACTION_STAND},
    {611, 5, 836, GapPlace::UnderOpponent, ACTION_STAND},
};

}  // namespace

void FighterFennar::SpinOnFrame8() {
  if (frameIndex == 8) renderBlock.rotationZ += 45.0f;
}

void FighterFennar::UpdateSpinningStrike() {
  const SpinRow* row = FindActionRow(kSpins, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartFromStandstill(row->hits);
    moveCounter = 0;
  }
  SpinOnFrame8();
  if (frameIndex > 8) DecelerateForward(0.5f);
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(7)) {
    speedX = row->speed;
    PlaySound(kOwnSoundSpin);
  }
  if (AtEvent(8)) {
    EnableRenderBlock(8.0f, 135.0f, 0.0f);
    SpawnProjectile(row->object, x + 8.0f * facing, y + 135.0f, 1, 1);
  }
  if (AtEvent(9)) {
    if (moveCounter > row->repeats) {
      EnableRenderBlock(0.0f, 0.0f, 0.0f);
    } else {
      ++moveCounter;
      hitResult = HIT_NONE;
      SetFrame(8);
    }
  }
}

// 501: straight up in three spins, landing on its own frame 16.
void FighterFennar::UpdateSpinningRise() {
  if (AtFrameStart(0)) {
    StartFromStandstill(3);
    moveCounter = 0;
  }
  SpinOnFrame8();
  if (y > 0.0f && frameIndex > 7 && GravityStep()) {
    y = 0.0f;
    StopMotion();
    SetFrame(16);
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(7)) {
    speedY = 12.0f;
    gravity = 0.5f;
    SpawnProjectile(827, x + 8.0f * facing, y + 135.0f, 1, 1);
    PlaySound(kOwnSoundSpin);
  }
  if (AtEvent(8)) EnableRenderBlock(8.0f, 135.0f, 0.0f);
  if (AtEvent(9)) {
    if (moveCounter < 2) {
      ++moveCounter;
      hitResult = HIT_NONE;
      SetFrame(8);
      return;
    }
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
  }
  if (AtEvent(16)) SetFrame(14);
}

// 503..505 and the story's 772: it sinks into a gap, narrows to nothing,
// runs hidden for the frame before 8 and steps out of a second gap.
void FighterFennar::UpdateGapTeleport() {
  const TeleportRow* row = FindActionRow(kTeleports, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StopMotion();
    dashMomentum = 0;
    moveCounter = 0;
  }
  if (AtFrameStart(8)) {
    speedX = 0.0f;
    if (action == 505) speedY = 0.0f;
    SpawnProjectile(ProjectileFennar::kExitGap, x, y, facing, 0);
  }
  if (frameIndex == 6) renderBlock.scaleX = std::max(renderBlock.scaleX - 0.1f, 0.0f);
  if (Step()) {
    SetAction(row->exit);
    // It comes out in the air with no air dash left.
    if (row->action == 505) airDashCount = 2;
    return;
  }
  if (AtEvent(4)) {
    SpawnProjectile(ProjectileFennar::kEntryGap, x, y, facing, 0);
    PlaySound(kOwnSoundSink);
  }
  if (AtEvent(6)) {
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
    PlaySound(kOwnSoundVanish);
  }
  if (!AtEvent(row->moveFrame)) return;
  EnableRenderBlock(0.0f, 0.0f, 0.0f);
  if (action != 772) {
    speedX = row->speedX;
    if (row->gravity != 0.0f) {
      speedY = row->speedY;
      gravity = row->gravity;
    }
    return;
  }
  // The story's journey is drawn: up to 360 back or 119 ahead, and away
  // from a stage edge it is near.
  speedX = static_cast<float>(RandomSynced(0, 480) - 360);
  if (x < 320.0f) {
    speedX = facing == 1 ? static_cast<float>(RandomSynced(0, 240) + 240)
                         : static_cast<float>(-RandomSynced(0, 240) - 360);
  }
  if (x > 960.0f) {
    speedX = facing == 1 ? static_cast<float>(-RandomSynced(0, 240) - 240)
                         : static_cast<float>(RandomSynced(0, 240) + 360);
  }
}

// 602..604: a gap opens 160, 320 or 480 ahead, high up, and drops its load.
void FighterFennar::UpdateGapDrop() {
  if (AtFrameStart(0)) StartConnected();
  if (AtFrameStart(3)) {
    SpendSpirit(250);
    SpawnProjectileAt(810, static_cast<float>(160 * (action - 601)), 380.0f);
    PlaySound(kOwnSoundGapDrop);
  }
  if (Step()) SetAction(ACTION_STAND);
}

// 605..611: a barrier or a release before it, or a rain of shots from a gap
// over or under the opponent. In the air it hangs until the move ends.
void FighterFennar::UpdateGapObject() {
  const GapObjectRow* row = FindActionRow(kGapObjects, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) StartConnected();
  if (AtFrameStart(row->frame)) {
    const float opponentX = opponent != nullptr ? opponent->x : x;
    const float opponentY = opponent != nullptr ? opponent->y : y;
    switch (row->place) {
      case GapPlace::InFront:
        SpawnProjectileAt(row->object, 54.0f, 97.0f);
        break;
      case GapPlace::AboveOpponent:
        SpawnProjectile(row->object, opponentX, opponentY + 300.0f, facing, 1);
        break;
      case GapPlace::UnderOpponent:
        SpawnProjectile(row->object, opponentX, 0.0f, facing, 1);
        break;
    }
    SpendSpirit(200);
    PlaySound(kOwnSoundGapObject);
  }
  if (Step()) SetAction(row->exit);
}
