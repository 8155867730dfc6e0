#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "battle/fighter/FighterValues.h"
#include "battle/fighter/MoveSelection.h"

// The kinds of rows every class's move list is made of, so that a list reads
// as the table it is: a code and its target, a special paid in spirit, the
// normal attacks by button, out of the dash or from afar, the air dashes and
// high jumps; and the groups of rows every class lists the same way, which a
// class joins with its own in its order.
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
// A test of the class's own on top.
constexpr MoveRule When(MoveRule rule, bool (*when)(const Fighter&)) {
  rule.when = when;
  return rule;
}
// Only for this round's card entry (roundsLeft) and the player's two choices;
// -1 tests nothing.
constexpr MoveRule ForEntry(MoveRule rule, int8_t roundsLeft, int8_t choice1, int8_t choice2) {
  rule.roundsLeft = roundsLeft;
  rule.choice1 = choice1;
  rule.choice2 = choice2;
  return rule;
}
// The card attack ("236D", code 13) of this round's entry and choices, while
// a card runs.
constexpr MoveRule CardAttack(MovePlace place, int8_t roundsLeft, int8_t choice1, int8_t choice2, int16_t target,
                              int16_t airTarget = 0) {
  MoveRule rule = ForEntry(Special(13, place, target, airTarget), roundsLeft, choice1, choice2);
  rule.cardRunning = true;
  return rule;
}
constexpr MoveRule AirDash(MoveInput input, int16_t target, bool highEnough) {
  return {.input = input, .place = MovePlace::Air, .heightRule = highEnough, .level = MoveLevel::Air,
          .target = target, .start = MoveStart::AirDash};
}
constexpr MoveRule HighJump(MoveInput input, int16_t target) {
  return {.input = input, .place = MovePlace::Ground, .level = MoveLevel::Air, .target = target};
}

// The card declaration: "2N2D" on the ground with a card to declare.
inline constexpr MoveRule kCardDeclaration[] = {
    {.input = MoveInput::Command, .code = 103, .place = MovePlace::Ground, .cardDeclarable = true, .target = 795},
};

// The stock move ("2N2C"): 595 out of an attack that connected, 596 where
// the level keeps 594 out.
inline constexpr MoveRule kStockMove[] = {
    {.input = MoveInput::Command, .code = 102, .place = MovePlace::Ground, .stock = true, .target = 594,
     .attackTarget = 595},
    {.input = MoveInput::Command, .code = 102, .place = MovePlace::Ground, .stock = true,
     .actionBelow = ACTION_ATTACK_FIRST, .connected = false, .target = 596},
};

// Dashes on the ground and in the air by the dash inputs, then the high
// jumps. How many air dashes a jump allows is the class's MoveLimits.
inline constexpr MoveRule kDashesAndHighJumps[] = {
    {.input = MoveInput::DashForward, .place = MovePlace::Ground, .actionNot = 207, .target = ACTION_DASH_FORWARD},
    AirDash(MoveInput::DashForward, 202, true),
    {.input = MoveInput::DashBack, .place = MovePlace::Ground, .target = ACTION_DASH_BACK},
    AirDash(MoveInput::DashBack, 203, false),
    HighJump(MoveInput::HighJumpUp, ACTION_HIGH_JUMP_UP),
    HighJump(MoveInput::HighJumpBack, ACTION_HIGH_JUMP_BACK),
    HighJump(MoveInput::HighJumpForward, ACTION_HIGH_JUMP_FORWARD),
};

// The dash attacks, A or B pressed with forward held during the forward
// dash: 392 and 393 crouching, 390 and 391 standing. They come before the
// other normal attacks, which no dash attack's input can also start.
inline constexpr MoveRule kDashAttacks[] = {
    FromDash(MoveInput::ButtonA, MovePlace::Crouching, 392),
    FromDash(MoveInput::ButtonB, MovePlace::Crouching, 393),
    FromDash(MoveInput::ButtonA, MovePlace::Standing, 390),
    FromDash(MoveInput::ButtonB, MovePlace::Standing, 391),
};

// Air dashes by D, after the normal attacks; forward only once high enough
// or falling.
inline constexpr MoveRule kAirDashesByD[] = {
    AirDash(MoveInput::AirDashForward, 202, true),
    AirDash(MoveInput::AirDashBack, 203, false),
    AirDash(MoveInput::AirDashPressForward, 202, true),
    AirDash(MoveInput::AirDashPressBack, 203, false),
};

template <class Group>
constexpr std::size_t kGroupSize = std::extent_v<Group>;
template <std::size_t N>
constexpr std::size_t kGroupSize<std::array<MoveRule, N>> = N;

// One list of the groups' rows, in the order given.
template <class... Groups>
constexpr auto Join(const Groups&... groups) {
  std::array<MoveRule, (kGroupSize<Groups> + ...)> rules{};
  auto out = rules.begin();
  ((out = std::copy(std::begin(groups), std::end(groups), out)), ...);
  return rules;
}

}  // namespace moverules
