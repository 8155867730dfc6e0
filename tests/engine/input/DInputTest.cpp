/*
 * Tests for the input layer under Controller. DirectInputInit makes the shared input object,
 * JoystickInit finds the pads and gives each a device and a state, and KeyboardInit creates and
 * sets up the keyboard device. PollKeyboard and PollJoysticks then fill g_keyboardState (0x80 for
 * a held key) and g_padStates. A fault injected by name makes one step fail; each failed step
 * shows one box, whose caption Boxes checks, and leaves the layer reading no input rather than
 * stale input. Focus loss, unplugged pads, release and release at process exit are covered too.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Input.h"
#include "engine/input/InputFixture.h"
#include "platform/Window.h"

namespace {

using DInputLayer = InputFixture;
using Texts = std::vector<std::string>;

// Without the object, JoystickInit still reports success with no pads, and KeyboardInit fails
// without a box of its own.
TEST_F(DInputLayer, WithoutTheDirectInputObjectOnlyItsOwnBoxShowsAndNothingIsRead) {
  platform::TestAddPad();
  platform::TestSetKey(0x1E, true);
  platform::InjectFault("InputCreate");
  EXPECT_FALSE(DirectInputInit(nullptr, nullptr));
  EXPECT_TRUE(JoystickInit());
  EXPECT_FALSE(KeyboardInit());
  EXPECT_EQ(Boxes(), Texts{"DirectInputオブジェクトの作成に失敗"});
  EXPECT_EQ(g_padCount, 0);
  EXPECT_EQ(g_keyboardDevice, nullptr);
  Poll();
  EXPECT_EQ(g_keyboardState[0x1E], 0);

  // A later call makes the object, and once made it is kept.
  ASSERT_TRUE(DirectInputInit(nullptr, nullptr));
  platform::InputObject* made = g_directInput;
  ASSERT_TRUE(DirectInputInit(nullptr, nullptr));
  EXPECT_EQ(g_directInput, made);
}

// A failed create leaves no device, while a failed format or cooperative level keeps the device
// unacquired.
TEST_F(DInputLayer, KeyboardSetUpFailuresShowTheirStepAndReadNoKey) {
  struct Case {
    const char* fault;
    const char* text;
    bool deviceKept;
  };
  const Case cases[] = {
      {"KeyboardCreate", "キーボードの初期化に失敗", false},
      {"KeyboardFormat", "データフォーマットの設定に失敗", true},
      {"KeyboardCooperativeLevel", "協調レベルの設定に失敗", true},
  };
  for (const Case& c : cases) {
    Reset();
    ASSERT_TRUE(DirectInputInit(nullptr, nullptr));
    platform::TestSetKey(0x1C, true);
    platform::InjectFault(c.fault);
    EXPECT_FALSE(KeyboardInit()) << c.fault;
    EXPECT_EQ(Boxes(), Texts{c.text}) << c.fault;
    EXPECT_EQ(g_keyboardDevice != nullptr, c.deviceKept) << c.fault;
    // Left unacquired: the first poll sees no key.
    PollKeyboard();
    EXPECT_EQ(g_keyboardState[0x1C], 0) << c.fault;
  }
  // Without a format the device can never be acquired.
  Reset();
  ASSERT_TRUE(DirectInputInit(nullptr, nullptr));
  platform::TestSetKey(0x1C, true);
  platform::InjectFault("KeyboardFormat");
  KeyboardInit();
  for (int poll = 0; poll < 3; ++poll) {
    PollKeyboard();
    EXPECT_EQ(g_keyboardState[0x1C], 0);
  }
}

// A second KeyboardInit keeps the device it made and shows no box.
TEST_F(DInputLayer, KeyboardInitIsDoneOnceAndReadsHeldKeysAs0x80) {
  StartInput();
  platform::KeyboardDevice* device = g_keyboardDevice;
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(KeyboardInit());
  EXPECT_EQ(g_keyboardDevice, device);
  EXPECT_TRUE(Boxes().empty());

  platform::TestSetKey(0xC8, true);
  platform::TestSetKey(0x38, true);
  PollKeyboard();
  for (int code = 0; code < 256; ++code)
    EXPECT_EQ(g_keyboardState[code], code == 0xC8 || code == 0x38 ? 0x80 : 0) << code;
  // The state before the latest poll is kept beside it.
  platform::TestSetKey(0x38, false);
  PollKeyboard();
  EXPECT_EQ(g_previousKeyboardState[0x38], 0x80);
  EXPECT_EQ(g_keyboardState[0x38], 0);
}

// A failed read clears the state for that poll only; the next poll reads the key again.
TEST_F(DInputLayer, AFailedKeyboardReadShowsNoKeyForThatFrameOnly) {
  StartInput();
  platform::TestSetKey(0x39, true);
  platform::InjectFault("KeyboardRead");
  PollKeyboard();
  EXPECT_EQ(g_keyboardState[0x39], 0);
  PollKeyboard();
  EXPECT_EQ(g_keyboardState[0x39], 0x80);
}

// While the focus is away the keyboard reads all zero, and the pads keep their last values even
// though the pad was released. When the focus returns, the keyboard needs one more poll before it
// reads keys, while a pad reads at once.
TEST_F(DInputLayer, FocusLossZerosTheKeyboardAndFreezesThePads) {
  int pad = platform::TestAddPad();
  StartInput();
  platform::TestSetKey(0x1E, true);
  platform::TestSetPadAxis(pad, platform::PAD_AXIS_X, -32768);
  platform::TestSetPadButton(pad, 2, true);
  Poll();
  ASSERT_EQ(g_keyboardState[0x1E], 0x80);
  ASSERT_EQ(g_padStates[0].x, -1000);

  platform::TestSetInputFocus(false);
  platform::TestSetPadAxis(pad, platform::PAD_AXIS_X, 0);
  platform::TestSetPadButton(pad, 2, false);
  for (int poll = 0; poll < 2; ++poll) {
    Poll();
    EXPECT_EQ(g_keyboardState[0x1E], 0);
    EXPECT_EQ(g_padStates[0].x, -1000);
    EXPECT_EQ(g_padStates[0].buttons[2], 0x80);
  }

  platform::TestSetInputFocus(true);
  Poll();
  EXPECT_EQ(g_keyboardState[0x1E], 0) << "the first poll after the focus returns";
  EXPECT_EQ(g_padStates[0].x, 0) << "a pad reads again at once";
  EXPECT_EQ(g_padStates[0].buttons[2], 0);
  Poll();
  EXPECT_EQ(g_keyboardState[0x1E], 0x80);
}

// The focus of a real window works as the test hook does: zero while unfocused, then one empty
// poll after the focus comes back.
TEST_F(DInputLayer, TheGameWindowsFocusGovernsTheKeyboard) {
  platform::RegisterWindowClass("input focus", platform::DefWindowProc);
  platform::WindowHandle window =
      platform::CreateMainWindow("input focus", "input focus", 640, 480);
  ASSERT_NE(window, nullptr);
  platform::ShowWindow(window);
  DirectInputInit(window, nullptr);
  KeyboardInit();
  platform::TestSetKey(0x2C, true);
  PollKeyboard();
  EXPECT_EQ(g_keyboardState[0x2C], 0x80);
  platform::SetWindowFocus(window, false);
  PollKeyboard();
  EXPECT_EQ(g_keyboardState[0x2C], 0);
  platform::SetWindowFocus(window, true);
  PollKeyboard();
  EXPECT_EQ(g_keyboardState[0x2C], 0);
  PollKeyboard();
  EXPECT_EQ(g_keyboardState[0x2C], 0x80);
  platform::DestroyWindow(window);
  // Drains what destroying the window left in the message queue.
  platform::Message message;
  while (platform::PeekMessage(&message) && platform::GetMessage(&message)) {
  }
}

// Pads are taken in order until one cannot be created, so {true, false, true} finds 1 and {false,
// true} finds 0. This shows no box, and every state starts centred and released.
TEST_F(DInputLayer, PadsAreNumberedInOrderUpToOneThatCannotBeCreated) {
  struct Case {
    std::vector<bool> creatable;
    int found;
  };
  const Case cases[] = {
      {{}, 0},
      {{true}, 1},
      {{true, true, true}, 3},
      {{true, false, true}, 1},
      {{false, true}, 0},
  };
  for (const Case& c : cases) {
    Reset();
    for (bool creatable : c.creatable) platform::TestAddPad({.creatable = creatable});
    ASSERT_TRUE(DirectInputInit(nullptr, nullptr));
    EXPECT_TRUE(JoystickInit());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(g_padCount, c.found);
    EXPECT_EQ(g_padDevices.size(), static_cast<size_t>(c.found));
    ASSERT_EQ(g_padStates.size(), static_cast<size_t>(c.found));
    for (const PadState& state : g_padStates) {
      EXPECT_EQ(state.x, 0);
      EXPECT_EQ(state.buttons[0], 0);
    }
  }
}

TEST_F(DInputLayer, EachPadIsPolledIntoItsOwnState) {
  int first = platform::TestAddPad();
  // The second pad has 2 axes and 12 buttons, so button 11 is its last; -16417 scales to -501.
  int second = platform::TestAddPad({.axes = 2, .buttons = 12});
  StartInput();
  platform::TestSetPadAxis(first, platform::PAD_AXIS_Y, 32767);
  platform::TestSetPadAxis(second, platform::PAD_AXIS_X, -16417);
  platform::TestSetPadButton(second, 11, true);
  PollJoysticks();
  EXPECT_EQ(g_padStates[0].y, 1000);
  EXPECT_EQ(g_padStates[0].x, 0);
  EXPECT_EQ(g_padStates[0].buttons[11], 0);
  EXPECT_EQ(g_padStates[1].x, -501);
  EXPECT_EQ(g_padStates[1].y, 0);
  EXPECT_EQ(g_padStates[1].buttons[11], 0x80);

  // Unplugged: released and centred, not stuck.
  platform::TestUnplugPad(second);
  PollJoysticks();
  EXPECT_EQ(g_padStates[1].x, 0);
  EXPECT_EQ(g_padStates[1].buttons[11], 0);
  EXPECT_EQ(g_padStates[0].y, 1000);
}

// A failed read leaves the button that was just released still at 0x80. A failed poll step still
// reads, so the new state comes through.
TEST_F(DInputLayer, AFailedPadReadKeepsTheLastStateAndAFailedPollStillReads) {
  int pad = platform::TestAddPad();
  StartInput();
  platform::TestSetPadButton(pad, 0, true);
  PollJoysticks();
  ASSERT_EQ(g_padStates[0].buttons[0], 0x80);

  platform::TestSetPadButton(pad, 0, false);
  platform::InjectFault("PadRead");
  PollJoysticks();
  EXPECT_EQ(g_padStates[0].buttons[0], 0x80);

  platform::TestSetPadButton(pad, 1, true);
  platform::InjectFault("PadPoll");
  PollJoysticks();
  EXPECT_EQ(g_padStates[0].buttons[0], 0);
  EXPECT_EQ(g_padStates[0].buttons[1], 0x80);
}

// A failed enumeration shows its box and finds no pad, and polling afterwards has nothing to read.
TEST_F(DInputLayer, AFailedEnumerationShowsItsBoxAndFindsNoPad) {
  platform::TestAddPad();
  ASSERT_TRUE(DirectInputInit(nullptr, nullptr));
  platform::InjectFault("PadEnumerate");
  EXPECT_FALSE(JoystickInit());
  EXPECT_EQ(Boxes(), Texts{"デバイスの列挙に失敗"});
  EXPECT_EQ(g_padCount, 0);
  EXPECT_TRUE(g_padStates.empty());
  PollJoysticks();
}

// Release empties the object, the keyboard, the pad lists and the count.
TEST_F(DInputLayer, ReleasingTheLayerLeavesNothingBehind) {
  platform::TestAddPad();
  platform::TestAddPad();
  StartInput();
  ASSERT_EQ(g_padCount, 2);
  ReleaseInputDevices();
  EXPECT_EQ(g_directInput, nullptr);
  EXPECT_EQ(g_keyboardDevice, nullptr);
  EXPECT_TRUE(g_padDevices.empty());
  EXPECT_TRUE(g_padStates.empty());
  EXPECT_EQ(g_padCount, 0);
  // Polling without devices does nothing.
  Poll();
}

}  // namespace

namespace {

// The global controllers hold the layer to the end: their destructors release
// the pads after main has returned.
TEST(DInputShutdown, TheLastHolderReleasesThePadsAtExit) {
  // The child exits with 7 only if both pads were found, and exits with 7 at all only if the
  // release at exit completes.
  EXPECT_EXIT(
      {
        inputtest::ResetInput();
        platform::TestAddPad();
        platform::TestAddPad();
        inputtest::StartInput();
        inputtest::Poll();
        std::exit(g_padCount == 2 ? 7 : 1);
      },
      ::testing::ExitedWithCode(7), "");
}

}  // namespace
