/*
 * Tests for Controller, which turns the keys or the buttons and axes of one assigned pad into hold
 * counters on each Update. A held button counts up 1, 2, 3 and falls to 0 when released, and a
 * stick axis counts the same way with a sign. Each test plugs in fake keys and pads through the
 * platform test hooks and starts the input layer. Every frame then runs Poll before Update,
 * because Update reads only the states that the last poll filled. SetAssignment keeps a copy of
 * the assignment and zeroes the counters; for a pad number that was not found it shows a box and
 * falls back to an empty keyboard assignment.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "engine/input/InputFixture.h"
#include "engine/input/Controller.h"
#include "engine/input/KeyCodes.h"

namespace {

using Texts = std::vector<std::string>;

using inputtest::Keyboard;

// A pad player: A to D on buttons 0 to 3 and pause on button 9; the direction codes are not set
// here.
ControllerAssignment Pad(int8_t number) {
  ControllerAssignment pad;
  pad.device = number;
  pad.codeA = 0;
  pad.codeB = 1;
  pad.codeC = 2;
  pad.codeD = 3;
  pad.codePause = 9;
  return pad;
}

class ControllerTest : public InputFixture {
 protected:
  // One frame: the keys given are held, every other key is up.
  void Frame(Controller& controller, std::initializer_list<uint8_t> held) {
    // Every key is released first, so each Frame call describes the whole keyboard and a key from
    // the step before cannot stay held.
    platform::TestReleaseAllKeys();
    for (uint8_t code : held) platform::TestSetKey(code, true);
    Poll();
    controller.Update();
  }

  // Holds key codes 1 to 255, and on each of the first `pads` pads both axes at full positive and
  // all 32 buttons; anything a controller reads while this is held, it would read for any input.
  static void HoldEverything(int pads) {
    for (int code = 1; code < 256; ++code) platform::TestSetKey(static_cast<uint8_t>(code), true);
    for (int pad = 0; pad < pads; ++pad) {
      platform::TestSetPadAxis(pad, platform::PAD_AXIS_X, 32767);
      platform::TestSetPadAxis(pad, platform::PAD_AXIS_Y, 32767);
      for (int button = 0; button < 32; ++button) platform::TestSetPadButton(pad, button, true);
    }
  }

  static void ExpectNoInput(const Controller& controller) {
    EXPECT_EQ(controller.stickX, 0);
    EXPECT_EQ(controller.stickY, 0);
    EXPECT_EQ(controller.buttonA, 0);
    EXPECT_EQ(controller.buttonB, 0);
    EXPECT_EQ(controller.buttonC, 0);
    EXPECT_EQ(controller.buttonD, 0);
    EXPECT_EQ(controller.buttonPause, 0);
  }
};

// J held three times counts 1, 2, 3, then G restarts at -1 instead of counting down from 3. With
// both held, left keeps counting (-2), and an empty frame drops everything to 0.
TEST_F(ControllerTest, KeyboardHoldCountersFollowTheKeysFrameByFrame) {
  StartInput();
  Controller controller;
  ControllerAssignment keys = Keyboard();
  controller.SetAssignment(&keys);
  struct Step {
    std::initializer_list<uint8_t> held;
    int32_t stickX, stickY, buttonA, buttonPause;
  };
  const Step steps[] = {
      {{DIK_J}, 1, 0, 0, 0},
      {{DIK_J}, 2, 0, 0, 0},
      {{DIK_J}, 3, 0, 0, 0},
      {{DIK_G}, -1, 0, 0, 0},  // the other way restarts at once
      {{DIK_G, DIK_J}, -2, 0, 0, 0},  // left wins over right
      {{}, 0, 0, 0, 0},
      {{DIK_J, DIK_G}, -1, 0, 0, 0},
      {{DIK_Y, DIK_N}, 0, -1, 0, 0},  // up wins over down
      {{DIK_N}, 0, 1, 0, 0},
      {{DIK_N, DIK_Q}, 0, 2, 1, 0},
      {{DIK_Q, DIK_ESCAPE}, 0, 0, 2, 1},
      {{DIK_ESCAPE}, 0, 0, 0, 2},
      {{DIK_Q}, 0, 0, 1, 0},
  };
  int frame = 0;
  for (const Step& step : steps) {
    Frame(controller, step.held);
    EXPECT_EQ(controller.stickX, step.stickX) << "frame " << frame;
    EXPECT_EQ(controller.stickY, step.stickY) << "frame " << frame;
    EXPECT_EQ(controller.buttonA, step.buttonA) << "frame " << frame;
    EXPECT_EQ(controller.buttonPause, step.buttonPause) << "frame " << frame;
    ++frame;
  }
}

// A counter moves only past 500 either way: 16384 × 1000 / 32767 is 500.02, truncated to 500, and
// stays centred, while 16417 gives 501 and counts. -32768 gives -1000.
TEST_F(ControllerTest, PadAxesInsideTheDeadZoneCountAsCentred) {
  int pad = platform::TestAddPad();
  StartInput();
  Controller controller;
  ControllerAssignment assignment = Pad(0);
  controller.SetAssignment(&assignment);
  struct Case {
    int16_t raw;  // scaled: trunc(raw * 1000 / 32767)
    int32_t counter;
  };
  const Case cases[] = {
      {0, 0},       {16384, 0},  // exactly 500
      {-16384, 0},  // exactly -500
      {16417, 1},   // 501
      {-16417, -1},  // -501
      {32767, 1},   {-32768, -1},
  };
  for (const Case& c : cases) {
    for (int axis : {platform::PAD_AXIS_X, platform::PAD_AXIS_Y}) {
      // Both axes are centred before each case, so only the axis under test is off centre.
      platform::TestSetPadAxis(pad, platform::PAD_AXIS_X, 0);
      platform::TestSetPadAxis(pad, platform::PAD_AXIS_Y, 0);
      platform::TestSetPadAxis(pad, axis, c.raw);
      // Clearing the counters makes each case read as a first frame, so a held axis gives ±1 and
      // not a growing count.
      controller.ClearCounters();
      Poll();
      controller.Update();
      EXPECT_EQ(axis == platform::PAD_AXIS_X ? controller.stickX : controller.stickY, c.counter)
          << "raw " << c.raw << " on axis " << axis;
      EXPECT_EQ(axis == platform::PAD_AXIS_X ? controller.stickY : controller.stickX, 0);
    }
  }

  // Held one way the counter grows; the other way restarts at -1.
  platform::TestSetPadAxis(pad, platform::PAD_AXIS_X, 32767);
  platform::TestSetPadAxis(pad, platform::PAD_AXIS_Y, 0);
  // From cleared counters a held axis counts 1, 2, 3; the flip to full negative below restarts at
  // -1.
  controller.ClearCounters();
  for (int32_t expected : {1, 2, 3}) {
    Poll();
    controller.Update();
    EXPECT_EQ(controller.stickX, expected);
  }
  platform::TestSetPadAxis(pad, platform::PAD_AXIS_X, -32768);
  Poll();
  controller.Update();
  EXPECT_EQ(controller.stickX, -1);
}

// Button codes are pad button numbers: 31 is the last of the 32, 32 lies past them, and all ones
// names none.
TEST_F(ControllerTest, PadButtonsCountByTheirNumbersAndTheHatIsNotRead) {
  int pad = platform::TestAddPad();
  platform::TestAddPad();
  StartInput();
  Controller controller;
  ControllerAssignment assignment = Pad(1);
  assignment.codeA = 31;
  assignment.codeB = 4;
  assignment.codeC = 32;           // past the pad's buttons
  assignment.codeD = 0xFFFFFFFFu;  // "no button"
  assignment.codePause = 0;
  assignment.codeLeft = DIK_LEFT;  // direction codes mean nothing on a pad
  controller.SetAssignment(&assignment);

  // Only pad 1 is read; pad 0 and the keyboard are someone else's.
  platform::TestSetPadButton(pad, 31, true);
  // Pad 0's button 31 and the keyboard's left key are held, and neither belongs to pad 1.
  platform::TestSetKey(DIK_LEFT, true);
  Poll();
  controller.Update();
  ExpectNoInput(controller);

  // With both pads fully held, A (31), B (4), pause (0) and both full axes count each frame; C and
  // D never do.
  HoldEverything(2);
  for (int32_t frame = 1; frame <= 2; ++frame) {
    Poll();
    controller.Update();
    EXPECT_EQ(controller.buttonA, frame);
    EXPECT_EQ(controller.buttonB, frame);
    EXPECT_EQ(controller.buttonC, 0);
    EXPECT_EQ(controller.buttonD, 0);
    EXPECT_EQ(controller.buttonPause, frame);
    EXPECT_EQ(controller.stickX, frame);
    EXPECT_EQ(controller.stickY, frame);
  }
}

// Codes of 0x100 and up are no key at all, rather than being cut down to the low byte.
TEST_F(ControllerTest, KeyCodesOutsideTheKeyboardAreNeverHeld) {
  StartInput();
  Controller controller;
  ControllerAssignment keys = Keyboard();
  // Codes that would alias real keys if cut to a byte.
  keys.codeLeft = 0x100 + DIK_G;
  keys.codeUp = 0x1000 + DIK_Y;
  keys.codeA = 0x100 + DIK_Q;
  keys.codeB = 0xFFFFFFFFu;
  keys.codeC = 0xFF;  // the last real code still works
  controller.SetAssignment(&keys);
  EXPECT_EQ(controller.assignment.codeLeft, 0x100u + DIK_G) << "codes are kept as given";
  EXPECT_EQ(controller.assignment.codeB, 0xFFFFFFFFu);

  // With every key held, a direction whose code is no key leaves its opposite alone, so the stick
  // reads +1. A reads nothing, while C (0xFF) and D both count.
  HoldEverything(0);
  Poll();
  controller.Update();
  EXPECT_EQ(controller.stickX, 1) << "right, since left is no key";
  EXPECT_EQ(controller.stickY, 1) << "down, since up is no key";
  EXPECT_EQ(controller.buttonA, 0);
  EXPECT_EQ(controller.buttonB, 0);
  EXPECT_EQ(controller.buttonC, 1);
  EXPECT_EQ(controller.buttonD, 1);
}

// A pad number at or past the number of pads plugged in is not found. A negative device is the
// keyboard, so 0x80 (-128) counts too.
TEST_F(ControllerTest, APadThatWasNotFoundLeavesThePlayerWithoutInput) {
  struct Case {
    int pads;
    int8_t device;
    bool notFound;
  };
  const Case cases[] = {
      {0, 0, true},    {1, 1, true},     {2, 127, true},  {1, 0, false},
      {3, 2, false},   {0, -1, false},   {3, -1, false},  {0, -128, false},  // 0x80 is the keyboard too
  };
  for (const Case& c : cases) {
    // Each case plugs in its own pads and starts the layer afresh.
    Reset();
    for (int pad = 0; pad < c.pads; ++pad) platform::TestAddPad();
    StartInput();
    Controller controller;
    ControllerAssignment assignment = c.device < 0 ? Keyboard() : Pad(c.device);
    assignment.device = c.device;
    // A reserved byte is marked so the byte compare shows whether the whole assignment was kept or
    // cleared.
    assignment.reserved[1] = 0x5A;
    controller.SetAssignment(&assignment);
    std::string label = std::to_string(c.pads) + " pads, device " + std::to_string(c.device);
    if (!c.notFound) {
      EXPECT_TRUE(Boxes().empty()) << label;
      EXPECT_EQ(std::memcmp(&controller.assignment, &assignment, sizeof assignment), 0) << label;
      continue;
    }
    // The not-found box is the only box, and the assignment becomes all zero bytes except the
    // keyboard device -1, so the marked byte is cleared too.
    EXPECT_EQ(Boxes(), Texts{"パッドが見つかりません"}) << label;
    ControllerAssignment nothing{};  // every byte 0 but the keyboard's device byte
    nothing.device = -1;
    EXPECT_EQ(std::memcmp(&controller.assignment, &nothing, sizeof nothing), 0) << label;
    // Even with everything held on every pad, the cleared assignment reads nothing.
    HoldEverything(c.pads);
    for (int frame = 0; frame < 2; ++frame) {
      Poll();
      controller.Update();
      ExpectNoInput(controller);
    }
  }
}

// SetAssignment zeroes the counters even when it is given the same assignment again. A key still
// held then counts from 1, not 4.
TEST_F(ControllerTest, AHeldButtonRestartsAtOneAfterANewAssignment) {
  int pad = platform::TestAddPad();
  StartInput();
  Controller controller;
  ControllerAssignment keys = Keyboard();
  controller.SetAssignment(&keys);
  for (int frame = 0; frame < 3; ++frame) Frame(controller, {DIK_Q, DIK_J});
  ASSERT_EQ(controller.buttonA, 3);
  ASSERT_EQ(controller.stickX, 3);
  controller.SetAssignment(&keys);
  ExpectNoInput(controller);
  Frame(controller, {DIK_Q, DIK_J});
  EXPECT_EQ(controller.buttonA, 1);
  EXPECT_EQ(controller.stickX, 1);

  // The same from a pad.
  ControllerAssignment onPad = Pad(0);
  // The button is already down when the pad is assigned, and the first Update counts it as 1.
  platform::TestSetPadButton(pad, 0, true);
  controller.SetAssignment(&onPad);
  for (int32_t expected : {1, 2}) {
    Poll();
    controller.Update();
    EXPECT_EQ(controller.buttonA, expected);
  }
  controller.SetAssignment(&onPad);
  Poll();
  controller.Update();
  EXPECT_EQ(controller.buttonA, 1);
}

// Player two's B and D share one key, so a single press drives both counters.
TEST_F(ControllerTest, TheGlobalControllersReadTheDefaultKeysOfBothPlayers) {
  StartInput();
  ControllerAssignment first = Keyboard();
  first.codePause = 0;
  ControllerAssignment second;
  second.device = -1;
  second.codeLeft = DIK_LEFT;
  second.codeRight = DIK_RIGHT;
  second.codeUp = DIK_UP;
  second.codeDown = DIK_DOWN;
  second.codeA = DIK_AT;
  second.codeB = DIK_RBRACKET;
  second.codeC = DIK_LBRACKET;
  second.codeD = DIK_RBRACKET;
  second.codePause = 0;
  // Player one shares no key with player two, and its pause code is 0, so the held Escape counts
  // for neither player.
  g_controllers[0].SetAssignment(&first);
  g_controllers[1].SetAssignment(&second);

  platform::TestSetKey(DIK_LEFT, true);
  platform::TestSetKey(DIK_AT, true);
  platform::TestSetKey(DIK_RBRACKET, true);
  platform::TestSetKey(DIK_ESCAPE, true);
  Poll();
  for (Controller& controller : g_controllers) controller.Update();
  EXPECT_EQ(g_controllers[1].stickX, -1);
  EXPECT_EQ(g_controllers[1].buttonA, 1);
  EXPECT_EQ(g_controllers[1].buttonB, 1);
  EXPECT_EQ(g_controllers[1].buttonD, 1);
  EXPECT_EQ(g_controllers[1].buttonC, 0);
  ExpectNoInput(g_controllers[0]);
  // Single keys are read whatever the assignment.
  EXPECT_TRUE(g_controllers[0].IsKeyDown(DIK_ESCAPE));
  EXPECT_FALSE(g_controllers[0].IsKeyDown(DIK_RETURN));
}

// After the layer is released, Update with no poll in between reads no input at all, rather than
// carrying on counting.
TEST_F(ControllerTest, APadWhoseLayerWasReleasedReadsCentred) {
  platform::TestAddPad();
  platform::TestAddPad();
  StartInput();
  Controller controller;
  ControllerAssignment assignment = Pad(1);
  controller.SetAssignment(&assignment);
  HoldEverything(2);
  Poll();
  controller.Update();
  ASSERT_EQ(controller.buttonA, 1);
  ReleaseInputDevices();
  controller.Update();
  ExpectNoInput(controller);
}

}  // namespace
