#include "battle/Saturate.h"
#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterStyle.h"
#include "engine/GameState.h"

namespace {

// How a ground reaction repeats part of its animation before it ends.
enum class Repeat : uint8_t {
  None,
  SecondPass,  // the first time frame 7 is reached, frames 1.. once more
  Loop,        // at the frame 3 event, back to frame 1 up to `limit` times
};

struct PushBackRow {
  int16_t action;
  float startSpeed;
  int16_t endAction;
  Repeat repeat;
  int8_t limit;
};

// The staggers of standing and crouching hits and of crushed guards.
constexpr PushBackRow kHitPushBacks[] = {
    {50, -8.0f, 0, Repeat::None, 0},         {51, -9.0f, 0, Repeat::None, 0},
    {52, -12.0f, 0, Repeat::None, 0},        {53, -15.0f, 0, Repeat::SecondPass, 1},
    {56, -8.0f, 0, Repeat::None, 0},         {57, -9.0f, 0, Repeat::None, 0},
    {58, -12.0f, 0, Repeat::None, 0},        {59, -15.0f, 0, Repeat::SecondPass, 1},
    {62, -8.0f, 2, Repeat::None, 0},         {63, -9.0f, 2, Repeat::None, 0},
    {64, -12.0f, 2, Repeat::None, 0},        {65, -15.0f, 0, Repeat::SecondPass, 1},
    {140, -11.0f, 0, Repeat::Loop, 5},       {143, -12.0f, 0, Repeat::Loop, 7},
    {144, -12.0f, 0, Repeat::Loop, 7},
};

// Ground guards by level 0..2: standing 150/159 end standing, crouching
// 154/163 end crouching.
constexpr float kGuardSpeeds[3] = {-9.0f, -10.0f, -13.0f};

const PushBackRow* FindHitPushBack(int16_t action) {
  for (const PushBackRow& row : kHitPushBacks)
    if (row.action == action) return &row;
  return nullptr;
}

void FeedGauge(Fighter& f) {
  f.pendingGauge += 1.0f;
  if (f.pendingGauge > 1000.0f) f.pendingGauge = 1000.0f;
}

// A knock-back slide on the ground; a fighter pinned at a limit hands its
// slide to the attacker when the blow was not a bullet.
void UpdatePushBack(Fighter& f, float startSpeed, int16_t endAction, bool clearsCounter, Repeat repeat,
                    int8_t limit) {
  if (f.AtFrameStart(0)) {
    f.speedX = startSpeed;
    f.speedY = 0.0f;
    f.hitResult = HIT_NONE;
    if (clearsCounter) f.Counter() = 0;
  }
  f.DecelerateBack(0.6f);
  if (f.IsAtMovementLimit() != 0 && f.guardFree) f.pushOpponent = f.speedX * 0.75f;
  if (f.Step()) {
    f.SetAction(endAction);
    if (repeat == Repeat::SecondPass) f.Counter() = 0;
    return;
  }
  if (repeat == Repeat::SecondPass && f.frameIndex == 7 && f.Counter() < 1) {
    ++f.Counter();
    f.SetFrame(1);
  } else if (repeat == Repeat::Loop && f.AtEvent(3) && f.Counter() < limit) {
    ++f.Counter();
    f.SetFrame(1);
  }
}

void UpdateGroundGuard(Fighter& f) {
  const ReactionStyle& style = f.Style().reactions;
  FeedGauge(f);
  const int16_t a = f.action;
  const bool crouching = (a >= 154 && a <= 156) || a >= 163;
  const int level = a - (a >= 163 ? 163 : a >= 159 ? 159 : a >= 154 ? 154 : 150);
  if (style.guardsClearLatch && a <= 156 && f.AtFrameStart(0)) f.GuardLatch() = 0;
  UpdatePushBack(f, kGuardSpeeds[level], crouching ? ACTION_CROUCH : ACTION_STAND,
                 style.guardsClearCounter && a < 163, Repeat::None, 0);
}

void UpdateAirGuard(Fighter& f) {
  FeedGauge(f);
  if (f.AtFrameStart(0)) {
    f.speedX = -6.0f;
    f.speedY = 8.0f;
    f.gravity = 0.75f;
    if (f.Style().reactions.guardsClearLatch) f.GuardLatch() = 0;
  }
  const bool falls = f.y > 0.0f || !f.Style().reactions.airGuardFallsOnlyAloft;
  if (falls && f.GravityStep()) {
    f.LandTo10();
    return;
  }
  if (f.Step()) f.SetAction(9);
}

// 167, 168: the guard pays spirit to drive the attacker away at 18, 17 .. 1.
void UpdatePushGuard(Fighter& f) {
  FeedGauge(f);
  if (f.AtFrameStart(0)) {
    f.SpendSpirit(250);
    f.PlaySystemSound(SYSTEM_SOUND_SPIRIT_CHARGE);
    f.Counter() = 180;
    f.SpawnEffectAt(56, 30.0f, 100.0f);
  }
  f.DecelerateBack(0.6f);
  f.pushOpponent = static_cast<float>(-f.Counter()) * 0.1f;
  if (f.Counter() > 0) f.Counter() = static_cast<int16_t>(f.Counter() - 10);
  if (f.Step()) f.SetAction(f.action == 167 ? ACTION_STAND : ACTION_CROUCH);
}

void StoreLandingSpeeds(Fighter& f) {
  f.Counter() = SaturateInt16(f.speedX * 100.0f);
  f.Counter2() = SaturateInt16(f.speedY * 100.0f);
}

int LaunchIndex(int16_t action) {
  switch (action) {
    case 70: return LAUNCH_70;
    case 71: return LAUNCH_71;
    case 72: return LAUNCH_72;
    case 74: return LAUNCH_74;
    default: return LAUNCH_145;
  }
}

// 70, 71, 72, 74 and 145: thrown into the air by the blow (145: by a crushed
// air guard), falling into a knock-down.
void UpdateLaunch(Fighter& f) {
  const ReactionStyle& style = f.Style().reactions;
  const int index = LaunchIndex(f.action);
  if (f.AtFrameStart(0)) {
    if (f.action == 145) {
      f.speedX = -10.0f;
      f.speedY = 14.0f;
      f.gravity = 0.5f;
    } else {
      f.speedX = -f.hitSpeedX;
      if (f.action == 70) {
        // A juggled fighter's own rising speed adds to the blow's.
        f.speedY = f.speedY + f.hitSpeedY;
        if (f.speedY < style.launchMinY) f.speedY = style.launchMinY;
        if (f.speedY > style.launchMaxY) f.speedY = style.launchMaxY;
      } else {
        f.speedY = f.hitSpeedY;
      }
      f.gravity = f.action == 72 ? 1.3f : 0.8f;
    }
    f.hitResult = HIT_NONE;
  }
  if (style.knockDownEffect && (style.effectLaunches & (1u << index)) && f.AtFrameStart(1))
    style.knockDownEffect(f);
  const LaunchFrames& frames = style.launch[static_cast<size_t>(index)];
  if (f.frameIndex == frames.apex && f.speedY < 2.0f) {
    f.SetFrame(static_cast<int16_t>(frames.apex + 1));
    return;
  }
  if (f.action == 74 && f.IsAtMovementLimit() != 0 && f.speedX <= -15.0f) {
    if (style.knockDownEffect) style.knockDownEffect(f);
    f.SetAction(76);
    f.speedX = -f.speedX * 0.25f;
    f.speedY = 15.0f;
    f.gravity = 0.5f;
    f.ShakeCamera(2.0f);
    f.PlaySystemSound(SYSTEM_SOUND_KNOCK_DOWN);
    f.Counter() = 0;
    return;
  }
  if (f.GravityStep()) {
    f.KnockDownLanding(f.action != 145);
    return;
  }
  if (f.Step()) f.SetFrame(frames.loop);
}

// 73 and 88: driven down in a straight line, without gravity; 88 slams into
// a bounce.
void UpdateStraightFlight(Fighter& f) {
  const ReactionStyle& style = f.Style().reactions;
  if (f.AtFrameStart(0)) {
    f.speedX = -f.hitSpeedX;
    f.speedY = f.hitSpeedY;
    f.gravity = 0.8f;
    f.hitResult = HIT_NONE;
  }
  if (f.y + f.speedY <= 0.0f) {
    if (f.action == 73) {
      f.KnockDownLanding(true);
      return;
    }
    StoreLandingSpeeds(f);
    f.StopMotion();
    f.y = 0.0f;
    f.SetAction(89);
    f.ShakeCamera(3.0f);
    f.PlaySystemSound(SYSTEM_SOUND_KNOCK_DOWN);
    f.SpillSparks();
    return;
  }
  // An animation that runs out before the ground holds its last frame.
  if (f.Step()) f.SetFrame(static_cast<int16_t>(f.frameCount - 1));
  if (f.AtEvent(1)) {
    if (style.knockDownEffect) style.knockDownEffect(f);
    if (f.speedY != 0.0f) f.SetFrame(f.speedX != 0.0f ? 2 : 3);
  }
}

// The spinning bounces land as any knock-down does, upright again on the
// picture's side.
void LandSpinning(Fighter& f) {
  f.KnockDownLanding(true);
  f.renderBlock.rotationZ = 0.0f;
  f.DisableRenderBlock();
}

// 76: spinning off the wall.
void UpdateWallSpin(Fighter& f) {
  if (f.Counter() == 0) {
    f.Counter() = 1;
    f.EnableRenderBlock(0.0f, 95.0f, 0.0f);
  }
  f.renderBlock.rotationZ += 30.0f;
  if (f.GravityStep()) {
    LandSpinning(f);
    return;
  }
  if (f.Step()) f.SetFrame(0);
}

// 89: the bounce after 88's slam gives back a quarter of the landing's
// sideways speed and all of its fall, upward, spinning.
void UpdateGroundBounce(Fighter& f) {
  const ReactionStyle& style = f.Style().reactions;
  if (f.frameIndex >= style.spinFirst && f.frameIndex <= style.spinLast) {
    f.renderBlock.rotationZ += 40.0f;
    if (f.GravityStep()) {
      LandSpinning(f);
      return;
    }
  }
  if (f.Step()) {
    f.SetFrame(style.bounceLoop);
    return;
  }
  if (f.AtEvent(style.bounceFrame)) {
    f.speedX = static_cast<float>(f.Counter()) * 0.0025f;
    f.speedY = static_cast<float>(-f.Counter2()) * 0.01f;
    f.gravity = 0.7f;
    f.EnableRenderBlock(style.spinPivotX, style.spinPivotY, 0.0f);
  }
}

// Forward or back with a button while down picks the roll; it overwrites the
// stored landing speed, so the bounce that follows is almost still.
void ReadRollInput(Fighter& f) {
  const bool button = f.buttonA != 0 || f.buttonB != 0 || f.buttonC != 0 || f.buttonD != 0;
  const int32_t toward = f.facing * f.stickX;
  if (toward > 0 && button) f.Counter() = 1;
  if (toward < 0 && button) f.Counter() = 2;
}

// 96 and 97: the small bounce on the floor after a knock-down landing.
void UpdateKnockDownBounce(Fighter& f, const BounceStyle& bounce) {
  if (!bounce.exists) {
    f.RunDefaultAction();
    return;
  }
  if (bounce.readsRollInput) ReadRollInput(f);
  if (f.AtFrameStart(0)) f.SpillSparks();
  if (f.frameIndex >= bounce.airFirst && f.frameIndex <= bounce.airLast) {
    f.speedY -= f.gravity;
    const float next = f.y + f.speedY;
    if (bounce.landsAtZero ? next <= 0.0f : next < 0.0f) {
      f.y = 0.0f;
      f.StopMotion();
      f.SetFrame(bounce.landFrame);
      return;
    }
  }
  if (f.Step()) {
    // A fighter that lost the round stays down.
    f.SetAction(f.upright ? 98 : 99);
    return;
  }
  if (f.AtEvent(bounce.bounceFrame)) {
    f.speedX = static_cast<float>(f.Counter()) * 0.005f;
    f.speedY = static_cast<float>(-f.Counter2()) * 0.005f;
    f.gravity = 2.0f;
  }
  if (bounce.holdFrame >= 0 && f.AtEvent(bounce.holdFrame)) f.SetFrame(bounce.holdTo);
}

// 98: down, choosing how to rise.
void UpdateLying(Fighter& f) {
  if (f.Style().reactions.lyingReadsRollInput) ReadRollInput(f);
  if (!f.Step()) return;
  f.SetAction(95);
  if (f.Counter() == 1) f.SetAction(93);
  else if (f.Counter() == 2) f.SetAction(94);
}

// 99: knocked out. A fighter rises for the next round while it has rounds
// left and the opponent is not attacking; the story computer rises straight
// into the declaration of its next card.
void UpdateKnockedOut(Fighter& f) {
  const bool opponentFree = f.opponent && f.opponent->action < ACTION_GUARD_FIRST;
  const bool mayRise = f.roundsLeft > 0 && opponentFree;
  if (g_gameMode == MODE_STORY && f.isCpu) {
    if (mayRise && f.roundsLeft < Fighter::kStoryCardEntries) {
      const auto entry = static_cast<size_t>(f.roundsLeft);
      const uint8_t kind = f.cardKind[entry];
      if (f.frameIndex > 1 && kind == 2) {
        const ReactionStyle& style = f.Style().reactions;
        f.SetAction(f.cardBehaviour[entry] == style.storyCardBehaviour ? style.storyCardAction : 796);
        return;
      }
      if (f.frameIndex > 0 && kind == 1) {
        f.SetAction(796);
        return;
      }
      if (f.frameIndex > 1 && kind == 0) {
        f.SetAction(95);
        f.upright = 1;
        return;
      }
    }
  } else if (f.frameIndex == 2 && mayRise) {
    f.SetAction(95);
    f.upright = 1;
    return;
  }
  if (f.Step()) f.SetFrame(2);
}

// The exit of the get-ups: stand, or crouch with the stick held down; in the
// last frame the fighter turns to the opponent.
void RiseAndFace(Fighter& f, int16_t stand, int16_t crouch) {
  if (f.Step()) f.SetAction(f.stickY > 0 ? crouch : stand);
  if (f.frameIndex + 1 == f.frameCount && f.opponent) f.FaceOpponent();
}

void LaunchRoll(Fighter& f, const RollStyle& roll) {
  f.speedX = roll.launchX;
  if (roll.launchY != 0.0f) {
    f.speedY = roll.launchY;
    f.gravity = roll.launchGravity;
  }
}

// 93, 94: rolling forward or back out of the knock-down.
void UpdateRoll(Fighter& f, const RollStyle& roll) {
  if (roll.entrySpeedX != 0.0f && f.AtFrameStart(0)) f.speedX = roll.entrySpeedX;
  if (roll.launchBeforeStep && roll.launchFrame >= 0 && f.AtFrameStart(roll.launchFrame)) LaunchRoll(f, roll);
  if (roll.landFrame >= 0 && f.frameIndex < roll.landFrame && f.y > 0.0f && f.GravityStep()) {
    f.y = 0.0f;
    f.StopMotion();
    f.SetFrame(roll.landFrame);
    return;
  }
  RiseAndFace(f, ACTION_STAND, ACTION_CROUCH_DOWN);
  if (!roll.launchBeforeStep && roll.launchFrame >= 0 && f.AtEvent(roll.launchFrame)) LaunchRoll(f, roll);
  if (roll.stopFrame >= 0 && f.AtEvent(roll.stopFrame)) f.speedX = 0.0f;
  // The airborne frames repeat until the landing sets landFrame.
  if (roll.loopTo >= 0 && f.AtEvent(roll.landFrame)) f.SetFrame(roll.loopTo);
}

// 180, 181: recovering in the air, forward or back.
void UpdateAirRecovery(Fighter& f) {
  const bool forward = f.action == ACTION_AIR_RECOVERY;
  if (f.AtFrameStart(0)) {
    f.StopMotion();
    f.speedX = forward ? 8.0f : -8.0f;
    f.speedY = 12.5f;
    f.gravity = 0.75f;
    f.renderBlock.rotationZ = 0.0f;
    f.DisableRenderBlock();
  }
  if (f.y > 0.0f && f.GravityStep()) {
    f.LandTo10();
    return;
  }
  if (f.Step()) f.SetFrame(f.Style().reactions.airRecoveryLoop[forward ? 0 : 1]);
}

}  // namespace

