/*
 * Runs a fighter's per-frame control, motion and bookkeeping: UpdateControl turns the stick into
 * ground actions and air recoveries, IntegrateMotion moves within the walls and the separation
 * limit, and UpdateGauges ticks timers, the gauges, health, spirit and the view rectangle. The
 * fighter's hitStop and the opponent's freeze hold most of it still, and the story computer runs
 * its card from its card entry instead of the common gauges.
 */
#include <algorithm>
#include <cstdint>

#include "battle/Saturate.h"
#include "battle/BattleScoreRecord.h"
#include "battle/fighter/Fighter.h"
#include "battle/objects/Camera.h"
#include "engine/GameState.h"
#include "engine/Random.h"

namespace {

constexpr float kLeftWall = 40.0f;
constexpr float kRightWall = 1240.0f;
constexpr float kStageWidth = 1280.0f;
constexpr float kMaxSeparation = 880.0f;
constexpr float kPendingGaugeMax = 1000.0f;
constexpr float kSkillGaugeMax = 900.0f;
constexpr int16_t kSpiritMax = 1000;
constexpr int16_t kSpiritBreak = 1000;
constexpr int16_t kSpiritRegenDelay = 60;
constexpr int kSoundSpiritBreak = 43;
constexpr int kSoundSpiritBack = 47;

// High jumps are not listed, so MoveNeutral does not stop for them.
bool IsJump(int16_t action) {
  return action == ACTION_JUMP_UP || action == ACTION_JUMP_FORWARD || action == ACTION_JUMP_BACK;
}

// The computer opponent of a story run plays by its card list instead of the
// common gauges.
bool IsStoryComputer(const Fighter& fighter) { return fighter.isCpu && g_gameMode == MODE_STORY; }

// The story card entry of the running card, or -1 when roundsLeft is no entry.
int StoryCardEntry(const Fighter& fighter) {
  return fighter.roundsLeft >= 0 && fighter.roundsLeft < Fighter::kStoryCardEntries ? fighter.roundsLeft : -1;
}

}  // namespace

void Fighter::UpdateControl() {
  if (hitStop != 0 || opponent->freezeTime != 0) return;
  if (action < ACTION_HIT_FIRST) MoveNeutral();
  if (IsInHitState() && y > 0.0f) UpdateAirHit();
  SelectMove();
}

void Fighter::MoveNeutral() {
  // Ground only; negative stickY is up, D held picks the high or dash form, and forward is stickX
  // times facing, so facing -1 with stickX -1 picks the forward form.
  if (y > 0.0f) return;
  airDashCount = 0;
  airDashCount2 = 0;
  if (IsJump(action)) return;
  const bool dashHeld = buttonD > 0;
  if (stickY < 0) {
    FaceOpponent();
    const int64_t forward = static_cast<int64_t>(facing) * stickX;
    int16_t target;
    if (stickX == 0) {
      target = dashHeld ? ACTION_HIGH_JUMP_UP : ACTION_JUMP_UP;
    } else if (forward > 0) {
      target = dashHeld ? ACTION_HIGH_JUMP_FORWARD : ACTION_JUMP_FORWARD;
    } else {
      target = dashHeld ? ACTION_HIGH_JUMP_BACK : ACTION_JUMP_BACK;
    }
    if (action != target) SetAction(target);
  } else if (stickY > 0) {
    // Holding down restarts the crouch every frame.
    if (action != ACTION_CROUCH_DOWN && action != ACTION_CROUCH) {
      SetAction(ACTION_CROUCH_DOWN);
    } else if (action == ACTION_CROUCH) {
      SetAction(ACTION_CROUCH);
    }
    FaceOpponent();
  } else if (stickX != 0) {
    FaceOpponent();
    const int64_t forward = static_cast<int64_t>(facing) * stickX;
    int16_t target;
    if (forward > 0) {
      target = dashHeld ? ACTION_DASH_FORWARD : ACTION_WALK_FORWARD;
    } else {
      target = dashHeld ? ACTION_DASH_BACK : ACTION_WALK_BACK;
    }
    if (action != target) SetAction(target);
    FaceOpponent();
  } else {
    if (action == ACTION_CROUCH_DOWN || action == ACTION_CROUCH) {
      SetAction(ACTION_STAND_UP);
    } else if (action != ACTION_STAND && action != ACTION_STAND_UP && action != 10) {
      SetAction(ACTION_STAND);
    }
    FaceOpponent();
  }
}

