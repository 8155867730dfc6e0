#include "battle/fighter/ActionRows.h"
#include "fighters/tovan/FighterTovan.h"

namespace {

constexpr int kSoundTeleport = 2;

// The teleports: the fighter stretches and fades in its vanish frame and
// comes back in its appear frame. A dive reappears above and short of the
// opponent and drops on it; a hop reappears a little ahead and jumps on.
struct Teleport {
  int16_t action;
  bool dive;
  int8_t vanish;
  int8_t appear;
  // A dive falls at 0.7 in frames fallFirst..fallLast, lands in its last
  // two frames and skips to landTo; a hop falls at 1 from fallFirst on and
  // lands before landTo.
  int8_t fallFirst;
  int8_t fallLast;
  int8_t landTo;
  int8_t brakeFrom;  // hop: sliding out from this frame
  int8_t plunge;     // dive: the event frame that sends it down
};

constexpr Teleport kTeleports[] = {
    {500, true, 1, 3, 0, 6, 9, -1, 6},    {501, false, 1, 3, 3, -1, 6, 8, -1},
    {502, true, 1, 3, 0, 6, 9, -1, 6},    {503, true, 2, 4, 4, 7, 10, -1, 7},
    {504, false, 2, 4, 4, -1, 7, 9, -1},
};

// The shot specials: one volley at a frame, entered or (atStart) begun
// before the step.
struct ShotSpecial {
  int16_t action;
  bool air;
  bool atStart;
  int8_t frame;
  FighterTovan::Volley volley;
};

constexpr FighterTovan::Volley Orbs(int16_t projectile, float dx, float dy) {
  return {.projectile = projectile, .dx = dx, .dy = dy, .directions = {0, 1, 2, 3}, .count = 4,
          .speedIsHeight = true, .spirit = 250, .sound = 4};
}
constexpr FighterTovan::Volley Fan(float dx, float dy, std::array<float, 6> directions, uint8_t count,
                                   int16_t spirit) {
  return {.projectile = 800, .dx = dx, .dy = dy, .directions = directions, .count = count, .speed = 10.0f,
          .spirit = spirit, .sound = 5};
}
constexpr FighterTovan::Volley Rising(float dx, float dy, float direction, int8_t systemSound) {
  return {.projectile = 812, .dx = dx, .dy = dy, .directions = {direction}, .count = 1, .speed = 8.0f,
          .spirit = 200, .systemSound = systemSound};
}

constexpr ShotSpecial kShotSpecials[] = {
    {600, false, false, 8, Orbs(801, 114.0f, 96.0f)},
    {601, false, false, 8, Orbs(802, 114.0f, 96.0f)},
    {602, true, false, 3, Orbs(801, 12.0f, 120.0f)},
    {603, true, false, 3, Orbs(802, 12.0f, 120.0f)},
    {604, false, true, 6, Fan(30.0f, 130.0f, {30, -30}, 2, 100)},
    {605, false, true, 6, Fan(30.0f, 130.0f, {20, 40, 70, -20, -40, -70}, 6, 250)},
    {606, true, false, 3, Fan(12.0f, 120.0f, {-30, 30}, 2, 100)},
    {607, true, false, 3, Fan(12.0f, 120.0f, {20, 40, 60, -20, -40, -60}, 6, 250)},
    {608, false, true, 6, Rising(30.0f, 130.0f, 0.0f, -1)},
    {609, false, true, 6, Rising(37.0f, 117.0f, -45.0f, 41)},
    {610, true, false, 3, Rising(12.0f, 120.0f, 0.0f, 41)},
    {611, true, false, 3, Rising(12.0f, 120.0f, 45.0f, 41)},
};

}  // namespace