void Fighter::UpdateCommonReaction() {
  const ReactionStyle& style = Style().reactions;
  if (const PushBackRow* row = FindHitPushBack(action)) {
    UpdatePushBack(*this, row->startSpeed, row->endAction, row->repeat != Repeat::None, row->repeat, row->limit);
    return;
  }
  switch (action) {
    case 70: case 71: case 72: case 74: case 145: UpdateLaunch(*this); return;
    case 73: case 88: UpdateStraightFlight(*this); return;
    case 76: UpdateWallSpin(*this); return;
    case 89: UpdateGroundBounce(*this); return;
    case 93: UpdateRoll(*this, style.rolls[0]); return;
    case 94: UpdateRoll(*this, style.rolls[1]); return;
    case 95: RiseAndFace(*this, style.riseStand, style.riseCrouch); return;
    case 96: UpdateKnockDownBounce(*this, style.bounce96); return;
    case 97: UpdateKnockDownBounce(*this, style.bounce97); return;
    case 98: UpdateLying(*this); return;
    case 99: UpdateKnockedOut(*this); return;
    case 150: case 151: case 152: case 154: case 155: case 156:
    case 159: case 160: case 161: case 163: case 164: case 165: UpdateGroundGuard(*this); return;
    case 158: UpdateAirGuard(*this); return;
    case 167: case 168: UpdatePushGuard(*this); return;
    case 180: case 181: UpdateAirRecovery(*this); return;
    default: RunDefaultAction(); return;
  }
}

void Fighter::SpillSparks() { ReleaseSparks(*this, x, y, 10, SparkOrder::LargeLast); }

void Fighter::KnockDownLanding(bool withSound) {
  StoreLandingSpeeds(*this);
  StopMotion();
  y = 0.0f;
  SetAction(97);
  ShakeCamera(2.0f);
  if (withSound) PlaySystemSound(SYSTEM_SOUND_KNOCK_DOWN);
}
