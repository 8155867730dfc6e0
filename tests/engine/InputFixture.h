#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/DInput.h"
#include "platform/Faults.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"

// The input layer from nothing, with the headless keyboard and pads: each test
// plugs in what it needs, then starts the layer as WinMain does.
class InputFixture : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

  static void Reset() {
    ReleaseInputDevices();
    platform::TestResetInput();
    platform::ClearFaults();
    platform::ClearShownMessages();
    std::memset(g_keyboardState, 0, sizeof g_keyboardState);
    std::memset(g_previousKeyboardState, 0, sizeof g_previousKeyboardState);
  }

  // The start-up order: DirectInputInit, JoystickInit, KeyboardInit.
  static void StartInput() {
    DirectInputInit(nullptr, nullptr);
    JoystickInit();
    KeyboardInit();
  }

  static void Poll() {
    PollKeyboard();
    PollJoysticks();
  }

  // The texts of the boxes shown, each checked for the layer's caption.
  static std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const platform::ShownMessage& shown : platform::ShownMessages()) {
      EXPECT_EQ(shown.caption, "DInput-Error");
      texts.push_back(shown.text);
    }
    return texts;
  }
};
