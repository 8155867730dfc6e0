#include "battle/Saturate.h"
#include "battle/fighter/ActionRows.h"
#include "fighters/fennar/FighterFennar.h"

namespace {

constexpr int kOwnSoundBarrage = 0;
constexpr int kOwnSoundSpin = 1;
constexpr int kOwnSoundVolley = 21;
constexpr int kOwnSoundStrike = 23;

// How a melee normal begins.
enum class MeleeStart : uint8_t {
  Ground,      // stopped unless sliding out of a dash, which it brakes by 0.6
  Standstill,  // stopped dead, whatever the dash left
  Air,         // falling on its gravity; the landing ends it in 10 at once
  Dash,        // out of the run at its own speed, braked from frame 1 on
};

// What happens as the animation enters `frame`: a run of objects (`count`
// numbers from `spawn`, at (x + facing * dx, y + dy)), then a sound.
struct MeleeEvent {
  int8_t frame = -1;
  int16_t spawn = 0;
  int8_t count = 1;
  float dx = 0.0f;
  float dy = 0.0f;
  int8_t layer = 1;
  int16_t systemSound = 0;
  int16_t ownSound = -1;
};

struct MeleeRow {
  int16_t action;
  MeleeStart start = MeleeStart::Ground;
  MeleeEvent events[2] = {};
  int16_t exit = ACTION_STAND;
  bool clearsCounter = false;
  float dashSpeed = 0.0f;
  float dashBrake = 0.0f;
  bool lunges = false;  // past frame 2 its own run slows by 1 a frame
};

using S = MeleeStart;
constexpr MeleeRow kMelee[] = {
    {.action = 300, .events = {{.frame = 2, .systemSound = SYSTEM_SOUND_LIGHT_HIT}}},
    {.action = 301,
     .events = {{.frame = 3, .spawn = 824}, {.frame = 4, .systemSound = SYSTEM_SOUND_HEAVY_HIT}},
     .clearsCounter = true},
    {.action = 302, .events = {{.frame = 3, .systemSound = SYSTEM_SOUND_LIGHT_HIT}}, .exit = ACTION_CROUCH},
    {.action = 303, .events = {{.frame = 3, .spawn = 844, .systemSound = SYSTEM_SOUND_RUSH}}, .exit = ACTION_CROUCH},
    {.action = 304, .start = S::Air, .events = {{.frame = 3, .systemSound = SYSTEM_SOUND_HEAVY_HIT}}, .exit = 9},
    {.action = 305, .start = S::Air, .events = {{.frame = 3, .spawn = 826, .dy = 60.0f, .systemSound = SYSTEM_SOUND_RUSH}},
     .exit = 9},
    {.action = 307, .start = S::Standstill, .events = {{.frame = 3, .ownSound = 22}}},
    {.action = 308, .events = {{.frame = 4, .systemSound = SYSTEM_SOUND_RUSH}}, .clearsCounter = true},
    {.action = 309, .events = {{.frame = 7, .spawn = 841, .count = 3, .dx = 155.0f, .layer = 0}}},
    {.action = 310, .events = {{.frame = 9, .spawn = 838, .count = 3, .dx = -35.0f, .dy = 102.0f}}, .lunges = true},
    {.action = 321, .start = S::Air,
     .events = {{.frame = 3, .spawn = 825}, {.frame = 5, .systemSound = SYSTEM_SOUND_RUSH}}, .exit = 9},
    {.action = 390, .start = S::Dash, .events = {{.frame = 2, .systemSound = SYSTEM_SOUND_HEAVY_HIT}},
     .dashSpeed = 10.0f, .dashBrake = 0.6f},
    {.action = 391, .start = S::Dash,
     .events = {{.frame = 3, .spawn = 824}, {.frame = 4, .systemSound = SYSTEM_SOUND_HEAVY_HIT}},
     .dashSpeed = 10.0f, .dashBrake = 0.6f},
    {.action = 392, .start = S::Dash, .events = {{.frame = 4, .systemSound = SYSTEM_SOUND_RUSH}},
     .exit = ACTION_CROUCH, .dashSpeed = 15.0f, .dashBrake = 0.6f},
    {.action = 393, .start = S::Dash, .events = {{.frame = 2, .systemSound = SYSTEM_SOUND_RUSH}},
     .dashSpeed = 10.0f, .dashBrake = 0.3f},
};

// The C barrages: five beams 806 in one tick from (dx, dy) in front, each
// with its first leg's angle, its length in ticks and its second angle.
struct BarrageRow {
  int16_t action;
  bool air;
  bool onHold;  // at the tick the frame holds, else as it is entered
  int8_t frame;
  float dx;
  float dy;
  float beams[5][3];
  int16_t exit;
  bool soundAgain = false;  // the sound once more after the fifth beam
};
constexpr BarrageRow kBarrages[] = {
    {400, false, false, 5, 180.0f, 85.0f, {{0, 0, 0}, {90, 4, 0}, {-90, 4, 0}, {90, 8, 0}, {-90, 8, 0}},
     ACTION_STAND, true},
    {401, false, false, 5, 135.0f, 125.0f,
     {{60, 4, -30}, {60, 8, -30}, {0, 0, -30}, {-120, 4, -30}, {-120, 8, -30}}, ACTION_STAND},
    {402, false, true, 4, 100.0f, 68.0f, {{0, 10, -90}, {0, 15, -90}, {0, 20, -90}, {0, 25, -90}, {0, 30, -90}},
     ACTION_CROUCH},
    {404, true, true, 4, 100.0f, 100.0f, {{-90, 4, 0}, {-90, 8, 0}, {0, 0, 0}, {90, 4, 0}, {90, 8, 0}}, 9},
    {405, true, true, 4, 100.0f, 100.0f, {{-60, 4, 30}, {-60, 8, 30}, {0, 0, 30}, {120, 4, 30}, {120, 8, 30}}, 9},
};

// The gap volleys: five shots 800 from an arc before (dx, dy), at the
// volley frame's hold; A held through the repeat frame brings it round
// twice more.
struct VolleyRow {
  int16_t action;
  float keepShare;  // of the speeds it starts with (0: stopped)
  int8_t volleyFrame;
  float dx;
  float dy;
  int16_t exit;
};
constexpr VolleyRow kVolleys[] = {
    {406, 0.0f, 3, 86.0f, 135.0f, ACTION_STAND},
    {408, 0.0f, 4, 92.0f, 70.0f, ACTION_CROUCH},
    {410, 0.2f, 4, 92.0f, 105.0f, 9},
};

// The gap strikes: three streaks through gaps 640 behind it (831), or under
// the opponent 640 below its height (832).
struct StrikeRow {
  int16_t action;
  bool onHold;
  int8_t frame;
  bool underOpponent;
  float offsets[3];  // heights above it, or sideways from the opponent
  int16_t exit;
  float keepShare;
};
constexpr StrikeRow kStrikes[] = {
    {411, false, 4, false, {85.0f, 125.0f, 45.0f}, ACTION_STAND, 0.0f},
    {413, false, 1, true, {40.0f, 0.0f, -40.0f}, ACTION_STAND, 0.0f},
    {415, true, 7, false, {85.0f, 45.0f, 125.0f}, 9, 0.2f},
};

// The air normals fall on their own; touching down ends them in 10 with
// nothing more of the update.
bool AirLanding(Fighter& f) {
  if (!f.GravityStep()) return false;
  f.SetAction(10);
  f.y = f.gravity = f.speedY = 0.0f;
  return true;
}

// An air form that hangs where it started, resting on the ground when it
// reaches it.
void RestOnGround(Fighter& f) {
  if (f.speedY + f.y <= 0.0f) f.speedX = f.speedY = f.y = 0.0f;
}

}  // namespace

