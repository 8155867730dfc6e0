#pragma once
#include <cstdint>
#include <span>

#include "battle/fighter/FighterValues.h"

class Fighter;

// The free movement every class plays the same way, with its own speeds and
// frames: stand and crouch, walks, jumps and high jumps, falling and turning
// in the air, landing, the dash stop and the spirit charge. A class's own
// action cases call these with its values.

// 0..3: a dash's speed bleeds off (else the fighter stops); the crouch and
// the stand-up end in crouch and stand.
void UpdateStandOrCrouch(Fighter& f);
// 4 forward and 5 back at `speed`.
void UpdateWalk(Fighter& f, float speed);
// 9 falling, and 208 turned round in the air keeping its course on the
// screen; at its end the fall loops to frame 0, the turn to `turnLoop`.
void UpdateFall(Fighter& f, int16_t turnLoop);
// 10: landed; `crouchAction` (the crouch, or going into it) with the stick
// held up or down, else `standAction` (stand, or the standing-up frames).
void UpdateLanding(Fighter& f, int16_t standAction, int16_t crouchAction = ACTION_CROUCH);
// 207: a dash's speed braked by 0.5 a frame to a standstill.
void UpdateDashStop(Fighter& f);
// 209 on the ground, 210 in the air: spirit poured out while D is held,
// with `chargeObject` put out at the fighter's middle.
void UpdateSpiritCharge(Fighter& f, int16_t chargeObject);

// A jump (6..8) or high jump (204..206) of a class: its take-off speeds and,
// for the plain jumps, the command that turns them into their high form.
struct JumpRow {
  int16_t action;
  uint8_t highJumpCode;  // 0: no higher form
  int16_t highJump;
  float speedX;
  float speedY;
  float gravity;
  bool skipsToApex;  // rising slower than 4 in the apex frame shows the next one
};

// The jump of `rows` for the fighter's action (the default case for an
// action without a row). The animation is stepped by hand: the fighter
// takes off as it enters `takeOffFrame`, and once the last frame has played
// the last two repeat until the landing; the rows that skip to the apex
// leave `apexFrame` early. A jump out of a dash, or on the high-jump command,
// becomes its high form before it leaves the ground.
void UpdateJumpBy(Fighter& f, std::span<const JumpRow> rows, int16_t takeOffFrame, int16_t apexFrame);
