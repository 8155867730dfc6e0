/*
 * Holds fighter housekeeping: clearing spent dash momentum, spawning a guard flash once per guard,
 * keeping a distance timer, and deciding when story dialogue hands over. The guard flash uses
 * GuardLatch as a once-only latch; it sets the latch to 1 after spawning and skips while the latch
 * is 1, so something else must reset it before another flash appears.
 */
#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterStyle.h"
#include "engine/GameState.h"

void Fighter::ClearDashMomentumAtRest() {
  // Only a fighter standing exactly still has lost a dash's speed.
  if (speedX == 0.0f && dashMomentum > 0) dashMomentum = 0;
}

void Fighter::UpdateGuardFlash() {
  int16_t& latch = GuardLatch();
  if (latch == 1) return;
  const GuardFlashStyle& flash = Style().guardFlash;
  if (flash.firstTickOnly && !AtFrameStart(0)) return;
  int height = 0;  // standing, crouching, in the air
  float dy = 0.0f;
  // Only guard actions flash: 150–153 standing at height 94, 154–157 crouching at 60, and 158 in
  // the air at 100. The height index also picks the forward offset from flash.front.
  if (action >= 150 && action <= 153) {
    height = 0;
    dy = 94.0f;
  } else if (action >= 154 && action <= 157) {
    height = 1;
    dy = 60.0f;
  } else if (action == 158) {
    height = 2;
    dy = 100.0f;
  } else {
    return;
  }
  // A renderScale of 0 leaves spawnRender exactly as the last move set it.
  if (flash.renderScale != 0.0f) {
    // The blend byte and scaleZ keep what the last move left in them.
    spawnRender.projectionX = spawnRender.projectionY = spawnRender.projectionFocal = 0;
    spawnRender.scaleX = spawnRender.scaleY = flash.renderScale;
    spawnRender.alpha = spawnRender.red = spawnRender.green = spawnRender.blue = 255;
    spawnRender.rotationX = 0.0f;
    spawnRender.rotationY = 50.0f;
    spawnRender.rotationZ = 0.0f;
  }
  SpawnProjectileWithRender(flash.action, x + facing * flash.front[static_cast<size_t>(height)], y + dy, facing, 1,
                            flash.withRenderBlock);
  latch = 1;
}

void Fighter::UpdateDistanceTimer(int16_t& timer) {
  if (!opponent) return;
  const float distance = x - opponent->x;
  // The timer counts frames spent more than 320 apart, up to 60. Beyond 540 it jumps straight to
  // 60, and within 320 it resets to 0. Example: 400 apart with timer 10 gives 11.
  if (distance > 540.0f || distance < -540.0f) timer = 60;
  if (distance > 320.0f || distance < -320.0f) {
    timer = static_cast<int16_t>(timer + 1);
    if (timer > 60) timer = 60;
  } else {
    timer = 0;
  }
}

bool Fighter::StoryDialogueHandsOver() const {
  // Outside story mode this never hands over. A computer fighter checks its opponent's
  // storySceneDone and a human checks its own; a missing opponent counts as not done.
  if (g_gameMode != MODE_STORY) return false;
  const Fighter* teller = isCpu ? opponent : this;
  return teller != nullptr && teller->storySceneDone != 0;
}