void FighterFennar::UpdateMelee() {
  const MeleeRow* row = FindActionRow(kMelee, action);
  if (!row) return RunDefaultAction();
  if (row->start == S::Air && AirLanding(*this)) return;
  if (AtFrameStart(0)) {
    switch (row->start) {
      case S::Ground:
        StartBodyAttack();
        break;
      case S::Standstill:
        StopMotion();
        ArmHits();
        break;
      case S::Air:
        ArmHits();
        break;
      case S::Dash:
        dashMomentum = 0;
        ArmHits();
        speedX = row->dashSpeed;
        break;
    }
  }
  if (row->start == S::Ground) BrakeDashSlide();
  if (row->start == S::Dash && frameIndex >= 1) BrakeMomentum(row->dashBrake);
  if (row->lunges && frameIndex > 2) DecelerateForward(1.0f);
  if (Step()) {
    SetAction(row->exit);
    if (row->clearsCounter) moveCounter = 0;
    return;
  }
  for (const MeleeEvent& event : row->events) {
    if (!AtEvent(event.frame)) continue;
    if (event.spawn != 0) SpawnRun(event.spawn, event.count, event.dx, event.dy, event.layer);
    if (event.systemSound != 0) PlaySystemSound(event.systemSound);
    if (event.ownSound >= 0) PlaySound(event.ownSound);
  }
}

