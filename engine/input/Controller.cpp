/*
 * Turns one player's held keys or pad buttons into per-frame hold counters. SetAssignment copies
 * the codes and clears the counters. Update runs once a frame after polling and reads either the
 * keyboard state or the assigned pad's state through Advance.
 */
#include "engine/input/Controller.h"

#include <cstddef>

#include "platform/Input.h"

Controller g_controllers[2];

namespace {

constexpr uint32_t kKeyCount = 256;
constexpr uint32_t kPadButtonCount = 32;
// Pad axes run from -1000 to 1000, so a direction is held past half-way: an x of -600 is left,
// while -400 is centred.
constexpr int32_t kStickThreshold = 500;
constexpr PadState kReleasedPad{};

// Codes come from "config.ini": one outside the state's table is never held.
bool KeyHeld(uint32_t code) { return code < kKeyCount && (g_keyboardState[code] & 0x80) != 0; }

bool ButtonPressed(const PadState& pad, uint32_t code) {
  return code < kPadButtonCount && pad.buttons[code] != 0;
}

// Turning against the current direction restarts the count: stickX at 5 (right held for five
// frames), then left, gives -1.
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

// A held button counts 1, 2, 3, and so on; a release resets it to 0, so 1 marks the frame of the
// press.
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
    // Pads give their directions from the stick; the four direction codes are read only for the
    // keyboard.
    Advance(state.x < -kStickThreshold, state.x > kStickThreshold, state.y < -kStickThreshold,
            state.y > kStickThreshold, ButtonPressed(state, assignment.codeA),
            ButtonPressed(state, assignment.codeB), ButtonPressed(state, assignment.codeC),
            ButtonPressed(state, assignment.codeD));
    AdvanceButton(buttonPause, ButtonPressed(state, assignment.codePause));
    return;
  }
  // Left wins over right, up over down.
  Advance(KeyHeld(assignment.codeLeft), KeyHeld(assignment.codeRight), KeyHeld(assignment.codeUp),
          KeyHeld(assignment.codeDown), KeyHeld(assignment.codeA), KeyHeld(assignment.codeB),
          KeyHeld(assignment.codeC), KeyHeld(assignment.codeD));
  AdvanceButton(buttonPause, KeyHeld(assignment.codePause));
}

void Controller::Advance(bool left, bool right, bool up, bool down, bool a, bool b, bool c, bool d) {
  AdvanceAxis(stickX, left, right);
  AdvanceAxis(stickY, up, down);
  AdvanceButton(buttonA, a);
  AdvanceButton(buttonB, b);
  AdvanceButton(buttonC, c);
  AdvanceButton(buttonD, d);
}

// Reads any key by its raw code, whatever the assignment.
bool Controller::IsKeyDown(uint8_t keyCode) const { return (g_keyboardState[keyCode] & 0x80) != 0; }

void Controller::ClearCounters() {
  stickX = 0;
  stickY = 0;
  buttonA = 0;
  buttonB = 0;
  buttonC = 0;
  buttonD = 0;
  buttonPause = 0;
}