// recoveryLock counts only while airborne; a practice dummy with dummyRecovery 0 recovers at once
// in a random direction, while a player needs a direction and any button.
void Fighter::UpdateAirHit() {
  if ((StateFlags() & STATE_NO_AIR_RECOVERY) || health <= 0) return;
  if (recoveryLock > 0) {
    if (y > 0.0f) --recoveryLock;
    return;
  }
  if (isCpu && g_gameMode == MODE_PRACTICE && dummyRecovery == 0) {
    SetAction((Rand() & 1) ? ACTION_AIR_RECOVERY : ACTION_AIR_RECOVERY_BACK);
    return;
  }
  if (stickX != 0 && (buttonA != 0 || buttonB != 0 || buttonC != 0 || buttonD != 0)) {
    SetAction(static_cast<int64_t>(facing) * stickX > 0 ? ACTION_AIR_RECOVERY : ACTION_AIR_RECOVERY_BACK);
  }
}

void Fighter::IntegrateMotion() {
  if (hitStop != 0 || opponent->freezeTime != 0) return;
  const int8_t limit = IsAtMovementLimit();
  const float d = static_cast<float>(facing) * (speedX + extraSpeedX + opponent->pushOpponent);
  // At a limit a fighter may only move away from it.
  if (static_cast<float>(limit) * d >= 0.0f) x += d;
  x = std::clamp(x, kLeftWall, kRightWall);
  y += speedY;
  if (y < 0.0f) y = 0.0f;
}

int8_t Fighter::IsAtMovementLimit() const {
  // Being over 880 from the opponent also counts, on the side away from them.
  if (x - kLeftWall <= 0.0f || opponent->x - x > kMaxSeparation) return 1;
  if (x + kLeftWall >= kStageWidth || x - opponent->x > kMaxSeparation) return -1;
  return 0;
}

void Fighter::UpdateGauges() {
  const bool storyComputer = IsStoryComputer(*this);
  // While the opponent's last freeze lasts, counters, gauges and spirit stand still; what follows
  // this block runs regardless.
  if (opponent->freezeTimePrevious <= 0) {
    if (hitStop > 0) {
      --hitStop;
    } else if (armourTime > 0) {
      --armourTime;
    }

    pushOpponent = 0.0f;
    opponent->pushOpponent = 0.0f;

    for (int16_t* timer : {&invulnerableTime, &throwImmuneTime, &actionTimer, &guardLock}) {
      if (*timer > 0) --*timer;
    }
    // Held at 6 under the flag, so immunity lasts five frames after it ends.
    if (StateFlags() & STATE_THROW_IMMUNE) throwImmuneTime = 6;

    if (cardTimer > 0) {
      if (storyComputer) {
        // Its card stays up; its bonus and time run down instead.
        const int entry = StoryCardEntry(*this);
        const int32_t step = entry >= 0 ? cardBonusStep[entry] : 0;
        cardBonus = cardBonus - step < 0 ? 0 : cardBonus - step;
        cardTime = cardTime - 1 < 0 ? 0 : cardTime - 1;
      } else {
        // Two a frame: 1201 runs out in 601 frames, ending the card and emptying the skill gauge.
        cardTimer = static_cast<int16_t>(cardTimer - 2);
        if (cardTimer <= 0) {
          cardTimer = 0;
          cardEnded = 1;
          skillGauge = 0.0f;
        }
      }
    }

    // Pending turns into skill at 20 to 1: a full 1000 drains in 250 frames for 50 skill.
    if (pendingGauge > 0.0f && cardEnded == 0) {
      // While a card runs the gauge fills at a tenth of the pace.
      if (cardTimer != 0) {
        pendingGauge -= 0.4f;
        skillGauge += 0.02f;
      } else {
        pendingGauge -= 4.0f;
        skillGauge += 0.2f;
      }
    }
    skillGauge = std::clamp(skillGauge, 0.0f, kSkillGaugeMax);
    pendingGauge = std::clamp(pendingGauge, 0.0f, kPendingGaugeMax);
    if (storyComputer) skillGauge = kSkillGaugeMax;

    if (!storyComputer) {
      // During a card health climbs 100 a frame, never ending above recoverableHealth.
      if (cardTimer > 0 && recoverableHealth > health) health = static_cast<int16_t>(health + 100);
      health = std::min(health, recoverableHealth);
    }

    // A break counts 1000 down by 2, holding spirit at 0 for 500 frames; otherwise a drop restarts
    // a 60-frame wait before refilling 3 a frame.
    if (spiritBreakTime > 0) {
      spiritBreakTime = static_cast<int16_t>(spiritBreakTime - 2);
      spirit = 0;
      if (spiritBreakTime <= 0) {
        PlaySystemSound(kSoundSpiritBack);
        spirit = kSpiritMax;
      }
    } else if (spirit < spiritPrevious) {
      spiritDelay = kSpiritRegenDelay;
    } else if (spiritDelay > 0) {
      --spiritDelay;
    } else {
      spirit = static_cast<int16_t>(std::min(spirit + 3, static_cast<int>(kSpiritMax)));
    }
    spiritPrevious = spirit;
  }

  if (health < 0) health = 0;
  if (recoverableHealth < 0) recoverableHealth = 0;
  if (afterimageTime > 0) --afterimageTime;
  if (flashTime > 0) --flashTime;
  // Stops at 0 rather than wrapping the unsigned count.
  cutInTime = cutInTime > 3 ? static_cast<uint8_t>(cutInTime - 3) : 0;

  // At g_cameraZoom 320 and camera 0,0 the view is x 320..960 and y -360..120, 640 by 480 as
  // WorldToScreen maps it; a smaller zoom widens it.
  const float z = 320.0f - g_cameraZoom;
  viewLeft = -g_cameraX - 320.0f + 640.0f - z * 0.5f;
  viewRight = -g_cameraX + 320.0f + 640.0f + z * 0.5f;
  viewTop = g_cameraY - 300.0f + 420.0f + z * 210.0f / 320.0f;
  viewBottom = g_cameraY - 300.0f - 60.0f - z * 30.0f / 320.0f;

  roundFrames = static_cast<int16_t>(roundFrames + 1);

  // A fighter standing through a story stage's dialogue starts the standing
  // loop afresh as the dialogue hands over: the dialogue runs at its reader's
  // pace, which a replay does not keep, and the loop's frames carry the boxes
  // the fight hits.
  if (action == ACTION_STAND && StoryDialogueHandsOver()) SetAction(ACTION_STAND);
}