// 320: a straight dive at (7, -7), spinning in frame 8 until it lands.
void FighterFennar::UpdateDivingSpin() {
  if (AtFrameStart(0)) {
    StartFromStandstill();
    moveCounter = 0;
  }
  if (frameIndex == 8) {
    renderBlock.rotationZ += 45.0f;
    if (y + speedY <= 0.0f) {
      airDashCount = 0;
      EnableRenderBlock(0.0f, 0.0f, 0.0f);
      StopMotion();
      y = 0.0f;
      SetFrame(9);
      return;
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(7)) {
    speedX = 7.0f;
    speedY = -7.0f;
    PlaySound(kOwnSoundSpin);
  }
  if (AtEvent(8)) EnableRenderBlock(8.0f, 135.0f, 0.0f);
  if (AtEvent(9)) SetFrame(8);
}

void FighterFennar::UpdateBarrage() {
  const BarrageRow* row = FindActionRow(kBarrages, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    if (row->air) {
      hitResult = HIT_LANDED;
    } else {
      StartConnected();
      if (action != 402) moveCounter = 0;
    }
  }
  if (row->air) {
    speedY -= gravity;
    if (y + speedY <= 0.0f) {
      y = speedX = speedY = 0.0f;
      // Touching down late in the move is its landing; earlier it only stops.
      if (frameIndex > 7) {
        StopMotion();
        SetAction(10);
        return;
      }
    }
  }
  const auto fire = [&] {
    PlaySound(kOwnSoundBarrage);
    if (row->air) {
      speedX = -3.0f;
      speedY = 8.0f;
      gravity = 0.55f;
    }
    for (const auto& beam : row->beams) {
      SetSpawnF(0, beam[0]);
      SetSpawnF(1, beam[1]);
      SetSpawnF(2, beam[2]);
      SpawnProjectileAt(806, row->dx, row->dy);
    }
    if (row->soundAgain) PlaySound(kOwnSoundBarrage);
    SpendSpirit(200);
  };
  if (row->onHold && AtFrameStart(row->frame)) fire();
  if (Step()) {
    SetAction(row->exit);
    return;
  }
  if (!row->onHold && AtEvent(row->frame)) fire();
}

void FighterFennar::UpdateGapVolley() {
  const VolleyRow* row = FindActionRow(kVolleys, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartConnected(row->keepShare);
    moveCounter = moveCounter2 = moveCounter3 = 0;
  }
  if (action == 410) {
    RestOnGround(*this);
    if (frameIndex > 5 && y > 0.0f) speedY -= gravity;
  }
  if (AtFrameStart(row->volleyFrame)) {
    PlaySound(kOwnSoundVolley);
    moveCounter = SaturateInt16(speedX * 100.0f);
    moveCounter2 = SaturateInt16(speedY * 100.0f);
    SpendSpirit(moveCounter3 == 0 ? 100 : 25);
    for (int i = 0; i < 5; ++i)
      SpawnOnArc(800, static_cast<float>(20 - 10 * i), 10.0f, 40.0f, row->dx, row->dy);
    // Its own speeds come back, to the hundredth.
    speedX = static_cast<float>(moveCounter) * 0.01f;
    speedY = static_cast<float>(moveCounter2) * 0.01f;
  }
  if (Step()) {
    SetAction(row->exit);
    return;
  }
  if (AtEvent(static_cast<int16_t>(row->volleyFrame + 1)) && buttonA != 0 && spirit > 0 && moveCounter3 < 2) {
    ++moveCounter3;
    SetFrame(row->volleyFrame);
  }
}

void FighterFennar::UpdateGapStrike() {
  const StrikeRow* row = FindActionRow(kStrikes, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartConnected(row->keepShare);
    moveCounter = 0;
    if (action == 415) moveCounter2 = moveCounter3 = 0;
  }
  // The strike in the air hangs: only a fall left from the jump lands it.
  if (action == 415) RestOnGround(*this);
  const float opponentX = opponent != nullptr ? opponent->x : x;
  const auto strike = [&] {
    for (float offset : row->offsets) {
      if (row->underOpponent) {
        SpawnProjectile(832, opponentX + offset, y - 640.0f, facing, 1);
      } else {
        SpawnProjectileAt(831, -640.0f, offset);
      }
    }
    PlaySound(kOwnSoundStrike);
    SpendSpirit(250);
  };
  if (row->onHold && AtFrameStart(row->frame)) strike();
  if (Step()) {
    SetAction(row->exit);
    return;
  }
  if (!row->onHold && AtEvent(row->frame)) strike();
}
