#pragma once
#include <cstdint>

#include "battle/fighter/FighterValues.h"
#include "battle/fighter/MoveSelection.h"

// The kinds of rows every class's move list is made of, so that a list reads
// as the table it is: a code and its target, a special paid in spirit, the
// normal attacks by button, out of the dash or from afar, the air dashes and
// high jumps.
namespace moverules {

constexpr MoveRule Code(uint8_t code, MovePlace place, int16_t target, int16_t airTarget = 0) {
  return {.input = MoveInput::Command, .code = code, .place = place, .target = target, .airTarget = airTarget};
}
// A special move: spirit above 0.
constexpr MoveRule Special(uint8_t code, MovePlace place, int16_t target, int16_t airTarget = 0) {
  MoveRule rule = Code(code, place, target, airTarget);
  rule.spiritAbove = 0;
  return rule;
}
// A normal attack: pressed or buffered, started with the buffer cleared.
constexpr MoveRule Normal(MoveInput button, MovePlace place, int16_t target) {
  return {.input = button, .place = place, .target = target, .start = MoveStart::Clear};
}
// The same paid in spirit (above `spiritAbove`), from afar when a distance
// is given.
constexpr MoveRule Far(MoveInput button, MovePlace place, int16_t distance, int16_t target,
                       int16_t spiritAbove = 0) {
  MoveRule rule = Normal(button, place, target);
  rule.spiritAbove = spiritAbove;
  rule.far = distance;
  return rule;
}
// Out of the forward dash, which only needs a cancellable frame.
constexpr MoveRule FromDash(MoveInput button, MovePlace place, int16_t target) {
  MoveRule rule = Normal(button, place, target);
  rule.forward = true;
  rule.actionIs = ACTION_DASH_FORWARD;
  rule.level = MoveLevel::None;
  rule.connected = false;
  return rule;
}
constexpr MoveRule Forward(MoveRule rule) {
  rule.forward = true;
  return rule;
}
constexpr MoveRule Down(MoveRule rule) {
  rule.down = true;
  return rule;
}
constexpr MoveRule AirDash(MoveInput input, int16_t target, bool highEnough) {
  return {.input = input, .place = MovePlace::Air, .heightRule = highEnough, .level = MoveLevel::Air,
          .target = target, .start = MoveStart::AirDash};
}
constexpr MoveRule HighJump(MoveInput input, int16_t target) {
  return {.input = input, .place = MovePlace::Ground, .level = MoveLevel::Air, .target = target};
}

}  // namespace moverules