void Fighter::StartCardTimer() {
  cardAge = 0;
  if (IsStoryComputer(*this)) {
    // 9999 is never counted down for the story computer; an attempt is counted only while
    // recording with a score record.
    cardTimer = 9999;
    const int entry = StoryCardEntry(*this);
    if (entry < 0) return;
    cardBonus = cardBonusStart[entry];
    cardTime = cardTimeStart[entry];
    if (g_replayState == REPLAY_RECORD && g_battleScoreRecord)
      g_battleScoreRecord->CountCardAttempt(cardId[entry]);
    return;
  }
  // 1201 frames on an empty gauge, 10001 on a full one.
  const int64_t frames = static_cast<int64_t>(SaturateInt32(skillGauge * 8800.0f / 900.0f)) + 1201;
  cardTimer = static_cast<int16_t>(std::clamp<int64_t>(frames, INT16_MIN, INT16_MAX));
  cardFlag = 0;
}

// Reaching 0 or less starts a 1000 break, 500 frames at UpdateGauges' pace.
void Fighter::SpendSpirit(int16_t amount) {
  // Spending during a break only makes the break last longer.
  if (spiritBreakTime > 0) {
    spiritBreakTime = kSpiritBreak;
    return;
  }
  spirit = static_cast<int16_t>(spirit - amount);
  if (spirit <= 0) {
    PlaySystemSound(kSoundSpiritBreak);
    spirit = 0;
    spiritBreakTime = kSpiritBreak;
  }
}

// Negative frames leave freezeTime alone yet are still returned; the opponent's UpdateControl and
// IntegrateMotion wait while it is nonzero.
int16_t Fighter::FreezeOpponent(int16_t frames) {
  if (frames >= 0) freezeTime = frames;
  return frames;
}

// Equal x keeps facing; returns whether it changed.
bool Fighter::FaceOpponent() {
  const int8_t before = facing;
  if (x < opponent->x) {
    facing = 1;
  } else if (x > opponent->x) {
    facing = -1;
  }
  return facing != before;
}

void Fighter::StopMotion() {
  speedX = 0.0f;
  speedY = 0.0f;
  accelX = 0.0f;
  gravity = 0.0f;
}
