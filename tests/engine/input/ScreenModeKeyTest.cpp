/*
 * Checks that Alt+Enter switches the screen mode exactly once for each press, with either Alt key,
 * and not while the chord stays held. Each frame of the table releases all keys, holds that row's
 * keys and polls. It then compares IsScreenModeKeyPressed with the row and runs
 * CheckScreenModeKey, tracking the expected windowed state. The second test holds the chord while
 * input focus is away. SetUp starts input only after the graphics fixture is up, and TearDown
 * resets input before graphics goes down.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/Input.h"
#include "engine/input/InputFixture.h"
#include "engine/input/KeyCodes.h"
#include "engine/input/ScreenModeKey.h"
#include "support/GraphicsFixture.h"

namespace {

class ScreenModeKey : public testsupport::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    inputtest::ResetInput();
    inputtest::StartInput();
  }
  void TearDown() override {
    inputtest::ResetInput();
    GraphicsTest::TearDown();
  }
};

TEST_F(ScreenModeKey, SwitchesOncePerPressOfEnterWithEitherAlt) {
  struct Step {
    std::initializer_list<uint8_t> held;
    bool switches;
  };
  // A row switches only on the frame its chord of Enter plus an Alt first becomes complete. Adding
  // Alt to a held Enter counts, and so does adding Enter to a held Alt. Keeping the chord held
  // does not count, and neither does adding the second Alt.
  const Step steps[] = {
      {{}, false},
      {{DIK_RETURN}, false},
      {{DIK_RETURN, DIK_LMENU}, true},
      {{DIK_RETURN, DIK_LMENU}, false},  // held: no switch on every frame
      {{DIK_RETURN, DIK_LMENU, DIK_RMENU}, false},
      {{DIK_LMENU}, false},
      {{DIK_LMENU, DIK_RETURN}, true},  // Alt first, then Enter
      {{}, false},
      {{DIK_RMENU, DIK_RETURN}, true},
      {{DIK_RETURN}, false},
      {{DIK_RETURN, DIK_RMENU}, true},  // Enter kept, Alt pressed again
      {{DIK_RMENU}, false},
      {{DIK_ESCAPE, DIK_LMENU}, false},
  };
  // The state must start windowed, so that each switching row flips a known value.
  bool windowed = IsWindowed();
  ASSERT_TRUE(windowed);
  int frame = 0;
  for (const Step& step : steps) {
    // Releasing everything first makes each row the exact set of held keys, so dropping a key from
    // one row to the next is its release.
    platform::TestReleaseAllKeys();
    for (uint8_t code : step.held) platform::TestSetKey(code, true);
    inputtest::Poll();
    EXPECT_EQ(IsScreenModeKeyPressed(), step.switches) << "frame " << frame;
    CheckScreenModeKey();
    if (step.switches) windowed = !windowed;
    EXPECT_EQ(IsWindowed(), windowed) << "frame " << frame;
    ++frame;
  }
}

TEST_F(ScreenModeKey, AChordHeldWhileTheFocusWasAwaySwitchesOnceItIsBack) {
  platform::TestSetKey(DIK_RETURN, true);
  platform::TestSetKey(DIK_RMENU, true);
  platform::TestSetInputFocus(false);
  for (int frame = 0; frame < 2; ++frame) {
    inputtest::Poll();
    CheckScreenModeKey();
  }
  platform::TestSetInputFocus(true);
  inputtest::Poll();  // reads nothing yet
  CheckScreenModeKey();
  EXPECT_TRUE(IsWindowed());
  // This is the first poll that reads the chord, so it counts as a new press and leaves windowed
  // mode. The poll after it sees the chord still held and changes nothing.
  inputtest::Poll();
  CheckScreenModeKey();
  EXPECT_FALSE(IsWindowed());
  inputtest::Poll();
  CheckScreenModeKey();
  EXPECT_FALSE(IsWindowed());
}

}  // namespace