void FighterTovan::UpdateTeleport() {
  const Teleport* row = FindActionRow(kTeleports, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartFromStandstill();
    if (!row->dive) actionCounter = 0;
  }
  VanishAndReturn(row->vanish, row->appear);

  if (row->dive) {
    if (y > 0.0f && frameIndex >= row->fallFirst && frameIndex <= row->fallLast) speedY -= 0.7f;
    if (frameIndex >= row->landTo - 2 && frameIndex < row->landTo && y + speedY < 0.0f) {
      y = speedX = speedY = 0.0f;
      SetFrame(row->landTo);
      return;
    }
  } else {
    if (y > 0.0f && frameIndex >= row->fallFirst) {
      speedY -= 1.0f;
      if (y + speedY <= 0.0f && frameIndex < row->landTo) {
        y = speedY = 0.0f;
        SetFrame(row->landTo);
      }
    }
    if (frameIndex >= row->brakeFrom) DecelerateForward(0.8f);
  }

  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(row->appear)) {
    if (row->dive) {
      x = opponent->x - static_cast<float>(facing) * 180.0f;
      y = 150.0f;
      speedX = 6.0f;
      speedY = 8.0f;
    } else {
      x += static_cast<float>(facing) * 100.0f;
      y = 50.0f;
      speedX = 12.0f;
      speedY = 6.0f;
    }
    PlaySound(kSoundTeleport);
  }
  if (row->dive) {
    if (AtEvent(row->plunge)) {
      speedX = 5.0f;
      speedY = -16.0f;
    }
    // The last two frames repeat until the landing.
    if (AtEvent(row->landTo)) SetFrame(static_cast<int16_t>(row->landTo - 2));
  } else if (AtEvent(row->brakeFrom) && actionCounter < 1) {
    SetFrame(row->landTo);
    ++actionCounter;
  }
}

void FighterTovan::VanishAndReturn(int8_t vanish, int8_t appear) {
  RenderBlock& look = renderBlock;
  if (AtFrameStart(vanish)) {
    EnableRenderBlock(0.0f, 100.0f, 0.0f);
    look.scaleX = look.scaleY = 1.0f;
    look.alpha = look.red = look.green = look.blue = 255;
    PlaySound(kSoundTeleport);
  }
  if (frameIndex == vanish) {
    look.scaleX -= 0.1f;
    look.scaleY += 0.2f;
    look.alpha = static_cast<uint8_t>(look.alpha - 25);
  } else if (frameIndex == appear) {
    // Back to the neutral look; the block stays on after the move.
    if (look.scaleX < 1.0f) {
      look.scaleX += 0.1f;
      look.scaleY -= 0.2f;
      look.alpha = static_cast<uint8_t>(look.alpha + 25);
    } else {
      look.scaleX = look.scaleY = 1.0f;
      look.alpha = 255;
    }
  }
}

void FighterTovan::UpdateShotSpecial() {
  const ShotSpecial* row = FindActionRow(kShotSpecials, action);
  if (!row) return RunDefaultAction();
  // In the air the fighter drifts at a quarter of its speed, without gravity.
  if (AtFrameStart(0)) StartConnected(row->air ? 0.25f : 0.0f);
  if (row->atStart && AtFrameStart(row->frame)) FireVolley(row->volley);
  if (Step()) {
    SetAction(row->air ? 9 : ACTION_STAND);
    return;
  }
  if (!row->atStart && AtEvent(row->frame)) FireVolley(row->volley);
}

void FighterTovan::FireShot(int16_t projectile, float dx, float dy, float a, float b, int8_t layer) {
  SetSpawnF(0, a);
  SetSpawnF(1, b);
  SpawnProjectileAt(projectile, dx, dy, layer);
}

void FighterTovan::FireVolley(const Volley& volley, int16_t spirit) {
  const float b = volley.speedIsHeight ? y + volley.dy : volley.speed;
  for (uint8_t i = 0; i < volley.count && i < volley.directions.size(); ++i)
    FireShot(volley.projectile, volley.dx, volley.dy, volley.directions[i], b);
  if (volley.sound >= 0) PlaySound(volley.sound);
  if (volley.systemSound >= 0) PlaySystemSound(volley.systemSound);
  SpendSpirit(spirit >= 0 ? spirit : volley.spirit);
}
