#pragma once
#include <cstdint>

// The value sets every fighter class shares: the bits of the two input bytes,
// the command codes its recogniser or computer hands to move selection, the
// action-number ranges, the system sounds of its actions and the guard
// results.

// The raw input byte of a frame, the form replays keep: screen directions and
// the buttons held. The history byte has directions relative to facing (back
// and forward in place of left and right), up and down, and the buttons
// pressed this very frame.
enum : uint8_t {
  INPUT_LEFT = 0x01,
  INPUT_RIGHT = 0x02,
  INPUT_UP = 0x04,
  INPUT_DOWN = 0x08,
  INPUT_A = 0x10,
  INPUT_B = 0x20,
  INPUT_C = 0x40,
  INPUT_D = 0x80,
  INPUT_BACK = 0x01,
  INPUT_FORWARD = 0x02,
};

constexpr uint8_t INPUT_DIRECTIONS = 0x0F;
constexpr uint8_t INPUT_BUTTONS = 0xF0;

// Command codes in Fighter::command; b = 0..3 for the buttons A..D is added
// to the codes that take a button.
enum : uint8_t {
  CMD_NONE = 0,
  CMD_DASH_RIGHT = 1,  // "NRNR": two taps toward the screen's right
  CMD_DASH_LEFT = 2,   // "NLNL"
  CMD_HIGH_JUMP_UP = 3,
  CMD_HIGH_JUMP_BACK = 4,
  CMD_HIGH_JUMP_FORWARD = 5,
  CMD_236 = 10,
  CMD_214 = 20,
  CMD_623 = 30,
  CMD_421 = 40,
  CMD_4136 = 50,
  CMD_6314 = 60,
  CMD_412 = 70,
  CMD_2N2 = 100,
  CMD_236236D = 113,
  CMD_CARD = 200,  // 200..250, written only by the story computer
  CMD_CARD_LAST = 250,
};

// Action numbers and their ranges.
enum : int16_t {
  ACTION_STAND = 0,
  ACTION_CROUCH_DOWN = 1,
  ACTION_CROUCH = 2,
  ACTION_STAND_UP = 3,
  ACTION_WALK_FORWARD = 4,
  ACTION_WALK_BACK = 5,
  ACTION_JUMP_UP = 6,
  ACTION_JUMP_FORWARD = 7,
  ACTION_JUMP_BACK = 8,
  ACTION_HIT_FIRST = 50,  // 50..149 hit reactions
  ACTION_HIT_DEFAULT = 70,
  ACTION_GUARD_CRUSH = 143,  // standing; 144 crouching, 145 in the air
  ACTION_HIT_LAST = 149,
  ACTION_GUARD_FIRST = 150,  // 150..199 guard
  ACTION_AIR_RECOVERY = 180,  // forward; 181 backward
  ACTION_AIR_RECOVERY_BACK = 181,
  ACTION_GUARD_LAST = 199,
  ACTION_DASH_FORWARD = 200,  // 200..299 dashes and high jumps
  ACTION_DASH_BACK = 201,
  ACTION_HIGH_JUMP_UP = 204,
  ACTION_HIGH_JUMP_FORWARD = 205,
  ACTION_HIGH_JUMP_BACK = 206,
  ACTION_ATTACK_FIRST = 300,  // 300..499 normal attacks, 500..699 special moves
  ACTION_CARD_FIRST = 700,    // 700..799 skill cards
  ACTION_PROJECTILE_FIRST = 800,  // 800..999 projectile actions
};

// The sounds of the system bank that fighter actions play (PlaySystemSound).
enum : int {
  SYSTEM_SOUND_KNOCK_DOWN = 22,
  SYSTEM_SOUND_CARD = 23,
  SYSTEM_SOUND_LIGHT_HIT = 27,
  SYSTEM_SOUND_HEAVY_HIT = 28,
  SYSTEM_SOUND_RUSH = 29,
  SYSTEM_SOUND_LANDING = 30,
  SYSTEM_SOUND_DASH = 31,
  SYSTEM_SOUND_STOCK = 33,
  SYSTEM_SOUND_SPIRIT_CHARGE = 44,
};

// Results of Fighter::TryBlock.
enum : uint8_t {
  GUARD_NONE = 0,
  GUARD_STAND = 11,         // the right guard for the attack
  GUARD_STAND_WRONG = 12,
  GUARD_STAND_EMPTY = 13,   // no spirit left
  GUARD_CROUCH = 21,
  GUARD_CROUCH_WRONG = 22,
  GUARD_CROUCH_EMPTY = 23,
  GUARD_AIR = 31,
  GUARD_EMPTY_SPIRIT = 41,  // no spirit left against an attack that asks for it
};
