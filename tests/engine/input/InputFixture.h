#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/input/Controller.h"
#include "engine/input/DInput.h"
#include "engine/input/KeyCodes.h"
#include "platform/Faults.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"

namespace inputtest {

// The input layer back to nothing, with no key, no pad, the focus on, and no
// fault or box left over.
inline void ResetInput() {
  ReleaseInputDevices();
  platform::TestResetInput();
  platform::ClearFaults();
  platform::ClearShownMessages();
  std::memset(g_keyboardState, 0, sizeof g_keyboardState);
  std::memset(g_previousKeyboardState, 0, sizeof g_previousKeyboardState);
}

// The start-up order: DirectInputInit, JoystickInit, KeyboardInit.
inline void StartInput() {
  DirectInputInit(nullptr, nullptr);
  JoystickInit();
  KeyboardInit();
}

// A keyboard player: G, J, Y, N for the stick, Q, W, E, D for A..D and
// Escape for pause.
inline ControllerAssignment Keyboard() {
  ControllerAssignment keys;
  keys.device = -1;
  keys.codeLeft = DIK_G;
  keys.codeRight = DIK_J;
  keys.codeUp = DIK_Y;
  keys.codeDown = DIK_N;
  keys.codeA = DIK_Q;
  keys.codeB = DIK_W;
  keys.codeC = DIK_E;
  keys.codeD = DIK_D;
  keys.codePause = DIK_ESCAPE;
  return keys;
}

inline void Poll() {
  PollKeyboard();
  PollJoysticks();
}

// The texts of the boxes shown, each checked for the layer's caption.
inline std::vector<std::string> Boxes() {
  std::vector<std::string> texts;
  for (const platform::ShownMessage& shown : platform::ShownMessages()) {
    EXPECT_EQ(shown.caption, "DInput-Error");
    texts.push_back(shown.text);
  }
  return texts;
}

}  // namespace inputtest

// Each test plugs in the keys and pads it needs, then starts the layer.
class InputFixture : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

  static void Reset() { inputtest::ResetInput(); }
  static void StartInput() { inputtest::StartInput(); }
  static void Poll() { inputtest::Poll(); }
  static std::vector<std::string> Boxes() { return inputtest::Boxes(); }
};
