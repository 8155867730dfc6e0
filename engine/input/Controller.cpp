#include "engine/input/Controller.h"

#include <cstddef>

#include "platform/Input.h"

Controller g_controllers[2];

namespace {

constexpr uint32_t kKeyCount = 256;
constexpr uint32_t kPadButtonCount = 32;
constexpr int32_t kStickThreshold = 500;
constexpr PadState kReleasedPad{};

// Codes come from "config.ini": one outside the state's table is never held.
bool KeyHeld(uint32_t code) { return code < kKeyCount && (g_keyboardState[code] & 0x80) != 0; }

bool ButtonPressed(const PadState& pad, uint32_t code) {
  return code < kPadButtonCount && pad.buttons[code] != 0;
}

void AdvanceNegative(int32_t& counter) {
  if (counter > 0) counter = 0;
  --counter;
}

void AdvancePositive(int32_t& counter) {
  if (counter < 0) counter = 0;
  ++counter;
}

void AdvanceAxis(int32_t& counter, bool negative, bool positive) {
  if (negative)
    AdvanceNegative(counter);
  else if (positive)
    AdvancePositive(counter);
  else
    counter = 0;
}

void AdvanceButton(int32_t& counter, bool held) { counter = held ? counter + 1 : 0; }

}  // namespace

Controller::Controller() {
  // Everything zero, device included, until SetAssignment.
  assignment.device = 0;
}

Controller::~Controller() = default;

void Controller::SetAssignment(const ControllerAssignment* newAssignment) {
  assignment = *newAssignment;
  if (assignment.device >= static_cast<int>(g_padCount)) {
    ShowInputError("パッドが見つかりません");
    // The keyboard with every code 0, which no key gives: no input at all.
    assignment = ControllerAssignment{};
    assignment.device = -1;
  }
  ClearCounters();
}

void Controller::Update() {
  if (assignment.device >= 0) {
    // A pad that is gone (the layer was released) reads released and centred.
    std::size_t pad = static_cast<size_t>(assignment.device);
    const PadState& state = pad < g_padStates.size() ? g_padStates[pad] : kReleasedPad;
    AdvanceAxis(stickX, state.x < -kStickThreshold, state.x > kStickThreshold);
    AdvanceAxis(stickY, state.y < -kStickThreshold, state.y > kStickThreshold);
    AdvanceButton(buttonA, ButtonPressed(state, assignment.codeA));
    AdvanceButton(buttonB, ButtonPressed(state, assignment.codeB));
    AdvanceButton(buttonC, ButtonPressed(state, assignment.codeC));
    AdvanceButton(buttonD, ButtonPressed(state, assignment.codeD));
    AdvanceButton(buttonPause, ButtonPressed(state, assignment.codePause));
    return;
  }
  // Left wins over right, up over down.
  AdvanceAxis(stickX, KeyHeld(assignment.codeLeft), KeyHeld(assignment.codeRight));
  AdvanceAxis(stickY, KeyHeld(assignment.codeUp), KeyHeld(assignment.codeDown));
  AdvanceButton(buttonA, KeyHeld(assignment.codeA));
  AdvanceButton(buttonB, KeyHeld(assignment.codeB));
  AdvanceButton(buttonC, KeyHeld(assignment.codeC));
  AdvanceButton(buttonD, KeyHeld(assignment.codeD));
  AdvanceButton(buttonPause, KeyHeld(assignment.codePause));
}

bool Controller::IsKeyDown(uint8_t keyCode) const { return (g_keyboardState[keyCode] & 0x80) != 0; }

void Controller::ClearCounters() { static_cast<ControllerCounters&>(*this) = ControllerCounters{}; }
