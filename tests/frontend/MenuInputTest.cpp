/*
 * Checks the menu press reader and the Alt+Enter screen switch, holding exact key sets frame by
 * frame. The frames run in order, so each expectation depends on what the frame before it held.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frontend/MenuInput.h"
#include "frontend/OptionScene.h"
#include "support/FrontEndSceneFixture.h"

namespace {

using MenuInputTest = testsupport::FrontEndSceneTest;


TEST_F(MenuInputTest, OnlyFirstPressesOfEitherPlayerCount) {
  struct Case {
    const char* what;
    std::vector<uint8_t> held;
    MenuPresses presses;
  };
  // Up beats down and left beats right when both are new. Player 2's up counts while player 1
  // still holds down, because only the up is fresh. Escape reports cancel on every held frame,
  // unlike B.
  const Case frames[] = {
      {"down", {P1_DOWN}, {0, 1, 0, 0}},
      {"held down does not repeat", {P1_DOWN}, {0, 0, 0, 0}},
      {"player 2 up while player 1 still holds down", {P1_DOWN, P2_UP}, {0, -1, 0, 0}},
      {"both press at once: up wins", {P2_DOWN, P1_UP}, {0, -1, 0, 0}},
      {"released", {}, {0, 0, 0, 0}},
      {"left and right together: left wins", {P1_RIGHT, DIK_LEFT}, {-1, 0, 0, 0}},
      {"confirm and cancel", {P2_A, P1_B}, {0, 0, 1, 1}},
      {"held buttons do not repeat", {P2_A, P1_B}, {0, 0, 0, 0}},
      {"Escape counts while held", {DIK_ESCAPE}, {0, 0, 0, 1}},
      {"and again", {DIK_ESCAPE}, {0, 0, 0, 1}},
  };
  for (const Case& f : frames) {
    Hold(f.held);
    const MenuPresses p = ReadMenuPresses();
    EXPECT_EQ(p.horizontal, f.presses.horizontal) << f.what;
    EXPECT_EQ(p.vertical, f.presses.vertical) << f.what;
    EXPECT_EQ(p.confirm, f.presses.confirm) << f.what;
    EXPECT_EQ(p.cancel, f.presses.cancel) << f.what;
  }
}

TEST_F(MenuInputTest, AltEnterSwitchesTheScreenOncePerPress) {
  OptionScene scene;
  ASSERT_TRUE(IsWindowed());
  // The first Alt+Enter frame goes fullscreen and the held repeats do nothing. After a released
  // frame, right Alt with Return switches back to a window.
  const std::vector<std::vector<uint8_t>> frames = {
      {DIK_RETURN, DIK_LMENU}, {DIK_RETURN, DIK_LMENU}, {DIK_RETURN, DIK_LMENU}, {}, {DIK_RMENU, DIK_RETURN}};
  const bool windowed[] = {false, false, false, false, true};
  for (size_t i = 0; i < frames.size(); ++i) {
    Hold(frames[i]);
    scene.Update();
    EXPECT_EQ(IsWindowed(), windowed[i]) << i;
  }
}

}  // namespace
