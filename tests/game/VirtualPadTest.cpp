#include <gtest/gtest.h>

#include <cstdint>

#include "engine/data/ConfigRecord.h"
#include "engine/input/Controller.h"
#include "engine/input/DInput.h"
#include "game/WinMain.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "support/TempFolder.h"

// Game pads through SDL's own joystick code, the path a real pad takes, with
// virtual SDL joysticks and no display: the game started on them with a
// "config.ini" as the settings program writes it, frames run, and what the
// first player's controller sees.
namespace {

constexpr uint32_t kStick = 0xFFFFFFFF;  // a direction slot captured from the stick

// As the settings program leaves player 1 after capturing pad 1: the stick
// on up and left, button 5 on down and right (pads do not read them), then
// buttons for A, B, C, D and pause out of the sixteen it scans.
ControllerAssignment SecondPad() {
  ControllerAssignment pad;
  pad.device = 1;
  pad.codeUp = kStick;
  pad.codeLeft = kStick;
  pad.codeDown = 5;
  pad.codeRight = 5;
  pad.codeA = 3;
  pad.codeB = 0;
  pad.codeC = 15;
  pad.codeD = 12;
  pad.codePause = 9;
  return pad;
}

class VirtualPadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::TestUseSdlPads(true));
    platform::ClearShownMessages();
    // A pad like the cheap ones, then one with every axis and button.
    first_ = platform::TestAddPad({.axes = 2, .buttons = 16});
    second_ = platform::TestAddPad({.axes = 6, .buttons = 32});
    ASSERT_EQ(first_, 0);
    ASSERT_EQ(second_, 1);
    ConfigRecord record;
    record.assignment[0] = SecondPad();
    ASSERT_TRUE(WriteConfigRecord("config.ini", record));
    ASSERT_TRUE(program_.StartUp(folder_.Path(), nullptr, 1));
    // Past the logo's fade-in, whose frames read no input, and one frame on,
    // in which the pads are acquired.
    for (int frame = 0; program_.CurrentCode() & 0xFF00; ++frame) {
      ASSERT_LT(frame, 200);
      ASSERT_NO_FATAL_FAILURE(Frame());
    }
    ASSERT_NO_FATAL_FAILURE(Frame());
  }

  void TearDown() override {
    if (program_.Window()) {
      platform::PostMessage(program_.Window(), platform::WM_CLOSE, 0, 0);
      int passes = 0;
      while (program_.RunLoopPass()) ASSERT_LT(++passes, 100);
      program_.ShutDown();
    }
    platform::TestUseSdlPads(false);
    platform::ClearShownMessages();
  }

  // One frame of the game, its messages handled first.
  void Frame() {
    while (platform::PeekMessage(nullptr)) ASSERT_TRUE(program_.RunLoopPass());
    ASSERT_TRUE(program_.RunLoopPass());
  }

  static const Controller& Player() { return g_controllers[0]; }

  testsupport::TempFolder folder_;
  Program program_;
  int first_ = -1;
  int second_ = -1;
};

TEST_F(VirtualPadTest, ThePlayerReadsThePadConfiguredThroughSdl) {
  EXPECT_EQ(g_padCount, 2);
  EXPECT_TRUE(platform::ShownMessages().empty());  // pad 1 is there: no box
  EXPECT_EQ(Player().assignment.device, 1);

  // The axes come in -1000..1000; only beyond 500 either way is the stick
  // held, and a held direction counts its frames.
  struct StickCase {
    int16_t x, y;
    int32_t stickX, stickY;
  };
  const StickCase sticks[] = {
      {0, 0, 0, 0},           {16416, 0, 0, 0},      {16417, 0, 1, 0},   {16417, 0, 2, 0},
      {-16416, 0, 0, 0},      {-16417, 0, -1, 0},    {-32768, 0, -2, 0}, {0, 16416, 0, 0},
      {0, 16417, 0, 1},       {0, -16417, 0, -1},    {0, -16416, 0, 0},  {32767, 32767, 1, 1},
  };
  for (const StickCase& stick : sticks) {
    SCOPED_TRACE(testing::Message() << "x " << stick.x << ", y " << stick.y);
    platform::TestSetPadAxis(second_, 0, stick.x);
    platform::TestSetPadAxis(second_, 1, stick.y);
    Frame();
    EXPECT_EQ(Player().stickX, stick.stickX);
    EXPECT_EQ(Player().stickY, stick.stickY);
  }
  platform::TestSetPadAxis(second_, 0, 0);
  platform::TestSetPadAxis(second_, 1, 0);

  // The hat, the other axes, the buttons of the direction slots and the other
  // pad move nothing: a pad's stick is its x and y axes alone.
  platform::TestSetPadHat(second_, 0, platform::TEST_HAT_LEFT | platform::TEST_HAT_UP);
  platform::TestSetPadAxis(second_, 2, 32767);
  platform::TestSetPadAxis(second_, 3, -32768);
  platform::TestSetPadButton(second_, 5, true);
  platform::TestSetPadAxis(first_, 0, 32767);
  platform::TestSetPadButton(first_, 3, true);
  Frame();
  EXPECT_EQ(Player().stickX, 0);
  EXPECT_EQ(Player().stickY, 0);
  EXPECT_EQ(Player().buttonA, 0);
  EXPECT_EQ(g_padStates[1].hats[0], 0u);
  EXPECT_EQ(g_padStates[1].z, 0);
  EXPECT_EQ(g_padStates[0].x, 1000);  // the other pad is read all the same

  // Each of A, B, C, D and pause on its own button, counting while held.
  struct ButtonCase {
    int button;
    const int32_t Controller::*counter;
  };
  const ButtonCase buttons[] = {{3, &Controller::buttonA},
                                {0, &Controller::buttonB},
                                {15, &Controller::buttonC},
                                {12, &Controller::buttonD},
                                {9, &Controller::buttonPause}};
  for (const ButtonCase& button : buttons) {
    SCOPED_TRACE(button.button);
    platform::TestSetPadButton(second_, button.button, true);
    Frame();
    Frame();
    EXPECT_EQ(Player().*button.counter, 2);
    platform::TestSetPadButton(second_, button.button, false);
    Frame();
    EXPECT_EQ(Player().*button.counter, 0);
  }
}

// Unplugged between frames, with the stick and a button held: the player
// reads released and centred from the next frame on, and the game goes on.
// A pad unplugged before it in SDL's list changes nothing for it.
TEST_F(VirtualPadTest, APadUnpluggedMidGameReadsNeutral) {
  platform::TestSetPadAxis(second_, 0, 32767);
  platform::TestSetPadAxis(second_, 1, -32768);
  platform::TestSetPadButton(second_, 3, true);
  Frame();
  ASSERT_EQ(Player().stickX, 1);
  ASSERT_EQ(Player().buttonA, 1);

  platform::TestUnplugPad(first_);
  Frame();
  EXPECT_EQ(Player().stickX, 2);
  EXPECT_EQ(Player().stickY, -2);
  EXPECT_EQ(Player().buttonA, 2);

  platform::TestUnplugPad(second_);
  for (int frame = 0; frame < 3; ++frame) {
    Frame();
    EXPECT_EQ(Player().stickX, 0);
    EXPECT_EQ(Player().stickY, 0);
    EXPECT_EQ(Player().buttonA, 0);
  }
  EXPECT_EQ(g_padCount, 2);  // no pad comes or goes before the next start
  EXPECT_TRUE(platform::ShownMessages().empty());
}

}  // namespace
